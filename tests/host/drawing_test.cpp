// Drawing contexts: fills, frames, lines, inversion and block transfers, to the pixel.
#include "drawing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using platform::DrawingContext;
using platform::Pixel;
using platform::PixelRect;
using platform::PixelView;
using platform::RasterOp;

namespace {

constexpr Pixel black = 0x000000, white = 0xFFFFFF, red = 0xFF0000, blue = 0x0000FF;

// The target as text, one character per pixel: '.' for `background`, '#' for anything else.
std::string sketch(const DrawingContext& c, Pixel background = black) {
    std::string out;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x)
            out += platform::pixelRGB(c.pixels().row(y)[x]) == background ? '.' : '#';
        out += '\n';
    }
    return out;
}

DrawingContext bitmap(int w, int h, Pixel fill = black) {
    DrawingContext c;
    EXPECT_TRUE(c.createBitmap(w, h));
    c.fillRect(PixelRect{0, 0, w, h}, fill);
    return c;
}

// A block of distinct pixel values (with rubbish in the top byte, which must not survive).
struct Pattern {
    std::vector<Pixel> pixels;
    PixelView view;
    Pattern(int w, int h) : pixels(static_cast<std::size_t>(w) * h) {
        for (int i = 0; i < w * h; ++i)
            pixels[i] = 0xAB000000u | static_cast<Pixel>(i * 2654435761u >> 8);
        view = PixelView{pixels.data(), w, h, w};
    }
    Pixel at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * view.width + x] & 0xFFFFFFu;
    }
};

}  // namespace

TEST(DrawingContext, NewBitmapIsBlackAndLimitsAreRefused) {
    DrawingContext c;
    ASSERT_TRUE(c.createBitmap(3, 2));
    EXPECT_TRUE(c.ownsPixels());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(c.pixels().row(y)[x], 0u);
    EXPECT_EQ(c.deviceFacts().dotsPerInchY, 96);
    EXPECT_EQ(c.deviceFacts().width, 3);

    for (auto [w, h] : {std::pair{0, 5},
                        {5, -1},
                        {DrawingContext::maxBitmapSide + 1, 1},
                        {DrawingContext::maxBitmapSide, DrawingContext::maxBitmapSide}}) {
        EXPECT_FALSE(c.createBitmap(w, h)) << w << " x " << h;
        EXPECT_FALSE(c.hasTarget());
    }
}

TEST(DrawingContext, WithoutTargetEverythingIsInert) {
    DrawingContext c;
    Pattern p(4, 4);
    c.fillRect(PixelRect{0, 0, 10, 10}, red);
    c.frameRect(PixelRect{0, 0, 10, 10}, red);
    c.invertRect(PixelRect{0, 0, 10, 10});
    c.lineTo(10, 10, red, 3);
    c.transfer(0, 0, p.view, PixelRect{0, 0, 4, 4});
    c.stretch(PixelRect{0, 0, 8, 8}, p.view, PixelRect{0, 0, 4, 4});
    c.transferMasked(0, 0, p.view, p.view, PixelRect{0, 0, 4, 4});
    EXPECT_EQ(c.pixelAt(0, 0), 0u);
    EXPECT_FALSE(c.hasTarget());
}

TEST(DrawingContext, FillFrameAndInvertAreClippedToClipAndOrigin) {
    DrawingContext c = bitmap(8, 6);
    c.fillRect(PixelRect{-3, -3, 5, 5}, red);  // only (0..1, 0..1) is inside
    c.frameRect(PixelRect{3, 1, 5, 4}, white);
    c.invertRect(PixelRect{6, 4, 10, 10});  // cut at the right and bottom edges
    EXPECT_EQ(sketch(c),
              "##......\n"
              "##.#####\n"
              "...#...#\n"
              "...#...#\n"
              "...###..\n"
              "......##\n");
    EXPECT_EQ(c.pixelAt(7, 4), black);       // the frame's corner, inverted
    EXPECT_EQ(c.pixelAt(6, 5), white);       // black, inverted
    EXPECT_EQ(c.pixels().row(5)[6], white);  // no top byte set by the inversion

    DrawingContext d = bitmap(8, 4);
    d.setClip(PixelRect{2, 1, 4, 2});
    d.setOrigin(1, 0);
    d.fillRect(PixelRect{-10, -10, 100, 100}, red);
    d.fillRect(PixelRect{6, 0, 1, 4}, blue);  // target column 7: outside the clip
    EXPECT_EQ(sketch(d),
              "........\n"
              "..####..\n"
              "..####..\n"
              "........\n");
    d.resetClip();
    d.setPixel(-1, 0, white);  // origin: target (0, 0)
    EXPECT_EQ(d.pixels().row(0)[0], white);
}

TEST(DrawingContext, FrameOfThinRectanglesFillsThem) {
    DrawingContext c = bitmap(5, 4);
    c.frameRect(PixelRect{0, 0, 1, 1}, red);
    c.frameRect(PixelRect{2, 0, 2, 2}, red);
    c.frameRect(PixelRect{0, 3, 5, 1}, red);
    c.frameRect(PixelRect{4, 0, 0, 3}, red);  // empty: nothing
    EXPECT_EQ(sketch(c),
              "#.##.\n"
              "..##.\n"
              ".....\n"
              "#####\n");
}

TEST(DrawingContext, LinesLeaveOutTheirEndPoint) {
    struct Case {
        int x0, y0, x1, y1, pen;
        const char* expected;
    };
    const Case cases[] = {
        {0, 0, 5, 0, 1, "#####.\n......\n......\n......\n"},
        {5, 3, 5, 0, 1, "......\n.....#\n.....#\n.....#\n"},
        {0, 0, 3, 3, 1, "#.....\n.#....\n..#...\n......\n"},
        {0, 0, 5, 2, 1,  // shallow: the points round(i * 2 / 5), halves up
         "##....\n..##..\n....#.\n......\n"},
        {5, 2, 0, 0, 1,  // the same line backwards starts at the other end
         ".#....\n..##..\n....##\n......\n"},
        {1, 1, 4, 1, 3,  // a wide pen: squares centred on (1..3, 1)
         "#####.\n#####.\n#####.\n......\n"},
        {2, 2, 2, 2, 5,  // zero length: nothing
         "......\n......\n......\n......\n"},
    };
    for (const Case& k : cases) {
        DrawingContext c = bitmap(6, 4);
        c.moveTo(k.x0, k.y0);
        c.lineTo(k.x1, k.y1, white, k.pen);
        EXPECT_EQ(sketch(c), k.expected)
            << k.x0 << "," << k.y0 << " -> " << k.x1 << "," << k.y1 << " pen " << k.pen;
        EXPECT_EQ(c.penX(), k.x1);
        EXPECT_EQ(c.penY(), k.y1);
    }
}

TEST(DrawingContext, WideLinesAreUnionsOfSquaresAndFarLinesStayCheap) {
    // Pen 2 on a diagonal: squares at (p - 1 .. p) for p = 1, 2, 3.
    DrawingContext c = bitmap(6, 5);
    c.moveTo(1, 1);
    c.lineTo(4, 4, white, 2);
    EXPECT_EQ(sketch(c),
              "##....\n"
              "###...\n"
              ".###..\n"
              "..##..\n"
              "......\n");

    // Coordinates far outside the block: only the visible part is walked and drawn.
    DrawingContext d = bitmap(4, 3);
    d.moveTo(-2000000000, 1);
    d.lineTo(2000000000, 1, white, 1);
    d.moveTo(2, 2000000000);
    d.lineTo(2, -2000000000, red, 1);
    EXPECT_EQ(sketch(d),
              "..#.\n"
              "####\n"
              "..#.\n");
}

TEST(DrawingContext, TransferCopiesExactlyAndClipsBothSides) {
    Pattern p(5, 4);
    DrawingContext c = bitmap(6, 5, blue);
    // Source rectangle sticking out of the source at the top left, destination partly off.
    c.transfer(-1, 1, p.view, PixelRect{-1, -1, 4, 3});
    // Requested: source (-1..2, -1..1) to (-1..2, 1..3); inside the source (0..2, 0..1), which
    // lands at (0..2, 2..3).
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool copied = x <= 2 && (y == 2 || y == 3);
            EXPECT_EQ(c.pixels().row(y)[x], copied ? p.at(x, y - 2) : blue) << x << "," << y;
        }
    }
}

TEST(DrawingContext, TransferWithinOneBlockHandlesOverlap) {
    const int w = 7, h = 6;
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {2, 1}, {-1, -2}}) {
        Pattern p(w, h);
        std::vector<Pixel> expected(p.pixels);
        for (auto& v : expected) v &= 0xFFFFFF;
        const PixelRect from{2, 2, 3, 2};
        std::vector<Pixel> original(expected);
        for (int y = 0; y < from.height; ++y)
            for (int x = 0; x < from.width; ++x)
                expected[(from.top + y + dy) * w + from.left + x + dx] =
                    original[(from.top + y) * w + from.left + x];

        DrawingContext c;
        c.attach(p.view);
        c.transfer(from.left + dx, from.top + dy, p.view, from);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (!from.contains(x - dx, y - dy)) continue;
                ASSERT_EQ(p.pixels[y * w + x], expected[y * w + x])
                    << "shift " << dx << "," << dy << " at " << x << "," << y;
            }
        }
    }
}

TEST(DrawingContext, MaskedImageKeepsTheBackgroundWhereTheMaskIsWhite) {
    // A 3 x 2 sprite: mask black (opaque) on the left column and the middle of the bottom row;
    // the image is white wherever the mask is white, as the mask convention requires.
    const Pixel m[] = {black, white, white, black, black, white};
    const Pixel i[] = {red, white, white, blue, 0x00FF00, white};
    const PixelView mask{const_cast<Pixel*>(m), 3, 2, 3};
    const PixelView image{const_cast<Pixel*>(i), 3, 2, 3};
    const Pixel background = 0x336699;
    const Pixel expected[] = {red, background, background, blue, 0x00FF00, background};

    DrawingContext twoSteps = bitmap(3, 2, background);
    twoSteps.transfer(0, 0, mask, PixelRect{0, 0, 3, 2}, RasterOp::MergePaint);
    // After the first step the opaque area is white, the rest unchanged.
    EXPECT_EQ(twoSteps.pixelAt(0, 0), white);
    EXPECT_EQ(twoSteps.pixelAt(1, 0), background);
    twoSteps.transfer(0, 0, image, PixelRect{0, 0, 3, 2}, RasterOp::And);

    DrawingContext onePass = bitmap(3, 2, background);
    onePass.transferMasked(0, 0, image, mask, PixelRect{0, 0, 3, 2});

    DrawingContext stretched = bitmap(3, 2, background);
    stretched.stretchMasked(PixelRect{0, 0, 3, 2}, image, mask, PixelRect{0, 0, 3, 2});
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(twoSteps.pixelAt(k % 3, k / 3), expected[k]) << k;
        EXPECT_EQ(onePass.pixelAt(k % 3, k / 3), expected[k]) << k;
        EXPECT_EQ(stretched.pixelAt(k % 3, k / 3), expected[k]) << k;
    }
}

TEST(DrawingContext, OnePassMaskEqualsTheTwoRasterOperationsOnAnyPixels) {
    Pattern image(9, 7), mask(9, 7), background(12, 10);
    for (auto& v : mask.pixels) v ^= 0x5A5A5A;
    DrawingContext a, b;
    ASSERT_TRUE(a.createBitmap(12, 10));
    ASSERT_TRUE(b.createBitmap(12, 10));
    a.transfer(0, 0, background.view, PixelRect{0, 0, 12, 10});
    b.transfer(0, 0, background.view, PixelRect{0, 0, 12, 10});
    a.setClip(PixelRect{1, 2, 9, 6});
    b.setClip(PixelRect{1, 2, 9, 6});
    a.transfer(-2, 1, mask.view, PixelRect{0, 0, 9, 7}, RasterOp::MergePaint);
    a.transfer(-2, 1, image.view, PixelRect{0, 0, 9, 7}, RasterOp::And);
    b.transferMasked(-2, 1, image.view, mask.view, PixelRect{0, 0, 9, 7});
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) ASSERT_EQ(a.pixels().row(y)[x], b.pixels().row(y)[x]);
}

TEST(DrawingContext, StretchIsNearestNeighbour) {
    Pattern p(4, 2);
    DrawingContext up = bitmap(8, 4);
    up.stretch(PixelRect{0, 0, 8, 4}, p.view, PixelRect{0, 0, 4, 2});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(up.pixelAt(x, y), p.at(x / 2, y / 2));

    // Halving takes the pixel under each destination pixel's centre: 1 and 3.
    DrawingContext down = bitmap(2, 1);
    down.stretch(PixelRect{0, 0, 2, 1}, p.view, PixelRect{0, 0, 4, 2});
    EXPECT_EQ(down.pixelAt(0, 0), p.at(1, 1));
    EXPECT_EQ(down.pixelAt(1, 0), p.at(3, 1));

    // A clipped stretch draws exactly the visible part of the unclipped one.
    Pattern big(5, 3);
    DrawingContext whole = bitmap(13, 7), part = bitmap(13, 7);
    whole.stretch(PixelRect{-2, 0, 15, 7}, big.view, PixelRect{0, 0, 5, 3});
    part.setClip(PixelRect{3, 2, 6, 3});
    part.stretch(PixelRect{-2, 0, 15, 7}, big.view, PixelRect{0, 0, 5, 3});
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x)
            EXPECT_EQ(part.pixelAt(x, y), part.clip().contains(x, y) ? whole.pixelAt(x, y) : 0u);

    // Source pixels outside the source leave the destination as it was.
    DrawingContext edge = bitmap(4, 1, blue);
    edge.stretch(PixelRect{0, 0, 4, 1}, p.view, PixelRect{2, 0, 4, 1});  // 2, 3 inside; 4, 5 not
    EXPECT_EQ(edge.pixelAt(0, 0), p.at(2, 0));
    EXPECT_EQ(edge.pixelAt(1, 0), p.at(3, 0));
    EXPECT_EQ(edge.pixelAt(2, 0), blue);
    EXPECT_EQ(edge.pixelAt(3, 0), blue);
}

TEST(DrawingContext, ResultsNeverCarryTheTopByte) {
    Pattern p(3, 3);  // top bytes 0xAB
    DrawingContext c = bitmap(6, 6);
    c.transfer(0, 0, p.view, PixelRect{0, 0, 3, 3});
    c.stretch(PixelRect{3, 0, 3, 6}, p.view, PixelRect{0, 0, 3, 2});
    c.transfer(0, 3, p.view, PixelRect{0, 0, 3, 3}, RasterOp::MergePaint);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(c.pixels().row(y)[x] >> 24, 0u);
}

TEST(DrawingContext, ViewsDrawIntoPixelsOwnedElsewhere) {
    std::vector<Pixel> block(10 * 4, 0x123456);
    DrawingContext c;
    // A 4 x 2 window into the middle of a 10-pixel-wide block.
    c.attach(platform::subView(PixelView{block.data(), 10, 4, 10}, PixelRect{3, 1, 4, 2}));
    EXPECT_FALSE(c.ownsPixels());
    EXPECT_EQ(c.width(), 4);
    c.fillRect(PixelRect{-5, -5, 50, 50}, red);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(block[y * 10 + x], (y >= 1 && y <= 2 && x >= 3 && x <= 6) ? red : 0x123456u);

    platform::DeviceFacts printer;
    printer.dotsPerInchX = printer.dotsPerInchY = 600;
    printer.offsetX = 12;
    c.setDeviceFacts(printer);
    EXPECT_EQ(c.deviceFacts().dotsPerInchY, 600);
    EXPECT_EQ(c.deviceFacts().offsetX, 12);
}

TEST(Pixels, ColorRefsSwapRedAndBlue) {
    static_assert(platform::pixelFromColorRef(0x00332211) == 0x00112233);
    static_assert(platform::colorRefFromPixel(0x00112233) == 0x00332211);
    static_assert(platform::pixelFromColorRef(0xFF0000FF) == 0x00FF0000);  // top byte dropped
    EXPECT_EQ(platform::colorRefFromPixel(platform::pixelFromColorRef(0x00ABCDEF)), 0x00ABCDEFu);
}
