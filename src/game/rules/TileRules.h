// The tile table: what each object code does to the piece, in one place. The piece's move step
// charges its energy and decides its steering from here, and so does every level tool, so the
// rules the tools check are the rules the game plays.
#pragma once
#include <cstdint>

#include "ObjectCode.h"

// How a tile treats the piece's steering.
enum class Steering : std::uint8_t {
    None,    // a code no tile has (or the piece itself): the tile does nothing
    Fall,    // a gap: the piece falls and is lost
    Free,    // floor of every kind, the start, the hole exit: the player steers
    Glide,   // ice: the piece keeps its velocity and cannot be steered
    Bounce,  // pyramid: the piece bounces back off it (and crushes it by landing on it)
    Carry,   // slider: the tile sets the piece's velocity to its push
    Throw,   // hole entrance, teleporter: the piece vanishes and comes out elsewhere
    Finish,  // the exit
    Pickup,  // a pickup or a life: taken, the cell becomes floor, the player steers
};

struct TileRule {
    std::int32_t energyPerMove;  // energy one move on the tile costs
    Steering steering;
    std::int16_t pushX, pushY;  // a slider's velocity, pixels per move
};

// The rule of a code; codes outside Empty .. Piece get the rule of no tile at all.
const TileRule& tileRule(ObjectCode code);

// The piece's energy when full, and the speed limit it starts a level with (pixels per move).
constexpr std::int32_t kFullEnergy = 200000;
constexpr std::int16_t kStartMaxSpeed = 2;
// Moves a piece at its start speed takes to cross one cell.
constexpr int kMovesPerCell = kCellSize / kStartMaxSpeed;
