// Level files: reading a level into the grid, and the writer the level compiler uses.
#include "GameAlert.h"
#include "KolbiLevel.h"
#include "LevelCheck.h"
#include "ZFile.h"
#include "ZPath.h"
#include "ZString.h"

namespace {
constexpr std::int16_t kFirstLevel = 1;
constexpr std::int16_t kLastLevel = 100;
KolbiLevel::WorldLoader worldLoader = nullptr;

bool validLevel(std::int16_t n) {
    return n >= kFirstLevel && n <= kLastLevel;
}

ZString defaultLevelPath(std::int16_t n) {
    ZPath path;
    path.appendFolder("Data");
    path.appendFolder("Levels");
    path.setFileName(KolbiLevel::levelFileName(n));
    return path.getFullPath();
}
}  // namespace

void KolbiLevel::setWorldLoader(WorldLoader loader) {
    worldLoader = loader;
}

ZString KolbiLevel::levelFileName(std::int16_t n) {
    ZString number;
    number.setInteger(n);
    ZString name("Level");
    name += number;
    name += "D.DAT";
    return name;
}

bool KolbiLevel::readLevel(std::int16_t n) {
    readProblem = ZString();
    if (!validLevel(n)) {
        showGameAlert("KolbiLevel::readLevel", "Invalid Level.");
        return false;
    }
    if (worldLoader != nullptr) worldLoader(n);
    ZFile file;
    file.setName(defaultLevelPath(n));
    clearLevel();
    ZString problem;
    file.open();
    if (!file.isOpen()) {
        // Every cell stays Empty; the game must not build a board of nothing.
        problem = file.exists() ? "cannot be opened" : "is missing";
    } else {
        int read = 0;
        for (; read < kBoardCells; ++read) {
            ObjectCode code = Empty;
            if (!file.readLong(code)) break;  // the cells past a short file stay Empty
            cells[read] = (code >= Empty && code <= kLastFileCode) ? code : Empty;
        }
        if (read < kBoardCells) {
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
    if (problem.getLength() == 0) {
        BoardProblem board[kMaxBoardProblems];
        if (findBoardProblems(cells, board) > 0) problem = describeBoardFault(board[0].fault);
    }
    if (problem.getLength() == 0) return true;
    readProblem = levelFileName(n) + " " + problem + ".";
    return false;
}

bool KolbiLevel::writeLevel(std::int16_t n) {
    return writeLevelFile(n, "KolbiLevel::writeLevel", validLevel(n) ? defaultLevelPath(n) : "");
}

bool KolbiLevel::writeLevel(std::int16_t n, const ZString& folder) {
    ZString path(folder);
    if (path.getLength() > 0 && path.charAt(path.getLength() - 1) != '\\' &&
        path.charAt(path.getLength() - 1) != '/')
        path += '\\';
    if (validLevel(n)) path += levelFileName(n);
    return writeLevelFile(n, "KolbiLevel::writeLevel", path);
}

bool KolbiLevel::writeLevelFile(std::int16_t n, const char* method, const ZString& path) {
    if (!validLevel(n)) {
        showGameAlert(method, "Invalid Level.");
        return false;
    }
    ZFile file;
    file.setName(path);
    file.create();
    if (!file.isOpen()) return false;
    bool complete = true;
    for (int i = 0; i < kBoardCells; ++i) complete = file.writeLong(cells[i]) && complete;
    file.close();
    return complete && file.getError() == ZFile::NoError;
}
