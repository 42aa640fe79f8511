// World 7, Stonehenge: weathered grey slabs set in turf, lichen and moss, rough megalith
// boulders, chalk-carved symbols.
#include <cmath>

#include "tile_art_world.h"

namespace tileart {

namespace {

// Paints a slab set in turf and, for rough ground, boulders, colouring each pixel from seeded
// noise. floor() and base() share slab(), where slabShape() decides between grass() and
// weathered(); only floor() asks for cracks. rough() makes the same choice from cell distances,
// then goes over the filled picture again to add tufts, so the fill has to come first. The other
// tile kinds keep WorldArt's designs, coloured by palette() and textured by grain().
const Rgb kStone = hex(0x8d8f8a);
const Rgb kGrass = hex(0x4f7f34);
const Rgb kMoss = hex(0x7a9a3a);

Rgb grass(double x, double y) {
    // The noise has 32 cells across but 8 down, which stretches it into upright blades.
    double blades = tileNoiseXY(x, y, 32, 8, 180);
    double n = tileFbm(x, y, 4, 3, 181);
    return kGrass * (0.7 + 0.35 * blades + 0.3 * (n - 0.5));
}

Rgb weathered(double x, double y, Rgb stone, int seed) {
    double n = tileFbm(x, y, 4, 4, seed);
    double pits = tileNoise(x, y, 8, seed + 1);
    Rgb c = stone * (0.78 + 0.38 * n);
    if (pits > 0.8) c = darken(c, 0.15);
    // Pale lichen spots.
    double lichen = tileNoise(x, y, 8, seed + 2);
    if (lichen > 0.8) c = mix(c, hex(0xc8c890), 0.5);
    return c;
}

class Stonehenge : public WorldArt {
  public:
    Stonehenge() : WorldArt(palette(), Look::Carved) {}

    static Palette palette() {
        Palette p;
        p.floor = kStone;
        p.ink = hex(0x20221e);
        p.accent = hex(0xeae4cc);
        p.plate = hex(0x6a6c66);
        p.rim = hex(0x9a9a92);
        p.pit = hex(0x1a1c16);
        p.outlet = hex(0xb8ff7a);
        p.ice = hex(0xcfe4ee);
        p.pyramid = hex(0x8e8e88);
        p.eaterLip = hex(0x3a3a2e);
        p.eaterTooth = hex(0xdcd8c4);
        p.eaterGlow = hex(0xa4ff3a);
        p.tele = hex(0x9a86ff);
        p.start = hex(0x6ab04a);
        p.goalLight = hex(0xeae4cc);
        p.goalDark = hex(0x4a4c46);
        p.goalGlow = hex(0xffb440);
        p.speed = hex(0xf6d048);
        p.jump = hex(0xd87838);
        p.energy = hex(0x8ae05a);
        p.stop = hex(0xb8322a);
        p.life = hex(0xd0303a);
        return p;
    }

    // Distance-like value that is below 0 outside the slab: an irregular rounded square.
    static double slabShape(double x, double y) {
        double dx = std::fabs(x - 16) - 13.2, dy = std::fabs(y - 16) - 13.2;
        // Distance to a square of half-width 13.2, negative inside; taking off 1.2 below rounds
        // the corners and widens it to 14.4. At (31.5, 16) out is 2.3, so the result is -1.1
        // before noise: turf.
        double out =
            std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) + std::min(std::max(dx, dy), 0.0);
        return -(out - 1.2) + 1.6 * (tileNoise(x, y, 8, 190) - 0.5);
    }

    void slab(Canvas& c, bool cracks) const {
        c.fill([&](int x, int y) {
            double px = x + 0.5, py = y + 0.5;
            double s = slabShape(px, py);
            if (s < 0) return grass(px, py);
            Rgb st = weathered(px, py, kStone, 200);
            // Moss along the slab's rim.
            double m = tileNoise(px, py, 8, 201);
            // m is the same noise weathered() uses for its pits (200 + 1), so pits in this band
            // lie under moss. Moss goes on before the lighting so that it is lit with the stone.
            if (s < 2.2 && m > 0.45) st = mix(st, kMoss * (0.7 + 0.5 * m), 0.75);
            // Lit from the top left: the rim facing the light is lighter.
            double sx = slabShape(px - 1, py - 1), sx2 = slabShape(px + 1, py + 1);
            // A step up and left that leaves the slab marks a lit edge, a step down and right a
            // shaded one. A pixel near a corner can pass both tests and takes both changes.
            if (sx < 0) st = lighten(st, 0.3);
            if (sx2 < 0) st = darken(st, 0.4);
            return st;
        });
        if (cracks) {
            cairo_t* cr = c.cr();
            cairo_move_to(cr, 6, 21);
            cairo_line_to(cr, 11, 18.5);
            cairo_line_to(cr, 13, 20);
            cairo_line_to(cr, 18, 17);
            setColor(cr, hex(0x3a3c36), 0.6);
            cairo_set_line_width(cr, 0.7);
            cairo_stroke(cr);
            cairo_move_to(cr, 6.5, 21.8);
            cairo_line_to(cr, 11, 19.5);
            setColor(cr, {1, 1, 1}, 0.2);
            cairo_set_line_width(cr, 0.5);
            cairo_stroke(cr);
        }
    }

    void floor(Canvas& c) const override { slab(c, true); }

    void rough(Canvas& c) const override {
        // Broken megalith boulders pushing up through the turf, each a rounded lump lit from the
        // top left.
        const int count = 2;
        const double gap = 2.2;
        c.fill([&](int x, int y) {
            double px = x + 0.5, py = y + 0.5;
            double second = 0;
            int id = 0;
            double d = tileCells(px, py, count, 210, &second, &id);
            double edge = second - d;
            if (edge < gap) return grass(px, py) * 0.8;
            Rgb st = weathered(px, py, mix(kStone, hex(0x767870), hash01(id, 0, 211)), 212);
            // Dome: the nearer the cell's centre, the higher; light falls from the top left.
            double s1 = 0, s2 = 0;
            // These samples need the same count and seed as the first tileCells call, or the slope
            // would belong to other boulders.
            double dl = tileCells(px - 1.2, py - 1.2, count, 210, &s1);
            double dr = tileCells(px + 1.2, py + 1.2, count, 210, &s2);
            double slope = (s2 - dr) - (s1 - dl);  // > 0 where the surface faces the light
            double h = smoothstep(gap, gap + 7, edge);
            slope *= 1 - 0.6 * h;  // flatter on top
            // With edge 3 up-left and 5 down-right the slope is 2, lightening by 0.12 before the
            // flattening. Both caps are reached at a slope of 5 either way.
            Rgb lit = slope > 0 ? lighten(st, std::min(0.3, slope * 0.06))
                                : darken(st, std::min(0.4, -slope * 0.08));
            return mix(darken(lit, 0.55), lit, smoothstep(gap, gap + 3.5, edge));
        });
        // Tufts of grass between the stones.
        c.modify([&](int x, int y, Rgb px) {
            double second = 0;
            double d = tileCells(x + 0.5, y + 0.5, count, 210, &second);
            // The extra 0.8 lets moss creep from the turf onto the foot of the stones.
            if (second - d < gap + 0.8 && tileNoise(x, y, 16, 213) > 0.6)
                return mix(px, kMoss, 0.6);
            return px;
        });
    }

  protected:
    void base(Canvas& c) const override { slab(c, false); }
    double grain(double x, double y) const override {
        double n = tileFbm(x, y, 4, 4, 220), pits = tileNoise(x, y, 16, 221);
        return 0.8 + 0.4 * n - (pits > 0.75 ? 0.2 : 0);
    }
};

}  // namespace

const WorldArt& stonehengeArt() {
    // Built on the first call, so palette() finds kStone already set once static initialisation is
    // over.
    static const Stonehenge art;
    return art;
}

}  // namespace tileart
