// ZButton: a push button, a native child window of its dialog with a title. A press on it goes
// through the application's press protocol and reaches the window as doControl(button, ButtonBody);
// Enter on a focused button presses it visibly for 200 ms; the arrow keys and Tab move the
// application's target from it.
#pragma once
#include <cstdint>

#include "ZControl.h"
#include "ZString.h"

class ZButton : public ZControl {
  public:
    ZButton();
    ~ZButton() override;

    // ButtonBody on a button with its native window, InsideControl on one without.
    bool hitTest(const ZPoint& point, std::int32_t& part) override;
    // The native pressed state on (and the focus to it), once per change of part.
    void hilite(std::int32_t part, const ZPoint& point) override;
    void unhilite(std::int32_t part, const ZPoint& point) override;
    bool wantsTarget() override;
    // The focus goes to the native window.
    bool becomeTarget() override;
    // The control's font, realised for the native window.
    void setFont(const ZFont& font) override;
    bool doProcessKey(std::int8_t character, std::int16_t modifiers) override;
    // Nothing when the button already has its native window; otherwise creates it on the
    // window ("Control == NULL", an error box, when that fails), in the 8-point system font,
    // then attaches the control.
    void attach(ZWindow& window) override;

    // The title, also on the native window when there is one.
    void setTitle(const ZString& newTitle);
    const ZString& getTitle() const { return title; }
    // Shown pressed for 200 ms (a busy wait that handles no events), then released.
    void flash();

  private:
    ZString title;
};
