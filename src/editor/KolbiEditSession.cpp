// The open level: reading, saving, exporting and the rules in the author's words.
#include "KolbiEditSession.h"

#include "KolbiLevelGrid.h"
#include "KolbiWorldArt.h"
#include "ZFile.h"
#include "ZString.h"

namespace {
// A level text is about 300 bytes; anything far larger is not one and is not read into memory.
constexpr std::int32_t kLargestText = 64 * 1024;

// Only '/' parts folders: "levels/035.txt" gives "035.txt", and a path without a slash comes back
// whole.
std::string baseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Every false return has filled in `reason`. `text` may already be overwritten by then, so the
// caller passes a local string.
bool readText(const std::string& path, std::string& text, std::string& reason) {
    ZFile input;
    input.setName(ZString(path.c_str()));
    if (!input.exists()) {
        reason = path + ": no such file";
        return false;
    }
    input.open();
    if (!input.isOpen()) {
        reason = path + ": the file cannot be opened";
        return false;
    }
    const std::int32_t size = input.getSize();
    // Checked before the buffer is made, so that a huge file costs no memory; exactly 65,536 bytes
    // still pass.
    if (size < 0 || size > kLargestText) {
        input.close();
        reason = path + ": too large to be a level text";
        return false;
    }
    text.assign(static_cast<std::size_t>(size), '\0');
    // An empty file skips the read and succeeds with an empty text, leaving the parser to judge
    // it. A read that returns fewer bytes than the size counts as a failure.
    const std::int32_t got = size > 0 ? input.readBytes(text.data(), size) : 0;
    const bool failed = input.getError() != ZFile::NoError || got != size;
    input.close();
    if (failed) reason = path + ": the file cannot be read";
    return !failed;
}

std::string capitalised(std::string text) {
    // Only the letters a to z change, by the fixed distance of 32 between the cases: 'n' (110)
    // becomes 'N' (78).
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 32);
    return text;
}
}  // namespace

KolbiEditSession::KolbiEditSession() = default;

std::string KolbiEditSession::displayName() const {
    return filePath.empty() ? "Untitled" : baseName(filePath);
}

int KolbiEditSession::world() const {
    // Zero or less stands for "none" in both lookups, so each falls through to the next.
    if (level.world() > 0) return level.world();
    const int number = leveltext::levelNumberOfFileName(filePath);
    return number > 0 ? worldart::worldOfLevel(number) : 1;
}

void KolbiEditSession::setWorld(int world) {
    if (world >= 1 && world <= worldart::kWorldCount) level.setWorld(world);
}

void KolbiEditSession::newLevel() {
    level = KolbiLevelDocument();
    filePath.clear();
}

void KolbiEditSession::newLevelAt(const std::string& path) {
    // newLevel clears the path, so the path has to be set after it.
    newLevel();
    filePath = path;
}

bool KolbiEditSession::open(const std::string& path, std::string& reason) {
    std::string text;
    if (!readText(path, text, reason)) return false;
    std::vector<leveltext::Problem> problems;
    // The text is parsed into the session's own document, so a failed open keeps the old level
    // only as long as fromText leaves it alone on failure. The path moves after success.
    if (!level.fromText(path, text, problems)) {
        reason = problems.empty() ? path + ": not a level text" : problems.front().describe();
        return false;
    }
    filePath = path;
    return true;
}

bool KolbiEditSession::saveTo(const std::string& path, std::string& reason) {
    const std::string text = level.toText();
    ZFile output;
    output.setName(ZString(path.c_str()));
    output.createSafely();
    if (output.isOpen()) output.writeBytes(text.data(), static_cast<std::int32_t>(text.size()));
    output.close();
    // Asked once, after the close, so that one test covers creating and writing; when the file did
    // not open, the write was skipped.
    if (output.getError() != ZFile::NoError) {
        reason = path + ": " + output.getFailureReason().getText();
        return false;
    }
    // Path and saved mark change only now: after a failed Save As the level still belongs to its
    // old file and still counts as changed.
    filePath = path;
    level.markSaved();
    return true;
}

bool KolbiEditSession::exportTo(const std::string& path, std::string& reason) const {
    // This reference is given back below whether or not the export succeeds. The session's path
    // and saved mark stay as they were, so exporting does not count as saving.
    auto* grid = ZThing::assign(new KolbiLevelGrid());
    for (int y = 0; y < kBoardRows; ++y)
        for (int x = 0; x < kBoardColumns; ++x)
            grid->setCellAt(x + kBoardColumns * y, level.cell(x, y));
    ZString why;
    const bool written = grid->exportLevel(ZString(path.c_str()), why);
    ZThing::unassign(grid);
    if (!written) reason = path + ": " + why.getText();
    return written;
}

std::vector<std::string> KolbiEditSession::playProblems() const {
    // The document places its problems at the line and column of the text it writes; the grid
    // rows of that text say which row of the board a line is.
    const std::string text = level.toText();
    // Parsed only for rowLines, the text line of each board row; the problems come from the
    // document.
    leveltext::Level parsed;
    std::vector<leveltext::Problem> ignored;
    leveltext::parseLevel("level", text, parsed, ignored);
    std::vector<std::string> described;
    for (const leveltext::Problem& problem : level.problems("level")) {
        // Stays -1 when the problem's line is no board row; such a problem is told without a
        // place.
        int row = -1;
        for (int y = 0; y < kBoardRows; ++y)
            if (parsed.rowLines[static_cast<std::size_t>(y)] == problem.line) row = y;
        // A missing start or exit belongs to no cell; the rules place it at the first one.
        const bool missing = problem.message.rfind("no ", 0) == 0;
        if (row < 0 || missing) {
            described.push_back(capitalised(problem.message) + ".");
        } else {
            // Rows count from 0 here and from 1 for the reader, so row index 2 reads "row 3"; the
            // column is used as the problem gives it.
            described.push_back("Column " + std::to_string(problem.column) + ", row " +
                                std::to_string(row + 1) + ": " + problem.message + ".");
        }
    }
    return described;
}
