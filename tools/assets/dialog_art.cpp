// The dialogs' pictures: the About box's picture (420 x 280, above the dialog's buttons), the
// Preferences header (300 x 50) and the order form's banner (480 x 24; the form is as wide as
// the banner, and it is printed stretched across the top and the bottom of the page).
#include <cmath>

#include "pictures.h"
#include "piece_art.h"
#include "scene_art.h"
#include "text_art.h"

namespace art {

namespace {

// The dialogs' ground: the abyss under a soft blue light from above.
void dialogGround(cairo_t* cr, int w, int h, std::uint32_t seed) {
    paintImage(cr, drawAbyss(w, h, seed), 0, 0);
    cairo_pattern_t* light =
        cairo_pattern_create_radial(w / 2.0, -h * 0.3, 0, w / 2.0, -h * 0.3, h * 1.3);
    cairo_pattern_add_color_stop_rgba(light, 0, 0.30, 0.38, 0.70, 0.45);
    cairo_pattern_add_color_stop_rgba(light, 1, 0.30, 0.38, 0.70, 0.0);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
}

void hairline(cairo_t* cr, double x0, double x1, double y) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.95, 0.76, 0.31, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 0.95, 0.76, 0.31, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.95, 0.76, 0.31, 0);
    cairo_rectangle(cr, x0, y, x1 - x0, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

}  // namespace

Image drawAbout() {
    const int w = kAboutWidth, h = kAboutHeight;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    dialogGround(cr, w, h, 51);

    drawWordmark(cr, w / 2.0, 14, 66, true);
    drawText(cr, "The spinning-top puzzle", w / 2.0, 100,
             TextStyle{"DejaVu Sans Bold", 14, 0xD9D2C0, Align::Centre});
    hairline(cr, 40, w - 40, 124);

    // The top, large, at the left; the facts beside it.
    drawSoftShadow(cr, 84, 196, 52, 18, 0.7);
    cairo_save(cr);
    cairo_translate(cr, 78, 178);
    cairo_scale(cr, 1, 0.8);
    drawPiece(cr, 0, 0, 44, 0.7);
    cairo_restore(cr);

    TextStyle body{"DejaVu Sans", 12, 0xC9CCD6};
    body.width = 262;
    double x = 146, y = 138;
    y += drawText(cr, "<b>100 boards in ten worlds</b>, from Metallic to Black.", x, y, body) + 8;
    y += drawText(cr,
                  "Made by the Kolbi project on its own application framework, Fenwix. Every "
                  "picture, sound and board is made from the project's sources when it is built.",
                  x, y, body) +
         8;
    TextStyle small{"DejaVu Sans", 11, kLabelColour};
    small.width = 262;
    drawText(cr, "Version 1.0", x, y, small);
    hairline(cr, 40, w - 40, 262);
    return c.toImage();
}

Image drawPrefsHeader() {
    const int w = kPrefsWidth, h = kPrefsHeight;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    dialogGround(cr, w, h, 52);
    drawSoftShadow(cr, 28, 30, 18, 8, 0.6);
    drawPiece(cr, 26, 24, 16, 0.3);
    drawText(cr, "Preferences", 54, 6, TextStyle{"DejaVu Sans Bold", 22, kTextColour});
    drawText(cr, "Sound and play options", 55, 31, TextStyle{"DejaVu Sans", 11, kLabelColour});
    hairline(cr, 0, w, h - 1);
    return c.toImage();
}

Image drawOrderBanner() {
    const int w = kOrderBannerWidth, h = kOrderBannerHeight;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    dialogGround(cr, w, h, 53);
    drawWordmark(cr, 8, 1, 17);
    drawText(cr, "Order Form", 86, 3, TextStyle{"DejaVu Sans Bold", 14, kTextColour});
    drawText(cr, "the game on CD-ROM, by mail, fax or email", w - 8, 6,
             TextStyle{"DejaVu Sans", 10, kLabelColour, Align::Right});
    hairline(cr, 0, w, h - 1);
    return c.toImage();
}

}  // namespace art
