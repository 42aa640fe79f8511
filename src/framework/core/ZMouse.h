// ZMouse: the mouse button and position, the cursor's shape and visibility, and the busy tick
// that turns the cursor into the hourglass while long work goes on.
#pragma once
#include <cstdint>

#include "ZCoordinateFrame.h"
#include "ZPoint.h"
#include "ZThing.h"
#include "ZTimer.h"

class ZMouse : public ZThing {
  public:
    // Cursor numbers for setCursor.
    enum Cursor : std::int32_t { Arrow = 0, Wait = 1, IBeam = 2, Cross = 3, CrossToo = 4 };

    ZMouse();
    ~ZMouse() override;

    // 0 arrow, 1 wait, 2 I-beam, 3 and 4 cross: shown, recorded, and the busy timer stopped.
    // Any other number is only recorded.
    void setCursor(std::int32_t cursor);
    std::int32_t getCursor() const { return currentCursor; }
    // Called after every streamed array: calls that keep coming for more than a second show
    // the wait cursor, again every 200 ms, until setCursor.
    void busyTick();

    // The left button, as the platform's key table has it.
    bool isButtonDown() const;
    // The right button, the same way.
    bool isRightButtonDown() const;
    // The pointer in `frame`'s coordinates (null: the screen's).
    void getPosition(ZCoordinateFrame* frame, ZPoint& point) const;
    // Moves the pointer to `point`, given in `frame`'s coordinates (null: the screen's).
    void setPosition(ZCoordinateFrame* frame, const ZPoint& point);

    // The platform's show counter down / up by one; calls must be balanced.
    void hideCursor();
    void showCursor();
    bool isVisible() const { return visible; }

  private:
    std::int32_t currentCursor;
    ZTimer busyTimer;
    ZTimer waitTimer;
    bool visible;
};

extern ZMouse* gMouse;
