// KolbiTape: one level played from its start, as the input the player gave. A tape is a small
// text file (the format is described in levels/solutions/README.md):
//
//   kolbi-tape 1
//   level 12
//   seed 3929580112
//   expert-mode off
//   sound-effects on
//   background-sounds on
//   0 move 320 240
//   1400 key-down right
//   2750 key-up right
//   end finished time 9120 energy 193480 lives 5
//
// Each event line carries its time in milliseconds of the game's clock after the level started.
// The end line is the end the tape was recorded with; a replay must come to the same end. A tape
// of a level of the player's own carries that level's board as 13 lines "board ROW" after the
// level line, whose number then names the level whose world draws it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "input_events.h"

struct KolbiTapeEvent {
    std::uint32_t time = 0;  // milliseconds after the level started
    platform::InputEvent input;
};

// How a level played from a tape came out.
struct KolbiTapeEnd {
    bool finished = false;    // the exit was reached
    std::uint32_t time = 0;   // game time from the level's start to its end
    std::int32_t energy = 0;  // energy left
    std::int16_t lives = 0;   // lives left

    bool operator==(const KolbiTapeEnd&) const = default;
    // "finished time 9120 energy 193480 lives 5" (or "unfinished ..."), as on the end line.
    std::string describe() const;
};

class KolbiTape {
  public:
    std::int16_t level = 1;
    // A level of the player's own: its 260 cells in the level texts' characters, row after row
    // (a level text's grid); empty for one of the game's levels.
    std::string board;
    std::uint32_t seed = 0;
    bool expertMode = false;
    bool soundEffects = true;
    bool backgroundSounds = true;
    std::vector<KolbiTapeEvent> events;  // in time order
    bool hasEnd = false;
    KolbiTapeEnd end;

    // The tape as text, and back. parse answers false with "line N: reason" in `error` for
    // anything it does not understand; the tape is then incomplete.
    std::string format() const;
    bool parse(const std::string& text, std::string& error);

    // Reading and writing a tape file (a path in either separator).
    bool load(const std::string& path, std::string& error);
    bool save(const std::string& path) const;
};
