// Text in the platform's own user interface (captions, message boxes): the system GUI font
// (fonts.h) drawn through the drawing layer's text (text.h) straight into a pixel block.
#pragma once
#include <string>

#include "fonts.h"
#include "pixels.h"
#include "rect.h"

namespace platform::detail {

struct UiTextStyle {
    int pointSize = 8;
    bool bold = false;
    Pixel colour = makePixel(0, 0, 0);
    int justification = 0;  // the framework's: 0 left, 1 centred, -1 right
};

// The font the style draws with: the system GUI font at the style's size and weight.
FontDescription uiTextFont(const UiTextStyle& style);

// One line, vertically centred in `box` and clipped to it, starting at its left edge.
void drawUiTextLine(PixelView pixels, const PixelRect& box, const std::string& text,
                    const UiTextStyle& style);
// Word-wrapped to `box`'s width from its top, clipped to it; answers the height used.
int drawUiTextWrapped(PixelView pixels, const PixelRect& box, const std::string& text,
                      const UiTextStyle& style);
// The size the text takes wrapped at `wrapWidth` (-1: one line).
void measureUiText(const std::string& text, const UiTextStyle& style, int wrapWidth, int* width,
                   int* height);

}  // namespace platform::detail
