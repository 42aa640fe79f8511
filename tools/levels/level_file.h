// Writing a compiled level: the binary level file the game reads, Level<N>D.DAT.
#pragma once
#include <string>

#include "level_text.h"

namespace leveltext {

// "Level12D.DAT" for level 12: the name the game looks for in Data/Levels.
std::string compiledLevelName(int number);

// Writes the grid as level `number` (1..100) into `folder` (for the build: build/Data/Levels),
// through the game's own level writer. On failure returns false with a reason in `error`.
bool writeCompiledLevel(const Grid& cells, int number, const std::string& folder,
                        std::string& error);

}  // namespace leveltext
