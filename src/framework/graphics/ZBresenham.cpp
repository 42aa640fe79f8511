// Bresenham's line in the first octant, with the mirroring and swapping that bring any line
// there and back.
#include "ZBresenham.h"

#include <utility>

ZBresenham::ZBresenham() {
    set(0, 0, 0, 0);
}

void ZBresenham::set(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    std::int64_t sx0 = x0, sy0 = y0, sx1 = x1, sy1 = y1;
    xMirrored = sx1 - sx0 < 0;
    yMirrored = sy1 - sy0 < 0;
    if (xMirrored) {
        sx0 = -sx0;
        sx1 = -sx1;
    }
    if (yMirrored) {
        sy0 = -sy0;
        sy1 = -sy1;
    }
    std::int64_t ddx = sx1 - sx0, ddy = sy1 - sy0;
    swapped = ddx < ddy;
    if (swapped) {
        std::swap(sx0, sy0);
        std::swap(sx1, sy1);
        std::swap(ddx, ddy);
    }
    currentX = sx0;
    currentY = sy0;
    endX = sx1;
    endY = sy1;
    dx = ddx;
    dy = ddy;
    error = 2 * dy - dx;
    step = 1;
}

void ZBresenham::next(std::int32_t& x, std::int32_t& y, bool& finished) {
    finished = step > dx;
    std::int64_t px = currentX, py = currentY;
    if (swapped) std::swap(px, py);
    // Back in the line's own frame every point lies between the end points.
    x = static_cast<std::int32_t>(xMirrored ? -px : px);
    y = static_cast<std::int32_t>(yMirrored ? -py : py);
    if (finished) return;
    if (error > 0) {
        ++currentY;
        error += 2 * dy - 2 * dx;
    } else {
        error += 2 * dy;
    }
    ++currentX;
    ++step;
}
