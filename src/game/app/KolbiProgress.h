// The level progress record LEVL.DAT (in the user's data folder, KolbiRecords.h): the highest
// level finished so far, one big-endian 16-bit number (0 when none). It only ever grows while
// levels are finished, and drops to 0 only when the player resets it.
#pragma once
#include <cstdint>

// The last level there is; the record never reads as more.
constexpr std::int16_t kLastLevel = 100;

// The recorded number, brought into 0..kLastLevel (a record cut short reads as 0); a missing
// record is created holding 0.
std::int16_t readLevelProgress();
// Records a finished level unless a higher one is recorded already.
void saveLevelProgress(std::int16_t finishedLevel);
// The record made anew holding 0: no level finished.
void resetLevelProgress();
