// KolbiToolSwitch: an on/off switch drawn as a check box with its label, on the window's own
// pixels (the editor's panel is drawn by the window, so a native check box, which shows its
// parent's erased background, would sit on white). A press turns it over and tells the window.
#pragma once
#include <cstdint>

#include "ZControl.h"
#include "ZString.h"

class KolbiToolSwitch : public ZControl {
  public:
    KolbiToolSwitch();
    ~KolbiToolSwitch() override;

    bool tracksItself() override;
    // Turns the switch over; the click then reaches the window (doControl).
    void doControlTrack(const ZPoint& point, std::int16_t modifiers, std::int32_t part) override;
    void redraw() override;

    void setTitle(const ZString& text);
    void setOn(bool on);
    bool isOn() const { return on; }

  private:
    ZString title;
    bool on = false;
};
