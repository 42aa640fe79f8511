// World 2, Wood: warm plank floors with grain, log ends for rough floor, brass fittings.
#include <cmath>

#include "tile_art_world.h"

namespace tileart {

namespace {

// Paints plank floors pixel by pixel and rough floors as cairo discs, both from kWood and fixed
// browns. floor() lays down the grain first and then blends seams, joints and nails over it, so
// that order matters. base() keeps its default, so pickups and pads stand on the planks too. The
// remaining kinds use WorldArt's designs with this palette, textured through grain(), which
// samples grainLines().
const Rgb kWood = hex(0xa8703c);

// Grain of a plank at (x, y): wavy lines along x, repeating over the tile.
double grainLines(double x, double y, int seed) {
    double warp = 5.0 * tileFbm(x, y, 2, 3, seed);
    double v = std::sin((y * 2.2 + warp * 2.0) * 1.3 + seed);
    double fine = tileNoiseXY(x, y, 4, 32, seed + 5);
    // Cubing keeps the sign of v but flattens its middle, leaving narrow streaks: v of 0.5 counts
    // as only 0.125.
    return 0.5 + 0.35 * v * v * v + 0.25 * (fine - 0.5);
}

class Wood : public WorldArt {
  public:
    Wood() : WorldArt(palette(), Look::Emboss) {}

    // Static because the constructor needs the result before the WorldArt base exists.
    static Palette palette() {
        Palette p;
        p.floor = kWood;
        p.ink = hex(0x2a1608);
        p.accent = hex(0xe0b050);
        p.plate = hex(0x6a3e1c);
        p.rim = hex(0xc89a48);
        p.pit = hex(0x2c170a);
        p.outlet = hex(0xffc860);
        p.ice = hex(0xc4e2f0);
        p.pyramid = hex(0xc48a50);
        p.eaterLip = hex(0x4a2a12);
        p.eaterTooth = hex(0xf0e2c4);
        p.eaterGlow = hex(0xff5a20);
        p.tele = hex(0x5ae8b8);
        p.start = hex(0x5aa848);
        p.goalLight = hex(0xf4e8cc);
        p.goalDark = hex(0x3a2210);
        p.goalGlow = hex(0xffc440);
        p.speed = hex(0xffd040);
        p.jump = hex(0xe86a2c);
        p.energy = hex(0x74d050);
        p.stop = hex(0xc8281e);
        p.life = hex(0xe0283a);
        return p;
    }

    void floor(Canvas& c) const override {
        // Four planks a tile, their end joints staggered so the floor reads as boards.
        static const int joints[4] = {0, 16, 8, 24};
        static const double tones[4] = {0.97, 1.08, 0.9, 1.03};
        c.fill([&](int x, int y) {
            int plank = y / 8;
            double ly = y % 8 + 0.5;
            // Seeds differ by plank so the grain breaks at each seam instead of running on into
            // the next board.
            double warp = 5.0 * tileFbm(x, y, 2, 3, 30 + plank);
            double lines = 0.5 + 0.5 * std::sin((ly * 0.9 + warp + plank * 2.3) * 2.1);
            double fine = tileNoiseXY(x, y, 4, 32, 35 + plank);
            // g runs from pale wood at 0 to dark at 1; the cube thins the dark lines, as 0.5 falls
            // to 0.125.
            double g = 0.6 * lines * lines * lines + 0.4 * fine;
            // A knot in one board.
            if (plank == 2) {
                double d = std::hypot((x - 11.0) / 2.2, (ly - 4.2) / 1.3);
                // Inside d = 1 is the dark core, then a ring that peaks at 0.75 between 1.6 and
                // 1.9. Taking the maximum means the ring can only darken the grain.
                if (d < 1.0)
                    g = 0.95;
                else if (d < 2.4)
                    g = std::max(g, 0.75 * smoothstep(1.0, 1.6, d) * (1 - smoothstep(1.9, 2.4, d)));
            }
            return mix(lighten(kWood, 0.12), darken(kWood, 0.42), g) * tones[plank];
        });
        for (int p = 0; p < 4; ++p) {
            int y0 = p * 8;
            for (int x = 0; x < 32; ++x) {
                // Dark seam, light row below it and shade on the plank's last row together make
                // each board look slightly raised.
                c.blendPixel(x, y0, hex(0x2a1608), 0.8);
                c.blendPixel(x, y0 + 1, {1, 1, 1}, 0.14);
                c.blendPixel(x, y0 + 7, {0, 0, 0}, 0.14);
            }
            int jx = joints[p];
            // Starts one row down so the seam row isn't darkened twice where the joint meets it.
            for (int y = y0 + 1; y < y0 + 8; ++y) {
                c.blendPixel(jx, y, hex(0x2a1608), 0.75);
                c.blendPixel(jx + 1, y, {1, 1, 1}, 0.12);
                c.blendPixel(jx - 1, y, {0, 0, 0}, 0.15);
            }
            // A nail beside each joint.
            c.blendPixel(jx + 3, y0 + 4, hex(0x2a2018), 0.85);
            c.blendPixel(jx - 3, y0 + 4, hex(0x2a2018), 0.85);
            c.blendPixel(jx + 3, y0 + 3, hex(0xc0b0a0), 0.35);
            c.blendPixel(jx - 3, y0 + 3, hex(0xc0b0a0), 0.35);
        }
    }

    void rough(Canvas& c) const override {
        // Sawn log ends packed together: round, ringed, each one a bump in the floor.
        c.fill([&](int x, int y) {
            return darken(kWood, 0.72) * (0.8 + 0.4 * tileNoise(x, y, 8, 41));
        });
        cairo_t* cr = c.cr();
        // Logs centred on opposite edges come in pairs with equal radii, such as 3.6 at x = 0 and
        // x = 32, so their halves meet when the tile repeats. Change both together.
        struct Log {
            double x, y, r;
        } logs[] = {{8, 8, 7.4},   {24, 8.5, 7.2}, {8.5, 24, 7.2}, {24, 24, 7.5}, {0, 16, 3.6},
                    {32, 16, 3.6}, {16, 0, 3.4},   {16, 32, 3.4},  {16, 16, 3.2}};
        for (const Log& l : logs) {
            auto disc = [=](cairo_t* k) { pathCircle(k, l.x, l.y, l.r); };
            dropShadow(c, disc, 0.8, 1.1, 1, 0.6);
            cairo_new_path(cr);
            disc(cr);
            setColor(cr, hex(0x5a3418));  // bark
            cairo_fill(cr);
            // The face is 1.1 smaller than the disc, which leaves the bark showing as a ring.
            auto face = [=](cairo_t* k) { pathCircle(k, l.x, l.y, l.r - 1.1); };
            cairo_pattern_t* g =
                cairo_pattern_create_radial(l.x - l.r * 0.3, l.y - l.r * 0.3, 0, l.x, l.y, l.r);
            Rgb a = hex(0xe0b078), b = hex(0xa06a38);
            cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
            cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
            cairo_new_path(cr);
            face(cr);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            // Growth rings stop 1.5 short of the log's edge, so even shifted off centre they stay
            // on the face. A radius of 7.2 gets rings at 1.4, 2.9 and 4.4; one of 3.2 gets a
            // single ring.
            for (double rr = 1.4; rr < l.r - 1.5; rr += 1.5) {
                cairo_new_path(cr);
                pathCircle(cr, l.x + 0.3, l.y + 0.2, rr);
                setColor(cr, hex(0x7a4a22), 0.45);
                cairo_set_line_width(cr, 0.5);
                cairo_stroke(cr);
            }
            innerBevel(cr, face, {1, 1, 1}, 0.3, {0, 0, 0}, 0.3, 0.7);
        }
    }

  protected:
    double grain(double x, double y) const override {
        // The skewed coordinates make the grain run aslant on solid objects, and the scaling holds
        // the multiplier to roughly 0.86 to 1.14.
        return 0.85 + 0.3 * grainLines(x + y * 0.3, y * 0.6 + x * 0.2, 77);
    }
};

}  // namespace

const WorldArt& woodArt() {
    static const Wood art;
    return art;
}

}  // namespace tileart
