// ZCheckBox: a check box, a native child window with a title and a check mark. A press reaches
// the window as doControl(check box, CheckBoxBody) and the window decides what the press does (the
// box does not toggle itself); a typed character toggles a focused box without telling the window.
#pragma once
#include <cstdint>

#include "ZControl.h"
#include "ZString.h"

class ZCheckBox : public ZControl {
  public:
    ZCheckBox();
    ~ZCheckBox() override;

    // CheckBoxBody on a box with its native window, InsideControl on one without.
    bool hitTest(const ZPoint& point, std::int32_t& part) override;
    void hilite(std::int32_t part, const ZPoint& point) override;
    void unhilite(std::int32_t part, const ZPoint& point) override;
    bool wantsTarget() override;
    bool loseTarget() override;
    // The focus goes to the native window.
    bool becomeTarget() override;
    void setFont(const ZFont& font) override;
    bool doProcessKey(std::int8_t character, std::int16_t modifiers) override;
    // As ZButton::attach ("ZCheckBox::attach"); the native check mark follows the field.
    void attach(ZWindow& window) override;

    void setTitle(const ZString& newTitle);
    const ZString& getTitle() const { return title; }
    // Records the value; 0 and 1 also set the native check mark (other values are only kept).
    void setChecked(std::uint8_t value);
    std::uint8_t isChecked() const { return checked; }

  private:
    ZString title;
    std::uint8_t checked;
};
