// The rules a board must keep for the play field to build and play it safely: a start tile for
// the piece to come in on, a hole exit for every hole entrance to lead to, and a floor tile for
// the teleporters to throw the piece to. The game refuses a level that breaks one when it loads
// it; the level tools refuse to compile one.
#pragma once

#include "ObjectCode.h"

enum class BoardFault {
    NoStart,                // no Start tile: the level would get no piece
    HoleWithoutExit,        // a HoleIn tile and no HoleOut tile to come out of
    TeleporterWithoutFloor  // a Teleport tile and no Field tile to land on
};

struct BoardProblem {
    BoardFault fault;
    int index;  // the first tile concerned (0 for NoStart, which concerns the whole board)
};

constexpr int kMaxBoardProblems = 3;

// Fills `problems` with every rule the 260 cells break, in the order of BoardFault; answers how
// many (0 for a board the play field can build). Codes outside the file codes count as no tile.
int findBoardProblems(const ObjectCode* cells, BoardProblem (&problems)[kMaxBoardProblems]);

// The game's wording of a fault, as it follows the level file's name ("has no start tile").
const char* describeBoardFault(BoardFault fault);
