// The board rules the play field relies on: getRandomLocation has no answer for a hole entrance
// without an exit or a teleporter without a floor tile, and a board without a start gets no piece.
#include "LevelCheck.h"

int findBoardProblems(const ObjectCode* cells, BoardProblem (&problems)[kMaxBoardProblems]) {
    int first[kLastFileCode + 1];
    for (int& f : first) f = -1;
    for (int i = 0; i < kBoardCells; ++i) {
        const ObjectCode code = cells[i];
        if (code >= Empty && code <= kLastFileCode && first[code] < 0) first[code] = i;
    }
    int count = 0;
    if (first[Start] < 0) problems[count++] = {BoardFault::NoStart, 0};
    if (first[HoleIn] >= 0 && first[HoleOut] < 0)
        problems[count++] = {BoardFault::HoleWithoutExit, first[HoleIn]};
    if (first[Teleport] >= 0 && first[Field] < 0)
        problems[count++] = {BoardFault::TeleporterWithoutFloor, first[Teleport]};
    return count;
}

const char* describeBoardFault(BoardFault fault) {
    switch (fault) {
        case BoardFault::NoStart:
            return "has no start tile";
        case BoardFault::HoleWithoutExit:
            return "has a hole entrance but no hole exit";
        case BoardFault::TeleporterWithoutFloor:
            return "has a teleporter but no floor tile to land on";
    }
    return "cannot be played";
}
