// Text in the platform's own user interface (captions, message boxes): the system's sans-serif
// font at 96 dots per inch, drawn straight into a pixel block.
#pragma once
#include <string>

#include "pixels.h"
#include "rect.h"

namespace platform::detail {

struct UiTextStyle {
    int pointSize = 8;
    bool bold = false;
    Pixel colour = makePixel(0, 0, 0);
};

// One line, vertically centred in `box` and clipped to it, starting at its left edge.
void drawUiTextLine(PixelView pixels, const Rect& box, const std::string& text,
                    const UiTextStyle& style);
// Word-wrapped to `box`'s width from its top, clipped to it; answers the height used.
int drawUiTextWrapped(PixelView pixels, const Rect& box, const std::string& text,
                      const UiTextStyle& style);
// The size the text takes wrapped at `wrapWidth` (-1: one line).
void measureUiText(const std::string& text, const UiTextStyle& style, int wrapWidth, int* width,
                   int* height);

}  // namespace platform::detail
