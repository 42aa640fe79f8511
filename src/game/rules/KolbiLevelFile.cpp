// Level files: reading a level into the grid, and the writer the level compiler uses.
#include "KolbiLevelGrid.h"
#include "ZFile.h"
#include "ZPath.h"
#include "ZString.h"

namespace {
constexpr std::int16_t kFirstLevel = 1;
constexpr std::int16_t kLastLevel = 100;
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

void KolbiLevelGrid::readLevel(std::int16_t n) {
    if (!validLevel(n)) {
        report("KolbiLevel::readLevel", "Invalid Level.");
        return;
    }
    if (worldLoader != nullptr) worldLoader(n);
    ZFile file;
    file.setName(levelFolder.getLength() > 0 ? pathInFolder(levelFolder, n) : defaultLevelPath(n));
    clearLevel();
    file.open();
    if (!file.isOpen()) return;  // a missing level is not reported: every cell stays Empty
    for (int i = 0; i < kBoardCells; ++i) {
        ObjectCode code = Empty;
        if (!file.readLong(code)) break;  // the cells past a short file stay Empty
        // Kept as read: a code no tile has draws nothing and does nothing under the piece,
        // whereas Empty would be a gap the piece falls into.
        cells[i] = code;
    }
    file.close();
}

bool KolbiLevelGrid::writeLevel(std::int16_t n) {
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
    for (int i = 0; i < kBoardCells; ++i) complete = file.writeLong(cells[i]) && complete;
    file.close();
    return complete && file.getError() == ZFile::NoError;
}
