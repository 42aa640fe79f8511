// The system's arrow bitmaps and the scroll bar's track, drawn once in the Windows 95 look.
#include "system_bitmaps.h"

#include <array>

#include "ui_drawing.h"

namespace platform {
namespace {

constexpr int kSide = systemBitmapSide;
const char* const kDownTriangle[] = {"#######", ".#####.", "..###..", "...#..."};
const char* const kUpTriangle[] = {"...#...", "..###..", ".#####.", "#######"};

using Tile = std::array<Pixel, kSide * kSide>;

PixelView viewOf(Tile& tile) {
    return PixelView{tile.data(), kSide, kSide, kSide};
}

// A raised button face with the triangle; pushed in, flat with the triangle one pixel down and
// right.
void drawArrowButton(Tile& tile, const char* const (&triangle)[4], bool pressed) {
    using namespace detail;
    PixelView v = viewOf(tile);
    const PixelRect all = makeRect(0, 0, kSide, kSide);
    fillArea(v, all, colour::Face);
    if (pressed) {
        edgeRing(v, all, colour::Shadow, colour::Shadow);
        drawGlyph(v, 5, 7, triangle, colour::Black);
    } else {
        edgeRing(v, all, colour::Face, colour::Black);
        edgeRing(v, insetRect(all, 1), colour::White, colour::Shadow);
        drawGlyph(v, 4, 6, triangle, colour::Black);
    }
}

struct Bitmaps {
    Tile down{}, downPressed{}, up{}, upPressed{}, track{};
    Bitmaps() {
        drawArrowButton(down, kDownTriangle, false);
        drawArrowButton(downPressed, kDownTriangle, true);
        // The up arrow's triangle stands one row higher, as the down arrow's hangs one lower.
        drawArrowButton(up, kUpTriangle, false);
        drawArrowButton(upPressed, kUpTriangle, true);
        PixelView t = viewOf(track);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                t.row(y)[x] = (x + y) % 2 == 0 ? detail::colour::White : detail::colour::Face;
    }
};

}  // namespace

PixelView systemBitmap(SystemBitmap which) {
    static Bitmaps bitmaps;
    Tile* tile = &bitmaps.down;
    switch (which) {
        case SystemBitmap::DownArrow:
            tile = &bitmaps.down;
            break;
        case SystemBitmap::DownArrowPressed:
            tile = &bitmaps.downPressed;
            break;
        case SystemBitmap::UpArrow:
            tile = &bitmaps.up;
            break;
        case SystemBitmap::UpArrowPressed:
            tile = &bitmaps.upPressed;
            break;
        case SystemBitmap::ScrollTrack:
            tile = &bitmaps.track;
            break;
    }
    return viewOf(*tile);
}

}  // namespace platform
