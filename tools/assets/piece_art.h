// The playing piece: a spinning top seen from above. The 75 sprite frames (15 turn steps on the
// ground, the same turn at three jump heights, 15 frames of vanishing), the life icon, and the
// piece at any size for the title and dialog pictures.
#pragma once
#include <cairo.h>

#include "art_kit.h"

namespace art {

constexpr int kPieceFrameCount = 75;
constexpr int kPieceTurnSteps = 15;

// Frame 0..74 as the sprite shows it, 32 x 32 with its mask.
MaskedImage drawPieceFrame(int frame);
// The life icon, 16 x 16 with its mask.
MaskedImage drawLifeIcon();

// The top in vector form: centre, radius, turn angle in radians (clockwise).
void drawPiece(cairo_t* cr, double cx, double cy, double radius, double angle);
// A soft shadow for the big pictures (alpha-blended, not for sprite frames).
void drawSoftShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);

}  // namespace art
