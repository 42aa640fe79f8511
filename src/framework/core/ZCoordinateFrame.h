// ZCoordinateFrame: something with its own coordinates on the screen, as the mouse sees it.
// ZWindow (in the shell) implements it; core code that converts positions takes a pointer to
// one, where null means screen coordinates.
#pragma once

class ZPoint;

class ZCoordinateFrame {
  public:
    // Screen coordinates into the frame's own, and back, in place.
    virtual void screenToLocal(ZPoint& point) = 0;
    virtual void localToScreen(ZPoint& point) = 0;

  protected:
    ZCoordinateFrame() = default;
    // Not deleted through the interface: the object's own class owns its life.
    ~ZCoordinateFrame() = default;
    ZCoordinateFrame(const ZCoordinateFrame&) = default;
    ZCoordinateFrame& operator=(const ZCoordinateFrame&) = default;
};
