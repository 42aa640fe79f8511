// World 9, Chess: a polished board of ivory and ebony squares, studded small squares for rough
// floor, and chess pieces' shapes for the pyramid, the start and the exit.
#include <cmath>

#include "tile_art_world.h"

namespace tileart {

namespace {

const Rgb kIvory = hex(0xeadcbc);
const Rgb kEbony = hex(0x2c2522);

Rgb polished(double x, double y, Rgb base, int seed) {
    double g = tileNoiseXY(x, y, 4, 16, seed);
    return base * (0.93 + 0.12 * g);
}

class Chess : public WorldArt {
  public:
    Chess() : WorldArt(palette(), Look::Emboss) {}

    static Palette palette() {
        Palette p;
        p.floor = mix(kIvory, kEbony, 0.5);
        p.ink = hex(0x140f0c);
        p.accent = hex(0xd4aa48);
        p.plate = hex(0x5e3a22);
        p.rim = hex(0xc8a45a);
        p.pit = hex(0x1a1410);
        p.outlet = hex(0xffe090);
        p.ice = hex(0xb8dcf2);
        p.pyramid = hex(0x4a403a);
        p.eaterLip = hex(0x1a1412);
        p.eaterTooth = kIvory;
        p.eaterGlow = hex(0xe8342a);
        p.tele = hex(0x8a6aff);
        p.start = hex(0x3a9a5a);
        p.goalLight = kIvory;
        p.goalDark = kEbony;
        p.goalGlow = hex(0xffcc4a);
        p.speed = hex(0xffcc30);
        p.jump = hex(0xe0702c);
        p.energy = hex(0x4ccc6a);
        p.stop = hex(0xc42626);
        p.life = hex(0xd82a3c);
        return p;
    }

    // Squares of `size` pixels, ivory in the tile's top-left corner, with a soft polished sheen.
    static void checker(Canvas& c, int size, Rgb light, Rgb dark) {
        c.fill([&](int x, int y) {
            bool isLight = ((x / size) + (y / size)) % 2 == 0;
            Rgb base = isLight ? light : dark;
            Rgb col = polished(x, y, base, isLight ? 270 : 271);
            // Each square catches the light on its upper-left half.
            double u = (x % size + y % size) / (2.0 * size);
            return lighten(col, 0.1 * (1 - u) * (isLight ? 0.6 : 1.0));
        });
    }

    void floor(Canvas& c) const override {
        checker(c, 16, kIvory, kEbony);
        cairo_t* cr = c.cr();
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 32, 32);
        cairo_pattern_add_color_stop_rgba(g, 0.2, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.32, 1, 1, 1, 0.14);
        cairo_pattern_add_color_stop_rgba(g, 0.42, 1, 1, 1, 0);
        cairo_rectangle(cr, 0, 0, 32, 32);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }

    void rough(Canvas& c) const override {
        // Small squares, each one a raised stud.
        checker(c, 8, kIvory, kEbony);
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) {
                bool isLight = (i + j) % 2 == 0;
                Rgb hi = isLight ? Rgb{1, 1, 1} : hex(0x8a7a70);
                for (int k = 0; k < 8; ++k) {
                    c.blendPixel(i * 8 + k, j * 8, hi, 0.7);
                    c.blendPixel(i * 8, j * 8 + k, hi, 0.7);
                    c.blendPixel(i * 8 + k, j * 8 + 7, {0, 0, 0}, 0.6);
                    c.blendPixel(i * 8 + 7, j * 8 + k, {0, 0, 0}, 0.6);
                    c.blendPixel(i * 8 + k, j * 8 + 6, {0, 0, 0}, 0.2);
                    c.blendPixel(i * 8 + 6, j * 8 + k, {0, 0, 0}, 0.2);
                }
                cairo_t* cr = c.cr();
                cairo_new_path(cr);
                pathCircle(cr, i * 8 + 3.5, j * 8 + 3.5, 1.6);
                setColor(cr, isLight ? Rgb{1, 1, 1} : hex(0x6a5a50), 0.5);
                cairo_fill(cr);
            }
    }

    void ice(Canvas& c) const override {
        // A board of glass: pale blue squares under a cold gloss.
        checker(c, 16, hex(0xdff2fc), hex(0x9cc8e8));
        cairo_t* cr = c.cr();
        cairo_set_line_width(cr, 2.0);
        setColor(cr, {1, 1, 1}, 0.6);
        cairo_move_to(cr, 4, 14);
        cairo_line_to(cr, 14, 4);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 1.0);
        cairo_move_to(cr, 18, 28);
        cairo_line_to(cr, 28, 18);
        cairo_stroke(cr);
        tileBevel(c, 0, 1, {1, 1, 1}, 0.6, hex(0x4a7a9a), 0.45);
    }

    void start(Canvas& c) const override {
        // A pawn seen from above on a green felt pad.
        base(c);
        cairo_t* cr = c.cr();
        auto pad = [](cairo_t* k) { pathRoundRect(k, 4, 4, 24, 24, 4); };
        dropShadow(c, pad, 1, 1.3, 1, 0.45);
        shadedFill(cr, pad, pal.start, 0.25, 0.35);
        innerBevel(cr, pad, {1, 1, 1}, 0.45, {0, 0, 0}, 0.4, 1.0);
        auto foot = [](cairo_t* k) { pathCircle(k, 16, 16, 8); };
        icon(c, foot, kIvory);
        auto collar = [](cairo_t* k) { pathCircle(k, 16, 16, 5.2); };
        icon(c, collar, lighten(kIvory, 0.1));
        auto head = [](cairo_t* k) { pathCircle(k, 15.6, 15.6, 3.0); };
        icon(c, head, lighten(kIvory, 0.25));
    }

    void exit(Canvas& c, double s) const override {
        // The checkered goal ringed in gold, a king's ebony crown on its glowing heart.
        WorldArt::exit(c, s);
        cairo_t* cr = c.cr();
        double e = ease(s);
        cairo_new_path(cr);
        pathCircle(cr, 16, 16, 12.9);
        setColor(cr, pal.rim);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_new_path(cr);
        pathCircle(cr, 16, 16, 7.6);
        cairo_pattern_t* g = cairo_pattern_create_radial(15, 15, 0, 16, 16, 7.6);
        Rgb core = lighten(pal.goalGlow, 0.3 + 0.5 * e), edge = darken(pal.goalGlow, 0.3);
        cairo_pattern_add_color_stop_rgb(g, 0, core.r, core.g, core.b);
        cairo_pattern_add_color_stop_rgb(g, 0.65, pal.goalGlow.r, pal.goalGlow.g, pal.goalGlow.b);
        cairo_pattern_add_color_stop_rgb(g, 1, edge.r, edge.g, edge.b);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // A small crown, so the light of the goal shows all round it.
        auto crown = [](cairo_t* k) {
            double pts[] = {12.6, 18.6, 12.2, 13.6, 14.3, 15.4, 16,
                            12.4, 17.7, 15.4, 19.8, 13.6, 19.4, 18.6};
            pathPolygon(k, pts, 7);
        };
        cairo_new_path(cr);
        crown(cr);
        setColor(cr, kEbony);
        cairo_fill_preserve(cr);
        setColor(cr, darken(pal.goalGlow, 0.6), 0.8);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }

    void pyramid(Canvas& c) const override {
        base(c);
        pyramidFaces(c, 3, 3, 29, 29, pal.pyramid);
        // An ivory finial at the apex, like the top of a bishop.
        auto knob = [](cairo_t* k) { pathCircle(k, 16, 16, 2.4); };
        icon(c, knob, kIvory);
    }

  protected:
    double grain(double x, double y) const override {
        return 0.92 + 0.16 * tileNoiseXY(x, y, 4, 16, 280);
    }
};

}  // namespace

const WorldArt& chessArt() {
    static const Chess art;
    return art;
}

}  // namespace tileart
