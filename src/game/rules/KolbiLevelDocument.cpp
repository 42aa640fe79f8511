// The edited level: cells, title, strokes and fills with undo and redo, checks, text.
#include "KolbiLevelDocument.h"

#include <sstream>

#include "level_rules.h"

namespace {
constexpr std::size_t kMostSteps = 1000;  // undo reaches this far back

bool onBoard(int x, int y) {
    return x >= 0 && x < kBoardColumns && y >= 0 && y < kBoardRows;
}

// A plain range test, which relies on the file codes being numbered without a break from Empty to
// kLastFileCode.
bool fileCode(ObjectCode code) {
    return code >= Empty && code <= kLastFileCode;
}
}  // namespace

KolbiLevelDocument::KolbiLevelDocument() {
    cells.fill(Field);
}

// A place outside the board reads as Empty instead of failing. Cells are stored row by row, so
// cell (3, 2) is at 3 + 20 * 2 = 43.
ObjectCode KolbiLevelDocument::cell(int x, int y) const {
    return onBoard(x, y) ? cells[static_cast<std::size_t>(x + kBoardColumns * y)] : Empty;
}

// Paint and fill both write cells through here, so that the old code is recorded before it is
// overwritten. The index is not checked; callers test the coordinates first.
void KolbiLevelDocument::change(int index, ObjectCode code) {
    openStep.push_back(Change{index, cells[static_cast<std::size_t>(index)], code});
    cells[static_cast<std::size_t>(index)] = code;
    modified = true;
}

// Makes the changes gathered so far one step of undo. With nothing gathered it returns early, so a
// spare call neither adds an empty step nor loses the redo steps.
void KolbiLevelDocument::closeStep() {
    if (openStep.empty()) return;
    undoSteps.push_back(std::move(openStep));
    openStep.clear();
    // The 1001st step pushes out the oldest one.
    if (undoSteps.size() > kMostSteps) undoSteps.erase(undoSteps.begin());
    // The undone steps recorded codes for a board that has now taken another course, so they can
    // no longer be replayed.
    redoSteps.clear();
}

void KolbiLevelDocument::beginStroke() {
    // Changes still open from before must not be undone together with the new stroke.
    closeStep();
    inStroke = true;
}

void KolbiLevelDocument::endStroke() {
    inStroke = false;
    closeStep();
}

bool KolbiLevelDocument::paint(int x, int y, ObjectCode code) {
    // The last test lets a drag cross the same cell many times without recording changes that do
    // nothing.
    if (!onBoard(x, y) || !fileCode(code) || cell(x, y) == code) return false;
    change(x + kBoardColumns * y, code);
    // Within a stroke the changes stay in openStep until endStroke; a single paint is a step of
    // its own.
    if (!inStroke) closeStep();
    return true;
}

int KolbiLevelDocument::fill(int x, int y, ObjectCode code) {
    if (!onBoard(x, y) || !fileCode(code)) return 0;
    const ObjectCode from = cell(x, y);
    // Needed for the loop below to end: painted cells would otherwise still match `from` and be
    // queued again and again.
    if (from == code) return 0;
    // A fill inside a stroke is kept apart: what the stroke painted before it becomes an earlier
    // step.
    closeStep();
    int changed = 0;
    std::vector<int> pending{x + kBoardColumns * y};
    while (!pending.empty()) {
        const int index = pending.back();
        pending.pop_back();
        // A cell can be queued by several neighbours before its turn comes; after the first visit
        // it no longer holds `from` and is passed over.
        if (cells[static_cast<std::size_t>(index)] != from) continue;
        change(index, code);
        ++changed;
        const int cx = index % kBoardColumns, cy = index / kBoardColumns;
        // The column tests keep the area from leaking round the edge: indexes 19 and 20 are
        // adjacent numbers, but one ends row 0 and the other begins row 1.
        if (cx > 0) pending.push_back(index - 1);
        if (cx < kBoardColumns - 1) pending.push_back(index + 1);
        if (cy > 0) pending.push_back(index - kBoardColumns);
        if (cy < kBoardRows - 1) pending.push_back(index + kBoardColumns);
    }
    closeStep();
    return changed;
}

void KolbiLevelDocument::setTitle(const std::string& title) {
    std::string line = title;
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    if (line == levelTitle) return;
    levelTitle = line;
    modified = true;
}

void KolbiLevelDocument::setWorld(int world) {
    if (world < 0 || world > leveltext::kWorlds || world == levelWorld) return;
    levelWorld = world;
    modified = true;
}

void KolbiLevelDocument::undo() {
    // In the middle of a stroke this closes the part painted so far, and that part is what gets
    // undone.
    closeStep();
    if (undoSteps.empty()) return;
    Step step = std::move(undoSteps.back());
    undoSteps.pop_back();
    // Newest change first: if a stroke painted one cell from A to B and then to C, going back must
    // end at A, whereas the forward order would leave B.
    for (auto it = step.rbegin(); it != step.rend(); ++it)
        cells[static_cast<std::size_t>(it->index)] = it->before;
    redoSteps.push_back(std::move(step));
    modified = true;
}

void KolbiLevelDocument::redo() {
    if (redoSteps.empty()) return;
    Step step = std::move(redoSteps.back());
    redoSteps.pop_back();
    // Oldest change first, the reverse of undo. The cells are written directly, because change()
    // would record the redo as a new edit.
    for (const Change& c : step) cells[static_cast<std::size_t>(c.index)] = c.after;
    undoSteps.push_back(std::move(step));
    modified = true;
}

std::vector<leveltext::Problem> KolbiLevelDocument::problems(const std::string& file) const {
    // Checked on the text that would be saved, so that the places are those of the file.
    leveltext::Level level;
    std::vector<leveltext::Problem> found;
    // The rules are checked only on a text that parsed; otherwise the parser's own problems are
    // the answer.
    if (leveltext::parseLevel(file, toText(), level, found))
        leveltext::checkLevelRules(level, found);
    return found;
}

std::string KolbiLevelDocument::toText() const {
    std::string text = "; " + levelTitle + "\n";
    if (levelWorld != 0) text += leveltext::worldCommentLine(levelWorld) + "\n";
    for (const std::string& note : notes) text += note + "\n";
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) text += leveltext::characterOfCode(cell(x, y));
        text += '\n';
    }
    return text;
}

bool KolbiLevelDocument::fromText(const std::string& file, const std::string& text,
                                  std::vector<leveltext::Problem>& found) {
    leveltext::Level level;
    // Parsing goes into a local level, so a refused text leaves the document untouched.
    if (!leveltext::parseLevel(file, text, level, found)) return false;
    cells = level.cells;
    levelTitle = level.title;
    levelWorld = level.world;
    notes.clear();
    // The comment lines after the title, as they stand (the parser keeps only the title and the
    // world, which toText writes in their own places).
    std::istringstream in(text);
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        // Windows line ends leave a '\r' here, which would otherwise be kept in the note.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // World lines are left out of the notes, or toText would write the world twice.
        if (line.empty() || line[0] != ';' || leveltext::worldOfCommentLine(line) != 0) continue;
        if (first) {
            first = false;
            continue;
        }
        notes.push_back(line);
    }
    // The old steps hold indexes and codes of the previous level; undoing one would write its
    // cells into this one.
    undoSteps.clear();
    redoSteps.clear();
    openStep.clear();
    inStroke = false;
    modified = false;
    return true;
}
