// The tile table itself. A changed number here changes the game and the level tools together.
#include "TileRules.h"

namespace {
constexpr TileRule kRules[Piece + 1] = {
    {0, Steering::Fall, 0, 0},    // Empty
    {0, Steering::Fall, 0, 0},    // Blank
    {40, Steering::Free, 0, 0},   // Field
    {100, Steering::Free, 0, 0},  // HField: rough floor
    {20, Steering::Glide, 0, 0},  // Ice
    {0, Steering::Bounce, 0, 0},  // Pyramid
    {0, Steering::Throw, 0, 0},   // HoleIn
    {0, Steering::Free, 0, 0},    // HoleOut
    {200, Steering::Free, 0, 0},  // Eater
    {0, Steering::Carry, 2, 0},   // SlideRight
    {0, Steering::Carry, -2, 0},  // SlideLeft
    {0, Steering::Carry, 0, -2},  // SlideUp
    {0, Steering::Carry, 0, 2},   // SlideDown
    {0, Steering::Throw, 0, 0},   // Teleport
    {0, Steering::Free, 0, 0},    // Start
    {0, Steering::Finish, 0, 0},  // End
    {0, Steering::Pickup, 0, 0},  // Speed
    {0, Steering::Pickup, 0, 0},  // Jump
    {0, Steering::Pickup, 0, 0},  // Energy
    {0, Steering::Pickup, 0, 0},  // Stop
    {0, Steering::Pickup, 0, 0},  // Life
    {0, Steering::None, 0, 0},    // Piece
};
constexpr TileRule kNoTile = {0, Steering::None, 0, 0};
}  // namespace

const TileRule& tileRule(ObjectCode code) {
    if (code < Empty || code > Piece) return kNoTile;
    return kRules[code];
}
