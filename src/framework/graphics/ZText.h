// ZText: a drawable string in one font, colour and justification, which measures itself when its
// text or font changes.
#pragma once
#include <cstdint>

#include "ZColor.h"
#include "ZFont.h"
#include "ZGraphicElement.h"
#include "ZString.h"

class ZText : public ZGraphicElement {
  public:
    // Empty text in the default font at 11 points, black, justification -2 (left), size (0, 0).
    ZText();

    // Draws the text in `rect` at the device's resolution; an empty text erases `rect` with the
    // device's back colour instead.
    void draw(ZGDevice& device, const ZRectangle& rect) override;
    // An empty text draws nothing at all. Otherwise a non-zero `mode` first makes the device's
    // background transparent (it stays so), then draw.
    virtual void drawWithMode(ZGDevice& device, const ZRectangle& rect, std::int32_t mode,
                              bool flag);

    // The size becomes (width of the text, line height of the font).
    void setText(const ZString& text);
    const ZString& getText() const { return text; }
    void setFont(const ZFont& font);
    ZFont& getFont() { return font; }
    // 1 centred, -1 right-aligned, anything else left.
    void setJustification(std::int32_t code) { justification = code; }
    std::int32_t getJustification() const { return justification; }
    void setColor(const ZColor& newColor) { color = newColor; }
    const ZColor& getColor() const { return color; }

  private:
    void measure();

    ZString text;
    ZFont font;
    std::int32_t justification;
    ZColor color;
};
