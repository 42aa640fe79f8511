// A level text of the player's own (the readable format of the game's levels, one row of 20
// cell characters per line), read through the framework's files and checked with the same rules
// as the game's 100 levels before it is played.
#pragma once
#include <cstdint>
#include <string>

#include "ObjectCode.h"
#include "ZString.h"

struct KolbiLevelText {
    ObjectCode cells[kBoardCells] = {};
    // The level whose world's tiles draw it: the first level of the world its line
    // "; world: N" names; else the number of a file named as the game's levels ("012.txt" is
    // drawn as level 12, in world 2); else level 1.
    std::int16_t artLevel = 1;
    ZString title;  // the first comment line
};

// Reads and checks the level text at `path` (a framework path, or an absolute system path).
// False, with the reason in `problem` placed as "file:line:column: message", when the file cannot
// be read, is not a level text, or breaks a rule the game needs (a start, an exit, a hole exit for
// a hole entrance, a floor tile for a teleporter).
bool readLevelText(const ZString& path, KolbiLevelText& level, ZString& problem);
// The same on a text already in memory, `file` naming it in the problem.
bool levelTextFrom(const std::string& file, const std::string& text, KolbiLevelText& level,
                   ZString& problem);
