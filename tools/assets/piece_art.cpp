// The playing piece. The top carries three swirled arms, one of them blue, so that each of the
// 15 turn steps (24 degrees) reads as a turn; light and highlight stay fixed while the pattern
// turns. Sprite frames have hard edges: coverage is thresholded into the mask, and the shadow is
// a dithered checkerboard, since a mask cannot be half transparent.
#include "piece_art.h"

#include <cmath>

#include "noise.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Appearance of one arm; the first is the marked one.
constexpr std::uint32_t kArmColours[3] = {0x2462D8, 0xD8262E, 0xD8262E};
constexpr std::uint32_t kBodyColour = 0xF6E9CC;
constexpr std::uint32_t kRimColour = 0x22160E;

void armPath(cairo_t* cr, double R, double base) {
    const double inner = 0.30 * R, outer = R;
    const double twist = -1.05;  // arms trail behind the clockwise turn
    const int n = 14;
    auto width = [&](double t) { return 0.30 + 0.55 * t; };  // radians, widening outward
    for (int i = 0; i <= n; ++i) {
        double t = static_cast<double>(i) / n;
        double r = inner + (outer - inner) * t;
        double a = base + twist * t - width(t) / 2;
        if (i == 0)
            cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        else
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    for (int i = n; i >= 0; --i) {
        double t = static_cast<double>(i) / n;
        double r = inner + (outer - inner) * t;
        double a = base + twist * t + width(t) / 2;
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
}

}  // namespace

void drawPiece(cairo_t* cr, double cx, double cy, double R, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);

    // Rim and body.
    cairo_arc(cr, 0, 0, R, 0, 2 * kPi);
    setColour(cr, kRimColour);
    cairo_fill(cr);
    double body = R - std::max(0.9, R * 0.075);
    cairo_arc(cr, 0, 0, body, 0, 2 * kPi);
    setColour(cr, kBodyColour);
    cairo_fill_preserve(cr);
    cairo_clip(cr);

    // The turning pattern.
    cairo_save(cr);
    cairo_rotate(cr, angle);
    for (int i = 0; i < 3; ++i) {
        armPath(cr, body * 1.05, -kPi / 2 + i * 2 * kPi / 3);
        setColour(cr, kArmColours[i]);
        cairo_fill(cr);
    }
    // A thin stripe along the marked arm's leading edge, so that it stays readable when small.
    cairo_restore(cr);

    // Fixed light: a broad glow from the top left and a darker lower right.
    cairo_pattern_t* light =
        cairo_pattern_create_radial(-0.35 * R, -0.4 * R, 0, -0.2 * R, -0.25 * R, 1.25 * R);
    cairo_pattern_add_color_stop_rgba(light, 0.0, 1, 1, 1, 0.42);
    cairo_pattern_add_color_stop_rgba(light, 0.45, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(light, 0.75, 0, 0, 0, 0.12);
    cairo_pattern_add_color_stop_rgba(light, 1.0, 0, 0, 0, 0.45);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);

    // The hub: a brass collar and the dark spindle.
    double hub = 0.36 * R;
    cairo_arc(cr, 0, 0, hub, 0, 2 * kPi);
    setColour(cr, 0x3A2A14);
    cairo_fill(cr);
    cairo_pattern_t* brass = cairo_pattern_create_radial(-0.3 * hub, -0.35 * hub, 0, 0, 0, hub);
    cairo_pattern_add_color_stop_rgb(brass, 0.0, 1.0, 0.93, 0.62);
    cairo_pattern_add_color_stop_rgb(brass, 0.55, 0.86, 0.63, 0.20);
    cairo_pattern_add_color_stop_rgb(brass, 1.0, 0.50, 0.32, 0.08);
    cairo_arc(cr, 0, 0, hub * 0.86, 0, 2 * kPi);
    cairo_set_source(cr, brass);
    cairo_fill(cr);
    cairo_pattern_destroy(brass);
    // The spindle: a rounded wooden knob.
    double spindle = 0.17 * R;
    cairo_pattern_t* knob =
        cairo_pattern_create_radial(-0.35 * spindle, -0.4 * spindle, 0, 0, 0, spindle);
    cairo_pattern_add_color_stop_rgb(knob, 0.0, 0.95, 0.62, 0.42);
    cairo_pattern_add_color_stop_rgb(knob, 0.6, 0.62, 0.24, 0.12);
    cairo_pattern_add_color_stop_rgb(knob, 1.0, 0.30, 0.10, 0.05);
    cairo_arc(cr, 0, 0, spindle, 0, 2 * kPi);
    cairo_set_source(cr, knob);
    cairo_fill(cr);
    cairo_pattern_destroy(knob);

    // Specular highlight, fixed.
    cairo_save(cr);
    cairo_translate(cr, -0.42 * R, -0.48 * R);
    cairo_rotate(cr, -kPi / 4);
    cairo_scale(cr, 0.24 * R, 0.12 * R);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_fill(cr);

    cairo_restore(cr);
}

void drawSoftShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.0, 0, 0, 0, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 0, 0, 0, alpha * 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1.0, 0, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

namespace {

struct FramePose {
    double cx, cy, radius, angle;
    double shadowX, shadowY, shadowRadius;
    double dissolve;  // 0: whole; towards 1 more pixels drop out
};

constexpr double kGroundRadius = 10.0;

// A fixed scatter of thresholds, so that the dissolving piece crumbles instead of showing a grid.
double speckle(int x, int y) {
    return lattice(x, y, 75);
}

FramePose poseOf(int frame) {
    FramePose p{16, 16, kGroundRadius, 0, 17.2, 17.6, kGroundRadius + 0.2, 0};
    if (frame < 60) {
        int height = frame / kPieceTurnSteps;
        int step = frame % kPieceTurnSteps;
        p.angle = step * 2 * kPi / kPieceTurnSteps;
        if (height > 0) {
            // Higher means nearer to the eye: larger, lifted towards the top left, and the
            // shadow on the ground below it smaller and further away.
            p.radius = kGroundRadius * (1 + 0.1 * height);
            p.cx = 16 - 0.7 * height;
            p.cy = 16 - 1.0 * height;
            p.shadowX = 16 + 1.3 * height;
            p.shadowY = 16 + 1.9 * height;
            p.shadowRadius = kGroundRadius * (1 - 0.08 * height);
        }
        return p;
    }
    // Vanishing: the top spins up, shrinks into its centre and dissolves.
    int k = frame - 60;
    double t = k / 14.0;
    double s = std::pow(1 - t, 0.75);
    p.angle = (k * (1 + k / 6.0)) * 2 * kPi / kPieceTurnSteps;
    p.radius = kGroundRadius * s;
    p.shadowX = 16 + 1.2 * s;
    p.shadowY = 16 + 1.6 * s;
    p.shadowRadius = (kGroundRadius + 0.2) * s;
    p.dissolve = k <= 5 ? 0 : std::pow((k - 5) / 9.0, 1.2) * 0.85;
    return p;
}

}  // namespace

MaskedImage drawPieceFrame(int frame) {
    FramePose pose = poseOf(frame);
    MaskedImage out{Image(32, 32, kWhite), Image(32, 32, kWhite)};
    if (pose.radius < 0.6) return out;  // the last vanishing frame: the piece is gone

    Canvas top(32, 32, true);
    drawPiece(top.cr(), pose.cx, pose.cy, pose.radius, pose.angle);
    out = maskFromCoverage(top);

    Canvas shadow(32, 32, true);
    cairo_arc(shadow.cr(), pose.shadowX, pose.shadowY, pose.shadowRadius, 0, 2 * kPi);
    cairo_set_source_rgb(shadow.cr(), 0, 0, 0);
    cairo_fill(shadow.cr());
    MaskedImage shade = maskFromCoverage(shadow);

    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            bool onTop = out.mask.at(x, y) == kBlack;
            bool core = (x == 15 || x == 16) && (y == 15 || y == 16);  // goes last
            if (onTop && !core && pose.dissolve > 0 && speckle(x, y) < pose.dissolve) {
                out.mask.at(x, y) = kWhite;
                onTop = false;
            }
            if (!onTop && shade.mask.at(x, y) == kBlack && ((x + y) & 1) == 0 &&
                speckle(x, y) >= pose.dissolve) {
                out.mask.at(x, y) = kBlack;
                out.image.at(x, y) = 0x0C0A10;
            }
        }
    }
    whitenOutsideMask(out);
    return out;
}

MaskedImage drawLifeIcon() {
    Canvas c(16, 16, true);
    drawPiece(c.cr(), 8, 8, 7.3, 0.35);
    return maskFromCoverage(c);
}

}  // namespace art
