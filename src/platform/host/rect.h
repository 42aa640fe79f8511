// Helpers on PixelRect (pixels.h) for window geometry: rectangles given by their edges, moved,
// joined and compared.
#pragma once
#include "pixels.h"

namespace platform {

// The rectangle from left/top (inclusive) to right/bottom (exclusive), Win32 RECT style.
constexpr PixelRect edgesRect(int left, int top, int right, int bottom) {
    return {left, top, right - left, bottom - top};
}
constexpr PixelRect makeRect(int left, int top, int width, int height) {
    return {left, top, width, height};
}
constexpr PixelRect offsetRect(const PixelRect& r, int dx, int dy) {
    return {r.left + dx, r.top + dy, r.width, r.height};
}
inline bool sameRect(const PixelRect& a, const PixelRect& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}
// The smallest rectangle holding both; an empty rectangle adds nothing.
inline PixelRect unionRects(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    int left = a.left < b.left ? a.left : b.left;
    int top = a.top < b.top ? a.top : b.top;
    int right = a.right() > b.right() ? a.right() : b.right();
    int bottom = a.bottom() > b.bottom() ? a.bottom() : b.bottom();
    return edgesRect(left, top, right, bottom);
}

}  // namespace platform
