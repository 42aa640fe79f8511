// The legend of the level texts and their parser.
#include "level_text.h"

#include <cctype>
#include <sstream>

namespace leveltext {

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
    return -1;
}

char characterOfCode(ObjectCode code) {
    for (const LegendEntry& e : legend())
        if (e.code == code) return e.character;
    return '?';
}

std::string Problem::describe() const {
    std::ostringstream out;
    out << file << ':' << line << ':' << column << ": " << message;
    return out.str();
}

namespace {

std::string quoted(char c) {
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
    const std::size_t problemsBefore = problems.size();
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
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == ';') {
            if (!haveTitle) {
                std::size_t from = line.find_first_not_of(" \t", 1);
                level.title = from == std::string::npos ? "" : line.substr(from);
                haveTitle = true;
            }
            continue;
        }
        if (isBlankLine(line)) continue;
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
            int column =
                line.size() > kBoardColumns ? kBoardColumns + 1 : static_cast<int>(line.size()) + 1;
            problem(lineNumber, column, message.str());
        }
        ++rows;
    }
    if (rows < kBoardRows) {
        std::ostringstream message;
        message << "only " << rows << " grid rows, a level has 13";
        problem(lineNumber + 1, 1, message.str());
    }
    return problems.size() == problemsBefore;
}

int levelNumberOfFileName(const std::string& file) {
    std::size_t slash = file.find_last_of('/');
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    const std::string suffix = ".txt";
    if (name.size() <= suffix.size() || name.compare(name.size() - 4, 4, suffix) != 0) return 0;
    std::string digits = name.substr(0, name.size() - suffix.size());
    if (digits.size() > 3) return 0;
    int number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + (c - '0');
    }
    return number >= 1 && number <= 100 ? number : 0;
}

}  // namespace leveltext
