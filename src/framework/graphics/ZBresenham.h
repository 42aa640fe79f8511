// ZBresenham: the integer line stepper. set prepares a line, and each next gives one point of
// it, from the start to the end, in any direction.
#pragma once
#include <cstdint>

#include "ZThing.h"

class ZBresenham : public ZThing {
  public:
    // The line from (0, 0) to (0, 0).
    ZBresenham();

    void set(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
    // The current point, then a step on. `finished` is true when the point given is the end
    // point; from then on the point no longer changes.
    void next(std::int32_t& x, std::int32_t& y, bool& finished);

  private:
    // The line is walked in a mirrored and swapped frame where it runs right and down with a
    // slope of at most 1. 64 bits wide, so that any 32-bit end points step without overflow.
    std::int64_t currentX, currentY, endX, endY;
    std::int64_t error;
    std::int64_t dx, dy;
    std::int64_t step;
    bool xMirrored, yMirrored, swapped;
};
