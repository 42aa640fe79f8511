// The worlds' art as the game shows it: the ten worlds' names, the tile sprites of a world loaded
// from its picture folder Data\World<n>, and which tiles are still pictures and which animate.
// The game window and the level editor draw their boards with it.
#pragma once
#include <cstdint>

#include "ObjectCode.h"

class ZSprite;

namespace worldart {

constexpr int kWorldCount = 10;
// Frames of the sprite window between two pictures of an animated tile.
constexpr std::int16_t kTileFramePeriod = 10;

// The world's name, 1..10 ("Metallic" .. "Black"); empty outside.
const char* worldName(int world);
// The world whose tiles draw the game's level n (1..100): ten levels a world.
int worldOfLevel(int levelNumber);

// A tile drawn as one picture, and a tile that runs through its pictures (every kTileFramePeriod
// frames); gaps are neither (the background shows through), nor is the piece.
bool isStillTile(ObjectCode code);
bool isAnimatedTile(ObjectCode code);

// The template sprite of a tile (Field .. Life) of the world (1..10), with every frame of its
// animation, loaded from the world's pictures; null for any other code or world. The caller
// holds it (a reference, ZThing::assign).
ZSprite* loadTileSprite(int world, ObjectCode code);

}  // namespace worldart
