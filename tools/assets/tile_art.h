// The tile pictures of the ten worlds. Each world has its own style; within a world every tile
// kind must be told apart at a glance. Pictures are 32 x 32 and opaque.
//
// Used by the asset generator (which writes them to Data/World<N>/<NAME>.BMP), by the pictures
// that show tiles (title, help screens) and by the contact sheets.
#pragma once
#include <cairo.h>

namespace tileart {

constexpr int kTileSize = 32;
constexpr int kWorldCount = 10;

// One picture of a world's tile set, named as its file: a base name and, for the animated
// kinds, a number from 1 (EATER1..8, TELE1/2/3/5/7, END1..8, SPEED1..8, JUMP1..8, NRG1..8,
// LIFE1..8, HOLEIN1/2). Still kinds use number 1 (FIELD1, HFIELD1, ICE1, PYRAMID1, HOLEOUT1,
// SLIDER1, SLIDEL1, SLIDEU1, SLIDED1, START1, STOP1).
struct TilePicture {
    const char* base;  // "FIELD", "EATER", "TELE", ...
    int number;
};

// Every picture a world's folder holds, in a fixed order (file name = base + number + ".BMP").
const TilePicture* allTilePictures(int* count);

// The world names of the File menu, index 0 = world 1.
const char* worldName(int world);

// Draws the picture of world `world` (1..10) into `cr`, whose user space is the 32 x 32 tile
// at (0, 0). The whole square is painted (tiles are opaque).
void drawTilePicture(cairo_t* cr, int world, const TilePicture& picture);

}  // namespace tileart
