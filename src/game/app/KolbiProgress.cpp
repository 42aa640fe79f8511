// The level progress record: read, grown, reset, always through the game's records
// (KolbiRecords.h), so that it lives in the user's folder and a failed save keeps the old one.
#include "KolbiProgress.h"

#include "KolbiRecords.h"

namespace {
constexpr const char* kRecord = "LEVL";

// The record holds any 16-bit number; only 0..100 mean something (a damaged or foreign record
// must not offer level 32768 or start at -32767).
std::int16_t inRange(std::int32_t value) {
    if (value < 0) return 0;
    if (value > kLastLevel) return kLastLevel;
    return static_cast<std::int16_t>(value);
}

bool writeProgress(std::int16_t value, const char* caller) {
    return KolbiRecords::saveRecord(
        kRecord, caller,
        [](ZFile& file, const void* content) {
            file.writeShort(*static_cast<const std::int16_t*>(content));
        },
        &value);
}
}  // namespace

std::int16_t readLevelProgress() {
    std::int16_t value = 0;
    ZFile file;
    if (KolbiRecords::openRecord(kRecord, file)) {
        // Too short: nothing finished. Too long: the first two bytes are the number.
        if (!file.readShort(value)) value = 0;
        file.close();
    } else if (KolbiRecords::locateRecord(kRecord) == KolbiRecords::Place::None) {
        // The first look makes the record, holding 0.
        writeProgress(0, "readLevelProgress");
    }
    return inRange(value);
}

void saveLevelProgress(std::int16_t finishedLevel) {
    const std::int16_t current = readLevelProgress();
    if (finishedLevel < current) return;
    writeProgress(inRange(finishedLevel), "saveLevelProgress");
}

void resetLevelProgress() {
    writeProgress(0, "resetLevelProgress");
}
