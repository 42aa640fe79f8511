// Edges, glyphs, focus rectangles and labels of the platform's menus and controls.
#include "ui_drawing.h"

#include <algorithm>

#include "drawing.h"
#include "fonts.h"
#include "text.h"

namespace platform::detail {

// The area is cut to the view before any row is touched, so callers may pass rectangles that lie
// partly or wholly outside it; edgeRing relies on this.
void fillArea(PixelView view, const PixelRect& area, Pixel colour) {
    PixelRect r = intersectRects(area, makeRect(0, 0, view.width, view.height));
    for (int y = r.top; y < r.bottom(); ++y)
        std::fill(view.row(y) + r.left, view.row(y) + r.right(), colour);
}

void edgeRing(PixelView view, const PixelRect& r, Pixel light, Pixel dark) {
    if (r.empty()) return;
    // The light strips stop one pixel short and the dark ones run the full length, so the
    // top-right and bottom-left corners are dark. For a 16 x 16 area at (0, 0), light covers x 0
    // to 14 of the top row and dark the whole of column 15.
    fillArea(view, edgesRect(r.left, r.top, r.right() - 1, r.top + 1), light);
    fillArea(view, edgesRect(r.left, r.top, r.left + 1, r.bottom() - 1), light);
    fillArea(view, edgesRect(r.left, r.bottom() - 1, r.right(), r.bottom()), dark);
    fillArea(view, edgesRect(r.right() - 1, r.top, r.right(), r.bottom()), dark);
}

// Nothing is clamped: an area narrower or lower than twice `by` comes back with a negative size.
PixelRect insetRect(const PixelRect& r, int by) {
    return {r.left + by, r.top + by, r.width - 2 * by, r.height - 2 * by};
}

namespace {
// Checks each pixel against the view, so glyphs and focus dots may hang over its edges.
void put(PixelView v, int x, int y, Pixel p) {
    if (x >= 0 && y >= 0 && x < v.width && y < v.height) v.row(y)[x] = p;
}
}  // namespace

void focusRectangle(PixelView view, const PixelRect& f) {
    if (f.empty()) return;
    // The dots run on around the corners, as DrawFocusRect's pattern brush does.
    for (int x = f.left; x < f.right(); x += 2) {
        put(view, x, f.top, colour::Black);
        put(view, x, f.bottom() - 1, colour::Black);
    }
    for (int y = f.top; y < f.bottom(); y += 2) {
        put(view, f.left, y, colour::Black);
        put(view, f.right() - 1, y, colour::Black);
    }
}

// Each row ends at its own terminator, so rows may differ in length; characters other than '#'
// leave the pixel beneath as it was.
void drawGlyph(PixelView view, int x, int y, const char* const* rows, std::size_t rowCount,
               Pixel colour) {
    for (std::size_t r = 0; r < rowCount; ++r)
        for (int c = 0; rows[r][c] != '\0'; ++c)
            if (rows[r][c] == '#') put(view, x + c, y + static_cast<int>(r), colour);
}

// Only the first marked character becomes the mnemonic; later single "&"s are still dropped.
// "E&xit && &Go" gives "Exit & Go" with mnemonic 1.
MnemonicLabel parseMnemonic(const std::string& text) {
    MnemonicLabel label;
    label.shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            // Taken before the character is appended, so the current size is the index it will
            // have.
            if (text[i] != '&' && label.mnemonic < 0)
                label.mnemonic = static_cast<int>(label.shown.size());
        } else if (text[i] == '&') {
            continue;  // a lone "&" at the end shows nothing
        }
        label.shown.push_back(text[i]);
    }
    return label;
}

int mnemonicKey(const std::string& text) {
    MnemonicLabel label = parseMnemonic(text);
    if (label.mnemonic < 0) return 0;
    // Through unsigned char, so a byte above 127 gives a positive key and not a negative one.
    int c = static_cast<unsigned char>(label.shown[static_cast<std::size_t>(label.mnemonic)]);
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

int labelWidth(const std::string& shown, const FontDescription& font) {
    return textAdvance(font, shown.data(), shown.size());
}

void drawLabel(PixelView view, const PixelRect& box, const MnemonicLabel& label,
               const FontDescription& font, Pixel colour, TextAlignment alignment, bool greyed) {
    // Everything is drawn into the part of the view inside the box, so nothing leaves it.
    PixelRect visible = intersectRects(box, makeRect(0, 0, view.width, view.height));
    if (visible.empty()) return;
    DrawingContext context;
    context.attach(view);
    context.setClip(visible);
    FontMetrics metrics = measureFont(font);
    int width = textAdvance(font, label.shown.data(), label.shown.size());
    // Placement uses the whole box, not its visible part, so a label half outside the view keeps
    // its position. Centred text wider than the box starts left of it and is clipped on both
    // sides.
    int left = alignment == TextAlignment::Centre  ? box.left + (box.width - width) / 2
               : alignment == TextAlignment::Right ? box.right() - width
                                                   : box.left;
    int lineTop = box.top + (box.height - metrics.height) / 2;
    int underlineX = 0, underlineWidth = 0;
    if (label.mnemonic >= 0) {
        auto at = static_cast<std::size_t>(label.mnemonic);
        // The underline starts where the text before the mnemonic ends: for "Exit" with mnemonic
        // 1, after the width of "E".
        underlineX = textAdvance(font, label.shown.data(), at);
        underlineWidth = characterAdvance(font, static_cast<unsigned char>(label.shown[at]));
    }
    TextStyle style;
    style.font = font;
    auto drawAt = [&](int dx, int dy, Pixel c) {
        style.colour = c;
        int x = left + dx, y = lineTop + dy;
        // One pixel to spare, so that the line never wraps.
        drawText(context, label.shown.data(), label.shown.size(),
                 makeRect(x, y, width + 1, metrics.height), style);
        if (underlineWidth > 0)
            context.fillRect(makeRect(x + underlineX, y + metrics.ascent + 1, underlineWidth, 1),
                             c);
    };
    if (greyed) {
        // White goes first, so that the shadow-coloured text lies over it where the two overlap.
        drawAt(1, 1, colour::White);
        drawAt(0, 0, colour::Shadow);
    } else {
        drawAt(0, 0, colour);
    }
}

}  // namespace platform::detail
