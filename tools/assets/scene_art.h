// Pieces the game's pictures share, so that they read as one design: the abyss behind the board,
// the "Kolbi!" wordmark, bevelled panels, and a board of tiles seen in perspective.
#pragma once
#include <cairo.h>

#include <cstdint>

#include "art_kit.h"

namespace art {

// The house colours.
constexpr std::uint32_t kAbyssDeep = 0x05060C;
constexpr std::uint32_t kPanelDark = 0x171B26;
constexpr std::uint32_t kPanelLight = 0x2C3344;
constexpr std::uint32_t kLabelColour = 0x8290AE;
constexpr std::uint32_t kTextColour = 0xE8E2D2;
constexpr std::uint32_t kGold = 0xF2C14E;

// The dark, calm void: slow clouds of deep blue and violet and a few faint stars.
Image drawAbyss(int width, int height, std::uint32_t seed);

// The wordmark "Kolbi!" with its top-left corner at (x, y), `size` pixels high letters.
void drawWordmark(cairo_t* cr, double x, double y, double size, bool centred = false);

// A raised or sunken rectangle with one-pixel bevels.
void bevel(cairo_t* cr, double x, double y, double w, double h, bool sunken, std::uint32_t light,
           std::uint32_t dark);

// A small level laid out in tiles of `world`, 20 columns by `rows` rows ('.' gap, 'F' floor,
// 'H' rough, 'I' ice, 'P' pyramid, 'O' hole, 'o' hole exit, 'E' eater, '>' '<' '^' 'v' sliders,
// 'T' teleporter, 'S' start, 'X' exit, 's' speed, 'j' jump, 'n' energy, 'p' stop, 'l' life).
// The mask is black under tiles and white over gaps.
MaskedImage drawBoard(int world, const char* const* rows, int rowCount);

// How a board lies on the ground before the eye: the horizon's screen row, the scale (screen
// pixels per board pixel) at the bottom row of the screen, the board pixel seen at the middle
// of that row, how much more the depth is foreshortened than the width, and where (in depth
// multiples of the nearest row) the board starts and ends fading into the dark.
struct Projection {
    int horizon = 240;
    double bottomScale = 1.2;
    double boardX = 320, boardY = 416;
    double squash = 1.8;
    double fogStart = 2.0, fogEnd = 6.0;
};
// Draws the board over `target` (gaps and the far distance show `target`).
void projectBoard(Image& target, const MaskedImage& board, const Projection& view);
// Where the board pixel (bx, by) appears on the screen (for placing things on the board).
void boardToScreen(const Image& target, const Projection& view, double bx, double by, double* sx,
                   double* sy, double* scale);

// One tile picture (base name and number as in the World folders), 32 x 32.
Image tileImage(int world, const char* base, int number);

}  // namespace art
