// The game's fuzz targets run inside the real program: a KolbiApplication-like application under
// the simulated clock, with the game window open on the title, in a game folder of its own (a
// copy of the built pictures). The harness owns the program's entry: as a libFuzzer program it
// hands each input to the target from inside the running application; as a replay program
// (KOLBI_REPLAY) it does the same for each file named on the command line.
//
// An alert that waits for the player is answered with its first button; an error box ends the
// run as a crash, since no input may reach one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "KolbiWindow.h"

// Defined by each game target: one input, with the game window on the title. It must leave the
// window on the title again.
void fuzzGameInput(KolbiWindow& window, const std::uint8_t* data, std::size_t size);
// Whether the target wants the built level files in its game folder (the records target does;
// the level target writes its own).
extern const bool kFuzzWantsBuiltLevels;

namespace fuzzgame {
// Writes a file of the game folder (a path below it, with '/').
void writeFile(const std::string& relative, const std::uint8_t* data, std::size_t size);
// Passes of the event loop while the simulated clock advances by `milliseconds`.
void runFor(std::uint32_t milliseconds);
// Passes of the event loop until `done` holds or `limit` ms have passed; whether it held.
bool runUntil(bool (*done)(), std::uint32_t limit);
}  // namespace fuzzgame
