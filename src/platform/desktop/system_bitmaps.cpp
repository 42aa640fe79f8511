// The system's down-arrow bitmaps, drawn once in the Windows 95 look.
#include "system_bitmaps.h"

#include <array>

#include "ui_drawing.h"

namespace platform {
namespace {

constexpr int kSide = systemBitmapSide;
const char* const kDownTriangle[] = {"#######", ".#####.", "..###..", "...#..."};

struct Bitmaps {
    std::array<Pixel, kSide * kSide> normal{};
    std::array<Pixel, kSide * kSide> pressed{};
    Bitmaps() {
        using namespace detail;
        PixelView n{normal.data(), kSide, kSide, kSide};
        PixelView p{pressed.data(), kSide, kSide, kSide};
        PixelRect all = makeRect(0, 0, kSide, kSide);
        fillArea(n, all, colour::Face);
        edgeRing(n, all, colour::Face, colour::Black);
        edgeRing(n, insetRect(all, 1), colour::White, colour::Shadow);
        drawGlyph(n, 4, 6, kDownTriangle, colour::Black);
        // Pushed in: flat, with the arrow one pixel down and right.
        fillArea(p, all, colour::Face);
        edgeRing(p, all, colour::Shadow, colour::Shadow);
        drawGlyph(p, 5, 7, kDownTriangle, colour::Black);
    }
};

}  // namespace

PixelView systemBitmap(SystemBitmap which) {
    static Bitmaps bitmaps;
    Pixel* pixels =
        which == SystemBitmap::DownArrowPressed ? bitmaps.pressed.data() : bitmaps.normal.data();
    return PixelView{pixels, kSide, kSide, kSide};
}

}  // namespace platform
