// The game's start for the bench programs that run it in its own application and window: the
// data folder beside the build, the records in a folder of their own (so that the player's
// progress is not touched), the host on the display.
#pragma once

namespace bench {

// False, with the reason on standard error, when the game cannot start (no display, no folder for
// the records).
bool startGame(const char* program);
// The records' folder removed. Call it before the application is destroyed: that ends the process.
void finishGame();

// A field of /proc/self/status in kilobytes (VmRSS, VmHWM); -1 when there is none.
long long statusKilobytes(const char* field);

}  // namespace bench
