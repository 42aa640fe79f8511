// The mouse over the platform's input state.
#include "ZMouse.h"

#include "input.h"

ZMouse* gMouse = nullptr;

ZMouse::ZMouse() : currentCursor(Arrow), visible(true) {}

ZMouse::~ZMouse() = default;

void ZMouse::setCursor(std::int32_t cursor) {
    currentCursor = cursor;
    switch (cursor) {
        case Arrow:
            platform::setCursorShape(platform::CursorShape::Arrow);
            break;
        case Wait:
            platform::setCursorShape(platform::CursorShape::Wait);
            break;
        case IBeam:
            platform::setCursorShape(platform::CursorShape::IBeam);
            break;
        case Cross:
        case CrossToo:
            platform::setCursorShape(platform::CursorShape::Cross);
            break;
        // An unknown number leaves before the stop below, so both the shape and a running busy
        // timer stay as they were.
        default:
            return;
    }
    busyTimer.stop();
}

// From rest, the first call starts the one-second wait, a call after its end starts the 200 ms
// timer, and a call that finds that one expired shows the hourglass, so 1.2 seconds pass at the
// least. currentCursor is not touched, so getCursor still answers the last number given to
// setCursor.
void ZMouse::busyTick() {
    if (!busyTimer.isRunning()) {
        if (!waitTimer.isRunning())
            waitTimer.start(1000);
        else if (waitTimer.hasExpired())
            busyTimer.start(200);
    } else if (busyTimer.hasExpired()) {
        // Shown directly: setCursor would stop the busy timer that keeps the hourglass coming.
        platform::setCursorShape(platform::CursorShape::Wait);
    }
}

bool ZMouse::isButtonDown() const {
    return platform::isKeyDown(platform::vk::LeftButton);
}

bool ZMouse::isRightButtonDown() const {
    return platform::isKeyDown(platform::vk::RightButton);
}

void ZMouse::getPosition(ZCoordinateFrame* frame, ZPoint& point) const {
    int x = 0, y = 0;
    platform::getPointerPosition(&x, &y);
    point.set(x, y);
    // The conversion works in place, so the point must hold the screen position first.
    if (frame != nullptr) frame->screenToLocal(point);
}

void ZMouse::setPosition(ZCoordinateFrame* frame, const ZPoint& point) {
    // Converts a copy, because localToScreen changes its argument and the caller's point is const.
    ZPoint screen(point);
    if (frame != nullptr) frame->localToScreen(screen);
    platform::warpPointer(screen.getX(), screen.getY());
}

void ZMouse::hideCursor() {
    platform::changeCursorCounter(false);
    visible = false;
}

void ZMouse::showCursor() {
    platform::changeCursorCounter(true);
    visible = true;
}
