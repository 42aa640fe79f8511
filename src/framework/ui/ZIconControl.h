// ZIconControl: an icon (ZIcon) drawn into the bounds on its window, as the alerts show theirs.
// Windowless, and disabled until its owner enables it; an enabled one shows a press by
// inverting its bounds.
#pragma once
#include <cstdint>

#include "ZControl.h"
#include "ZIcon.h"

class ZIconControl : public ZControl {
  public:
    ZIconControl();
    ~ZIconControl() override;

    bool hitTest(const ZPoint& point, std::int32_t& part) override;
    void hilite(std::int32_t part, const ZPoint& point) override;
    void unhilite(std::int32_t part, const ZPoint& point) override;
    void redraw() override;

    // A copy of the icon (loaded by the copy).
    void setIcon(const ZIcon& newIcon);
    ZIcon& getIcon() { return icon; }

  private:
    ZIcon icon;
};
