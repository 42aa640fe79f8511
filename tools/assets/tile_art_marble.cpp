// World 3, Marble: polished white marble slabs with grey-blue veins, mosaic for rough floor,
// gold inlay.
#include <cmath>

#include "tile_art_world.h"

namespace tileart {

namespace {

const Rgb kMarble = hex(0xe6e8ee);
const Rgb kVein = hex(0x56627a);

// Vein strength 0..1 at (x, y); the pattern repeats every tile in both directions.
double vein(double x, double y, int seed) {
    // One broad diagonal vein per tile that runs on into the next, and a web of fine ones.
    double w = tileFbm(x, y, 2, 3, seed);
    double a = std::sin(kPi * ((x + y) / 32.0 + 0.8 * w));
    double main = std::pow(1 - std::fabs(a), 4);
    double f = tileFbm(x, y, 4, 3, seed + 9);
    double ridge = 1 - std::fabs(2 * f - 1);
    double fine = std::pow(ridge, 14) * 0.7;
    return std::min(1.0, main + fine);
}

Rgb marbleAt(double x, double y, Rgb stone, Rgb veinColour, int seed) {
    double cloud = tileFbm(x, y, 4, 3, seed + 3);
    Rgb base = mix(darken(stone, 0.06), lighten(stone, 0.4), cloud);
    return mix(base, veinColour, 0.8 * vein(x, y, seed));
}

class Marble : public WorldArt {
  public:
    Marble() : WorldArt(palette(), Look::Emboss) {}

    static Palette palette() {
        Palette p;
        p.floor = kMarble;
        p.ink = hex(0x1e2634);
        p.accent = hex(0xd8b446);
        p.plate = hex(0x3e5a6e);
        p.rim = hex(0xd2b860);
        p.pit = hex(0x222c3a);
        p.outlet = hex(0xffe08a);
        p.ice = hex(0x9ed2ef);
        p.pyramid = hex(0x8e9cb0);
        p.eaterLip = hex(0x2c3444);
        p.eaterTooth = hex(0xf4f4f6);
        p.eaterGlow = hex(0xd43cff);
        p.tele = hex(0x4ab8ff);
        p.start = hex(0x3aa87a);
        p.goalLight = hex(0xfafafa);
        p.goalDark = hex(0x28303c);
        p.goalGlow = hex(0xffd15a);
        p.speed = hex(0xffcc30);
        p.jump = hex(0xf08040);
        p.energy = hex(0x52d08a);
        p.stop = hex(0xc8283a);
        p.life = hex(0xdc2c4c);
        return p;
    }

    void slab(Canvas& c) const {
        c.fill([&](int x, int y) {
            Rgb m = marbleAt(x, y, kMarble, kVein, 50);
            double sheen = 0.08 * (1 - (x + y) / 62.0);
            return lighten(m, sheen);
        });
        // Polished slabs with a fine grout line.
        for (int i = 0; i < 32; ++i) {
            c.blendPixel(i, 31, hex(0x56606e), 0.7);
            c.blendPixel(31, i, hex(0x56606e), 0.7);
        }
        tileBevel(c, 0, 1, {1, 1, 1}, 0.65, {0, 0, 0}, 0.15);
        cairo_t* cr = c.cr();
        // A polished gleam.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 32, 32);
        cairo_pattern_add_color_stop_rgba(g, 0.18, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.3, 1, 1, 1, 0.22);
        cairo_pattern_add_color_stop_rgba(g, 0.4, 1, 1, 1, 0);
        cairo_rectangle(cr, 1, 1, 30, 30);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }

    void floor(Canvas& c) const override { slab(c); }

    void rough(Canvas& c) const override {
        // A mosaic of rounded marble chips in dark grout.
        c.fill([&](int x, int y) {
            double second = 0;
            int id = 0;
            double d = tileCells(x + 0.5, y + 0.5, 4, 61, &second, &id);
            double edge = second - d;  // 0 at a border between chips
            if (edge < 1.2) return hex(0x7a8292) * (0.85 + 0.25 * tileNoise(x, y, 16, 3));
            Rgb stone = hash01(id, 1, 62) < 0.35 ? hex(0xb8c4d2) : kMarble;
            if (hash01(id, 2, 63) < 0.15) stone = hex(0xd8c8b0);
            Rgb m = marbleAt(x * 2.0, y * 2.0, stone, kVein, 70 + id);
            // Dome shading: lighter on the side towards the light.
            double shade = smoothstep(1.2, 5.0, edge);
            return mix(darken(m, 0.35), m, shade);
        });
        // Light the chips from the top left: brighten pixels whose upper-left neighbour is grout.
        c.modify([&](int x, int y, Rgb px) {
            double s1 = 0, s2 = 0;
            double d1 = tileCells(x - 0.5, y - 0.5, 4, 61, &s1);
            double d2 = tileCells(x + 1.5, y + 1.5, 4, 61, &s2);
            double e1 = s1 - d1, e2 = s2 - d2;
            double here = 0;
            double d0 = tileCells(x + 0.5, y + 0.5, 4, 61, &here);
            double e0 = here - d0;
            if (e0 < 1.2) return px;
            if (e1 < 1.2) return lighten(px, 0.45);
            if (e2 < 1.2) return darken(px, 0.35);
            return px;
        });
    }

  protected:
    double grain(double x, double y) const override {
        return 0.92 + 0.2 * tileFbm(x, y, 4, 3, 88) - 0.35 * vein(x, y, 89);
    }
};

}  // namespace

const WorldArt& marbleArt() {
    static const Marble art;
    return art;
}

}  // namespace tileart
