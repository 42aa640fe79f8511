// Level files: reading a level into the grid, and the writer the level compiler uses.
#include "KolbiLevelGrid.h"
#include "LevelCheck.h"
#include "ZFile.h"
#include "ZPath.h"
#include "ZString.h"

namespace {
constexpr std::int16_t kFirstLevel = 1;
constexpr std::int16_t kLastLevel = 100;
// The loader and the folder are shared by all grids of the program, not kept per level.
KolbiLevelGrid::WorldLoader worldLoader = nullptr;
ZString levelFolder;

bool validLevel(std::int16_t n) {
    return n >= kFirstLevel && n <= kLastLevel;
}

ZString defaultLevelPath(std::int16_t n) {
    ZPath path;
    path.appendFolder("Data");
    path.appendFolder("Levels");
    path.setFileName(KolbiLevelGrid::levelFileName(n));
    return path.getFullPath();
}

// Adds a separator only where the folder does not end in one. With an empty folder the result is
// the bare file name.
ZString pathInFolder(const ZString& folder, std::int16_t n) {
    ZString path(folder);
    if (path.getLength() > 0 && path.charAt(path.getLength() - 1) != '\\' &&
        path.charAt(path.getLength() - 1) != '/')
        path += '\\';
    path += KolbiLevelGrid::levelFileName(n);
    return path;
}
}  // namespace

void KolbiLevelGrid::setWorldLoader(WorldLoader loader) {
    worldLoader = loader;
}

void KolbiLevelGrid::setLevelFolder(const ZString& folder) {
    levelFolder = folder;
}

ZString KolbiLevelGrid::levelFileName(std::int16_t n) {
    ZString number;
    number.setInteger(n);
    ZString name("Level");
    name += number;
    name += "D.DAT";
    return name;
}

// Clears the grid, fills it from the file and then judges the board. The first thing found wrong
// becomes readProblem, and an empty `problem` at the end means the level can be played.
bool KolbiLevelGrid::readLevel(std::int16_t n) {
    readProblem = ZString();
    // Refused before the loader runs or the grid is cleared, so the current board survives a bad
    // number.
    if (!validLevel(n)) {
        report("KolbiLevel::readLevel", "Invalid Level.");
        return false;
    }
    if (worldLoader != nullptr) worldLoader(n);
    ZFile file;
    file.setName(levelFolder.getLength() > 0 ? pathInFolder(levelFolder, n) : defaultLevelPath(n));
    // Cleared before the file is opened, so that a missing or short file leaves Empty cells and
    // not those of the last level. The call is virtual: the game's level drops its piece, picture
    // and cell sprites here too.
    clearLevel();
    ZString problem;
    file.open();
    if (!file.isOpen()) {
        // Every cell stays Empty; the game must not build a board of nothing.
        problem = file.exists() ? "cannot be opened" : "is missing";
    } else {
        int read = 0;
        // `read` outlives the loop as the number of codes obtained; anything below 260 means the
        // file ended or failed early.
        for (; read < kBoardCells; ++read) {
            ObjectCode code = Empty;
            if (!file.readLong(code)) break;  // the cells past a short file stay Empty
            // Kept as read: a code no tile has draws nothing and does nothing under the piece,
            // whereas Empty would be a gap the piece falls into.
            cells[read] = code;
        }
        if (read < kBoardCells) {
            // A file of 650 bytes gives 162 whole codes (648 bytes), and the next read fails at
            // the end of the file. Other errors get a message without a size.
            if (file.getError() == ZFile::EndOfFile) {
                ZString bytes;
                bytes.setInteger(static_cast<std::int32_t>(file.getSize()));
                problem = ZString("is cut short (") + bytes + " of 1040 bytes)";
            } else {
                problem = "cannot be read";
            }
        }
        file.close();
    }
    // The board rules are tried only on a file read in full, since the Empty cells of a short one
    // would hide the real cause. Only the first fault is named.
    if (problem.getLength() == 0) {
        BoardProblem board[kMaxBoardProblems];
        if (findBoardProblems(cells, board) > 0) problem = describeBoardFault(board[0].fault);
    }
    if (problem.getLength() == 0) return true;
    readProblem = levelFileName(n) + " " + problem + ".";
    return false;
}

bool KolbiLevelGrid::writeLevel(std::int16_t n) {
    // For a refused number no path is built; writeLevelFile reports the number before it would use
    // one.
    return writeLevelFile(n, validLevel(n) ? defaultLevelPath(n) : "");
}

bool KolbiLevelGrid::writeLevel(std::int16_t n, const ZString& folder) {
    return writeLevelFile(n, validLevel(n) ? pathInFolder(folder, n) : "");
}

bool KolbiLevelGrid::exportLevel(const ZString& path, ZString& reason) {
    ZFile file;
    file.setName(path);
    file.createSafely();
    if (file.isOpen())
        for (int i = 0; i < kBoardCells; ++i)
            if (!file.writeLong(cells[i])) break;
    file.close();
    // Asked after the close, so that a failure while closing counts as well.
    if (file.getError() == ZFile::NoError) return true;
    reason = file.getFailureReason();
    return false;
}

bool KolbiLevelGrid::writeLevelFile(std::int16_t n, const ZString& path) {
    if (!validLevel(n)) {
        report("KolbiLevel::writeLevel", "Invalid Level.");
        return false;
    }
    ZFile file;
    file.setName(path);
    file.create();
    if (!file.isOpen()) return false;
    bool complete = true;
    // The write stands before the &&, so it is still called for the cells after a failure, while
    // `complete` stays false once one has failed.
    for (int i = 0; i < kBoardCells; ++i) complete = file.writeLong(cells[i]) && complete;
    file.close();
    return complete && file.getError() == ZFile::NoError;
}
