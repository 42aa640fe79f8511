// The level background (the abyss seen through the board's gaps, the head-up display's panel
// above the board and the status band below it) and the energy bar.
#include <cmath>

#include "noise.h"
#include "pictures.h"
#include "scene_art.h"
#include "text_art.h"

namespace art {

namespace {

// Where the window draws its head-up display (see the game window): the energy bar at
// (16, 16) 200 x 16, the held pickup at (304, 8) 32 x 32, up to twelve lives 16 x 16 leftwards
// from (600, 16), the level number at (620, 468) and "Expert Mode" at (16, 468).
constexpr int kBoardTop = 48, kBoardBottom = 48 + 13 * 32;

void panel(cairo_t* cr, double y, double h, std::uint32_t seed) {
    // Brushed dark steel: horizontal streaks over a slight vertical gradient.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(g, 0.0, 0.17, 0.19, 0.25);
    cairo_pattern_add_color_stop_rgb(g, 1.0, 0.09, 0.10, 0.14);
    cairo_rectangle(cr, 0, y, kScreenWidth, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int row = 0; row < static_cast<int>(h); ++row) {
        for (int x = 0; x < kScreenWidth; x += 8) {
            double n = valueNoise(x / 40.0, (y + row) * 1.7, seed) - 0.5;
            cairo_rectangle(cr, x, y + row, 8, 1);
            cairo_set_source_rgba(cr, n > 0 ? 1 : 0, n > 0 ? 1 : 0, n > 0 ? 1 : 0,
                                  std::fabs(n) * 0.08);
            cairo_fill(cr);
        }
    }
}

// A recess for a part of the display: a dark well with a bevelled rim.
void well(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    setColour(cr, 0x05060A);
    cairo_fill(cr);
    bevel(cr, x - 1, y - 1, w + 2, h + 2, true, 0x4A5468, 0x06070B);
    bevel(cr, x - 2, y - 2, w + 4, h + 4, true, 0x5C6780, 0x0E1016);
}

void label(cairo_t* cr, const char* text, double x, double y, Align align) {
    TextStyle s{"DejaVu Sans Bold", 8, kLabelColour, align};
    drawText(cr, text, x, y, s);
}

}  // namespace

Image drawBoardVoid() {
    return drawAbyss(kScreenWidth, kScreenHeight, 4);
}

Image drawBack() {
    Image abyss = drawBoardVoid();
    Canvas c(kScreenWidth, kScreenHeight);
    cairo_t* cr = c.cr();
    paintImage(cr, abyss, 0, 0);

    // The board's edge: a faint glow just inside the top and bottom of the void.
    for (int i = 0; i < 10; ++i) {
        double a = 0.10 * (1 - i / 10.0);
        cairo_set_source_rgba(cr, 0.35, 0.45, 0.75, a * 0.5);
        cairo_rectangle(cr, 0, kBoardTop + i, kScreenWidth, 1);
        cairo_rectangle(cr, 0, kBoardBottom - 1 - i, kScreenWidth, 1);
        cairo_fill(cr);
    }

    // The display panel above the board.
    panel(cr, 0, kBoardTop, 12);
    setColour(cr, 0x3B4457);
    cairo_rectangle(cr, 0, kBoardTop - 2, kScreenWidth, 1);
    cairo_fill(cr);
    setColour(cr, 0x020305);
    cairo_rectangle(cr, 0, kBoardTop - 1, kScreenWidth, 1);
    cairo_fill(cr);

    well(cr, 16, 16, 200, 16);  // energy bar
    label(cr, "ENERGY", 16, 36, Align::Left);
    well(cr, 304, 8, 32, 32);  // held pickup
    label(cr, "HELD", 298, 19, Align::Right);
    well(cr, 424, 16, 192, 16);  // lives (the one in play is not shown)
    label(cr, "LIVES", 616, 36, Align::Right);
    // Small rivets at the panel's ends.
    for (double x : {6.0, 634.0}) {
        for (double y : {8.0, 38.0}) {
            cairo_arc(cr, x, y, 2, 0, 6.2832);
            setColour(cr, 0x07080C);
            cairo_fill(cr);
            cairo_arc(cr, x - 0.5, y - 0.5, 1.2, 0, 6.2832);
            setColour(cr, 0x6A7590);
            cairo_fill(cr);
        }
    }
    drawWordmark(cr, 380, 10, 21, true);

    // The status band below the board, where the window writes the level number in yellow.
    panel(cr, kBoardBottom, kScreenHeight - kBoardBottom, 13);
    setColour(cr, 0x020305);
    cairo_rectangle(cr, 0, kBoardBottom, kScreenWidth, 1);
    cairo_fill(cr);
    setColour(cr, 0x3B4457);
    cairo_rectangle(cr, 0, kBoardBottom + 1, kScreenWidth, 1);
    cairo_fill(cr);
    drawText(cr, "LEVEL", 614, 469, TextStyle{"DejaVu Sans Bold", 8, kLabelColour, Align::Right});
    drawText(
        cr, "P pause  \xC2\xB7  S sound  \xC2\xB7  Esc give up the piece  \xC2\xB7  Q end the game",
        320, 468, TextStyle{"DejaVu Sans", 9, 0x5F6A84, Align::Centre});
    return c.toImage();
}

Image drawEnergyBar() {
    Canvas c(kEnergyBarWidth, kEnergyBarHeight);
    cairo_t* cr = c.cr();
    // Red when nearly empty, through yellow, to green when full; the bar is shown from its left.
    cairo_pattern_t* hue = cairo_pattern_create_linear(0, 0, kEnergyBarWidth, 0);
    cairo_pattern_add_color_stop_rgb(hue, 0.00, 0.78, 0.06, 0.05);
    cairo_pattern_add_color_stop_rgb(hue, 0.25, 0.95, 0.38, 0.05);
    cairo_pattern_add_color_stop_rgb(hue, 0.50, 0.98, 0.84, 0.10);
    cairo_pattern_add_color_stop_rgb(hue, 0.75, 0.55, 0.86, 0.16);
    cairo_pattern_add_color_stop_rgb(hue, 1.00, 0.12, 0.78, 0.25);
    cairo_rectangle(cr, 0, 0, kEnergyBarWidth, kEnergyBarHeight);
    cairo_set_source(cr, hue);
    cairo_fill(cr);
    cairo_pattern_destroy(hue);
    // A rounded, glassy face: light above, shade below.
    cairo_pattern_t* shape = cairo_pattern_create_linear(0, 0, 0, kEnergyBarHeight);
    cairo_pattern_add_color_stop_rgba(shape, 0.00, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(shape, 0.30, 1, 1, 1, 0.12);
    cairo_pattern_add_color_stop_rgba(shape, 0.50, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(shape, 1.00, 0, 0, 0, 0.45);
    cairo_rectangle(cr, 0, 0, kEnergyBarWidth, kEnergyBarHeight);
    cairo_set_source(cr, shape);
    cairo_fill(cr);
    cairo_pattern_destroy(shape);
    // Cells of ten: one dark seam every 10 pixels (at 10 000 energy each).
    for (int x = 9; x < kEnergyBarWidth; x += 10) {
        cairo_rectangle(cr, x, 0, 1, kEnergyBarHeight);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_fill(cr);
    }
    return c.toImage();
}

}  // namespace art
