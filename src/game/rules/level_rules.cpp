// The game's rules for a level: the board rules the play field relies on (a start, a hole exit
// for every hole entrance, a floor tile for the teleporters), and an exit so that the level can
// be finished at all.
#include "level_rules.h"

#include "LevelCheck.h"

namespace leveltext {

bool checkLevelRules(const Level& level, std::vector<Problem>& problems) {
    const std::size_t before = problems.size();
    auto at = [&](int index, const char* message) {
        problems.push_back(Problem{level.file, level.rowLines[index / kBoardColumns],
                                   index % kBoardColumns + 1, message});
    };
    BoardProblem board[kMaxBoardProblems];
    const int count = findBoardProblems(level.cells.data(), board);
    // The index in `board` of the fault, or `count` when the board keeps that rule.
    auto broken = [&](BoardFault fault) {
        int i = 0;
        while (i < count && board[i].fault != fault) ++i;
        return i;
    };
    if (broken(BoardFault::NoStart) < count)
        at(0, "no start tile 'S': the level would get no piece");
    bool hasExit = false;
    for (ObjectCode code : level.cells) hasExit = hasExit || code == End;
    if (!hasExit) at(0, "no exit tile 'X': the level could not be finished");
    if (auto i = broken(BoardFault::HoleWithoutExit); i < count)
        at(board[i].index, "hole entrance 'O' without any hole exit 'o' to come out of");
    if (auto i = broken(BoardFault::TeleporterWithoutFloor); i < count)
        at(board[i].index, "teleporter 'T' without any floor tile '#' to land on");
    return problems.size() == before;
}

}  // namespace leveltext
