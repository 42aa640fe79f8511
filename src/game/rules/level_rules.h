// The rules every level must keep for the game to play it: a start and an exit, a hole exit for
// every hole entrance, and a floor tile for the teleporters to throw the piece to.
#pragma once
#include <vector>

#include "level_text.h"

namespace leveltext {

// Appends a problem for every rule the parsed level breaks; returns true when it keeps them all.
// Problems about one tile point at the first such tile; problems about the whole level point at
// the first grid row.
bool checkLevelRules(const Level& level, std::vector<Problem>& problems);

}  // namespace leveltext
