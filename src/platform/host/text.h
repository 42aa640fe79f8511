// Drawing text into a drawing context: word-wrapped in a rectangle (DrawText with
// DT_WORDBREAK), aligned left, centred or right, over a transparent or an opaque background.
#pragma once
#include <cstddef>

#include "drawing.h"
#include "fonts.h"
#include "pixels.h"

namespace platform {

enum class TextAlignment { Left, Centre, Right };

// The framework's justification code: 1 centred, -1 right-aligned, anything else left.
constexpr TextAlignment alignmentFromJustification(int justification) {
    return justification == 1    ? TextAlignment::Centre
           : justification == -1 ? TextAlignment::Right
                                 : TextAlignment::Left;
}

struct TextStyle {
    FontDescription font;
    Pixel colour = 0;     // text colour
    bool opaque = false;  // true: the rectangle is filled with `background` first
    Pixel background = 0xFFFFFF;
    TextAlignment alignment = TextAlignment::Left;
};

// Draws 8-bit text (code page 1252) in `box` (logical coordinates of the context): lines start
// at the box's top and are `measureFont(font).height` apart; words wrap at spaces to the box's
// width; a word wider than the box stays whole on its own line, placed like any line and cut
// by the box; "\n" and "\r\n" start a new line. Each line is placed left, centred or right.
// Everything is clipped to the box and to the context's clip. Nothing happens on a context
// without target or an empty box (an opaque fill also needs a non-empty box). Fonts are realised
// once and cached; each call lays a cairo surface over the visible pixels of the box.
void drawText(DrawingContext& context, const char* text, std::size_t length, const PixelRect& box,
              const TextStyle& style);

// What drawText would take for the text in a box `wrapWidth` wide (0 or less: no wrapping, a
// line per "\n"): the number of lines, the width of the widest line (a word wider than the box
// counts whole) and the height, lines x measureFont(font).height. Empty text: 0 x 0, no lines.
struct TextExtent {
    int width = 0;
    int height = 0;
    int lines = 0;
};
TextExtent measureText(const FontDescription& font, const char* text, std::size_t length,
                       int wrapWidth);

}  // namespace platform
