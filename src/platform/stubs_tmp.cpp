// Early stand-ins so that the interfaces link while the implementations are written.
#include <algorithm>
#include <cstring>

#include "drawing.h"
#include "fonts.h"
#include "picture.h"
#include "resources.h"
#include "text.h"

namespace platform {

// Answers the font and text calls with fixed values whatever font is passed: a character advances
// 6 pixels, so textAdvance is 6 times the length, measureFont gives one set of metrics, and
// drawText draws nothing. systemGuiFont sets its face through setFaceName, which clears the field
// first so that no bytes of a longer earlier name remain.
void writeFontDescription(const FontDescription&, unsigned char out[fontDescriptionBytes]) {
    std::memset(out, 0, fontDescriptionBytes);
}
FontDescription readFontDescription(const unsigned char*) {
    return FontDescription{};
}
void setFaceName(FontDescription& font, const char* name) {
    std::memset(font.faceName, 0, sizeof font.faceName);
    if (name) std::strncpy(font.faceName, name, 31);
}
FontDescription systemGuiFont() {
    FontDescription f;
    f.height = -11;
    f.weight = 400;
    f.pitchAndFamily = 0x22;
    setFaceName(f, "DejaVu Sans");
    return f;
}
int mulDivRounded(int n, int a, int d) {
    if (d == 0) return -1;
    return int((long long)n * a / d);
}
int fontHeightForPoints(int points, int dpi) {
    // The result is negative, like systemGuiFont's height: 9 points at 96 dpi give 9 * 96 / 72 =
    // 12, so -12.
    return -mulDivRounded(points, dpi, 72);
}
FontMetrics measureFont(const FontDescription&) {
    return FontMetrics{13, 11, 2, 6};
}
int characterAdvance(const FontDescription&, unsigned char) {
    return 6;
}
int textAdvance(const FontDescription&, const char*, std::size_t length) {
    return 6 * int(length);
}
const char* resolvedFaceName(const FontDescription&) {
    return "DejaVu Sans";
}
void drawText(DrawingContext&, const char*, std::size_t, const PixelRect&, const TextStyle&) {}

}  // namespace platform
