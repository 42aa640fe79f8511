// Text in the pictures: pango layouts on cairo with the DejaVu faces every install has
// (DejaVu Sans, Sans Bold, Serif, Serif Bold, Sans Mono), laid out the same on every machine.
#pragma once
#include <cairo.h>

#include <cstdint>

namespace art {

enum class Align { Left, Centre, Right };

struct TextStyle {
    const char* font = "DejaVu Sans";  // family and weight, e.g. "DejaVu Sans Bold"
    double pixelSize = 12;
    std::uint32_t colour = 0xFFFFFF;
    Align align = Align::Left;
    double width = -1;       // wrap width in pixels; -1: one line
    double lineSpacing = 0;  // extra pixels between lines
};

// Draws `text` (pango markup allowed) with its top-left (or top-centre / top-right, by the
// alignment, when no wrap width is given) at (x, y). Returns the height of the laid-out text.
double drawText(cairo_t* cr, const char* text, double x, double y, const TextStyle& style);
// Size of the laid-out text in pixels.
void measureText(cairo_t* cr, const char* text, const TextStyle& style, double* width,
                 double* height);
// Adds the text's outline to the current path (for outlined, gradient-filled titles), placed
// like drawText.
void textPath(cairo_t* cr, const char* text, double x, double y, const TextStyle& style);

}  // namespace art
