// The level progress record Data\LEVL.DAT: the highest level finished so far, one big-endian
// 16-bit number (0 when none). It only ever grows while levels are finished, and
// drops to 0 only when the player resets it.
#pragma once
#include <cstdint>

// The recorded number; a missing record is created holding 0.
std::int16_t readLevelProgress();
// Records a finished level unless a higher one is recorded already.
void saveLevelProgress(std::int16_t finishedLevel);
// The record made anew holding 0: no level finished.
void resetLevelProgress();
