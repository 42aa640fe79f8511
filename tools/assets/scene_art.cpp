// Shared pieces of the pictures: abyss, wordmark, bevels, boards of tiles in perspective.
#include "scene_art.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "noise.h"
#include "piece_art.h"
#include "text_art.h"
#include "tile_art.h"

namespace art {

// Mixes three independent noise fields per pixel, with separate seeds so that their patterns do
// not line up: broad clouds (n), a violet veil (m) and fine grain. The weights keep each channel
// below 1 even where a star lands on the brightest cloud; blue peaks at about 0.325 + 0.32.
Image drawAbyss(int width, int height, std::uint32_t seed) {
    Image out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double n = fractalNoise(x / 170.0, y / 170.0, seed, 5);
            double m = fractalNoise(x / 95.0 + 3.1, y / 95.0 + 1.7, seed + 7, 4);
            double fine = fractalNoise(x / 7.0, y / 7.0, seed + 19, 2);
            // Noise below 0.36 leaves no cloud at all, and squaring keeps the middle range dark: n
            // = 0.61 gives 0.5, then 0.25.
            double cloud = std::clamp((n - 0.36) * 2.0, 0.0, 1.0);
            cloud = cloud * cloud;
            double veil = std::clamp((m - 0.5) * 2.0, 0.0, 1.0);
            double r = 0.018 + 0.070 * cloud + 0.080 * veil * cloud + 0.012 * fine;
            double g = 0.022 + 0.085 * cloud + 0.015 * veil + 0.012 * fine;
            double b = 0.045 + 0.180 * cloud + 0.080 * veil * cloud + 0.020 * fine;
            // A few faint stars, most of them where the clouds are thin.
            std::uint32_t h = hash2(x, y, seed + 99);
            // Three hash values in 4096 make a star, about 225 on a 640 x 480 picture. Its
            // strength comes from bits 12 to 19, which the test does not use, so brightness varies
            // freely between 0.10 and 0.32.
            if ((h & 0xFFF) < 3) {
                double s = 0.10 + 0.22 * ((h >> 12) & 0xFF) / 255.0;
                r += s * 0.85;
                g += s * 0.9;
                b += s;
            }
            out.at(x, y) = rgb(r, g, b);
        }
    }
    return out;
}

void drawWordmark(cairo_t* cr, double x, double y, double size, bool centred) {
    // "K", then the top itself in place of the "o", then "lbi!".
    TextStyle style{"DejaVu Sans Bold", size, 0};
    double kWidth, oWidth, restWidth, h;
    measureText(cr, "K", style, &kWidth, &h);
    measureText(cr, "o", style, &oWidth, nullptr);
    measureText(cr, "lbi!", style, &restWidth, nullptr);
    double gapWidth = oWidth * 1.08;
    double total = kWidth + gapWidth + restWidth;
    // Only x is centred; y stays the top of the text. The shift must come before the letters and
    // the top are placed, as both build on x.
    if (centred) x -= total / 2;
    double baseline = y + h * 0.78;  // DejaVu's ascent in its line height
    double xHeight = size * 0.56;

    auto letters = [&]() {
        textPath(cr, "K", x, y, style);
        textPath(cr, "lbi!", x + kWidth + gapWidth, y, style);
    };
    cairo_save(cr);
    // A forward lean around the baseline.
    cairo_matrix_t lean;
    // Maps x to x - 0.14 * (y - baseline), so points on the baseline stay put and a point 50 above
    // it moves 7 to the right.
    cairo_matrix_init(&lean, 1, 0, -0.14, 1, 0.14 * baseline, 0);
    cairo_transform(cr, &lean);

    // Shadow, outline, fill, shine.
    cairo_save(cr);
    cairo_translate(cr, size * 0.045, size * 0.06);
    letters();
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_set_line_width(cr, size * 0.11);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);

    // The path is laid again because the shadow's fill consumed the first one. The stroke goes
    // first and the fill then covers its inner half, leaving an outline of about 0.055 * size
    // outside the letters; the discs behind the top are enlarged by a similar amount to match.
    letters();
    setColour(cr, 0x2A1206);
    cairo_set_line_width(cr, size * 0.11);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, baseline - size * 0.75, 0, baseline);
    cairo_pattern_add_color_stop_rgb(fill, 0.0, 1.0, 0.96, 0.70);
    cairo_pattern_add_color_stop_rgb(fill, 0.45, 0.99, 0.80, 0.30);
    cairo_pattern_add_color_stop_rgb(fill, 0.55, 0.96, 0.62, 0.16);
    cairo_pattern_add_color_stop_rgb(fill, 1.0, 0.86, 0.32, 0.10);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    cairo_restore(cr);

    // The top sits upright (not leaning), on the baseline, the height of the lower-case letters.
    double r = xHeight * 0.56;
    double cx = x + kWidth + gapWidth / 2 + 0.03 * size, cy = baseline - xHeight / 2;
    cairo_arc(cr, cx + size * 0.045, cy + size * 0.06, r + size * 0.055, 0, 2 * 3.14159265358979);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r + size * 0.05, 0, 2 * 3.14159265358979);
    setColour(cr, 0x2A1206);
    cairo_fill(cr);
    drawPiece(cr, cx, cy, r, 0.5);
}

void bevel(cairo_t* cr, double x, double y, double w, double h, bool sunken, std::uint32_t light,
           std::uint32_t dark) {
    // Light is taken to come from the top left, so a sunken rectangle has its dark edges there and
    // a raised one its light edges.
    std::uint32_t tl = sunken ? dark : light, br = sunken ? light : dark;
    cairo_set_line_width(cr, 1);
    setColour(cr, tl);
    // The half-pixel offsets centre the one-pixel lines on pixels, which keeps them sharp and
    // inside the rectangle: x = 10, w = 5 fills columns 10 and 14.
    cairo_move_to(cr, x + 0.5, y + h - 0.5);
    cairo_line_to(cr, x + 0.5, y + 0.5);
    cairo_line_to(cr, x + w - 0.5, y + 0.5);
    cairo_stroke(cr);
    setColour(cr, br);
    cairo_move_to(cr, x + w - 0.5, y + 0.5);
    cairo_line_to(cr, x + w - 0.5, y + h - 0.5);
    cairo_line_to(cr, x + 0.5, y + h - 0.5);
    cairo_stroke(cr);
}

Image tileImage(int world, const char* base, int number) {
    Canvas c(32, 32);
    tileart::drawTilePicture(c.cr(), world, tileart::TilePicture{base, number});
    return c.toImage();
}

namespace {

struct Legend {
    char symbol;
    const char* base;
};
// Symbols are case-sensitive ('O' and 'o' differ) and must be unique, since the lookup in
// drawBoard keeps the last match. A character without an entry, such as '.', becomes a gap.
const Legend kLegend[] = {{'F', "FIELD"},  {'H', "HFIELD"},  {'I', "ICE"},    {'P', "PYRAMID"},
                          {'O', "HOLEIN"}, {'o', "HOLEOUT"}, {'E', "EATER"},  {'>', "SLIDER"},
                          {'<', "SLIDEL"}, {'^', "SLIDEU"},  {'v', "SLIDED"}, {'T', "TELE"},
                          {'S', "START"},  {'X', "END"},     {'s', "SPEED"},  {'j', "JUMP"},
                          {'n', "NRG"},    {'p', "STOP"},    {'l', "LIFE"}};

}  // namespace

MaskedImage drawBoard(int world, const char* const* rows, int rowCount) {
    MaskedImage out{Image(640, 32 * rowCount, kWhite), Image(640, 32 * rowCount, kWhite)};
    for (int row = 0; row < rowCount; ++row) {
        // A row shorter than 20 characters leaves the rest of its cells as gaps.
        for (int col = 0; col < 20 && rows[row][col] != '\0'; ++col) {
            const char* base = nullptr;
            for (const Legend& l : kLegend)
                if (l.symbol == rows[row][col]) base = l.base;
            if (base == nullptr) continue;
            Image tile = tileImage(world, base, 1);
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    out.image.at(col * 32 + x, row * 32 + y) = tile.at(x, y);
                    out.mask.at(col * 32 + x, row * 32 + y) = kBlack;
                }
            }
        }
    }
    return out;
}

// A pinhole view of the ground plane: a screen row d pixels below the horizon lies q times as
// far away as the bottom row, with q = (height - horizon) / d.
void projectBoard(Image& target, const MaskedImage& board, const Projection& view) {
    const int width = target.width, height = target.height;
    // The horizon must lie above the bottom of the target, or span is not positive. Starting one
    // row below the horizon keeps d above zero in the divisions.
    const double span = height - view.horizon;
    const int n = 3;  // samples per axis and pixel
    for (int sy = view.horizon + 1; sy < height; ++sy) {
        for (int sx = 0; sx < width; ++sx) {
            double r = 0, g = 0, b = 0, cover = 0;
            for (int j = 0; j < n; ++j) {
                double py = sy + (j + 0.5) / n;
                double d = py - view.horizon;
                double q = span / d;
                double fog =
                    std::clamp((q - view.fogStart) / (view.fogEnd - view.fogStart), 0.0, 1.0);
                // With the title's view (horizon 196, span 284, scale 2.1, squash 1.35, boardY
                // 630), d = 142 gives q = 2 and v = 630 - 182.6 = 447.4.
                double v = view.boardY - (q - 1) * span * view.squash / view.bottomScale;
                for (int i = 0; i < n; ++i) {
                    double px = sx + (i + 0.5) / n;
                    double u = view.boardX + (px - width / 2.0) * q / view.bottomScale;
                    // Floor, not a plain cast: -0.5 would truncate to 0 and smear the board's
                    // first row or column outwards.
                    int bx = static_cast<int>(std::floor(u)), by = static_cast<int>(std::floor(v));
                    if (bx < 0 || by < 0 || bx >= board.image.width || by >= board.image.height)
                        continue;
                    if (board.mask.at(bx, by) != kBlack) continue;
                    std::uint32_t p = board.image.at(bx, by);
                    double w = 1 - fog;
                    r += w * ((p >> 16) & 0xFF);
                    g += w * ((p >> 8) & 0xFF);
                    b += w * (p & 0xFF);
                    cover += w;
                }
            }
            if (cover <= 0) continue;
            double a = cover / (n * n);
            std::uint32_t t = target.at(sx, sy);
            auto ch = [&](double sum, int shift) {
                // The sums are already weighted by coverage, so only the background is scaled by 1
                // - a. With 3 of 9 unfogged samples of value 240 over a background of 30, the
                // result is 80 + 20 = 100.
                return (sum / (n * n) + (1 - a) * ((t >> shift) & 0xFF)) / 255.0;
            };
            target.at(sx, sy) = rgb(ch(r, 16), ch(g, 8), ch(b, 0));
        }
    }
}

void boardToScreen(const Image& target, const Projection& view, double bx, double by, double* sx,
                   double* sy, double* scale) {
    // Inverts the mapping in projectBoard, so it needs the same view and a target of the same
    // height and width. For the title's board point (272, 560), q is about 1.383, which gives the
    // screen point (277.5, 401.3) and scale 1.52. Points nearer than boardY give q below 1 and
    // land below the screen; by must stay less than boardY + span * squash / bottomScale, where q
    // reaches zero.
    const double span = target.height - view.horizon;
    double q = 1 + (view.boardY - by) * view.bottomScale / (span * view.squash);
    *sy = view.horizon + span / q;
    *sx = target.width / 2.0 + (bx - view.boardX) * view.bottomScale / q;
    *scale = view.bottomScale / q;
}

}  // namespace art
