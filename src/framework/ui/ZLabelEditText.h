// ZLabelEditText: an edit field with a label at its left, as the order form's fields are. The
// label is label-width pixels wide; the field takes the rest of the bounds after a 4-pixel gap,
// both 16 pixels high and centred in the bounds' height.
#pragma once
#include <cstdint>

#include "ZControl.h"
#include "ZEditText.h"
#include "ZStaticText.h"

class ZLabelEditText : public ZControl {
  public:
    ZLabelEditText();
    ~ZLabelEditText() override;

    // EditField on the field, InsideControl elsewhere in the bounds.
    bool hitTest(const ZPoint& point, std::int32_t& part) override;
    // The field's: its whole text selected.
    void activate() override;
    // A press on the field makes it the target and goes to it.
    void doControlTrack(const ZPoint& point, std::int16_t modifiers, std::int32_t part) override;
    // Itself, then the label and the field laid out in the bounds.
    void attach(ZWindow& window) override;
    // The field, the label, then itself.
    void detach() override;

    void setLabel(const ZString& text);
    void setLabelWidth(std::int16_t width) { labelWidth = width; }
    std::int16_t getLabelWidth() const { return labelWidth; }
    const ZString& getText() { return field->getText(); }
    ZEditText* getField() const { return field; }
    ZStaticText* getLabel() const { return label; }

  private:
    ZStaticText* label;
    ZEditText* field;
    std::int16_t labelWidth;
};
