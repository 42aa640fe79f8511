// World 8, Solaris: dark hull panels over a field of stars with a warm nebula glow, asteroid rock
// for rough floor, and the sun's orange as the glow of every device.
#include <cmath>

#include "tile_art_world.h"

namespace tileart {

namespace {

// Paints a space-themed set of tiles from tileable noise, hashed star positions and cairo shapes.
// panel() is the common ground: floor() uses it with stars and base() without, and the device
// pictures here draw on top of base(). Painting runs from back to front, because fill() replaces
// the whole canvas and later steps blend over it. Fixed seeds make each picture come out the same
// every time, and steps that must line up share a seed.
const Rgb kSpace = hex(0x121628);
const Rgb kSun = hex(0xff9a28);

Rgb starfield(double x, double y) {
    double neb = tileFbm(x, y, 2, 4, 230);
    double neb2 = tileFbm(x, y, 4, 3, 231);
    // Noise up to 0.45 leaves the background as it is. A value of 0.7 gives 0.25 * 2.2 = 0.55,
    // times 0.7, so about 0.39 of the tint.
    Rgb c = mix(kSpace, hex(0x3a1a3a), clamp01((neb - 0.45) * 2.2) * 0.7);
    c = mix(c, hex(0x4a2a12), clamp01((neb2 - 0.6) * 3) * 0.5);
    return c;
}

// Draws 14 stars whose column, row and brightness come from hashes of i, so one seed always gives
// the same sky. Brightness 0.5 at full strength blends with alpha 0.675.
void stars(Canvas& c, int seed, double strength) {
    for (int i = 0; i < 14; ++i) {
        int x = static_cast<int>(hash01(i, 0, seed) * 32),
            y = static_cast<int>(hash01(i, 1, seed) * 32);
        double b = hash01(i, 2, seed);
        Rgb col = b > 0.8 ? hex(0xffd8a0) : hex(0xd8e4ff);
        c.blendPixel(x, y, col, strength * (0.35 + 0.65 * b));
        // The brightest ones get four faint arms. blendPixel() wraps, so an arm cut off at one
        // edge continues on the opposite side, as a repeated tile needs.
        if (b > 0.9) {
            c.blendPixel(x + 1, y, col, strength * 0.35);
            c.blendPixel(x - 1, y, col, strength * 0.35);
            c.blendPixel(x, y + 1, col, strength * 0.35);
            c.blendPixel(x, y - 1, col, strength * 0.35);
        }
    }
}

class Solaris : public WorldArt {
  public:
    // The palette must come from a static function, as it is needed before the base class exists.
    Solaris() : WorldArt(palette(), Look::Emboss) {}

    static Palette palette() {
        Palette p;
        p.floor = kSpace;
        p.ink = hex(0x05060c);
        p.accent = kSun;
        p.plate = hex(0x1c2036);
        p.rim = hex(0x6c7490);
        p.pit = hex(0x0a0a14);
        p.outlet = hex(0xffb040);
        p.ice = hex(0xa8d4ff);
        p.pyramid = hex(0x5a6482);
        p.eaterLip = hex(0x3a1040);
        p.eaterTooth = hex(0xffe6cc);
        p.eaterGlow = hex(0xff2e8a);
        p.tele = hex(0x5aa0ff);
        p.start = hex(0x3aef8a);
        p.goalLight = hex(0xffe6b0);
        p.goalDark = hex(0x2a1408);
        p.goalGlow = kSun;
        p.speed = hex(0xffd84a);
        p.jump = hex(0xff6a3a);
        p.energy = hex(0x4af09a);
        p.stop = hex(0xe8302a);
        p.life = hex(0xff3a5a);
        return p;
    }

    void panel(Canvas& c, bool withStars) const {
        // Samples at pixel centres. This overwrites the whole canvas, so it has to come before
        // stars, seams and lamps.
        c.fill([&](int x, int y) { return starfield(x + 0.5, y + 0.5); });
        if (withStars) stars(c, 240, 1.0);
        // Glowing seams where the panels meet.
        for (int i = 0; i < 32; ++i) {
            c.blendPixel(i, 0, kSun, 0.35);
            c.blendPixel(0, i, kSun, 0.35);
            c.blendPixel(i, 31, hex(0x000000), 0.6);
            c.blendPixel(31, i, hex(0x000000), 0.6);
            c.blendPixel(i, 1, kSun, 0.08);
            c.blendPixel(1, i, kSun, 0.08);
        }
        // Small glowing corner lamps.
        for (auto [x, y] :
             {std::pair{2, 2}, std::pair{29, 2}, std::pair{2, 29}, std::pair{29, 29}}) {
            c.blendPixel(x, y, kSun, 0.9);
            c.blendPixel(x + 1, y, kSun, 0.3);
            c.blendPixel(x, y + 1, kSun, 0.3);
        }
    }

    void floor(Canvas& c) const override { panel(c, true); }

    void rough(Canvas& c) const override {
        // Asteroid rubble: dark rocks with craters, lit by a distant sun at the top left.
        c.fill([&](int x, int y) {
            double px = x + 0.5, py = y + 0.5;
            double second = 0;
            int id = 0;
            double d = tileCells(px, py, 3, 250, &second, &id);
            // Zero on the border between two rocks and growing inwards; below 1.5 the pixel
            // belongs to the dark gap.
            double edge = second - d;
            if (edge < 1.5) return hex(0x05060a);
            // id is the same across a whole rock, so each rock gets one even blend of the two
            // greys.
            Rgb rock = mix(hex(0x5a5048), hex(0x484c58), hash01(id, 0, 251));
            double n = tileFbm(px, py, 8, 3, 252);
            rock = rock * (0.7 + 0.5 * n);
            // A finer grid places the craters: a dark pit within 1.6 pixels of a point and a
            // lighter ring out to 2.3.
            double crater = tileCells(px, py, 6, 253);
            if (crater < 1.6)
                rock = darken(rock, 0.4);
            else if (crater < 2.3)
                rock = lighten(rock, 0.15);
            // Rounds the rock: half brightness at the gap, full from 6 pixels in. An edge of 3.75
            // lies midway and gives three quarters.
            return mix(darken(rock, 0.5), rock, smoothstep(1.5, 6.0, edge));
        });
        // Works out the same cells again, one pixel up-left and one down-right, to find rock next
        // to a gap. Count 3 and seed 250 must match the fill above, or the rims would not follow
        // the rocks.
        c.modify([&](int x, int y, Rgb px) {
            double s0 = 0, s1 = 0, s2 = 0;
            double e0 = tileCells(x + 0.5, y + 0.5, 3, 250, &s0);
            double e1 = tileCells(x - 0.5, y - 0.5, 3, 250, &s1);
            double e2 = tileCells(x + 1.5, y + 1.5, 3, 250, &s2);
            if (s0 - e0 < 1.5) return px;
            if (s1 - e1 < 1.5) return mix(px, hex(0xffc080), 0.5);  // sunlit rim
            if (s2 - e2 < 1.5) return darken(px, 0.4);
            return px;
        });
    }

    void ice(Canvas& c) const override {
        // Comet ice: a pale frozen crust with stars seen faintly through it.
        WorldArt::ice(c);
        // Comes after the base class has drawn the ice, since the stars are blended into it. The
        // seed differs from that of panel(), so the two skies do not match.
        stars(c, 241, 0.5);
    }

    void pyramid(Canvas& c) const override {
        base(c);
        pyramidFaces(c, 3, 3, 29, 29, hex(0x5a6482));
        // A glowing core at the apex.
        glow(
            c, [](cairo_t* k) { pathCircle(k, 16, 16, 2.5); }, kSun, 2, 0.9);
        cairo_t* cr = c.cr();
        // Drops any path left on the context, so that the core alone is filled.
        cairo_new_path(cr);
        pathCircle(cr, 16, 16, 1.3);
        setColor(cr, hex(0xfff0c8));
        cairo_fill(cr);
    }

    void exit(Canvas& c, double s) const override {
        // A small sun: a blazing disc with a corona that swells and ebbs.
        base(c);
        cairo_t* cr = c.cr();
        // The phase drives glow, rays and core together, so they swell and fade in step.
        double e = ease(s);
        glow(
            c, [](cairo_t* k) { pathCircle(k, 16, 16, 11); }, kSun, 3, 0.5 + 0.4 * e);
        for (int i = 0; i < 12; ++i) {
            double a = i * kPi / 6 + e * kPi / 12;
            // Even rays grow from 12.5 to 15, odd ones to 14. With half the line width of 0.8 the
            // longest ends at 15.8, just inside the tile's 16.
            double r0 = 9.5, r1 = 12.5 + 2.5 * e * (i % 2 ? 0.6 : 1.0);
            cairo_move_to(cr, 16 + r0 * std::cos(a), 16 + r0 * std::sin(a));
            cairo_line_to(cr, 16 + r1 * std::cos(a), 16 + r1 * std::sin(a));
        }
        setColor(cr, hex(0xffc060), 0.85);
        cairo_set_line_width(cr, 1.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        // The finish ring of checkers around the sun's disc.
        const int segments = 12;
        // Painted after the rays, so the ring covers their round inner ends. An even number of
        // segments keeps light and dark alternating all the way round.
        for (int i = 0; i < segments; ++i) {
            double a0 = i * 2 * kPi / segments, a1 = a0 + 2 * kPi / segments;
            cairo_new_path(cr);
            cairo_arc(cr, 16, 16, 9.5, a0, a1);
            // Runs back along the inner radius, so that closing the path gives a ring segment, not
            // a wedge.
            cairo_arc_negative(cr, 16, 16, 7.2, a1, a0);
            cairo_close_path(cr);
            setColor(cr, i % 2 ? pal.goalDark : pal.goalLight);
            cairo_fill(cr);
        }
        // The inner centre sits up and to the left, which moves the bright spot there; the outer
        // circle equals the disc, so the last colour falls on its rim.
        cairo_pattern_t* g = cairo_pattern_create_radial(14.5, 14.5, 0, 16, 16, 7.2);
        Rgb core = lighten(kSun, 0.5 + 0.4 * e);
        cairo_pattern_add_color_stop_rgb(g, 0, core.r, core.g, core.b);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.85, 0.35, 0.05);
        cairo_new_path(cr);
        pathCircle(cr, 16, 16, 7.2);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }

  protected:
    void base(Canvas& c) const override { panel(c, false); }
    double grain(double x, double y) const override {
        // Brightness factor from 0.9 to 1.1. Two cells across and 16 down stretch the noise into
        // horizontal streaks.
        return 0.9 + 0.2 * tileNoiseXY(x, y, 2, 16, 260);
    }
};

}  // namespace

const WorldArt& solarisArt() {
    // Created on first use and shared by later callers, who must not delete it.
    static const Solaris art;
    return art;
}

}  // namespace tileart
