// Inside the platform layer only (it names pango types): the realised fonts that measuring
// (fonts.cpp) and drawing text (text.cpp) share, and the conversion of 8-bit text.
#pragma once
#include <pango/pango.h>

#include <cstddef>
#include <string>

#include "fonts.h"

namespace platform::fontengine {

// A description made real: the pango description, the style attributes, the metrics and the
// advances measured so far. Kept in a small cache of recently used fonts, so that a font drawn
// every frame is built once; a reference stays valid until the next call of realise.
struct RealisedFont {
    PangoFontDescription* description = nullptr;
    PangoAttrList* attributes = nullptr;  // no kerning; underline and strike-out
    FontMetrics metrics;
    int advances[256];  // -1 until measured
};
RealisedFont& realise(const FontDescription& font);

// The one pango context (over a font map of our own, grey antialiasing, hinted metrics so that
// advances are whole pixels).
PangoContext* context();

// 8-bit text in code page 1252 to UTF-8, appended to `out` after clearing it.
void toUtf8(const char* text, std::size_t length, std::string& out);
// And back: characters outside the code page (and malformed bytes' values outside it) are left
// out, as are zero characters.
void fromUtf8(const char* text, std::size_t length, std::string& out);

}  // namespace platform::fontengine
