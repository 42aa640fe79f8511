// The full-screen pictures: the title (the name over the board in perspective, the top spinning
// on it) and the game-over picture (drawn centred on black, so its edges fade to black).
#include <cmath>

#include "noise.h"
#include "pictures.h"
#include "piece_art.h"
#include "scene_art.h"
#include "text_art.h"

namespace art {

namespace {

const char* const kTitleBoard[] = {
    "FFFFFFF..FFFFF..FFFF", "F..E..F..F...F..F..F", "F..E..FFFF.P.FFFF..F", "FFFF.....F.P....F.FF",
    "...F.HHH.F...OFFF.F.", "FFFF.HHH.FFFFF...FF.", "F....HHH.....F..TF..", "F.FFFFFFF....FFFFF..",
    "FFF.....F.........l.", "..F.o..FFIIIIII>>FF.", "..FFF..F.....I...F..", "....F..F..PP.I.FFF..",
    "..FFFF.FFFFFFFI.F...", "..F....F.....FFFFXF.", "..F.sFFFS.........F.", "..F..F.FFFFFFFF..nF.",
    "..FFFF......F.FFFFF.", ".......jFFFFF.......", "FFFFFFFF....F..FFFFF", "F............FF.....",
};

void softBand(cairo_t* cr, double y, double h, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(g, 0.0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.35, 0, 0, 0, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 0, 0, 0, alpha);
    cairo_rectangle(cr, 0, y, kScreenWidth, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

}  // namespace

Image drawTitle() {
    Image screen = drawAbyss(kScreenWidth, kScreenHeight, 21);
    MaskedImage board = drawBoard(1, kTitleBoard, 20);
    Projection view;
    view.horizon = 196;
    view.bottomScale = 2.1;
    view.boardX = 300;
    view.boardY = 20 * 32 - 10;
    view.squash = 1.35;
    view.fogStart = 2.2;
    view.fogEnd = 7.0;
    projectBoard(screen, board, view);

    Canvas c(kScreenWidth, kScreenHeight);
    cairo_t* cr = c.cr();
    paintImage(cr, screen, 0, 0);

    // The top, spinning on the start tile, seen at the board's slant.
    double sx, sy, scale;
    boardToScreen(screen, view, 8 * 32 + 16, 17 * 32 + 16, &sx, &sy, &scale);
    double r = 12 * scale * 1.6;
    double squash = 0.62;
    drawSoftShadow(cr, sx + r * 0.18, sy + r * 0.2, r * 1.15, r * 1.15 * squash, 0.6);
    cairo_save(cr);
    cairo_translate(cr, sx, sy - r * 0.35);
    cairo_scale(cr, 1, squash);
    drawPiece(cr, 0, 0, r, 0.9);
    cairo_restore(cr);
    // The name, with a soft glow behind it.
    drawSoftShadow(cr, 320, 118, 250, 80, 0.55);
    drawWordmark(cr, 320, 40, 118, true);
    TextStyle tagline{"DejaVu Sans Bold", 17, 0xD9D2C0, Align::Centre};
    drawText(cr, "Steer the spinning top across a hundred boards", 320, 186, tagline);
    TextStyle worlds{"DejaVu Sans", 13, 0x98A4C0, Align::Centre};
    drawText(cr,
             "Metallic \xC2\xB7 Wood \xC2\xB7 Marble \xC2\xB7 Maya \xC2\xB7 1994 \xC2\xB7 "
             "Underwater \xC2\xB7 "
             "Stonehenge \xC2\xB7 Solaris \xC2\xB7 Chess \xC2\xB7 Black",
             320, 210, worlds);

    // Clear of the bottom rows: with the menu bar in the window the picture shows from under
    // the bar, and its last rows fall below the screen.
    softBand(cr, 404, 48, 0.78);
    TextStyle hint{"DejaVu Sans", 13, 0xE8E2D2, Align::Centre};
    drawText(cr,
             "Choose a world from the <b>File</b> menu to play  \xC2\xB7  <b>Help</b> explains "
             "every tile",
             320, 424, hint);
    return c.toImage();
}

Image drawGameOver() {
    const int w = kGameOverWidth, h = kGameOverHeight;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    setColour(cr, 0x000000);
    cairo_paint(cr);
    // A dim red glow that falls off to pure black at the edges, so that the picture melts into
    // the black screen around it.
    cairo_pattern_t* glow =
        cairo_pattern_create_radial(w / 2.0, h / 2.0, 0, w / 2.0, h / 2.0, w / 2.0);
    cairo_pattern_add_color_stop_rgba(glow, 0.0, 0.42, 0.07, 0.05, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0.5, 0.16, 0.02, 0.03, 1);
    cairo_pattern_add_color_stop_rgba(glow, 1.0, 0, 0, 0, 1);
    cairo_save(cr);
    cairo_scale(cr, 1, 0.5);
    cairo_translate(cr, 0, h / 2.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(glow);

    // The top, toppled: lying tilted, its shadow long.
    drawSoftShadow(cr, w / 2.0 + 6, 158, 36, 8, 0.8);
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, 146);
    cairo_scale(cr, 1, 0.38);
    drawPiece(cr, 0, 0, 30, 2.2);
    cairo_restore(cr);

    TextStyle big{"DejaVu Sans Bold", 54, 0};
    double tw, th;
    measureText(cr, "Game Over", big, &tw, &th);
    double x = (w - tw) / 2, y = 30;
    textPath(cr, "Game Over", x, y, big);
    cairo_set_line_width(cr, 7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, 0x1A0204);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y + 10, 0, y + th - 10);
    cairo_pattern_add_color_stop_rgb(fill, 0.0, 1.0, 0.86, 0.74);
    cairo_pattern_add_color_stop_rgb(fill, 0.5, 0.93, 0.30, 0.22);
    cairo_pattern_add_color_stop_rgb(fill, 1.0, 0.55, 0.07, 0.10);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);

    TextStyle small{"DejaVu Sans", 12, 0x9A8A86, Align::Centre};
    drawText(cr, "Click or press a key", w / 2.0, 178, small);
    return c.toImage();
}

}  // namespace art
