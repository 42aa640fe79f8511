// World 6, Underwater: rippled sand under dancing caustic light, pebbles for rough floor, coral,
// a clam's maw and rising bubbles.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tile_art_world.h"

namespace tileart {

namespace {

const Rgb kSand = hex(0xd6b47c);
const Rgb kSea = hex(0x1c5f8c);

// The network of light that the waves focus on the sea floor; 0..1, repeats every tile.
double caustic(double x, double y, int seed) {
    double second = 0;
    double d = tileCells(x, y, 3, seed, &second);
    double edge = second - d;
    double warp = tileNoise(x, y, 4, seed + 1);
    return std::pow(clamp01(1 - edge / (1.3 + 1.2 * warp)), 1.6);
}

// Warm sand seen through a little blue water, rippled, with the caustic network over it at
// strength `light`.
Rgb seabed(double x, double y, double light = 0.55) {
    double ripple = std::sin((y / 32.0 * 6 + tileFbm(x, y, 2, 3, 150) * 2.5) * 2 * kPi);
    double n = tileFbm(x, y, 8, 3, 151);
    double shade = tileFbm(x, y, 2, 2, 153);
    Rgb sand = mix(kSand, kSea, 0.17 + 0.14 * shade) * (0.95 + 0.12 * ripple + 0.16 * (n - 0.5));
    return mix(sand, hex(0xd8ffff), light * caustic(x, y, 152));
}

void bubble(Canvas& c, double x, double y, double r, double alpha) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    pathCircle(cr, x, y, r);
    setColor(cr, hex(0xbff4ff), 0.25 * alpha);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xe8feff), 0.85 * alpha);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_new_path(cr);
    pathCircle(cr, x - r * 0.35, y - r * 0.35, r * 0.3);
    setColor(cr, {1, 1, 1}, 0.9 * alpha);
    cairo_fill(cr);
}

class Underwater : public WorldArt {
  public:
    Underwater() : WorldArt(palette(), Look::Emboss) {}

    static Palette palette() {
        Palette p;
        p.floor = mix(kSand, kSea, 0.5);
        p.ink = hex(0x06202e);
        p.accent = hex(0xff8a5a);
        p.plate = hex(0x245c78);
        p.rim = hex(0xe49a7a);
        p.pit = hex(0x06243a);
        p.outlet = hex(0x8af4ff);
        p.ice = hex(0xc6f2f4);
        p.pyramid = hex(0xb8a47c);
        p.eaterLip = hex(0x6a4a8c);
        p.eaterTooth = hex(0xf4f0e8);
        p.eaterGlow = hex(0x9cff5a);
        p.tele = hex(0x4affe0);
        p.start = hex(0x3ac08a);
        p.goalLight = hex(0xfff4d0);
        p.goalDark = hex(0x1c4a6a);
        p.goalGlow = hex(0xffe27a);
        p.speed = hex(0xffe040);
        p.jump = hex(0xff9048);
        p.energy = hex(0x5cf0a0);
        p.stop = hex(0xe0343a);
        p.life = hex(0xff4a6a);
        return p;
    }

    void floor(Canvas& c) const override {
        c.fill([&](int x, int y) { return seabed(x + 0.5, y + 0.5); });
        // A faint edge so the board reads as tiles without breaking the sand.
        tileBevel(c, 0, 1, {1, 1, 1}, 0.12, kSea * 0.4, 0.3);
    }

    void rough(Canvas& c) const override {
        // Big round pebbles of dark slate and brown, each throwing a shadow on the sand between
        // them: lumpy and dark where the floor is smooth and light.
        c.fill([&](int x, int y) { return seabed(x + 0.5, y + 0.5, 0.3) * 0.8; });
        struct Pebble {
            double x, y, rx, ry;
            uint32_t colour;
        };
        static const Pebble pebbles[] = {
            {9.0, 9.0, 6.8, 6.0, 0x56626c},   {22.8, 8.2, 5.6, 5.0, 0x6a5846},
            {8.6, 23.2, 5.4, 5.8, 0x4c5560},  {21.6, 21.8, 7.0, 6.4, 0x5e564a},
            {28.2, 15.0, 2.4, 2.2, 0x6e6a60}, {15.6, 15.6, 2.3, 2.0, 0x5a6670},
            {15.0, 28.6, 2.3, 1.9, 0x6a6256},
        };
        cairo_t* cr = c.cr();
        for (const Pebble& p : pebbles) {
            auto shape = [&p](cairo_t* k) {
                cairo_save(k);
                cairo_translate(k, p.x, p.y);
                cairo_scale(k, p.rx, p.ry);
                cairo_arc(k, 0, 0, 1, 0, 2 * kPi);
                cairo_restore(k);
            };
            dropShadow(c, shape, 1.3, 1.7, 1, 0.7);
            // A dome: lit at the top left, falling into shade at the bottom right.
            Rgb col = hex(p.colour);
            Rgb lit = lighten(col, 0.3), dark = darken(col, 0.5);
            cairo_pattern_t* g = cairo_pattern_create_radial(
                p.x - 0.35 * p.rx, p.y - 0.4 * p.ry, 0.2, p.x, p.y, std::max(p.rx, p.ry) * 1.1);
            cairo_pattern_add_color_stop_rgb(g, 0, lit.r, lit.g, lit.b);
            cairo_pattern_add_color_stop_rgb(g, 0.45, col.r, col.g, col.b);
            cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
            cairo_new_path(cr);
            shape(cr);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            applyGrain(c, shape);
            if (p.rx > 4) {
                cairo_new_path(cr);
                pathCircle(cr, p.x - 0.4 * p.rx, p.y - 0.45 * p.ry, 1.1);
                setColor(cr, hex(0xe8fbff), 0.55);
                cairo_fill(cr);
            }
        }
        tileBevel(c, 0, 1, {1, 1, 1}, 0.1, kSea * 0.4, 0.3);
    }

    void teleport(Canvas& c, int number) const override {
        WorldArt::teleport(c, number);
        if (number == 2) return;
        int phase = (number - 1) / 2;
        for (int i = 0; i < 3; ++i) {
            double y = 22 - std::fmod(phase * 4.0 + i * 6.0, 16.0);
            bubble(c, 12 + i * 4, y, 1.2 + 0.3 * i, 1.0);
        }
    }

    void exit(Canvas& c, double s) const override {
        WorldArt::exit(c, s);
        double e = ease(s);
        bubble(c, 9, 8 - e * 3, 1.6, 0.9);
        bubble(c, 23, 10 - e * 4, 1.2, 0.9);
    }

    void eater(Canvas& c, double t) const override {
        // A giant clam: ribbed shell halves framing the maw.
        base(c);
        cairo_t* cr = c.cr();
        auto shell = [](cairo_t* k) {
            cairo_move_to(k, 2, 17);
            cairo_curve_to(k, 2, 2, 30, 2, 30, 17);
            cairo_curve_to(k, 30, 30, 2, 30, 2, 17);
            cairo_close_path(k);
        };
        dropShadow(c, shell, 1, 1.5, 1, 0.5);
        shadedFill(cr, shell, hex(0x8a6aa8), 0.3, 0.4);
        cairo_save(cr);
        cairo_new_path(cr);
        shell(cr);
        cairo_clip(cr);
        for (int i = 0; i < 7; ++i) {
            double a = kPi * (0.1 + 0.8 * i / 6.0);
            cairo_move_to(cr, 16, 17);
            cairo_line_to(cr, 16 - 20 * std::cos(a), 17 - 20 * std::sin(a));
            cairo_move_to(cr, 16, 17);
            cairo_line_to(cr, 16 - 20 * std::cos(a), 17 + 20 * std::sin(a));
        }
        setColor(cr, hex(0x3a2450), 0.45);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        cairo_restore(cr);
        innerBevel(cr, shell, {1, 1, 1}, 0.4, {0, 0, 0}, 0.4, 0.8);
        // The maw itself, drawn over the shell with its own base skipped.
        drawMaw(c, t);
    }

  protected:
    double grain(double x, double y) const override {
        return 0.88 + 0.25 * tileFbm(x, y, 8, 2, 170) + 0.2 * caustic(x, y, 152);
    }
};

}  // namespace

const WorldArt& underwaterArt() {
    static const Underwater art;
    return art;
}

}  // namespace tileart
