// ZStyledText: a string drawn in a ZStyleInfo's font and text colour over a background colour,
// with its object stream.
#pragma once
#include <cstdint>

#include "ZColor.h"
#include "ZGraphicElement.h"
#include "ZString.h"
#include "ZStyleInfo.h"

class ZStyledText : public ZGraphicElement {
  public:
    // Empty text, a fresh style, justification -2 (left), the standard white background.
    ZStyledText();

    ZClass* getClass() override;
    // Class info, the text, the style's stream, the justification (16-bit), the colour's stream.
    void write(ZFile& file) override;
    void read(ZFile& file) override;

    // Draws a non-empty text in `rect` at the device's resolution: the style's font, the
    // character format's colour (white when the format has none), this element's background.
    void draw(ZGDevice& device, const ZRectangle& rect) override;
    // Styled drawing with a mode is not available: a non-empty text reports it.
    virtual void drawWithMode(ZGDevice& device, const ZRectangle& rect, std::int32_t mode,
                              bool flag);

    void setText(const ZString& newText) { text = newText; }
    const ZString& getText() const { return text; }
    ZStyleInfo& getStyle() { return style; }
    void setJustification(std::int32_t code) { justification = code; }
    std::int32_t getJustification() const { return justification; }
    void setColor(const ZColor& newColor) { color = newColor; }
    const ZColor& getColor() const { return color; }

  private:
    ZString text;
    ZStyleInfo style;
    std::int32_t justification;
    ZColor color;
};
