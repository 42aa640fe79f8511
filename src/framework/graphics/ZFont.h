// ZFont: a typeface by name, size in points and style bits, mirrored in a native font description
// (the LOGFONTA-shaped platform::FontDescription) that measuring and drawing realise.
#pragma once
#include <cstdint>
#include <memory>

#include "ZString.h"
#include "ZThing.h"
#include "fonts.h"

class ZFont : public ZThing {
  public:
    // Style bits; the other bits are carried without effect.
    static constexpr std::uint16_t Bold = 1, Italic = 2, Underline = 4, StrikeOut = 0x80;

    // Family 0, empty name, style 0, size defaultPointSize, no native description.
    ZFont();
    ~ZFont() override;

    // The display's vertical resolution, which the font arithmetic converts with. The virtual
    // display is a 96-dots-per-inch screen.
    static int displayDotsPerInch() { return 96; }
    // The system GUI font's height in points at the display's resolution (8 for -11 pixels).
    static std::int16_t defaultPointSize();

    // How every text font starts: the system GUI font, weight 400, sized at 96 dots per inch.
    void setToDefault();
    // The same for a display of the given resolution; off 96 dpi the face is "ASI_System" with
    // the height recomputed at 96 dpi (what the screen fonts of such displays are measured by).
    void setToDefaultAt(int displayDotsPerInch);
    // The system GUI font exactly as the system describes it; size defaultPointSize.
    void setToSystemDefault();
    // Family, style, size and name, and a byte copy of the native description (or none).
    void copyFrom(const ZFont& other);

    void setName(const ZString& name);
    const ZString& getName() const { return name; }
    void setSize(std::int16_t points);
    std::int16_t getSize() const { return size; }
    void setStyle(std::uint16_t bits);
    std::uint16_t getStyle() const { return style; }
    void setFamily(std::int16_t number) { family = number; }
    std::int16_t getFamily() const { return family; }

    // Takes ownership of `description` (null leaves the font without one).
    void setNative(platform::FontDescription* description);
    void dropNative();
    platform::FontDescription* getNative() { return native.get(); }
    const platform::FontDescription* getNative() const { return native.get(); }

    // Line height of the font as its description stands (0 without one).
    std::int32_t getHeight() const;
    // Sum of the advance widths of the string's bytes, one character at a time (0 without one).
    std::int32_t getTextWidth(const ZString& text) const;

  private:
    // Reading a style sets the size from its stored description without touching it.
    friend class ZStyleInfo;

    // The native description, allocated (zeroed) when absent.
    platform::FontDescription& ensureNative();

    std::int16_t family;
    ZString name;
    std::int16_t size;
    std::uint16_t style;
    std::unique_ptr<platform::FontDescription> native;
};
