// Fonts: the native description kept in step with name, size and style, and measuring.
#include "ZFont.h"

#include <cstdlib>

namespace {
constexpr int kScreenDotsPerInch = 96;  // the resolution font sizes are stored at

// The absolute value drops the sign, since heights can be negative as the system GUI font's is:
// -11 pixels at 96 dots per inch is 11 * 72 / 96 = 8.25, which rounds to 8 points.
int pointsFromHeight(int height, int dotsPerInch) {
    return std::abs(platform::mulDivRounded(height, 72, dotsPerInch));
}
}  // namespace

ZFont::ZFont() : family(0), size(defaultPointSize()), style(0) {}

ZFont::~ZFont() = default;

std::int16_t ZFont::defaultPointSize() {
    return static_cast<std::int16_t>(
        pointsFromHeight(platform::systemGuiFont().height, displayDotsPerInch()));
}

platform::FontDescription& ZFont::ensureNative() {
    if (!native) native = std::make_unique<platform::FontDescription>();
    return *native;
}

void ZFont::setToDefault() {
    setToDefaultAt(displayDotsPerInch());
}

void ZFont::setToDefaultAt(int dotsPerInch) {
    platform::FontDescription& description = ensureNative();
    platform::FontDescription working = platform::systemGuiFont();
    // The size must be taken before the height is replaced below, because it is worked out from
    // the system font's own height at the given resolution. At 120 dots per inch, -11 pixels gives
    // 6.6, so 7 points.
    size = static_cast<std::int16_t>(pointsFromHeight(working.height, dotsPerInch));
    if (dotsPerInch != kScreenDotsPerInch) {
        working.height = platform::fontHeightForPoints(size, kScreenDotsPerInch);
        // Width 0 lets the font mapper choose the width that suits the new height; the old width
        // belonged to the old height.
        working.width = 0;
        platform::setFaceName(working, "ASI_System");
    }
    description = working;
    description.weight = 400;
    // The name is read back last, so it follows whichever face was settled on above.
    name = description.faceName;
}

void ZFont::setToSystemDefault() {
    platform::FontDescription& description = ensureNative();
    description = platform::systemGuiFont();
    name = description.faceName;
    size = defaultPointSize();
}

void ZFont::copyFrom(const ZFont& other) {
    if (&other == this) return;
    family = other.family;
    style = other.style;
    size = other.size;
    name = other.name;
    // Each font owns its description, so the contents are copied and never the pointer. A source
    // without one removes this font's too, so that measuring gives 0 for both.
    if (other.native)
        ensureNative() = *other.native;
    else
        native.reset();
}

void ZFont::setName(const ZString& newName) {
    name = newName;
    if (native) platform::setFaceName(*native, name.getText());
}

void ZFont::setSize(std::int16_t points) {
    size = points;
    // The setters never create a description; without one only the field changes. The height is
    // for 96 dots per inch, and ZGDevice::drawText recomputes it for the context it draws on.
    if (native) {
        native->height = platform::fontHeightForPoints(points, kScreenDotsPerInch);
        native->width = 0;
    }
}

void ZFont::setStyle(std::uint16_t bits) {
    style = bits;
    if (native) {
        // Bits 5 (Bold and Underline), for example, give weight 700 and underline 1, with italic
        // and strikeOut 0.
        native->weight = (bits & Bold) != 0 ? 700 : 400;
        native->italic = (bits & Italic) != 0 ? 1 : 0;
        native->underline = (bits & Underline) != 0 ? 1 : 0;
        native->strikeOut = (bits & StrikeOut) != 0 ? 1 : 0;
    }
}

void ZFont::setNative(platform::FontDescription* description) {
    // The previous description is deleted here, and the new one must come from new, as this font
    // will delete it. Name, size and style are not read from it.
    native.reset(description);
}

void ZFont::dropNative() {
    native.reset();
}

std::int32_t ZFont::getHeight() const {
    // The result depends on the last height stored: after drawText on a 600 dots per inch page it
    // is that page's height, until setSize or another call sets it again.
    if (!native) return 0;
    return platform::measureFont(*native).height;
}

std::int32_t ZFont::getTextWidth(const ZString& text) const {
    if (!native) return 0;
    return platform::textAdvance(*native, text.getText(),
                                 static_cast<std::size_t>(text.getLength()));
}
