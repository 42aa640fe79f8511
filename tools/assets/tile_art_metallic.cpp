// World 1, Metallic: brushed steel plates with rivets, diamond tread for rough floor, chrome.
#include <cmath>

#include "tile_art_world.h"

namespace tileart {

namespace {

// Paints a brushed steel tile set from one streaky noise function, brushed(), which feeds the
// plate, the tread background and the grain. plate() fills and bevels the surface, then adds
// rivets for the floor or leaves them off for base(). The rough tile skips plate() and stamps
// raised lozenges over its own darker fill. metallicArt() returns the single const instance,
// created on first use.
const Rgb kSteel = hex(0x9aa3ad);

double brushed(double x, double y) {
    // The weights add up to 1, so the blend stays within the range of the noise. Unequal x and y
    // figures stretch it into streaks.
    return 0.55 * tileNoiseXY(x, y, 2, 32, 11) + 0.3 * tileNoiseXY(x, y, 4, 16, 12) +
           0.15 * tileNoiseXY(x, y, 8, 32, 13);
}

void rivet(Canvas& c, double x, double y) {
    cairo_t* cr = c.cr();
    auto head = [=](cairo_t* k) { pathCircle(k, x, y, 1.7); };
    dropShadow(c, head, 0.6, 0.8, 0, 0.45);
    // The bright spot is offset up and left to suit a light from there. The outer radius of 1.8
    // slightly exceeds the 1.7 head, so the gradient spans the whole rivet.
    cairo_pattern_t* g = cairo_pattern_create_radial(x - 0.6, y - 0.6, 0.2, x, y, 1.8);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.38, 0.41, 0.45);
    cairo_new_path(cr);
    head(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // Drops this function's own reference; the context keeps another while the pattern is its
    // source.
    cairo_pattern_destroy(g);
}

class Metallic : public WorldArt {
  public:
    Metallic() : WorldArt(palette(), Look::Emboss) {}

    static Palette palette() {
        Palette p;
        p.floor = kSteel;
        p.ink = hex(0x1c2026);
        p.accent = hex(0xf2b01e);
        p.plate = hex(0x4c535b);
        p.rim = hex(0xb9c2cc);
        p.pit = hex(0x2a3036);
        p.outlet = hex(0xffb43a);
        p.ice = hex(0xbfe4f6);
        p.pyramid = hex(0xaeb7c2);
        p.eaterLip = hex(0x3b4148);
        p.eaterTooth = hex(0xe4e9ee);
        p.eaterGlow = hex(0xff4a1c);
        p.tele = hex(0x3ad6ff);
        p.start = hex(0x3fb860);
        p.goalLight = hex(0xf2f2f2);
        p.goalDark = hex(0x23272c);
        p.goalGlow = hex(0xffc93a);
        p.speed = hex(0xffd43a);
        p.jump = hex(0xff7d2e);
        p.energy = hex(0x5ee05a);
        p.stop = hex(0xd42a26);
        p.life = hex(0xe62840);
        return p;
    }

    void plate(Canvas& c, bool rivets) const {
        c.fill([&](int x, int y) {
            double b = brushed(x, y);
            // A soft sheen across the plate, brightest towards the light.
            double sheen = 0.06 * std::cos((x - y) * kPi / 40.0) - 0.04 * (x + y) / 62.0;
            return kSteel * (0.86 + 0.26 * b + sheen);
        });
        tileBevel(c, 0, 1, {1, 1, 1}, 0.55, {0, 0, 0}, 0.45);
        tileBevel(c, 1, 1, {1, 1, 1}, 0.18, {0, 0, 0}, 0.12);
        if (rivets) {
            rivet(c, 4.5, 4.5);
            rivet(c, 27.5, 4.5);
            rivet(c, 4.5, 27.5);
            rivet(c, 27.5, 27.5);
        }
    }

    void floor(Canvas& c) const override { plate(c, true); }

    void rough(Canvas& c) const override {
        // Diamond tread plate: raised lozenges in a herringbone, every one lit from the top left.
        c.fill([&](int x, int y) { return darken(kSteel, 0.18) * (0.9 + 0.2 * brushed(x, y)); });
        cairo_t* cr = c.cr();
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) {
                double cx = 4 + 8 * i, cy = 4 + 8 * j;
                // Neighbours lean opposite ways. Four per row is an even count, so the alternation
                // carries on across the tile joint.
                double a = ((i + j) % 2 ? 1 : -1) * kPi / 4;
                auto lozenge = [=](cairo_t* k) {
                    cairo_save(k);
                    cairo_translate(k, cx, cy);
                    cairo_rotate(k, a);
                    // Turned by 45 degrees, the lozenge reaches about 3.2 * 0.707 + 1.4 = 3.66
                    // from its centre, which keeps it inside its 8-pixel cell.
                    pathRoundRect(k, -4.6, -1.4, 9.2, 2.8, 1.4);
                    // Restoring drops the rotation but not the path, so the caller fills the
                    // turned shape in tile coordinates and turns do not pile up.
                    cairo_restore(k);
                };
                dropShadow(c, lozenge, 0.8, 1.0, 0, 0.5);
                shadedFill(cr, lozenge, lighten(kSteel, 0.1), 0.45, 0.35);
                innerBevel(cr, lozenge, {1, 1, 1}, 0.6, {0, 0, 0}, 0.3, 0.6);
            }
        tileBevel(c, 0, 1, {1, 1, 1}, 0.45, {0, 0, 0}, 0.5);
    }

  protected:
    void base(Canvas& c) const override { plate(c, false); }
    double grain(double x, double y) const override { return 0.9 + 0.2 * brushed(x, y); }
};

}  // namespace

const WorldArt& metallicArt() {
    static const Metallic art;
    return art;
}

}  // namespace tileart
