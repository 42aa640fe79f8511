// The interface text of frames and message boxes, through the drawing layer's fonts and text.
#include "ui_text.h"

#include <cstring>

#include "drawing.h"
#include "fonts.h"
#include "text.h"

namespace platform::detail {
namespace {

// Turns a UiTextStyle into a font and a TextStyle, then draws through a DrawingContext attached to
// the caller's pixels. Drawing and measuring both take their font from uiTextFont, so measured
// sizes match what is drawn. The wrapping rule stands twice, in countLines for the height and in
// measureUiText for the width, and the two must change together.
TextStyle textStyleFor(const UiTextStyle& style) {
    TextStyle t;
    t.font = uiTextFont(style);
    t.colour = style.colour;
    t.opaque = false;
    t.alignment = alignmentFromJustification(style.justification);
    return t;
}

// The number of lines drawText makes of the text at this width: words wrap at spaces, a word
// wider than the width stays whole on its own line, "\n" (or "\r\n") starts a new line.
int countLines(const FontDescription& font, const std::string& text, int width) {
    // Starts at 1, so empty text still takes the height of one line.
    int lines = 1;
    int lineWidth = 0;
    bool lineHasWord = false;
    int space = characterAdvance(font, ' ');
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i, c = '\n';
        if (c == '\n') {
            ++lines;
            lineWidth = 0;
            lineHasWord = false;
            ++i;
            continue;
        }
        // Spaces add no width here; a single space is charged once another word joins the line, so
        // trailing spaces are free and a run counts as one.
        if (c == ' ') {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ' && text[end] != '\n' && text[end] != '\r')
            ++end;
        int word = textAdvance(font, text.data() + i, end - i);
        // With 6-pixel characters and a width of 60, "hello world" needs 30 + 6 + 30 = 66, so
        // "world" moves to a second line.
        int needed = lineHasWord ? lineWidth + space + word : word;
        if (lineHasWord && needed > width) {
            ++lines;
            lineWidth = word;
        } else {
            lineWidth = needed;
        }
        lineHasWord = true;
        i = end;
    }
    return lines;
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
    // A box 20 high and a line of 13 leave 7, so the text starts 3 pixels down.
    PixelRect line{box.left, box.top + (box.height - lineHeight) / 2, box.width, lineHeight};
    // Cut to the block as well, because a box may reach past its edges.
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
    // Counts the lines of the whole text, so the answer can be more than the box's height.
    return countLines(t.font, text, box.width) * measureFont(t.font).height;
}

void measureUiText(const std::string& text, const UiTextStyle& style, int wrapWidth, int* width,
                   int* height) {
    FontDescription font = uiTextFont(style);
    int lineHeight = measureFont(font).height;
    // Any width of 0 or less means one line, with the text measured in a single piece.
    if (wrapWidth <= 0) {
        *width = textAdvance(font, text.data(), text.size());
        *height = lineHeight;
        return;
    }
    // The widest line: measured line by line with the same rule as countLines.
    int widest = 0;
    int lineWidth = 0;
    bool lineHasWord = false;
    int space = characterAdvance(font, ' ');
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        // "\r\n" resets the line twice, which does no harm as only widths are gathered here.
        if (c == '\n' || c == '\r') {
            lineWidth = 0;
            lineHasWord = false;
            ++i;
            continue;
        }
        if (c == ' ') {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ' && text[end] != '\n' && text[end] != '\r')
            ++end;
        int word = textAdvance(font, text.data() + i, end - i);
        int needed = lineHasWord ? lineWidth + space + word : word;
        lineWidth = (lineHasWord && needed > wrapWidth) ? word : needed;
        lineHasWord = true;
        // A word wider than wrapWidth counts in full, so the width answered can exceed wrapWidth.
        if (lineWidth > widest) widest = lineWidth;
        i = end;
    }
    *width = widest;
    *height = countLines(font, text, wrapWidth) * lineHeight;
}

}  // namespace platform::detail
