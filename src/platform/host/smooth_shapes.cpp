// Anti-aliased circles through cairo, over the view's own pixels.
#include "smooth_shapes.h"

#include <cairo.h>

#include <cmath>

namespace platform {
namespace {

// Shared frame for both shapes: `draw` only adds its path to a context whose colour is already
// set.
template <typename Draw>
void drawOn(PixelView target, Pixel colour, Draw draw) {
    if (target.empty()) return;
    // The surface borrows the view's memory, so drawing lands there directly. cairo wants the row
    // step in bytes, while the view counts it in pixels.
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(target.pixels), CAIRO_FORMAT_RGB24, target.width,
        target.height, target.stride * static_cast<int>(sizeof(Pixel)));
    cairo_t* cr = cairo_create(s);
    // cairo takes channels from 0 to 1: 0xFF8000 becomes 1.0, about 0.502 and 0.
    cairo_set_source_rgb(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                         (colour & 0xFF) / 255.0);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    // cairo leaves the unused byte undefined; the platform's pixels keep it 0.
    for (int r = 0; r < target.height; ++r)
        for (int c = 0; c < target.width; ++c) target.row(r)[c] &= 0x00FFFFFFu;
}

}  // namespace

void strokeSmoothArc(PixelView target, double centreX, double centreY, double radius,
                     double fromAngle, double toAngle, Pixel colour) {
    drawOn(target, colour, [&](cairo_t* cr) {
        // The line straddles the radius: at radius 5 it covers 4.5 to 5.5.
        cairo_set_line_width(cr, 1.0);
        // cairo raises an end angle below the start by full turns, so an arc may cross angle 0.
        cairo_arc(cr, centreX, centreY, radius, fromAngle, toAngle);
        cairo_stroke(cr);
    });
}

void fillSmoothCircle(PixelView target, double centreX, double centreY, double radius,
                      Pixel colour) {
    drawOn(target, colour, [&](cairo_t* cr) {
        cairo_arc(cr, centreX, centreY, radius, 0, 2 * M_PI);
        cairo_fill(cr);
    });
}

}  // namespace platform
