// World 10, Black: the hardest world. Near-black tiles told apart by thin neon edges and
// symbols drawn as glowing tubes.
#include <cmath>

#include "tile_art_world.h"

namespace tileart {

namespace {

// Walkable panels are a lifted charcoal, well above the void seen through the gaps, so that a
// stretch of floor reads as a surface and not as more darkness.
const Rgb kCharcoal = hex(0x23262f);
const Rgb kCyan = hex(0x28d8ff);
const Rgb kMagenta = hex(0xff34c8);

// Charcoal with a faint brushed grain across and a finer mottle.
Rgb charcoal(double x, double y) {
    double brush = tileNoiseXY(x, y, 2, 16, 302) - 0.5;
    double mottle = tileFbm(x, y, 8, 2, 300) - 0.5;
    return kCharcoal * (1.0 + 0.16 * brush + 0.14 * mottle);
}

// A thin neon outline around the tile, brightest at the corners.
void neonEdge(Canvas& c, Rgb colour, double strength) {
    for (int i = 1; i <= 30; ++i) {
        double corner = std::fabs(i - 15.5) / 14.5;
        double a = strength * (0.35 + 0.65 * corner * corner);
        c.blendPixel(i, 1, colour, a);
        c.blendPixel(i, 30, colour, a);
        if (i > 1 && i < 30) {
            c.blendPixel(1, i, colour, a);
            c.blendPixel(30, i, colour, a);
        }
    }
}

// The lit edge of a walkable panel: a dark seam on the outermost pixels, a neon line just inside
// it all the way round and a faint halo inside that. Side by side, panels form a glowing grid.
void panelEdge(Canvas& c) {
    for (int i = 0; i < 32; ++i) {
        c.blendPixel(i, 0, {0, 0, 0}, 0.55);
        c.blendPixel(i, 31, {0, 0, 0}, 0.7);
        if (i > 0 && i < 31) {
            c.blendPixel(0, i, {0, 0, 0}, 0.55);
            c.blendPixel(31, i, {0, 0, 0}, 0.7);
        }
    }
    for (int i = 1; i <= 30; ++i) {
        double corner = std::fabs(i - 15.5) / 14.5;
        double line = 0.5 + 0.35 * corner * corner;
        c.blendPixel(i, 1, kCyan, line);
        c.blendPixel(i, 30, kCyan, line * 0.8);
        if (i > 1 && i < 30) {
            c.blendPixel(1, i, kCyan, line);
            c.blendPixel(30, i, kCyan, line * 0.8);
        }
    }
    for (int i = 2; i <= 29; ++i) {
        c.blendPixel(i, 2, kCyan, 0.12);
        c.blendPixel(i, 29, kCyan, 0.1);
        if (i > 2 && i < 29) {
            c.blendPixel(2, i, kCyan, 0.12);
            c.blendPixel(29, i, kCyan, 0.1);
        }
    }
}

class Black : public WorldArt {
  public:
    Black() : WorldArt(palette(), Look::Neon) {}

    static Palette palette() {
        Palette p;
        p.floor = kCharcoal;
        p.ink = hex(0x000000);
        p.accent = kMagenta;
        p.plate = hex(0x0a0a10);
        p.rim = hex(0x2a2e3c);
        p.pit = hex(0x000000);
        p.outlet = hex(0x38ffd0);
        p.ice = hex(0x1e3246);
        p.pyramid = hex(0x20232e);
        p.eaterLip = hex(0x1a060e);
        p.eaterTooth = hex(0xffd0e0);
        p.eaterGlow = hex(0xff2050);
        p.tele = hex(0x8a6aff);
        p.start = hex(0x34ff7a);
        p.goalLight = hex(0x9af8ff);
        p.goalDark = hex(0x0a0c12);
        p.goalGlow = hex(0x3ae8ff);
        p.speed = hex(0xffe04a);
        p.jump = hex(0xff8a3a);
        p.energy = hex(0x4aff8a);
        p.stop = hex(0xff3a3a);
        p.life = hex(0xff3a6a);
        return p;
    }

    void floor(Canvas& c) const override {
        c.fill([&](int x, int y) { return charcoal(x, y); });
        // Small lit studs at the quarter points: the panel's fixings, a texture that the void
        // never has.
        for (int y : {8, 23})
            for (int x : {8, 23}) {
                c.blendPixel(x, y, kCyan, 0.22);
                c.blendPixel(x + 1, y + 1, {0, 0, 0}, 0.35);
            }
        panelEdge(c);
    }

    void rough(Canvas& c) const override {
        // Dark studs, each rimmed in faint magenta on its lit side, on a panel a shade below the
        // floor's (still clear of the void).
        c.fill([&](int x, int y) { return charcoal(x, y) * 0.62; });
        cairo_t* cr = c.cr();
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                double cx = 5.5 + i * 10.5, cy = 5.5 + j * 10.5;
                auto stud = [=](cairo_t* k) { pathCircle(k, cx, cy, 3.8); };
                shadedFill(cr, stud, hex(0x2c2f3a), 0.3, 0.6);
                cairo_new_path(cr);
                cairo_arc(cr, cx, cy, 3.6, kPi * 0.9, kPi * 1.6);
                setColor(cr, kMagenta, 0.7);
                cairo_set_line_width(cr, 0.9);
                cairo_stroke(cr);
            }
        neonEdge(c, kMagenta, 0.35);
    }

    void ice(Canvas& c) const override {
        c.fill([&](int x, int y) {
            double d = (x + y) / 62.0;
            return mix(hex(0x2c4a66), hex(0x101c2a), d) * (0.9 + 0.2 * tileFbm(x, y, 4, 2, 301));
        });
        cairo_t* cr = c.cr();
        auto streak = [](cairo_t* k) {
            cairo_move_to(k, 4, 15);
            cairo_line_to(k, 15, 4);
            cairo_move_to(k, 17, 28);
            cairo_line_to(k, 28, 17);
        };
        glow(c, streak, hex(0xa8e8ff), 1, 0.8, 2);
        cairo_new_path(cr);
        streak(cr);
        setColor(cr, hex(0xe0f8ff), 0.9);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        neonEdge(c, hex(0xbfeaff), 0.55);
    }

    void pyramid(Canvas& c) const override {
        base(c);
        pyramidFaces(c, 3, 3, 29, 29, pal.pyramid);
        // Neon ridges.
        auto ridges = [](cairo_t* k) {
            cairo_move_to(k, 3.5, 3.5);
            cairo_line_to(k, 28.5, 28.5);
            cairo_move_to(k, 28.5, 3.5);
            cairo_line_to(k, 3.5, 28.5);
            cairo_rectangle(k, 3.5, 3.5, 25, 25);
        };
        glow(c, ridges, kCyan, 1, 0.5, 1.5);
        cairo_t* cr = c.cr();
        cairo_new_path(cr);
        ridges(cr);
        setColor(cr, kCyan, 0.75);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }

    void start(Canvas& c) const override {
        // A square of green neon with the landing ring inside.
        base(c);
        auto frame = [](cairo_t* k) { pathRoundRect(k, 5, 5, 22, 22, 3.5); };
        icon(c, frame, pal.start);
        icon(
            c, [](cairo_t* k) { pathCircle(k, 16, 16, 5); }, pal.start);
        cairo_t* cr = c.cr();
        cairo_new_path(cr);
        pathCircle(cr, 16, 16, 1.6);
        setColor(cr, lighten(pal.start, 0.6));
        cairo_fill(cr);
    }

  protected:
    void base(Canvas& c) const override { floor(c); }
};

}  // namespace

const WorldArt& blackArt() {
    static const Black art;
    return art;
}

}  // namespace tileart
