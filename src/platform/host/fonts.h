// Font descriptions in the shape of the Windows LOGFONTA (the framework streams them in that
// 60-byte layout), the system GUI font, and measuring text (line height, advance widths).
//
// Heights are device pixels, as GDI's in its default mapping mode: a negative height is the
// character height (the em size) in pixels, a positive one the cell height (ascent + descent),
// 0 a default of 12 pixels em. So one description measures alike on every device; the caller
// sets the height for a device's resolution first (fontHeightForPoints). Face names that are not
// installed (such as "MS Sans Serif" or "ASI_System") fall back to fontconfig's default
// sans-serif face (monospace for a fixed-pitch or modern family, serif for a roman one).
// Text is 8-bit, in the Windows ANSI code page (1252), as the framework's strings are.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// The LOGFONTA fields, in their order.
struct FontDescription {
    std::int32_t height = 0;       // pixels: < 0 character height, > 0 cell height, 0 default
    std::int32_t width = 0;        // average character width; 0 natural (others are ignored)
    std::int32_t escapement = 0;   // tenths of a degree; carried, text is drawn unrotated
    std::int32_t orientation = 0;  // carried, as above
    std::int32_t weight = 0;       // 100..900; 0 means 400 (normal), 700 bold
    std::uint8_t italic = 0;       // non-zero: italic
    std::uint8_t underline = 0;    // non-zero: underlined
    std::uint8_t strikeOut = 0;    // non-zero: struck out
    std::uint8_t charSet = 0;      // carried (0 ANSI)
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;  // low 2 bits pitch (1 fixed, 2 variable), high 4 family
    char faceName[32] = {};           // zero-terminated; at most 31 characters
};

// LOGFONTA pitch and family values.
namespace fontpitch {
constexpr std::uint8_t Default = 0, Fixed = 1, Variable = 2;
constexpr std::uint8_t FamilyRoman = 0x10, FamilySwiss = 0x20, FamilyModern = 0x30;
}  // namespace fontpitch

// The stored form: 60 bytes, little-endian, in field order (5 x 32-bit, 8 bytes, 32-byte name).
constexpr std::size_t fontDescriptionBytes = 60;
void writeFontDescription(const FontDescription& font, unsigned char out[fontDescriptionBytes]);
// Reads the 60 bytes back. The face name is always terminated (a name filling all 32 bytes is
// cut to 31 characters).
FontDescription readFontDescription(const unsigned char in[fontDescriptionBytes]);

// Sets the face name from a zero-terminated string: cut to 31 characters, the rest of the 32
// bytes zero (so no character of a longer earlier name remains). Null counts as "".
void setFaceName(FontDescription& font, const char* name);

// The system's default GUI font as a Windows-style description at a 96-dpi display:
// the interface face (Liberation Sans when installed, else fontconfig's default sans-serif
// face; its family name), height -11
// (8 points at 96 dpi, the size of the Windows 95 dialog font), weight 400, ANSI character set,
// variable pitch, swiss family.
FontDescription systemGuiFont();

// MulDiv(number, numerator, denominator): the product divided, rounded to the nearest integer
// (halves away from zero), computed without overflow; -1 when the denominator is 0 (as MulDiv).
int mulDivRounded(int number, int numerator, int denominator);

// The description height for a size in points on a device of `dotsPerInch`:
// -mulDivRounded(points, dotsPerInch, 72). 12 points are -16 at 96 dpi and -100 at 600 dpi.
int fontHeightForPoints(int points, int dotsPerInch);

// Text metrics of the realised font, in pixels (GDI's TEXTMETRIC): height = ascent + descent
// is the line height (tmHeight) and the distance between the lines of drawn text.
struct FontMetrics {
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int averageWidth = 0;  // advance of 'x', as GDI's tmAveCharWidth
};
FontMetrics measureFont(const FontDescription& font);

// The advance width in pixels of one 8-bit character (GetCharWidth32 of a single character,
// so no kerning). Control characters measure 0.
int characterAdvance(const FontDescription& font, unsigned char character);
// The sum of characterAdvance over the bytes of the text.
int textAdvance(const FontDescription& font, const char* text, std::size_t length);

// Text from outside the framework (a line of a file the player wrote) as the framework's text:
// valid UTF-8, the system's own text, turned into code page 1252 (characters the code page cannot
// hold left out); anything else is taken to be 8-bit text already and kept as it stands.
std::string systemTextAsText(const std::string& text);

// The face that a description realises: its own face when fontconfig has a family of exactly
// that name (without regard to case), otherwise the fallback named above. For tests and menus.
const char* resolvedFaceName(const FontDescription& font);

}  // namespace platform
