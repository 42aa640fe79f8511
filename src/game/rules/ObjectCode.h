// The object codes of the board's cells, and the board's geometry.
#pragma once
#include <cstdint>

using ObjectCode = std::int32_t;

enum ObjectCodes : ObjectCode {
    Empty = 0,  // gap: the piece falls
    Blank = 1,  // gap, as Empty in every respect
    Field = 2,
    HField = 3,  // rough floor
    Ice = 4,
    Pyramid = 5,
    HoleIn = 6,
    HoleOut = 7,
    Eater = 8,
    SlideRight = 9,
    SlideLeft = 10,
    SlideUp = 11,
    SlideDown = 12,
    Teleport = 13,
    Start = 14,
    End = 15,
    Speed = 16,
    Jump = 17,
    Energy = 18,
    Stop = 19,
    Life = 20,
    Piece = 21,  // the playing piece; never stored in the grid by the game
};

constexpr int kBoardColumns = 20;
constexpr int kBoardRows = 13;
constexpr int kBoardCells = kBoardColumns * kBoardRows;  // 260
constexpr int kCellSize = 32;
// Codes a level file may hold.
constexpr ObjectCode kLastFileCode = Life;
