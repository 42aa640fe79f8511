// ZStaticText: a text drawn on its window in the bounds (a ZText, in its own font, colour and
// justification). It is windowless and disabled until its owner enables it; an enabled one
// shows a press by inverting its bounds.
#pragma once
#include <cstdint>

#include "ZControl.h"
#include "ZText.h"

class ZStaticText : public ZControl {
  public:
    ZStaticText();
    ~ZStaticText() override;

    bool hitTest(const ZPoint& point, std::int32_t& part) override;
    void hilite(std::int32_t part, const ZPoint& point) override;
    void unhilite(std::int32_t part, const ZPoint& point) override;
    // When attached and shown, the text drawn into the bounds (an empty text clears them).
    void redraw() override;
    // The text's: 1 centred, -1 right-aligned, anything else left.
    void setJustification(std::int32_t justification) override;
    std::int32_t getJustification() override;

    void setText(const ZString& text);
    const ZString& getText() const { return text.getText(); }
    // The text element itself (its font, colour and justification).
    ZText& getTextElement() { return text; }

  private:
    ZText text;
};
