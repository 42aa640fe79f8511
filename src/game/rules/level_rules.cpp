// The game's rules for a level: without a Start the level gets no piece, without an End it
// cannot be finished, and a HoleIn without HoleOut or a Teleport without Field ends the program
// the first time the piece uses it.
#include "level_rules.h"

namespace leveltext {

bool checkLevelRules(const Level& level, std::vector<Problem>& problems) {
    const std::size_t before = problems.size();
    int first[kLastFileCode + 1];
    for (int& f : first) f = -1;
    for (int i = 0; i < kBoardCells; ++i) {
        ObjectCode code = level.cells[static_cast<std::size_t>(i)];
        if (code >= 0 && code <= kLastFileCode && first[code] < 0) first[code] = i;
    }
    auto at = [&](int index, const char* message) {
        problems.push_back(Problem{level.file, level.rowLines[index / kBoardColumns],
                                   index % kBoardColumns + 1, message});
    };
    if (first[Start] < 0) at(0, "no start tile 'S': the level would get no piece");
    if (first[End] < 0) at(0, "no exit tile 'X': the level could not be finished");
    if (first[HoleIn] >= 0 && first[HoleOut] < 0)
        at(first[HoleIn], "hole entrance 'O' without any hole exit 'o' to come out of");
    if (first[Teleport] >= 0 && first[Field] < 0)
        at(first[Teleport], "teleporter 'T' without any floor tile '#' to land on");
    return problems.size() == before;
}

}  // namespace leveltext
