// World 5, 1994: the look of an early-nineties home computer game. Flat bright colours, hard
// pixel edges, button bevels, and every picture reduced to a sixteen-colour palette with
// ordered dithering.
#include <cmath>

#include "tile_art_world.h"

namespace tileart {

namespace {

// The classic sixteen-colour palette.
const Rgb kPalette[] = {
    hex(0x000000), hex(0x0000aa), hex(0x00aa00), hex(0x00aaaa), hex(0xaa0000), hex(0xaa00aa),
    hex(0xaa5500), hex(0xaaaaaa), hex(0x555555), hex(0x5555ff), hex(0x55ff55), hex(0x55ffff),
    hex(0xff5555), hex(0xff55ff), hex(0xffff55), hex(0xffffff),
};

// 4 x 4 ordered dither thresholds.
const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Tries the whole palette and keeps the closest entry; on a tie the earlier one stays. c may lie
// outside 0..1, as it can after dithering.
Rgb nearest(Rgb c) {
    double best = 1e9;
    Rgb pick = kPalette[0];
    for (const Rgb& p : kPalette) {
        double dr = c.r - p.r, dg = c.g - p.g, db = c.b - p.b;
        // Weighted squared distance: an error in green counts most and one in blue least, roughly
        // as the eye sees it. No root is needed just to compare.
        double d = 0.3 * dr * dr + 0.59 * dg * dg + 0.11 * db * db;
        if (d < best) {
            best = d;
            pick = p;
        }
    }
    return pick;
}

const Rgb kBlue = hex(0x5555ff), kNavy = hex(0x0000aa), kWhite = hex(0xffffff);

class Retro : public WorldArt {
  public:
    // palette() is static because it runs before the base class is constructed, when no member may
    // be used yet.
    Retro() : WorldArt(palette(), Look::Pixel) {}

    // These colours are all entries of kPalette, so flat areas drawn in them pass through finish()
    // without dither dots.
    static Palette palette() {
        Palette p;
        p.floor = kBlue;
        p.ink = hex(0x000000);
        p.accent = hex(0xffff55);
        p.plate = hex(0xaa00aa);
        p.rim = hex(0xaaaaaa);
        p.pit = hex(0x000000);
        p.outlet = hex(0xffff55);
        p.ice = hex(0x55ffff);
        p.pyramid = hex(0xff55ff);
        p.eaterLip = hex(0xaa0000);
        p.eaterTooth = hex(0xffffff);
        p.eaterGlow = hex(0xff5555);
        p.tele = hex(0x55ffff);
        p.start = hex(0x00aa00);
        p.goalLight = hex(0xffffff);
        p.goalDark = hex(0x000000);
        p.goalGlow = hex(0xffff55);
        p.speed = hex(0xffff55);
        p.jump = hex(0xff55ff);
        p.energy = hex(0x55ff55);
        p.stop = hex(0xff5555);
        p.life = hex(0xff5555);
        return p;
    }

    // A raised button of the era: a flat face, two-pixel highlight and shadow, black frame.
    void button(Canvas& c, Rgb face) const {
        c.fill([&](int, int) { return face; });
        // The bevel fills rings 1 and 2, which leaves pixels 3 to 28 as the plain face that
        // floor() and ice() draw on.
        tileBevel(c, 1, 2, kWhite, 1.0, darken(face, 0.55), 1.0);
        // Just the top row and left column turn black, so tiles laid side by side are parted by a
        // line one pixel wide.
        for (int i = 0; i < 32; ++i) {
            c.setPixel(i, 0, {0, 0, 0});
            c.setPixel(0, i, {0, 0, 0});
        }
    }

    void floor(Canvas& c) const override {
        button(c, kBlue);
        // A dithered diamond stamped into the middle.
        for (int y = 6; y < 26; ++y)
            for (int x = 6; x < 26; ++x) {
                // Steps counted along x and y give a diamond. The outline at d = 9 spans 7 to 25
                // and so fits the loop's range.
                int d = std::abs(x - 16) + std::abs(y - 16);
                if (d < 9 && (x + y) % 2 == 0) c.setPixel(x, y, kNavy);
                if (d == 9) c.setPixel(x, y, hex(0xaaaaff));
            }
    }

    void rough(Canvas& c) const override {
        // A grid of small raised studs: bumpy at a glance.
        c.fill([&](int x, int y) { return (x + y) % 2 ? kNavy : hex(0x5500aa); });
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) {
                // Studs repeat every 8 pixels and are 6 wide, starting one pixel in. That leaves
                // gaps of 2 pixels, also across the tile's edge.
                int x0 = i * 8 + 1, y0 = j * 8 + 1;
                for (int y = y0; y < y0 + 6; ++y)
                    for (int x = x0; x < x0 + 6; ++x) {
                        Rgb col = kBlue;
                        if (x == x0 || y == y0) col = kWhite;
                        // Tested after the highlight, so the corners where both meet take the
                        // shadow.
                        if (x == x0 + 5 || y == y0 + 5) col = hex(0x000055);
                        c.setPixel(x, y, col);
                    }
            }
    }

    void ice(Canvas& c) const override {
        button(c, hex(0x55ffff));
        // Diagonal dithered gleams.
        for (int y = 3; y < 29; ++y)
            for (int x = 3; x < 29; ++x) {
                // x + y is constant along a diagonal. Sums 13 to 17 and 35 to 36 form solid
                // stripes, and 11, 18, 33 and 38 add dotted lines beside them.
                int d = x + y;
                if ((d > 12 && d < 18) || (d > 34 && d < 37))
                    c.setPixel(x, y, kWhite);
                else if ((d == 11 || d == 18 || d == 33 || d == 38) && (x % 2 == 0))
                    c.setPixel(x, y, kWhite);
                else if (x > 20 && y > 20 && (x + y) % 2 == 0)
                    c.setPixel(x, y, hex(0x00aaaa));
            }
    }

  protected:
    void base(Canvas& c) const override { button(c, kBlue); }

    void finish(Canvas& c) const override {
        c.modify([&](int x, int y, Rgb px) {
            // Turns thresholds 0 to 15 into offsets from about -0.47 to 0.47 that average zero, so
            // dithering does not shift the overall brightness. The 4 pixel pattern divides 32 and
            // continues across tiles.
            double bias = (kBayer[y % 4][x % 4] + 0.5) / 16.0 - 0.5;
            // Scaled by 0.3, the shift is at most 0.14. Palette channels are multiples of 1/3, so
            // a pure palette colour stays below half a step and remains itself, while colours in
            // between break up into dots.
            return nearest(px + Rgb{bias * 0.3, bias * 0.3, bias * 0.3});
        });
    }
};

}  // namespace

const WorldArt& retroArt() {
    // Built on the first call and shared from then on; the caller gets a reference it does not
    // own.
    static const Retro art;
    return art;
}

}  // namespace tileart
