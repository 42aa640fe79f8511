// World 4, Maya: carved sandstone blocks with step-fret glyphs, mossy rubble, jade, a stepped
// temple for the pyramid and a serpent's maw for the eater.
#include <cmath>

#include "tile_art_world.h"

namespace tileart {

namespace {

// Paints the 32-pixel tiles of a sandstone world and supplies its palette to WorldArt. Pixel
// passes come first: sandstone() gives the noise-based stone colour, and fills and modifies turn
// it into blocks or rubble. Cairo shapes are then drawn over that surface, so their order decides
// what covers what. block() is the common surface beneath both the carved floor and the pyramid.
// mayaArt() hands out one const instance.
const Rgb kSand = hex(0xc9a46a);
const Rgb kMoss = hex(0x4f7a2c);
const Rgb kJade = hex(0x2fa57a);

Rgb sandstone(double x, double y, Rgb base, int seed) {
    // The noise sets broad brightness, a factor of 0.98 at n = 0.5, while the hash darkens
    // scattered single pixels. The casts drop fractions, so a speck belongs to a whole pixel.
    double n = tileFbm(x, y, 4, 4, seed);
    double speck = hash01(static_cast<int>(x), static_cast<int>(y), seed + 1);
    Rgb c = base * (0.82 + 0.32 * n);
    if (speck > 0.93) c = darken(c, 0.18);
    return c;
}

class Maya : public WorldArt {
  public:
    Maya() : WorldArt(palette(), Look::Carved) {}

    // Static because the constructor calls it to build the argument for WorldArt, before any Maya
    // object exists to call it on.
    static Palette palette() {
        Palette p;
        p.floor = kSand;
        p.ink = hex(0x3a2410);
        p.accent = kJade;
        p.plate = hex(0xa8844e);
        p.rim = hex(0xb08a54);
        p.pit = hex(0x2a1a0c);
        p.outlet = hex(0x6cffc0);
        p.ice = hex(0xbfe6ea);
        p.pyramid = hex(0xc7a066);
        p.eaterLip = hex(0x2e6e34);
        p.eaterTooth = hex(0xf2ead2);
        p.eaterGlow = hex(0xff5a1e);
        p.tele = hex(0x4cf0b0);
        p.start = hex(0x3c9a52);
        p.goalLight = hex(0xf0d060);
        p.goalDark = hex(0x8a2a18);
        p.goalGlow = hex(0xffc030);
        p.speed = hex(0xf4c430);
        p.jump = hex(0xe0662a);
        p.energy = hex(0x3ccf8a);
        p.stop = hex(0xb8301e);
        p.life = hex(0xd8342e);
        return p;
    }

    void block(Canvas& c) const {
        c.fill([&](int x, int y) { return sandstone(x, y, kSand, 90); });
        // Moss creeping in from the joints.
        c.modify([&](int x, int y, Rgb px) {
            // Distance in pixels to the nearest tile side, 0 on the outermost ring and 15 in the
            // middle.
            double edge = std::min(std::min(x, 31 - x), std::min(y, 31 - y));
            double m = tileFbm(x, y, 4, 3, 95);
            // Moss needs both noise above 0.55 and a pixel less than 4 from the side. With m =
            // 0.75 on the outer ring this is 0.6 * 1, and the mix below uses 0.6 * 0.85 = 0.51.
            double amount = clamp01((m - 0.55) * 3) * clamp01(1 - edge / 4.0);
            return mix(px, kMoss * (0.8 + 0.4 * m), amount * 0.85);
        });
        tileBevel(c, 0, 1, {1, 1, 1}, 0.35, {0, 0, 0}, 0.55);
        tileBevel(c, 1, 1, {1, 1, 1}, 0.15, {0, 0, 0}, 0.25);
    }

    // The step-fret band carved around the block's face.
    static void fretPath(cairo_t* k) {
        // Four hooks, one per side, turned around the centre.
        for (int i = 0; i < 4; ++i) {
            double a = i * kPi / 2;
            rotatedPath(k, a, [](cairo_t* q) {
                // Eight x, y pairs tracing one hook; the count passed to pathPolygon is points,
                // not array entries, so change both together.
                double pts[] = {6, 4.5, 20, 4.5, 20, 10, 16, 10, 16, 8, 9, 8, 9, 11, 6, 11};
                pathPolygon(q, pts, 8);
            });
        }
    }

    void floor(Canvas& c) const override {
        block(c);
        cairo_t* cr = c.cr();
        auto fret = [](cairo_t* k) { fretPath(k); };
        cairo_new_path(cr);
        fret(cr);
        setColor(cr, darken(kSand, 0.22));
        cairo_fill(cr);
        // cairo_fill clears the path, so the bevel is given the builder to lay it down again.
        // Black comes before white here, the reverse of the raised shrine in pyramid(), which
        // makes the band look sunk.
        innerBevel(cr, fret, {0, 0, 0}, 0.5, {1, 1, 1}, 0.35, 0.8);
        // A small carved eye glyph in the middle.
        auto glyph = [](cairo_t* k) {
            pathRoundRect(k, 12.5, 12.5, 7, 7, 2);
            // Starts the pupil separately; without it cairo would join the rounded square to the
            // arc with a line. The arc runs backwards so that its winding can cancel the square's
            // and leave a hole.
            cairo_new_sub_path(k);
            cairo_arc_negative(k, 16, 16, 1.4, 2 * kPi, 0);
            cairo_close_path(k);
        };
        cairo_new_path(cr);
        glyph(cr);
        setColor(cr, darken(kSand, 0.2));
        cairo_fill(cr);
        innerBevel(cr, glyph, {0, 0, 0}, 0.5, {1, 1, 1}, 0.3, 0.8);
    }

    void rough(Canvas& c) const override {
        // Tumbled rubble: irregular stones with moss and soil between them.
        c.fill([&](int x, int y) {
            double second = 0;
            int id = 0;
            double d = tileCells(x + 0.5, y + 0.5, 3, 120, &second, &id);
            // Nearest and second nearest distances are equal on a border between stones, so this
            // is 0 there and grows towards a stone's middle. Below 1.6 the pixel is soil or moss.
            double edge = second - d;
            if (edge < 1.6) {
                double m = tileNoise(x, y, 16, 121);
                return mix(hex(0x3a2a18), kMoss * (0.7 + 0.6 * m), m > 0.45 ? 0.9 : 0.3);
            }
            // Hashing the cell id gives every pixel of one stone the same tint.
            Rgb stone = mix(kSand, hex(0x9a9078), hash01(id, 0, 122) * 0.7);
            Rgb px = sandstone(x, y, stone, 123);
            return mix(darken(px, 0.3), px, smoothstep(1.6, 6.0, edge));
        });
        // Relights the finished stones by testing the pixels one step up-left and one step
        // down-right. The cell arguments 3 and 120 and the 1.6 limit must match the fill above, or
        // the highlights drift off the stones. A sliver with gaps on both sides is lightened,
        // since that test comes first.
        c.modify([&](int x, int y, Rgb px) {
            double s0 = 0, s1 = 0, s2 = 0;
            double e0 = 0, e1 = 0, e2 = 0;
            double d0 = tileCells(x + 0.5, y + 0.5, 3, 120, &s0);
            double d1 = tileCells(x - 0.5, y - 0.5, 3, 120, &s1);
            double d2 = tileCells(x + 1.5, y + 1.5, 3, 120, &s2);
            e0 = s0 - d0;
            e1 = s1 - d1;
            e2 = s2 - d2;
            if (e0 < 1.6) return px;
            if (e1 < 1.6) return lighten(px, 0.35);
            if (e2 < 1.6) return darken(px, 0.4);
            return px;
        });
    }

    void pyramid(Canvas& c) const override {
        // A stepped temple seen from above: four terraces rising to a shrine.
        base(c);
        cairo_t* cr = c.cr();
        dropShadow(
            c, [](cairo_t* k) { cairo_rectangle(k, 2, 2, 28, 28); }, 2, 2.5, 1, 0.55);
        for (int step = 0; step < 4; ++step) {
            // The inset runs 2, 5.2, 8.4, 11.6 and the width 28, 21.6, 15.2, 8.8, so each terrace
            // stays centred. Larger ones must be drawn first because later ones cover their
            // middles.
            double in = 2 + step * 3.2;
            double size = 32 - 2 * in;
            Rgb col = lighten(kSand, 0.04 * step) * (0.92 + 0.03 * step);
            pyramidFaces(c, in, in, in + size, in + size, col);
            // The flat top of the terrace.
            double t = in + 1.6;
            cairo_new_path(cr);
            cairo_rectangle(cr, t, t, 32 - 2 * t, 32 - 2 * t);
            setColor(cr, lighten(col, 0.08));
            cairo_fill(cr);
        }
        auto shrine = [](cairo_t* k) { cairo_rectangle(k, 12.5, 12.5, 7, 7); };
        dropShadow(c, shrine, 1, 1.2, 0, 0.5);
        shadedFill(cr, shrine, kJade, 0.35, 0.35);
        innerBevel(cr, shrine, {1, 1, 1}, 0.5, {0, 0, 0}, 0.4, 0.8);
        // The stairway up the front (towards the viewer's bottom).
        for (int s = 0; s < 5; ++s) {
            // Treads fall at y = 20.5 to 28.5, between the shrine's lower edge at 19.5 and the
            // temple's at 30.
            double y = 20 + s * 2;
            cairo_new_path(cr);
            cairo_move_to(cr, 14, y + 0.5);
            cairo_line_to(cr, 18, y + 0.5);
            setColor(cr, {0, 0, 0}, 0.35);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
    }

    void eater(Canvas& c, double t) const override {
        // The serpent's maw: the generic maw framed by a feathered serpent's scaled snout.
        WorldArt::eater(c, t);
        cairo_t* cr = c.cr();
        for (int i = 0; i < 6; ++i) {
            // Six evenly spaced angles from just past pi to just short of 2 pi. Sine is negative
            // there and y grows downwards, so the scales arch over the top: the first sits near
            // (2.4, 13.5). They ignore t and stay still.
            double a = kPi + 0.3 + i * (kPi - 0.6) / 5;
            double x = 16 + 15 * std::cos(a) * 0.95, y = 17 + 13 * std::sin(a) * 0.9;
            cairo_new_path(cr);
            pathCircle(cr, x, y, 1.6);
            setColor(cr, i % 2 ? kJade : hex(0xd8b040));
            cairo_fill(cr);
        }
    }

  protected:
    // The block without its fret or glyph, which pyramid() uses as its ground.
    void base(Canvas& c) const override { block(c); }
    double grain(double x, double y) const override {
        return 0.85 + 0.3 * tileFbm(x, y, 4, 4, 140);
    }
};

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const WorldArt& mayaArt() {
    static const Maya art;
    return art;
}

}  // namespace tileart
