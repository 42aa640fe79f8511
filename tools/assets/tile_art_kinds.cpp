// The common designs of the tile kinds, drawn in a world's palette and icon look, and the
// dispatch from a picture's file name to its kind and animation phase.
#include <cairo.h>

#include <cmath>
#include <cstring>

#include "tile_art_world.h"

namespace tileart {

namespace {
// Turns a picture's base name and number into a finished 32 x 32 tile. WorldArt::draw turns the
// number into an animation phase, calls the method for that kind, and ends with finish(). Most
// kinds paint base() first and then stack shapes on it in the palette's colours, so the order of
// the steps decides what covers what. Outlines are passed about as path functions, because one
// shape is shadowed, filled, bevelled and glowed in turn, and icon() picks that treatment from the
// world's look. The cairo context is shared by all these steps and keeps its path, colour and line
// settings between them, so each step sets what it depends on.
constexpr double kC = kTileSize / 2.0;  // tile centre
const Rgb kWhite{1, 1, 1};
const Rgb kBlack{0, 0, 0};
}  // namespace

// Angles are in radians with y growing downwards, so a positive angle turns clockwise on screen
// and Down is a quarter turn. slider() draws its design for Right and rotates it by this. The
// final return covers a value outside the enum.
double dirAngle(Dir d) {
    switch (d) {
        case Dir::Right:
            return 0;
        case Dir::Down:
            return kPi / 2;
        case Dir::Left:
            return kPi;
        case Dir::Up:
            return -kPi / 2;
    }
    return 0;
}

// The base name must not be null and is matched exactly, including case; an unknown name gets the
// plain floor. The number is not range-checked here, so the phases below stay within 0..1 only for
// 1..8.
void WorldArt::draw(Canvas& c, const TilePicture& p) const {
    const char* b = p.base;
    int n = p.number;
    // Picture 1 gives 0 and picture 8 gives 7/8. A ninth would give 1, the same point of the cycle
    // as picture 1, so the loop closes without showing one frame twice.
    double loop = (n - 1) / 8.0;      // forward loops of eight pictures
    // Dividing by 7 makes picture 1 exactly 0 and picture 8 exactly 1, so both extremes are drawn
    // before the sequence turns back.
    double pingPong = (n - 1) / 7.0;  // 1..8 then back
    // The setting stays on the canvas context for the whole picture, so it has to come before the
    // first shape.
    if (look == Look::Pixel) cairo_set_antialias(c.cr(), CAIRO_ANTIALIAS_NONE);
    if (!std::strcmp(b, "FIELD"))
        floor(c);
    else if (!std::strcmp(b, "HFIELD"))
        rough(c);
    else if (!std::strcmp(b, "ICE"))
        ice(c);
    else if (!std::strcmp(b, "PYRAMID"))
        pyramid(c);
    else if (!std::strcmp(b, "HOLEIN"))
        holeIn(c, n != 1);
    else if (!std::strcmp(b, "HOLEOUT"))
        holeOut(c);
    else if (!std::strcmp(b, "EATER"))
        eater(c, loop);
    else if (!std::strcmp(b, "SLIDER"))
        slider(c, Dir::Right);
    else if (!std::strcmp(b, "SLIDEL"))
        slider(c, Dir::Left);
    else if (!std::strcmp(b, "SLIDEU"))
        slider(c, Dir::Up);
    else if (!std::strcmp(b, "SLIDED"))
        slider(c, Dir::Down);
    else if (!std::strcmp(b, "TELE"))
        teleport(c, n);
    else if (!std::strcmp(b, "START"))
        start(c);
    else if (!std::strcmp(b, "END"))
        exit(c, pingPong);
    else if (!std::strcmp(b, "SPEED"))
        speed(c, loop);
    else if (!std::strcmp(b, "JUMP"))
        jump(c, pingPong);
    else if (!std::strcmp(b, "NRG"))
        energy(c, pingPong);
    else if (!std::strcmp(b, "STOP"))
        stop(c);
    else if (!std::strcmp(b, "LIFE"))
        life(c, loop);
    else
        floor(c);
    finish(c);
}

// --- Rendering helpers ----------------------------------------------------------------------

void WorldArt::icon(Canvas& c, const PathFn& path, Rgb col, bool raised) const {
    cairo_t* cr = c.cr();
    // A raised icon stands on the tile even in a carved world; the other looks ignore the flag.
    Look l = raised && look == Look::Carved ? Look::Emboss : look;
    switch (l) {
        case Look::Emboss:
            // The shadow goes down first so that the fill covers its inner part. The outline comes
            // last, over the bevel, to keep the edge crisp.
            dropShadow(c, path, 1.0, 1.4, 1, 0.55);
            shadedFill(cr, path, col, 0.4, 0.3);
            innerBevel(cr, path, kWhite, 0.55, kBlack, 0.35, 0.8);
            cairo_new_path(cr);
            path(cr);
            setColor(cr, pal.ink, 0.55);
            cairo_set_line_width(cr, 0.7);
            cairo_stroke(cr);
            break;
        case Look::Carved:
            cairo_new_path(cr);
            path(cr);
            setColor(cr, col);
            cairo_fill(cr);
            // Dark and light are swapped compared with Emboss, which makes the shape read as cut
            // into the surface instead of standing on it.
            innerBevel(cr, path, kBlack, 0.55, kWhite, 0.35, 1.0);
            break;
        case Look::Pixel:
            cairo_new_path(cr);
            path(cr);
            setColor(cr, col);
            cairo_fill_preserve(cr);
            setColor(cr, pal.ink);
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
            innerBevel(cr, path, lighten(col, 0.6), 1.0, darken(col, 0.45), 1.0, 1.0);
            break;
        case Look::Neon:
            glow(c, path, col, 2, 0.9, 2.5);
            cairo_new_path(cr);
            path(cr);
            // The body gets only a 22% tint, so the tile shows through and the bright stroke below
            // carries the shape.
            setColor(cr, col, 0.22);
            cairo_fill_preserve(cr);
            setColor(cr, lighten(col, 0.45));
            cairo_set_line_width(cr, 1.1);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
            break;
    }
    // Cairo keeps a path until it is consumed or cleared; anything left here would become part of
    // the caller's next fill or stroke.
    cairo_new_path(cr);
}

// Multiplies what is already painted inside the path by the world's grain, so it must come after
// the fill it textures. The path is first drawn into a mask to learn how much of each pixel it
// covers.
void WorldArt::applyGrain(Canvas& c, const PathFn& path) const {
    Mask m;
    path(m.cr());
    cairo_set_source_rgba(m.cr(), 0, 0, 0, 1);
    cairo_fill(m.cr());
    cairo_surface_t* s = cairo_get_target(m.cr());
    // Cairo may hold drawing back, so the surface must be flushed before its bytes are read
    // directly.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    c.modify([&](int x, int y, Rgb px) {
        // One byte per pixel holds the coverage. Rows are stepped by the stride, since cairo may
        // pad them beyond the width.
        double a = data[y * stride + x] / 255.0;
        if (a <= 0) return px;
        // The grain is weakened by partial coverage so that edges stay smooth: a grain of 1.08 on
        // a half-covered pixel multiplies it by 1.04.
        double g = 1 + (grain(x + 0.5, y + 0.5) - 1) * a;
        return px * g;
    });
}

// r is the outer radius and w the thickness inwards, so 13 and 3 fill the band from 10 to 13.
// Callers then paint a disc 0.2 wider than the opening, which leaves no gap at the joint.
void WorldArt::rimRing(Canvas& c, double r, double w) const {
    cairo_t* cr = c.cr();
    auto ring = [=](cairo_t* k) {
        pathCircle(k, kC, kC, r);
        cairo_new_sub_path(k);
        // Traced in the negative direction, this circle cuts a hole out of the outer one under
        // cairo's default winding rule. The new sub-path above prevents a line joining the two.
        cairo_arc_negative(k, kC, kC, r - w, 2 * kPi, 0);
        cairo_close_path(k);
    };
    // The whole disc casts the shadow, not just the ring; the shadow inside the opening is hidden
    // once the caller paints the middle.
    dropShadow(
        c, [=](cairo_t* k) { pathCircle(k, kC, kC, r); }, 1.0, 1.3, 1, 0.5);
    shadedFill(cr, ring, pal.rim, 0.45, 0.45);
    applyGrain(c, ring);
    innerBevel(cr, ring, kWhite, 0.4, kBlack, 0.3, 0.7);
}

// Draws a square pyramid from above as four triangles that meet at the centre of the rectangle.
// With 3, 3, 29, 29 the apex is at (16, 16).
void WorldArt::pyramidFaces(Canvas& c, double x0, double y0, double x1, double y1, Rgb col) const {
    cairo_t* cr = c.cr();
    double ax = (x0 + x1) / 2, ay = (y0 + y1) / 2;
    auto square = [=](cairo_t* k) { cairo_rectangle(k, x0, y0, x1 - x0, y1 - y0); };
    dropShadow(c, square, 2.0, 2.5, 1, 0.55);
    struct Face {
        // p and q are the ends of the face's base edge. A positive shade lightens the colour, a
        // negative one darkens it by its magnitude.
        double px, py, qx, qy, shade;
    } faces[] = {
        {x0, y0, x1, y0, 0.32},   // top: facing the light
        {x0, y0, x0, y1, 0.12},   // left
        {x1, y0, x1, y1, -0.32},  // right
        {x0, y1, x1, y1, -0.52},  // bottom: away from the light
    };
    for (const Face& f : faces) {
        double pts[] = {f.px, f.py, f.qx, f.qy, ax, ay};
        auto tri = [=](cairo_t* k) { pathPolygon(k, pts, 3); };
        Rgb face = f.shade > 0 ? lighten(col, f.shade) : darken(col, -f.shade);
        // Each face brightens slightly towards its outer edge, as a polished surface would.
        cairo_pattern_t* g =
            cairo_pattern_create_linear((f.px + f.qx) / 2, (f.py + f.qy) / 2, ax, ay);
        Rgb edge = lighten(face, 0.08), top = darken(face, 0.1);
        cairo_pattern_add_color_stop_rgb(g, 0, edge.r, edge.g, edge.b);
        cairo_pattern_add_color_stop_rgb(g, 1, top.r, top.g, top.b);
        cairo_new_path(cr);
        tri(cr);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // One pass over all four faces, before the ridges, so that the grain runs on across the faces
    // and does not break up the thin lines.
    applyGrain(c, square);
    // Ridges: the one towards the light catches a highlight.
    cairo_set_line_width(cr, 0.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0 + 0.5, y0 + 0.5);
    cairo_line_to(cr, ax, ay);
    setColor(cr, kWhite, 0.6);
    cairo_stroke(cr);
    // Only this diagonal is stroked, light above the apex and dark below it. The other two ridges
    // show through the contrast between neighbouring faces.
    cairo_move_to(cr, x1 - 0.5, y1 - 0.5);
    cairo_line_to(cr, ax, ay);
    setColor(cr, kBlack, 0.35);
    cairo_stroke(cr);
    // The inset of 0.35 is half the line width of 0.7, which keeps the stroke wholly inside the
    // square.
    cairo_rectangle(cr, x0 + 0.35, y0 + 0.35, x1 - x0 - 0.7, y1 - y0 - 0.7);
    setColor(cr, darken(col, 0.7), 0.55);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
}

// --- Kinds ----------------------------------------------------------------------------------

void WorldArt::ice(Canvas& c) const {
    // Pale glossy sheet with diagonal gleams and a few fine cracks.
    c.fill([&](int x, int y) {
        double n = tileFbm(x, y, 4, 3, 71);
        // Runs from 0 at the top-left pixel to 62/64, about 0.97, at the bottom-right, so the
        // sheet darkens away from the light.
        double d = (x + y) / 64.0;
        Rgb base = mix(lighten(pal.ice, 0.25), darken(pal.ice, 0.12), d);
        // Noise of 0.5 gives a weight of 0.1 and noise of 1 gives 0.4, so the frosty patches stay
        // subtle over the gradient.
        return mix(base, lighten(pal.ice, 0.6), (n - 0.5) * 0.6 + 0.1);
    });
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 2.2);
    setColor(cr, kWhite, 0.55);
    cairo_move_to(cr, 4, 14);
    cairo_line_to(cr, 14, 4);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.0);
    setColor(cr, kWhite, 0.45);
    cairo_move_to(cr, 5, 20);
    cairo_line_to(cr, 20, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, 18, 28);
    cairo_line_to(cr, 28, 18);
    cairo_stroke(cr);
    setColor(cr, darken(pal.ice, 0.35), 0.35);
    cairo_set_line_width(cr, 0.6);
    cairo_move_to(cr, 22, 9);
    cairo_line_to(cr, 19, 14);
    cairo_line_to(cr, 21, 19);
    // The second crack starts at the bend of the first, forming a fork. Both go into one stroke,
    // because two translucent strokes would darken where they meet.
    cairo_move_to(cr, 19, 14);
    cairo_line_to(cr, 14, 16);
    cairo_stroke(cr);
    tileBevel(c, 0, 1, kWhite, 0.6, darken(pal.ice, 0.5), 0.45);
}

void WorldArt::pyramid(Canvas& c) const {
    base(c);
    pyramidFaces(c, 3, 3, 29, 29, pal.pyramid);
}

// The flag changes only the darkness at the centre, from 0.95 to fully black; the rest of the
// picture is the same for both numbers.
void WorldArt::holeIn(Canvas& c, bool deeper) const {
    base(c);
    cairo_t* cr = c.cr();
    rimRing(c, 13, 3);
    // The pit: its far (bottom-right) wall catches the light, the near wall is in shadow.
    auto pit = [](cairo_t* k) { pathCircle(k, kC, kC, 10.2); };
    cairo_pattern_t* g = cairo_pattern_create_linear(8, 8, 24, 24);
    Rgb far = lighten(pal.pit, 0.22);
    cairo_pattern_add_color_stop_rgb(g, 0, pal.pit.r * 0.4, pal.pit.g * 0.4, pal.pit.b * 0.4);
    cairo_pattern_add_color_stop_rgb(g, 1, far.r, far.g, far.b);
    cairo_new_path(cr);
    pit(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Funnel rings narrowing into the dark.
    for (int i = 0; i < 3; ++i) {
        // The radii are 8, 5.7 and 3.4, and the centres lie 0.72, 0.48 and 0.24 pixels up and left
        // of the middle, which gives the funnel a slight slant.
        double r = 8.0 - i * 2.3;
        cairo_new_path(cr);
        pathCircle(cr, kC - 0.8 * (3 - i) * 0.3, kC - 0.8 * (3 - i) * 0.3, r);
        setColor(cr, lighten(pal.pit, 0.3), 0.25);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    // This darkness is laid over the rings, so they fade out towards the bottom of the pit. It is
    // clear at the rim, where the lit wall must stay visible.
    cairo_pattern_t* r = cairo_pattern_create_radial(kC - 1, kC - 1, 0, kC, kC, 10);
    cairo_pattern_add_color_stop_rgba(r, 0, 0, 0, 0, deeper ? 1.0 : 0.95);
    cairo_pattern_add_color_stop_rgba(r, 0.45, 0, 0, 0, 0.7);
    cairo_pattern_add_color_stop_rgba(r, 1, 0, 0, 0, 0.0);
    cairo_new_path(cr);
    pit(cr);
    cairo_set_source(cr, r);
    cairo_fill(cr);
    cairo_pattern_destroy(r);
    innerBevel(cr, pit, kBlack, 0.6, kWhite, 0.15, 1.2);
}

// Uses the same rim and opening radius as holeIn, so the two read as a pair, but the centre of the
// bowl is its lightest part rather than its darkest.
void WorldArt::holeOut(Canvas& c) const {
    base(c);
    cairo_t* cr = c.cr();
    rimRing(c, 13, 3);
    // The outlet: a shallow lit bowl with a glowing ring where the piece comes back up.
    auto bowl = [](cairo_t* k) { pathCircle(k, kC, kC, 10.2); };
    cairo_pattern_t* g = cairo_pattern_create_radial(kC, kC, 1, kC, kC, 10.2);
    Rgb in = lighten(pal.pit, 0.35), out = pal.pit * 0.6;
    cairo_pattern_add_color_stop_rgb(g, 0, in.r, in.g, in.b);
    cairo_pattern_add_color_stop_rgb(g, 1, out.r, out.g, out.b);
    cairo_new_path(cr);
    bowl(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    innerBevel(cr, bowl, kBlack, 0.5, kWhite, 0.2, 1.0);
    auto ring = [](cairo_t* k) { pathCircle(k, kC, kC, 5.5); };
    glow(c, ring, pal.outlet, 1, 0.8, 2.5);
    cairo_new_path(cr);
    ring(cr);
    setColor(cr, lighten(pal.outlet, 0.4));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // Four small arrows pointing out: something comes up here.
    for (int i = 0; i < 4; ++i) {
        // The eighth of a turn puts the arrows on the diagonals.
        double a = i * kPi / 2 + kPi / 4;
        double ca = std::cos(a), sa = std::sin(a);
        double tip = 9.0, back = 6.6, half = 1.8;
        // (ca, sa) points outwards and (-sa, ca) across. The base at 6.6 clears the ring, whose
        // stroke ends at 5.5 + 0.7 = 6.2, and the tip at 9 stays inside the bowl's 10.2.
        double pts[] = {kC + ca * tip,
                        kC + sa * tip,
                        kC + ca * back - sa * half,
                        kC + sa * back + ca * half,
                        kC + ca * back + sa * half,
                        kC + sa * back - ca * half};
        cairo_new_path(cr);
        pathPolygon(cr, pts, 3);
        setColor(cr, lighten(pal.outlet, 0.2), 0.9);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    pathCircle(cr, kC, kC, 1.8);
    setColor(cr, lighten(pal.outlet, 0.6));
    cairo_fill(cr);
}

// The stain is painted over the ground and the mouth over the stain. Both take the same phase, so
// the glow on the ground follows the jaws.
void WorldArt::eater(Canvas& c, double t) const {
    base(c);
    lair(c, t);
    drawMaw(c, t);
}

void WorldArt::lair(Canvas& c, double t) const {
    // The eater's ground is stained dark and faintly lit by its throat, so that the tile reads
    // as dangerous even while the mouth is shut.
    cairo_t* cr = c.cr();
    // A raised cosine: 0 at picture 1, 0.5 at picture 3, 1 at picture 5, then back. drawMaw
    // computes the same value, and the two must agree for the glow to match the mouth.
    double open = 0.5 - 0.5 * std::cos(2 * kPi * t);
    cairo_pattern_t* g = cairo_pattern_create_radial(kC, kC + 1, 2, kC, kC, 21);
    Rgb stain = darken(pal.eaterGlow, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 0, stain.r, stain.g, stain.b, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 0.6, stain.r * 0.5, stain.g * 0.5, stain.b * 0.5, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.25);
    cairo_rectangle(cr, 0, 0, kTileSize, kTileSize);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    glow(
        c, [](cairo_t* k) { pathCircle(k, kC, kC + 1, 11); }, pal.eaterGlow, 3, 0.12 + 0.12 * open);
}

void WorldArt::drawMaw(Canvas& c, double t) const {
    cairo_t* cr = c.cr();
    double open = 0.5 - 0.5 * std::cos(2 * kPi * t);  // 0 closed .. 1 wide
    // Ranges from 3.2 to 10.2. It never reaches 0, so a shut mouth still shows as a slit with
    // teeth.
    double h = 3.2 + 7.0 * open;                      // half-height of the mouth
    double w = 13.0;
    // Two curves meet at the corners of the mouth. A cubic whose two control points have equal
    // height rises to 3/4 of that height, so the factor 1.35 gives a peak of about 1.01 h, close
    // to the half-height asked for.
    auto mouth = [=](cairo_t* k) {
        cairo_move_to(k, kC - w, kC + 1);
        cairo_curve_to(k, kC - w * 0.6, kC + 1 - h * 1.35, kC + w * 0.6, kC + 1 - h * 1.35, kC + w,
                       kC + 1);
        cairo_curve_to(k, kC + w * 0.6, kC + 1 + h * 1.35, kC - w * 0.6, kC + 1 + h * 1.35, kC - w,
                       kC + 1);
        cairo_close_path(k);
    };
    // Lips: a dark swollen rim around the maw.
    glow(c, mouth, pal.eaterGlow, 2, 0.35 + 0.3 * open, 3.0);
    cairo_new_path(cr);
    mouth(cr);
    setColor(cr, pal.eaterLip);
    cairo_set_line_width(cr, 3.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The path is kept for the throat fill, which covers the inner half of this stroke and leaves
    // a lip 1.6 pixels wide outside the opening.
    cairo_stroke_preserve(cr);
    // Inside: a throat that glows brighter as it opens.
    cairo_pattern_t* g = cairo_pattern_create_radial(kC, kC + 2, 0, kC, kC + 1, w);
    Rgb hot = mix(darken(pal.eaterGlow, 0.5), pal.eaterGlow, open);
    cairo_pattern_add_color_stop_rgb(g, 0, hot.r, hot.g, hot.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, hot.r * 0.25, hot.g * 0.2, hot.b * 0.2);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.02, 0.0, 0.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Teeth along both jaws, pointing inwards; they close over each other.
    cairo_save(cr);
    // Clipping to the mouth trims the roots of the teeth flush with the lips and stops long teeth
    // from poking out of a nearly shut mouth. The restore after the loops lifts the clip for the
    // outline and eyes.
    cairo_new_path(cr);
    mouth(cr);
    cairo_clip(cr);
    for (int jaw = 0; jaw < 2; ++jaw) {
        double sgn = jaw == 0 ? 1 : -1;  // upper jaw teeth point down
        for (int i = 0; i < 5; ++i) {
            // Upper teeth stand at 6.5, 11.25, 16, 20.75 and 25.5. The lower ones are shifted by
            // about half a gap so that they mesh; their fifth would be at 27.9, beyond the limit
            // of 27, so that jaw has four.
            double x = kC - 9.5 + i * 4.75 + (jaw == 0 ? 0 : 2.4);
            if (x > kC + 11) continue;
            double u = (x - kC) / w;
            // A parabola stands in for the curve of the lip: the full h at the middle and 0 at the
            // corners. Roots start 2 pixels outside it, so small differences from the real curve
            // are hidden by the clip.
            double edge = kC + 1 - sgn * h * 1.0 * (1 - u * u);  // the jaw line at x
            // Teeth are longest in the middle: 5.1 pixels when shut and 6.5 when wide open. As 5.1
            // exceeds the shut half-height of 3.2, the two rows overlap there.
            double len = 3.0 + 3.5 * (1 - std::fabs(u)) * (0.6 + 0.4 * open);
            double pts[] = {x - 2.0, edge - sgn * 2.0, x + 2.0, edge - sgn * 2.0,
                            x,       edge + sgn * len};
            auto tooth = [=](cairo_t* k) { pathPolygon(k, pts, 3); };
            shadedFill(cr, tooth, pal.eaterTooth, 0.3, 0.35);
            cairo_new_path(cr);
            tooth(cr);
            setColor(cr, darken(pal.eaterTooth, 0.6), 0.6);
            cairo_set_line_width(cr, 0.5);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    mouth(cr);
    setColor(cr, lighten(pal.eaterLip, 0.35), 0.5);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // Two slanted eyes above the maw.
    for (int e = 0; e < 2; ++e) {
        double sx = e == 0 ? -1 : 1;
        // sx mirrors the triangle about the tile's vertical centre line, with the eyes at x = 9.5
        // and 22.5. They rise by one pixel as the mouth opens.
        double ex = kC + sx * 6.5, ey = kC - 8.5 - open * 1.0;
        double pts[] = {ex - sx * 3.2, ey - 1.8, ex + sx * 2.8, ey + 0.6, ex - sx * 2.2, ey + 1.8};
        auto eye = [=](cairo_t* k) { pathPolygon(k, pts, 3); };
        glow(c, eye, pal.eaterGlow, 1, 0.7);
        cairo_new_path(cr);
        eye(cr);
        setColor(cr, lighten(pal.eaterGlow, 0.5));
        cairo_fill(cr);
    }
}

void WorldArt::slider(Canvas& c, Dir d) const {
    base(c);
    cairo_t* cr = c.cr();
    auto plate = [](cairo_t* k) { pathRoundRect(k, 2.5, 2.5, 27, 27, 3); };
    cairo_new_path(cr);
    plate(cr);
    setColor(cr, pal.plate);
    cairo_fill(cr);
    applyGrain(c, plate);
    // Dark is given before light, the reverse of a raised edge, so the plate looks let into the
    // floor.
    innerBevel(cr, plate, kBlack, 0.45, kWhite, 0.3, 1.0);
    double angle = dirAngle(d);
    // Two chevrons, the leading one brighter: the eye reads the push at once.
    for (int i = 0; i < 2; ++i) {
        // In the unrotated design the chevrons sit at 11.5 and 20. The second is ahead in the
        // direction of travel, and turning the whole path keeps it ahead for all four directions.
        double x = 11.5 + i * 8.5;
        Rgb col = i == 1 ? lighten(pal.accent, 0.15) : darken(pal.accent, 0.15);
        icon(
            c,
            [=](cairo_t* k) {
                rotatedPath(k, angle, [=](cairo_t* q) { pathChevron(q, x, kC, 19, 5); });
            },
            col);
    }
}

void WorldArt::teleport(Canvas& c, int number) const {
    base(c);
    cairo_t* cr = c.cr();
    // Picture 2 is the dim resting state; the odd numbers are the flashes. Integer division turns
    // 1, 3, 5, 7 into phases 0, 1, 2, 3. The phase is not used at rest, where no sparks are drawn.
    bool rest = number == 2;
    int phase = (number - 1) / 2;  // 0..3 for pictures 1, 3, 5, 7
    rimRing(c, 13.5, 3);
    auto pad = [](cairo_t* k) { pathCircle(k, kC, kC, 10.7); };
    cairo_pattern_t* g = cairo_pattern_create_radial(kC, kC, 0, kC, kC, 10.7);
    double bright = rest ? 0.55 : 1.0;
    Rgb core = mix(darken(pal.tele, 0.6), lighten(pal.tele, 0.5), bright);
    Rgb edge = darken(pal.tele, 0.75);
    cairo_pattern_add_color_stop_rgb(g, 0, core.r, core.g, core.b);
    cairo_pattern_add_color_stop_rgb(g, 0.7, pal.tele.r * 0.5 * bright, pal.tele.g * 0.5 * bright,
                                     pal.tele.b * 0.5 * bright);
    cairo_pattern_add_color_stop_rgb(g, 1, edge.r, edge.g, edge.b);
    cairo_new_path(cr);
    pad(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Concentric field rings.
    for (int i = 0; i < 2; ++i) {
        cairo_new_path(cr);
        pathCircle(cr, kC, kC, 4.0 + i * 3.5);
        setColor(cr, lighten(pal.tele, 0.5), rest ? 0.3 : 0.55);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    if (!rest) {
        // Four sparks turning a quarter of their spacing each flash: 1 -> 3 -> 5 -> 7 -> 1.
        cairo_save(cr);
        // The sparks' glow reaches beyond their arcs, so it is clipped to the pad to keep it off
        // the rim.
        cairo_new_path(cr);
        pad(cr);
        cairo_clip(cr);
        for (int i = 0; i < 4; ++i) {
            // Each phase turns the sparks by 22.5 degrees. A fifth step would add up to 90, the
            // distance between sparks, so going from phase 3 back to 0 looks like one more equal
            // step.
            double a = i * kPi / 2 + phase * kPi / 8;
            auto arc = [=](cairo_t* k) {
                cairo_new_sub_path(k);
                cairo_arc(k, kC, kC, 8.2, a, a + 0.75);
            };
            glow(c, arc, pal.tele, 1, 0.9, 2.4);
            cairo_new_path(cr);
            arc(cr);
            setColor(cr, lighten(pal.tele, 0.75));
            cairo_set_line_width(cr, 1.3);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    pathCircle(cr, kC, kC, rest ? 1.6 : 2.4);
    setColor(cr, lighten(pal.tele, rest ? 0.5 : 0.9));
    cairo_fill(cr);
}

void WorldArt::start(Canvas& c) const {
    base(c);
    cairo_t* cr = c.cr();
    auto pad = [](cairo_t* k) { pathRoundRect(k, 4, 4, 24, 24, 4); };
    dropShadow(c, pad, 1, 1.3, 1, 0.45);
    shadedFill(cr, pad, pal.start, 0.3, 0.35);
    applyGrain(c, pad);
    innerBevel(cr, pad, kWhite, 0.5, kBlack, 0.4, 1.0);
    auto inner = [](cairo_t* k) { pathRoundRect(k, 8.5, 8.5, 15, 15, 2); };
    // The bevel's colours are swapped from the one above, so a sunken panel appears inside the
    // raised pad without any new fill.
    innerBevel(cr, inner, kBlack, 0.4, kWhite, 0.35, 0.8);
    // A ring with a point in it: the piece's landing spot.
    auto ring = [](cairo_t* k) {
        pathCircle(k, kC, kC, 5.2);
        cairo_new_sub_path(k);
        cairo_arc_negative(k, kC, kC, 3.2, 2 * kPi, 0);
        cairo_close_path(k);
        // The dot shares the ring's path, so icon() styles both as one symbol. It lies inside the
        // hole, where a further positive circle brings the winding count back to one and so is
        // filled.
        pathCircle(k, kC, kC, 1.3);
    };
    icon(c, ring, lighten(pal.start, 0.65));
}

// s runs from 0 to 1, and its eased value drives the halo, the portal and the star together. An
// override may call this first and paint over the middle, as the chess world does.
void WorldArt::exit(Canvas& c, double s) const {
    base(c);
    cairo_t* cr = c.cr();
    double e = ease(s);
    // The light of the goal swells and fades.
    glow(
        c, [](cairo_t* k) { pathCircle(k, kC, kC, 12.5); }, pal.goalGlow, 2, 0.35 + 0.45 * e);
    // A ring of checkers: the finish line bent into a circle.
    const int segments = 12;
    double ro = 12.5, ri = 7.8;
    dropShadow(
        c, [=](cairo_t* k) { pathCircle(k, kC, kC, ro); }, 1, 1.3, 1, 0.5);
    for (int i = 0; i < segments; ++i) {
        // Each segment spans 30 degrees. The count must be even, or two segments of the same
        // colour would meet where the circle closes.
        double a0 = i * 2 * kPi / segments, a1 = a0 + 2 * kPi / segments;
        cairo_new_path(cr);
        cairo_arc(cr, kC, kC, ro, a0, a1);
        // Running the inner arc backwards brings the path round to where it began; cairo adds the
        // straight side between the two arcs by itself.
        cairo_arc_negative(cr, kC, kC, ri, a1, a0);
        cairo_close_path(cr);
        setColor(cr, i % 2 ? pal.goalDark : pal.goalLight);
        cairo_fill(cr);
    }
    auto ring = [=](cairo_t* k) {
        pathCircle(k, kC, kC, ro);
        cairo_new_sub_path(k);
        cairo_arc_negative(k, kC, kC, ri, 2 * kPi, 0);
        cairo_close_path(k);
    };
    innerBevel(cr, ring, kWhite, 0.45, kBlack, 0.45, 0.8);
    // The portal in the middle.
    cairo_pattern_t* g = cairo_pattern_create_radial(kC, kC, 0, kC, kC, ri);
    Rgb core = lighten(pal.goalGlow, 0.35 + 0.6 * e);
    cairo_pattern_add_color_stop_rgb(g, 0, core.r, core.g, core.b);
    // The stop moves from 0.5 to 0.8, so the bright heart grows as well as lightens. It has to
    // stay below the rim's stop at 1.
    cairo_pattern_add_color_stop_rgb(g, 0.5 + 0.3 * e, pal.goalGlow.r, pal.goalGlow.g,
                                     pal.goalGlow.b);
    Rgb rim = darken(pal.goalGlow, 0.55);
    cairo_pattern_add_color_stop_rgb(g, 1, rim.r, rim.g, rim.b);
    cairo_new_path(cr);
    pathCircle(cr, kC, kC, ri);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The star grows from 3.5 to 5 and turns by up to 45 degrees. It is drawn last so that it lies
    // over the portal.
    icon(
        c, [=](cairo_t* k) { pathStar(k, kC, kC, 3.5 + 1.5 * e, 1.5 + 0.6 * e, 4, kPi / 4 * e); },
        lighten(pal.goalGlow, 0.7));
}

void WorldArt::speed(Canvas& c, double t) const {
    base(c);
    cairo_t* cr = c.cr();
    // Speed lines stream past to the left of the bolt.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
        double y = 9.5 + i * 6.5;
        // The lines are 8 pixels apart, a third of the 24-pixel run. At picture 3, t is 0.25 and
        // the raw values 18, 26 and 34 wrap to 18, 2 and 10. The smallest raw value over the loop
        // is 3, so fmod, which keeps the sign of its input, gives no negative position.
        double x = std::fmod(24 - t * 24 + i * 8, 24);  // runs right to left, wraps
        double len = 5 + 2 * (i % 2);
        cairo_move_to(cr, x + 2, y);
        cairo_line_to(cr, x + 2 + len, y);
        // The opacity falls to zero at both ends of the run, which hides the jump when a line
        // wraps. At picture 1 the first line is at x = 0 and cannot be seen.
        setColor(cr, pal.speed, 0.85 * std::sin(kPi * (x / 24)));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    double pulse = 0.5 + 0.5 * std::cos(2 * kPi * t);
    auto bolt = [](cairo_t* k) { pathBolt(k, kC + 2, kC, 24); };
    // Only this halo pulses, strongest at picture 1 and weakest at picture 5; the bolt drawn over
    // it keeps its size and colour.
    glow(c, bolt, pal.speed, 2, 0.3 + 0.4 * pulse);
    icon(c, bolt, pal.speed, true);
}

void WorldArt::jump(Canvas& c, double s) const {
    base(c);
    cairo_t* cr = c.cr();
    double e = ease(s);
    // The foot stays at 27 while the top moves from 20 up to 11. Coil, pad and arrow are all
    // placed from top, so they move as one.
    double bottom = 27, top = 20 - 9 * e;  // the spring stretches as the phase runs
    auto foot = [](cairo_t* k) { pathRoundRect(k, 8, 25.5, 16, 3.5, 1.5); };
    icon(c, foot, darken(pal.jump, 0.45), true);
    // The coil, drawn as a zigzag of five turns.
    const int turns = 5;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    auto coil = [=](cairo_t* k) {
        cairo_move_to(k, kC, bottom - 1);
        for (int i = 0; i < turns; ++i) {
            // The bends sit in the middle of five equal slices: 1 pixel apart at rest and 2.8 when
            // stretched. The number of turns stays fixed, so the spring seems to extend rather
            // than grow.
            double y = bottom - 1 - (i + 0.5) * (bottom - top - 2) / turns;
            cairo_line_to(k, kC + (i % 2 ? -5.5 : 5.5), y);
        }
        cairo_line_to(k, kC, top + 1);
    };
    cairo_new_path(cr);
    cairo_save(cr);
    // Cairo transforms points as they are added, so the offset stays in the path after the
    // restore. This first copy is the coil's shadow, and the real coil is drawn over it.
    cairo_translate(cr, 0.8, 1.0);
    coil(cr);
    cairo_restore(cr);
    setColor(cr, kBlack, 0.45);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    coil(cr);
    setColor(cr, lighten(pal.rim, 0.3));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    auto pad = [=](cairo_t* k) { pathRoundRect(k, 9, top - 3, 14, 4, 1.5); };
    // Drawn after the coil so that it hides the upper end of the wire.
    icon(c, pad, pal.jump, true);
    // An arrow above the pad when the spring is out.
    auto arrow = [=](cairo_t* k) {
        double y = top - 4.2;
        // The tip is 9.5 pixels above top, which at full stretch puts it at y = 1.5. Raising the
        // spring much further would push the arrow off the tile.
        double pts[] = {kC, y - 5.3, kC + 5, y, kC - 5, y};
        pathPolygon(k, pts, 3);
    };
    icon(c, arrow, lighten(pal.jump, 0.15 + 0.35 * e), true);
}

void WorldArt::energy(Canvas& c, double s) const {
    base(c);
    cairo_t* cr = c.cr();
    double e = ease(s);
    auto body = [](cairo_t* k) {
        pathRoundRect(k, 9.5, 7, 13, 21, 2);
        pathRoundRect(k, 13, 4, 6, 3.5, 1);
    };
    icon(c, body, darken(pal.rim, 0.2), true);
    // The charge rises and falls inside.
    double level = 0.2 + 0.8 * e;
    // The top of the charge moves from 22.6 at the lowest level to 9 at the highest. The level
    // starts at 0.2, so there is always some charge to fill and glow.
    double y1 = 26, y0 = 26 - 17 * level;
    auto charge = [=](cairo_t* k) { cairo_rectangle(k, 11.5, y0, 9, y1 - y0); };
    cairo_new_path(cr);
    charge(cr);
    setColor(cr, darken(pal.energy, 0.75));
    // This rectangle is the full well, from 9 to 26, and contains the charge already in the path,
    // so one fill darkens the whole well. The bright charge is then painted over its lower part.
    cairo_rectangle(cr, 11.5, 9, 9, 17);
    cairo_fill(cr);
    glow(c, charge, pal.energy, 1, 0.5 + 0.4 * e);
    shadedFill(cr, charge, pal.energy, 0.4, 0.2);
    cairo_new_path(cr);
    cairo_set_line_width(cr, 0.6);
    setColor(cr, kBlack, 0.35);
    // Three marks split the well's 17 pixels into quarters, at 13.25, 17.5 and 21.75. They come
    // after the charge so that they show on top of it.
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, 11.5, 9 + i * 17 / 4.0);
        cairo_line_to(cr, 20.5, 9 + i * 17 / 4.0);
    }
    cairo_stroke(cr);
    auto bolt = [](cairo_t* k) { pathBolt(k, kC, 17.5, 13); };
    cairo_new_path(cr);
    bolt(cr);
    setColor(cr, lighten(pal.energy, 0.85), 0.95);
    cairo_fill_preserve(cr);
    setColor(cr, darken(pal.energy, 0.6), 0.8);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
}

void WorldArt::stop(Canvas& c) const {
    base(c);
    cairo_t* cr = c.cr();
    auto sign = [](cairo_t* k) { pathOctagon(k, kC, kC, 12); };
    icon(c, sign, lighten(pal.stop, 0.9), true);
    // Smaller than the pale octagon beneath, so a pale border remains. It is filled directly
    // instead of through icon(), which keeps the face solid in each look, the neon one included.
    auto face = [](cairo_t* k) { pathOctagon(k, kC, kC, 10.3); };
    shadedFill(cr, face, pal.stop, 0.25, 0.3);
    innerBevel(cr, face, kBlack, 0.35, kWhite, 0.2, 0.7);
    auto bar = [](cairo_t* k) { pathRoundRect(k, 8.5, 13.8, 15, 4.4, 1); };
    icon(c, bar, lighten(pal.stop, 0.92), true);
}

void WorldArt::life(Canvas& c, double t) const {
    base(c);
    // A heart that beats: a quick double pulse, then rest.
    double beat = std::pow(0.5 + 0.5 * std::cos(2 * kPi * t), 3);
    // The heart measures 24.5 at picture 1, about 23.2 at picture 2 and 21.4 at picture 3, then
    // settles at 21 around picture 5. Cubing the cosine is what makes the swelling brief and the
    // rest long.
    double size = 21 + 3.5 * beat;
    auto heart = [=](cairo_t* k) { pathHeart(k, kC, kC + 0.5, size); };
    glow(c, heart, pal.life, 2, 0.25 + 0.5 * beat);
    icon(c, heart, pal.life, true);
    cairo_t* cr = c.cr();
    // Gloss on the upper left lobe.
    cairo_new_path(cr);
    cairo_save(cr);
    // Offset and radius are fractions of the heart's size, so the gloss stays on the lobe as the
    // heart beats. The vertical scale flattens the circle to an ellipse, and the path keeps that
    // shape after the restore.
    cairo_translate(cr, kC - size * 0.24, kC - size * 0.14);
    cairo_scale(cr, 1.0, 0.6);
    cairo_arc(cr, 0, 0, size * 0.13, 0, 2 * kPi);
    cairo_restore(cr);
    setColor(cr, kWhite, look == Look::Neon ? 0.5 : 0.6);
    cairo_fill(cr);
}

}  // namespace tileart
