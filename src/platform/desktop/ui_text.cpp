// The interface text of frames and message boxes, through the drawing layer's fonts and text.
#include "ui_text.h"

#include <cstring>

#include "drawing.h"
#include "fonts.h"
#include "text.h"

namespace platform::detail {
namespace {

TextStyle textStyleFor(const UiTextStyle& style) {
    TextStyle t;
    t.font = uiTextFont(style);
    t.colour = style.colour;
    t.opaque = false;
    t.alignment = alignmentFromJustification(style.justification);
    return t;
}

}  // namespace

FontDescription uiTextFont(const UiTextStyle& style) {
    FontDescription font = systemGuiFont();
    font.height = fontHeightForPoints(style.pointSize, 96);
    font.weight = style.bold ? 700 : 400;
    return font;
}

void drawUiTextLine(PixelView pixels, const PixelRect& box, const std::string& text,
                    const UiTextStyle& style) {
    if (pixels.empty() || box.empty()) return;
    DrawingContext context;
    context.attach(pixels);
    TextStyle t = textStyleFor(style);
    int lineHeight = measureFont(t.font).height;
    PixelRect line{box.left, box.top + (box.height - lineHeight) / 2, box.width, lineHeight};
    context.setClip(intersectRects(box, PixelRect{0, 0, pixels.width, pixels.height}));
    drawText(context, text.data(), text.size(), line, t);
}

int drawUiTextWrapped(PixelView pixels, const PixelRect& box, const std::string& text,
                      const UiTextStyle& style) {
    if (pixels.empty() || box.empty()) return 0;
    DrawingContext context;
    context.attach(pixels);
    TextStyle t = textStyleFor(style);
    drawText(context, text.data(), text.size(), box, t);
    // An empty text still takes its one line, as the boxes lay it out.
    const TextExtent extent = measureText(t.font, text.data(), text.size(), box.width);
    return extent.lines > 0 ? extent.height : measureFont(t.font).height;
}

void measureUiText(const std::string& text, const UiTextStyle& style, int wrapWidth, int* width,
                   int* height) {
    // The same layout rule as the drawing: measureText wraps as drawText does.
    const TextExtent extent =
        measureText(uiTextFont(style), text.data(), text.size(), wrapWidth > 0 ? wrapWidth : 0);
    *width = extent.width;
    *height = extent.lines > 0 ? extent.height : measureFont(uiTextFont(style)).height;
}

}  // namespace platform::detail
