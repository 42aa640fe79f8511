// The legend of the level texts and their parser.
#include "level_text.h"

#include <cctype>
#include <sstream>

namespace leveltext {

// The table is built once, on the first call, and both lookups below scan it and take the first
// match, so each character and each code must appear once. Case matters: 'O' is a hole entrance
// and 'o' an exit, 'S' the start and 's' a speed pickup. A ';' can't become a cell character,
// because parseLevel takes a line that begins with it as a comment.
const std::vector<LegendEntry>& legend() {
    static const std::vector<LegendEntry> entries = {
        {'.', Empty, "gap"},
        {'_', Blank, "gap (blank)"},
        {'#', Field, "floor"},
        {'%', HField, "rough floor"},
        {'~', Ice, "ice"},
        {'^', Pyramid, "pyramid"},
        {'O', HoleIn, "hole entrance"},
        {'o', HoleOut, "hole exit"},
        {'E', Eater, "eater"},
        {'>', SlideRight, "slider right"},
        {'<', SlideLeft, "slider left"},
        {'A', SlideUp, "slider up"},
        {'V', SlideDown, "slider down"},
        {'T', Teleport, "teleporter"},
        {'S', Start, "start"},
        {'X', End, "exit"},
        {'s', Speed, "speed"},
        {'j', Jump, "jump"},
        {'e', Energy, "energy"},
        {'p', Stop, "stop"},
        {'L', Life, "life"},
    };
    return entries;
}

ObjectCode codeOfCharacter(char c) {
    for (const LegendEntry& e : legend())
        if (e.character == c) return e.code;
    // Empty is 0 and a valid code, so failure has to be negative; parseLevel tests for code < 0.
    return -1;
}

char characterOfCode(ObjectCode code) {
    for (const LegendEntry& e : legend())
        if (e.code == code) return e.character;
    // '?' is not in the legend, so a text holding it is reported by parseLevel as having an
    // unknown character. Piece (21) ends up here too.
    return '?';
}

std::string Problem::describe() const {
    std::ostringstream out;
    out << file << ':' << line << ':' << column << ": " << message;
    return out.str();
}

namespace {

std::string quoted(char c) {
    // The cast keeps bytes above 127 from reaching isprint as negative values, which is undefined.
    // An unprintable byte is named by its number: a tab gives "byte 0x9".
    if (std::isprint(static_cast<unsigned char>(c))) return std::string("'") + c + "'";
    std::ostringstream out;
    out << "byte 0x" << std::hex << (static_cast<unsigned>(static_cast<unsigned char>(c)));
    return out.str();
}

bool isBlankLine(const std::string& line) {
    for (char c : line)
        if (c != ' ' && c != '\t') return false;
    return true;
}

}  // namespace

bool parseLevel(const std::string& file, const std::string& text, Level& level,
                std::vector<Problem>& problems) {
    // The list may already hold problems from earlier calls, so success means that this call added
    // none.
    const std::size_t problemsBefore = problems.size();
    // Starting afresh leaves every cell Empty and the world 0, so nothing of a reused Level
    // survives and unknown characters or missing rows read as gaps.
    level = Level{};
    level.file = file;
    level.number = levelNumberOfFileName(file);
    auto problem = [&](int line, int column, std::string message) {
        problems.push_back(Problem{file, line, column, std::move(message)});
    };

    bool haveTitle = false;
    int rows = 0;
    int lineNumber = 0;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        ++lineNumber;
        // getline removes only the '\n'; in a text with CRLF line ends the '\r' would otherwise
        // count as a 21st cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == ';') {
            // World lines are looked for before the title, so one may stand above the title
            // without being taken for it.
            if (const int world = worldOfCommentLine(line); world != 0) {
                if (world < 0)
                    problem(lineNumber, 1, "the world of \"; world: N\" is a number 1 to 10");
                else if (level.world != 0)
                    problem(lineNumber, 1, "a second world line: a level has one world");
                else
                    level.world = world;
                continue;
            }
            if (!haveTitle) {
                std::size_t from = line.find_first_not_of(" \t", 1);
                level.title = from == std::string::npos ? "" : line.substr(from);
                haveTitle = true;
            }
            continue;
        }
        if (isBlankLine(line)) continue;
        // Cells and rowLines have room for 13 rows, so a fourteenth must stop here, before
        // anything is written. Lines after it are not examined.
        if (rows == kBoardRows) {
            problem(lineNumber, 1, "more than 13 grid rows: a level is 20 x 13 cells");
            break;
        }
        level.rowLines[rows] = lineNumber;
        for (std::size_t i = 0; i < line.size() && i < kBoardColumns; ++i) {
            ObjectCode code = codeOfCharacter(line[i]);
            if (code < 0)
                problem(lineNumber, static_cast<int>(i) + 1,
                        "unknown character " + quoted(line[i]));
            else
                level.cells[static_cast<std::size_t>(rows * kBoardColumns) + i] = code;
        }
        if (line.size() != kBoardColumns) {
            std::ostringstream message;
            message << "grid row has " << line.size() << " cells, a row has 20";
            // The column points at the first surplus or first missing cell: 23 cells give column
            // 21, 18 cells give column 19.
            int column =
                line.size() > kBoardColumns ? kBoardColumns + 1 : static_cast<int>(line.size()) + 1;
            problem(lineNumber, column, message.str());
        }
        // A row of the wrong length still counts, so one bad row doesn't also cause a complaint
        // about missing rows.
        ++rows;
    }
    if (rows < kBoardRows) {
        std::ostringstream message;
        message << "only " << rows << " grid rows, a level has 13";
        problem(lineNumber + 1, 1, message.str());
    }
    return problems.size() == problemsBefore;
}

int worldOfCommentLine(const std::string& line) {
    if (line.empty() || line[0] != ';') return 0;
    std::size_t at = line.find_first_not_of(" \t", 1);
    const std::string key = "world";
    // This length test keeps line[at + i] below inside the string.
    if (at == std::string::npos || line.size() - at < key.size()) return 0;
    for (std::size_t i = 0; i < key.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(line[at + i])) != key[i]) return 0;
    // Without a colon the line is an ordinary comment, so "; World tour" can still be a title,
    // while "; WORLD : 7" gives 7.
    at = line.find_first_not_of(" \t", at + key.size());
    if (at == std::string::npos || line[at] != ':') return 0;
    // From here on the line is a world line: what follows must be the number.
    const std::size_t from = line.find_first_not_of(" \t", at + 1);
    const std::size_t to = line.find_last_not_of(" \t");
    // A difference above 1 means more than two characters, which also keeps the sum small. "10"
    // passes with a difference of 1; "100" is refused.
    if (from == std::string::npos || to - from > 1) return -1;
    int world = 0;
    for (std::size_t i = from; i <= to; ++i) {
        if (line[i] < '0' || line[i] > '9') return -1;
        world = world * 10 + (line[i] - '0');
    }
    return world >= 1 && world <= kWorlds ? world : -1;
}

std::string worldCommentLine(int world) {
    return "; world: " + std::to_string(world);
}

int levelNumberOfFileName(const std::string& file) {
    std::size_t slash = file.find_last_of('/');
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    const std::string suffix = ".txt";
    // The name must be longer than the suffix, so ".txt" alone gives 0 and at least one digit
    // position remains.
    if (name.size() <= suffix.size() || name.compare(name.size() - 4, 4, suffix) != 0) return 0;
    std::string digits = name.substr(0, name.size() - suffix.size());
    // Three characters are enough for 100 and keep the number from overflowing: "012" gives 12,
    // but "0012" gives 0.
    if (digits.size() > 3) return 0;
    int number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + (c - '0');
    }
    return number >= 1 && number <= 100 ? number : 0;
}

}  // namespace leveltext
