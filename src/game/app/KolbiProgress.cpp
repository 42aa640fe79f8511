// The level progress record. File errors are not reported: a record that cannot be written is
// simply not stored, one that cannot be read counts as 0.
#include "KolbiProgress.h"

#include "ZFile.h"
#include "ZPath.h"

namespace {
ZString progressPath() {
    ZPath path;
    path.appendFolder("Data");
    path.setFileName("LEVL");
    path.setExtension("DAT");
    return path.getFullPath();
}
}  // namespace

std::int16_t readLevelProgress() {
    std::int16_t value = 0;
    ZFile file;
    file.setName(progressPath());
    if (file.exists()) {
        file.open();
        if (file.isOpen() && !file.readShort(value)) value = 0;
    } else {
        file.create();
        if (file.isOpen()) file.writeShort(value);
    }
    file.close();
    return value;
}

void saveLevelProgress(std::int16_t finishedLevel) {
    const std::int16_t current = readLevelProgress();
    if (finishedLevel < current) return;
    if (finishedLevel < 0) finishedLevel = 0;
    ZFile file;
    file.setName(progressPath());
    file.create();
    if (file.isOpen()) file.writeShort(finishedLevel);
    file.close();
}

void resetLevelProgress() {
    ZFile file;
    file.setName(progressPath());
    file.create();
    if (file.isOpen()) file.writeShort(0);
    file.close();
}
