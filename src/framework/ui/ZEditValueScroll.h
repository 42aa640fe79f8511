// ZEditValueScroll: a number field with a label and up and down arrows. Holding an arrow steps
// the value once per pass of the press, each step followed by a wait that shortens from 150 ms
// down to none, so a long press speeds up; the value stays within its range. A negative
// minimum lets the minus sign be typed, otherwise only digits.
#pragma once
#include <cstdint>

#include "ZBitMapButton.h"
#include "ZControl.h"
#include "ZEditText.h"
#include "ZStaticText.h"

class ZEditValueScroll : public ZControl {
  public:
    ZEditValueScroll();
    ~ZEditValueScroll() override;

    // EditField the field, UpArrow and DownArrow the arrows, InsideControl elsewhere in the bounds.
    bool hitTest(const ZPoint& point, std::int32_t& part) override;
    // The arrows repeat while held.
    bool isContinuous(std::int32_t part) override;
    // Forwarded to the field or the arrow of the part.
    void hilite(std::int32_t part, const ZPoint& point) override;
    void unhilite(std::int32_t part, const ZPoint& point) override;
    // The field, the arrows, the label.
    void redraw() override;
    void activate() override;
    // The field gets presses on it; an arrow steps the value (and waits stepDelay ms).
    void doControlTrack(const ZPoint& point, std::int16_t modifiers, std::int32_t part) override;
    // The step delay starts again at 150 ms; then the window's doControl.
    void clicked(std::int32_t part) override;
    // The compact layout: a 32-pixel field with the arrows right after it.
    void moveTo(std::int16_t x, std::int16_t y) override;
    void resize(std::int16_t width, std::int16_t height) override;
    // Itself, then the members laid out across the bounds, the filter chosen by the range.
    void attach(ZWindow& window) override;
    // The field and the arrows, the label, then itself.
    void detach() override;

    void setLabel(const ZString& text);
    void setLabelWidth(std::int16_t width) { labelWidth = width; }
    void setRange(std::int32_t minimum, std::int32_t maximum);
    void setValue(std::int32_t value);
    std::int32_t getValue();
    // 0: the 16 x 16 arrows (bitmap resources 4096..4099), 1: the small 11 x 9 arrows
    // (4100..4103).
    void setArrowStyle(std::uint8_t style);
    // Whether the number can be typed (the arrows always step it).
    void setEditable(std::uint8_t flag);

    std::int32_t getStepDelay() const { return stepDelay; }
    std::int32_t getMinimum() const { return minimum; }
    std::int32_t getMaximum() const { return maximum; }
    ZEditText* getField() const { return field; }
    ZStaticText* getLabel() const { return label; }
    ZBitMapButton* getUpArrow() const { return upArrow; }
    ZBitMapButton* getDownArrow() const { return downArrow; }

  private:
    // The member that a part belongs to (null for other parts).
    ZControl* memberOf(std::int32_t part) const;
    void layOutCompactly(const ZRectangle& bounds);
    void step(std::int32_t direction);

    ZStaticText* label;
    ZEditText* field;
    ZBitMapButton* upArrow;
    ZBitMapButton* downArrow;
    std::uint8_t arrowStyle;
    std::uint8_t fieldEditable;
    std::int32_t stepDelay;
    std::int32_t minimum;
    std::int32_t maximum;
    std::int16_t labelWidth;
    std::int16_t arrowWidth;
    std::int16_t arrowHeight;
};
