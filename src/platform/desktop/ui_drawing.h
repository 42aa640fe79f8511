// The pieces the platform's own interface is drawn from in the Windows 95 look (menus and native
// controls): the system colours, 3D edges, small glyphs, the dotted focus rectangle, and text
// with a mnemonic underline or an embossed (greyed) look. Inside the platform layer only.
#pragma once
#include <cstddef>
#include <string>

#include "fonts.h"
#include "pixels.h"
#include "rect.h"
#include "text.h"

namespace platform::detail {

// The Windows 95 system colours these parts use.
namespace colour {
constexpr Pixel Black = makePixel(0, 0, 0);
constexpr Pixel White = makePixel(0xFF, 0xFF, 0xFF);
constexpr Pixel Face = makePixel(0xC0, 0xC0, 0xC0);       // COLOR_3DFACE, also COLOR_3DLIGHT
constexpr Pixel Shadow = makePixel(0x80, 0x80, 0x80);     // COLOR_3DSHADOW, COLOR_GRAYTEXT
constexpr Pixel Highlight = makePixel(0x00, 0x00, 0x80);  // COLOR_HIGHLIGHT
}  // namespace colour

// Fills the part of `area` inside the view.
void fillArea(PixelView view, const PixelRect& area, Pixel colour);
// One ring of a 3D edge just inside `area`: top and left in `light`, bottom and right in `dark`.
void edgeRing(PixelView view, const PixelRect& area, Pixel light, Pixel dark);
PixelRect insetRect(const PixelRect& area, int by);
// The dotted focus rectangle (every other pixel, black) just inside `area`.
void focusRectangle(PixelView view, const PixelRect& area);

// A glyph given as rows of '#' (set) and '.' (clear), its top-left corner at (x, y).
void drawGlyph(PixelView view, int x, int y, const char* const* rows, std::size_t rowCount,
               Pixel colour);
template <std::size_t N>
void drawGlyph(PixelView view, int x, int y, const char* const (&rows)[N], Pixel colour) {
    drawGlyph(view, x, y, rows, N, colour);
}

// A label with an optional mnemonic: the text with "&" before the mnemonic character ("&&" a
// plain "&"), split into what is shown and where the underline goes.
struct MnemonicLabel {
    std::string shown;
    int mnemonic = -1;  // index into `shown`, -1 for none
};
MnemonicLabel parseMnemonic(const std::string& text);
// The mnemonic character of a text, upper case (a..z become A..Z), or 0 for none.
int mnemonicKey(const std::string& text);

// Draws one line of text in `font`, vertically centred in `box`, placed by `alignment`, clipped
// to the box, with the mnemonic character underlined. `greyed` draws it embossed: white one
// pixel down and right, then the shadow colour, as Windows 95 draws disabled text (`colour` is
// not used then).
void drawLabel(PixelView view, const PixelRect& box, const MnemonicLabel& label,
               const FontDescription& font, Pixel colour, TextAlignment alignment, bool greyed);
// The width the shown text takes in the font.
int labelWidth(const std::string& shown, const FontDescription& font);

}  // namespace platform::detail
