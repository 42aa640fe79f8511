// Drawing helpers shared by the worlds' tile art.
#include "tile_art_paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tile_art.h"

namespace tileart {

// Draws the tile art at pixel level: colour arithmetic on doubles, a canvas around a cairo
// surface, lattice noise that repeats with the tile, blurred masks and path builders. Noise and
// colour functions feed the lambdas given to fill() and modify(), which write packed pixels
// straight into the surface, while shapes reach the same surface through its cairo context. Direct
// access therefore flushes cairo first and marks the surface dirty after a write. Glows and
// shadows draw a path function into a temporary Mask, blur it and paint a colour through it.
// Colours may leave 0..1 during arithmetic and are clamped when packed.
double clamp01(double v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// t is not clamped: 0 gives a, 1 gives b, and values outside that range run on past the end
// colours.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb operator*(Rgb a, double k) {
    return {a.r * k, a.g * k, a.b * k};
}
Rgb operator+(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
Rgb lighten(Rgb a, double t) {
    return mix(a, {1, 1, 1}, t);
}
Rgb darken(Rgb a, double t) {
    return mix(a, {0, 0, 0}, t);
}
double luma(Rgb a) {
    // The weights add up to 1, so a grey keeps its own level and white gives 1.
    return 0.299 * a.r + 0.587 * a.g + 0.114 * a.b;
}
void setColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, clamp01(c.r), clamp01(c.g), clamp01(c.b), alpha);
}
// Holds 0 below e0 and 1 above e1, with a flat slope at both ends. The two edges must differ,
// since their difference is the divisor. With edges 1.5 and 6.0, x = 2.625 gives t = 0.25 and a
// result of about 0.16.
double smoothstep(double e0, double e1, double x) {
    double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
// Half a cosine wave: 0 gives 0, 0.25 about 0.15, 0.5 gives 0.5 and 1 gives 1. The way back to 0
// comes from the caller running s down again.
double ease(double s) {
    return 0.5 - 0.5 * std::cos(kPi * clamp01(s));
}

// --- Canvas ---------------------------------------------------------------------------------

Canvas::Canvas()
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kTileSize, kTileSize)),
      cr_(cairo_create(surface_)) {
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_paint(cr_);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// The stride counts bytes and may exceed the visible width, so the offset is added to the byte
// pointer before the cast. y must already lie inside the tile; wrapping is left to the callers.
uint32_t* Canvas::row(int y) {
    unsigned char* data = cairo_image_surface_get_data(surface_);
    return reinterpret_cast<uint32_t*>(data + cairo_image_surface_get_stride(surface_) * y);
}

// The remainder keeps the sign of v in C++, hence the second step: with 32 pixels, -1 gives -1,
// then 31, and 32 gives 0.
static int wrap(int v) {
    return ((v % kTileSize) + kTileSize) % kTileSize;
}

static Rgb unpack(uint32_t p) {
    return hex(p & 0xFFFFFF);
}
// Clamping before the shift keeps an overbright channel from spilling into its neighbour. Rounding
// instead of truncating lets a colour from unpack() come back as the same bytes.
static uint32_t pack(Rgb c) {
    auto channel = [](double v) { return static_cast<uint32_t>(std::lround(clamp01(v) * 255)); };
    return 0xFF000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

Rgb Canvas::pixel(int x, int y) {
    cairo_surface_flush(surface_);
    return unpack(row(wrap(y))[wrap(x)]);
}

void Canvas::setPixel(int x, int y, Rgb c) {
    // Cairo may still hold pending drawing; without the flush it could land on top of the pixel
    // written here.
    cairo_surface_flush(surface_);
    row(wrap(y))[wrap(x)] = pack(c);
    cairo_surface_mark_dirty(surface_);
}

// Reads, mixes and writes back in 8 bits per channel, so repeated blends on one pixel add up:
// alpha 0.5 applied twice covers 0.75 of the old colour. Both steps wrap the coordinates, so a
// blend past one edge lands on the opposite one.
void Canvas::blendPixel(int x, int y, Rgb c, double alpha) {
    setPixel(x, y, mix(pixel(x, y), c, clamp01(alpha)));
}

// f receives whole pixel indices, not centres; callers that sample noise add 0.5 themselves. The
// loop stays inside the tile, so row() needs no wrapping here.
void Canvas::fill(const std::function<Rgb(int, int)>& f) {
    cairo_surface_flush(surface_);
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x) row(y)[x] = pack(f(x, y));
    cairo_surface_mark_dirty(surface_);
}

void Canvas::modify(const std::function<Rgb(int, int, Rgb)>& f) {
    cairo_surface_flush(surface_);
    // Read all first so that f may look at neighbours through a snapshot.
    std::vector<uint32_t> before(kTileSize * kTileSize);
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x) before[y * kTileSize + x] = row(y)[x];
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x)
            row(y)[x] = pack(f(x, y, unpack(before[y * kTileSize + x])));
    cairo_surface_mark_dirty(surface_);
}

void Canvas::copyFrom(Canvas& other) {
    cairo_save(cr_);
    // SOURCE replaces the pixels instead of blending over them. It is set inside save and restore
    // so that later drawing gets its previous operator back.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr_, other.surface(), 0, 0);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

// --- Noise ----------------------------------------------------------------------------------

double hash01(int x, int y, int seed) {
    // The unsigned arithmetic wraps by definition, so negative coordinates are fine and equal
    // inputs give equal results.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits over 2^24 stay just below 1, so multiplying by 32 and truncating gives 0 to
    // 31 and never 32.
    return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

double tileNoise(double x, double y, int cells, int seed) {
    return tileNoiseXY(x, y, cells, cells, seed);
}

double tileNoiseXY(double x, double y, int cellsX, int cellsY, int seed) {
    // Converts pixels to lattice units: with 4 cells on a 32 pixel tile, x = 20 becomes 2.5,
    // halfway between lattice columns 2 and 3.
    double fx = x * cellsX / kTileSize, fy = y * cellsY / kTileSize;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    double tx = fx - x0, ty = fy - y0;
    // This fade has zero first and second derivatives at 0 and 1, so no creases show along the
    // lattice lines.
    auto fade = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    auto at = [&](int ix, int iy) {
        // Wrapping the lattice index, not the pixel, makes the noise repeat: with 4 cells, column
        // 4 hashes as column 0, so the right edge runs into the left one. Cell counts must be at
        // least 1.
        return hash01(((ix % cellsX) + cellsX) % cellsX, ((iy % cellsY) + cellsY) % cellsY, seed);
    };
    double u = fade(tx), v = fade(ty);
    double a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * u;
    double b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * u;
    return a + (b - a) * v;
}

double tileFbm(double x, double y, int cells, int octaves, int seed) {
    double sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        // Doubling a whole cell count keeps each layer seamless, and the seed step keeps layers
        // from sharing one lattice of values.
        sum += tileNoise(x, y, cells << o, seed + 101 * o) * weight;
        total += weight;
        weight *= 0.5;
    }
    // Dividing by the summed weights keeps the range: three octaves weigh 1 + 0.5 + 0.25 = 1.75.
    // octaves must be at least 1, or this divides zero by zero.
    return sum / total;
}

// Each grid cell holds one hashed point, and the 3 x 3 cells around (x, y) are searched for the
// two closest. second minus the returned distance is therefore zero on the border between two
// points' areas and grows inwards, which callers can use to draw cracks.
double tileCells(double x, double y, int count, int seed, double* second, int* nearestId) {
    double cell = static_cast<double>(kTileSize) / count;
    int cx = static_cast<int>(std::floor(x / cell)), cy = static_cast<int>(std::floor(y / cell));
    double best = 1e9, next = 1e9;
    int bestId = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int gx = cx + dx, gy = cy + dy;
            // The wrapped index picks the jitter and the id, while the unwrapped one places the
            // point. With count 3, column 3 uses the jitter of column 0 but lies beyond the right
            // edge, so distances stay right across the seam.
            int wx = ((gx % count) + count) % count, wy = ((gy % count) + count) % count;
            // The jitter keeps a point between 0.15 and 0.85 of its cell, so points in adjacent
            // cells cannot coincide.
            double px = (gx + 0.15 + 0.7 * hash01(wx, wy, seed)) * cell;
            double py = (gy + 0.15 + 0.7 * hash01(wx, wy, seed + 7)) * cell;
            double d = std::hypot(x - px, y - py);
            if (d < best) {
                // The former nearest becomes the runner-up; this must happen before best is
                // overwritten.
                next = best;
                best = d;
                bestId = wx + wy * count;
            } else if (d < next) {
                next = d;
            }
        }
    if (second) *second = next;
    if (nearestId) *nearestId = bestId;
    return best;
}

// --- Masks, glows, shadows ------------------------------------------------------------------

Mask::Mask()
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_A8, kTileSize, kTileSize)),
      cr_(cairo_create(surface_)) {}

Mask::~Mask() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// Runs a horizontal and then a vertical box average per pass; repeating them rounds the box into a
// soft falloff. A radius of 0 or less leaves the mask as drawn. With radius 1 and two passes, a
// lone pixel of 255 spreads over 5 x 5 pixels and peaks at about 28.
void Mask::blur(int radius, int passes) {
    if (radius <= 0) return;
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    // Doubles hold the values between passes, so rounding to bytes happens just once, at the end.
    std::vector<double> a(kTileSize * kTileSize), b(kTileSize * kTileSize);
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x) a[y * kTileSize + x] = data[y * stride + x];
    auto get = [&](const std::vector<double>& v, int x, int y) {
        // Outside the tile counts as empty, so unlike canvas pixels a blurred shape does not wrap;
        // it fades towards the border because the divisor stays the full window.
        if (x < 0 || y < 0 || x >= kTileSize || y >= kTileSize) return 0.0;
        return v[y * kTileSize + x];
    };
    double n = 2 * radius + 1;
    for (int p = 0; p < passes; ++p) {
        for (int y = 0; y < kTileSize; ++y)
            for (int x = 0; x < kTileSize; ++x) {
                double s = 0;
                for (int k = -radius; k <= radius; ++k) s += get(a, x + k, y);
                b[y * kTileSize + x] = s / n;
            }
        for (int y = 0; y < kTileSize; ++y)
            for (int x = 0; x < kTileSize; ++x) {
                double s = 0;
                for (int k = -radius; k <= radius; ++k) s += get(b, x, y + k);
                a[y * kTileSize + x] = s / n;
            }
    }
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x)
            data[y * stride + x] =
                static_cast<unsigned char>(std::clamp(std::lround(a[y * kTileSize + x]), 0L, 255L));
    cairo_surface_mark_dirty(surface_);
}

void Mask::paint(Canvas& canvas, Rgb colour, double alpha) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    setColor(cr, colour, alpha);
    // The mask's coverage is multiplied by alpha, and the colour is blended over what the canvas
    // already holds.
    cairo_mask_surface(cr, surface_, 0, 0);
    cairo_restore(cr);
}

void dropShadow(Canvas& c, const PathFn& path, double dx, double dy, int blur, double alpha) {
    Mask m;
    // The offset is set on the mask's context before the path is built, since cairo transforms
    // points as they are added. path must only build a path; filling happens here.
    cairo_translate(m.cr(), dx, dy);
    path(m.cr());
    cairo_set_source_rgba(m.cr(), 0, 0, 0, 1);
    cairo_fill(m.cr());
    m.blur(blur);
    m.paint(c, {0, 0, 0}, alpha);
}

void glow(Canvas& c, const PathFn& path, Rgb colour, int blur, double alpha, double strokeWidth) {
    Mask m;
    path(m.cr());
    // The mask stores alpha alone, so the black is irrelevant and just the opacity of 1 counts.
    // The colour comes in at paint().
    cairo_set_source_rgba(m.cr(), 0, 0, 0, 1);
    if (strokeWidth > 0) {
        cairo_set_line_width(m.cr(), strokeWidth);
        cairo_set_line_join(m.cr(), CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(m.cr(), CAIRO_LINE_CAP_ROUND);
        cairo_stroke(m.cr());
    } else {
        cairo_fill(m.cr());
    }
    m.blur(blur);
    m.paint(c, colour, alpha);
}

void shadedFill(cairo_t* cr, const PathFn& path, Rgb base, double light, double dark) {
    cairo_save(cr);
    double x1, y1, x2, y2;
    cairo_new_path(cr);
    path(cr);
    // The bounding box sets the gradient's ends, so the full range from light to dark fits the
    // shape whatever its size, with base at the middle.
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_pattern_t* g = cairo_pattern_create_linear(x1, y1, x2, y2);
    Rgb a = lighten(base, light), b = darken(base, dark);
    cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(g, 0.5, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void innerBevel(cairo_t* cr, const PathFn& path, Rgb top, double topAlpha, Rgb bottom,
                double bottomAlpha, double width) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    // Clipping uses up the path, so the outline is built again for each stroke below. The clip
    // cuts off whatever falls outside the shape.
    cairo_clip(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline is shifted by width and its stroke reaches width to either side. With width 1, a
    // bottom edge at y = 20 moves to 19 and covers 18 to 20, while a top edge at 4 moves to 3 and
    // covers 2 to 4, outside the clip.
    cairo_set_line_width(cr, 2 * width);
    // The shape moved towards the bottom right leaves its top-left edges inside the shape...
    cairo_save(cr);
    cairo_translate(cr, -width, -width);
    cairo_new_path(cr);
    path(cr);
    // Restoring undoes the shift but keeps the path, which cairo does not count as part of the
    // saved state.
    cairo_restore(cr);
    setColor(cr, bottom, bottomAlpha);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, width, width);
    cairo_new_path(cr);
    path(cr);
    cairo_restore(cr);
    setColor(cr, top, topAlpha);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void tileBevel(Canvas& c, int inset, int width, Rgb light, double lightAlpha, Rgb dark,
               double darkAlpha) {
    int lo = inset, hi = kTileSize - 1 - inset;
    // Each turn draws one square ring, a step further in. Inset 1 and width 2 on 32 pixels give
    // the rings 1 to 30 and 2 to 29.
    for (int w = 0; w < width; ++w) {
        int a = lo + w, b = hi - w;
        for (int i = a; i <= b; ++i) {
            c.blendPixel(i, a, light, lightAlpha);
            // The test keeps the corner pixel from being blended twice, which would make a
            // translucent corner stronger than its edge.
            if (i != a) c.blendPixel(a, i, light, lightAlpha);
            c.blendPixel(i, b, dark, darkAlpha);
            if (i != b) c.blendPixel(b, i, dark, darkAlpha);
        }
    }
}

void rotatedPath(cairo_t* cr, double angle, const PathFn& path) {
    cairo_save(cr);
    cairo_translate(cr, kTileSize / 2.0, kTileSize / 2.0);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -kTileSize / 2.0, -kTileSize / 2.0);
    // Points are turned as they are added and stay turned after the restore, so a later gradient
    // or bevel offset still works in unrotated coordinates.
    path(cr);
    cairo_restore(cr);
}

// --- Shapes ---------------------------------------------------------------------------------

void pathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A fresh sub-path stops cairo from joining the first arc to an earlier current point. The
    // arcs themselves are joined by straight lines, which form the sides. r should not exceed half
    // of w or h.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void pathCircle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

// xy holds x and y in turn, two values per point, with at least one point. The outline is closed
// here, so the first point need not be repeated.
void pathPolygon(cairo_t* cr, const double* xy, int points) {
    cairo_move_to(cr, xy[0], xy[1]);
    for (int i = 1; i < points; ++i) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    cairo_close_path(cr);
}

void pathOctagon(cairo_t* cr, double cx, double cy, double r) {
    for (int i = 0; i < 8; ++i) {
        // Starting at an eighth of pi turns flat sides to the top, bottom, left and right. r
        // reaches the corners; the flat sides lie at about 0.92 r.
        double a = kPi / 8 + i * kPi / 4;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void pathHeart(cairo_t* cr, double cx, double cy, double s) {
    // Two lobes and a point, `s` wide, centred on (cx, cy).
    double h = s * 0.5;
    // Starts at the bottom tip, goes up the left lobe to the notch at cy - 0.5 h, then returns
    // with the same control points mirrored in cx. Change both halves together to keep it
    // symmetrical.
    cairo_move_to(cr, cx, cy + 0.95 * h);
    cairo_curve_to(cr, cx - 0.55 * h, cy + 0.5 * h, cx - 1.05 * h, cy + 0.1 * h, cx - 1.0 * h,
                   cy - 0.35 * h);
    cairo_curve_to(cr, cx - 0.95 * h, cy - 0.95 * h, cx - 0.15 * h, cy - 1.05 * h, cx,
                   cy - 0.5 * h);
    cairo_curve_to(cr, cx + 0.15 * h, cy - 1.05 * h, cx + 0.95 * h, cy - 0.95 * h, cx + 1.0 * h,
                   cy - 0.35 * h);
    cairo_curve_to(cr, cx + 1.05 * h, cy + 0.1 * h, cx + 0.55 * h, cy + 0.5 * h, cx, cy + 0.95 * h);
    cairo_close_path(cr);
}

void pathBolt(cairo_t* cr, double cx, double cy, double s) {
    // Six corners as x, y fractions of s around the centre: s tall and 0.68 s wide.
    static const double p[] = {0.12,  -0.5, -0.34, 0.08, -0.02, 0.08,
                               -0.14, 0.5,  0.34,  -0.1, 0.02,  -0.1};
    cairo_move_to(cr, cx + p[0] * s, cy + p[1] * s);
    for (int i = 1; i < 6; ++i) cairo_line_to(cr, cx + p[2 * i] * s, cy + p[2 * i + 1] * s);
    cairo_close_path(cr);
}

void pathStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation) {
    for (int i = 0; i < 2 * points; ++i) {
        // Subtracting a quarter turn puts the first outer tip at the top when rotation is 0. Tips
        // and inner corners alternate, so five points take ten steps of 36 degrees.
        double a = rotation - kPi / 2 + i * kPi / points;
        double r = i % 2 == 0 ? outer : inner;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// thick is measured horizontally and added to the right of the back edge: size 10 and thick 3 run
// from cx - 2.25 to the tip at cx + 5.25.
void pathChevron(cairo_t* cr, double cx, double cy, double size, double thick) {
    double h = size / 2, w = size * 0.45;
    double x0 = cx - w / 2;
    cairo_move_to(cr, x0, cy - h);
    cairo_line_to(cr, x0 + thick, cy - h);
    cairo_line_to(cr, x0 + w + thick, cy);
    cairo_line_to(cr, x0 + thick, cy + h);
    cairo_line_to(cr, x0, cy + h);
    cairo_line_to(cr, x0 + w, cy);
    cairo_close_path(cr);
}

void pathArrow(cairo_t* cr, double cx, double cy, double length, double head, double shaft) {
    // head is the full height of the head, and its length is 0.9 of that. Length 20 and head 10
    // put the head's base at cx + 1, leaving 11 for the shaft.
    double x0 = cx - length / 2, x1 = cx + length / 2, xh = x1 - head * 0.9;
    cairo_move_to(cr, x0, cy - shaft / 2);
    cairo_line_to(cr, xh, cy - shaft / 2);
    cairo_line_to(cr, xh, cy - head / 2);
    cairo_line_to(cr, x1, cy);
    cairo_line_to(cr, xh, cy + head / 2);
    cairo_line_to(cr, xh, cy + shaft / 2);
    cairo_line_to(cr, x0, cy + shaft / 2);
    cairo_close_path(cr);
}

}  // namespace tileart
