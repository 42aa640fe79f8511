// Rectangle helpers of the pixel block type.
#include "pixels.h"

#include <algorithm>

namespace platform {

// Clips rectangles and pixel views: subView cuts the asked area down to the view's bounds through
// intersectRects and moves the pixel pointer to the corner that is left, copying no pixels.
PixelRect intersectRects(const PixelRect& a, const PixelRect& b) {
    if (a.empty() || b.empty()) return PixelRect{};
    // 64-bit edges: a rectangle near the int range must not wrap.
    const long long left = std::max<long long>(a.left, b.left);
    const long long top = std::max<long long>(a.top, b.top);
    const long long right = std::min<long long>(static_cast<long long>(a.left) + a.width,
                                                static_cast<long long>(b.left) + b.width);
    const long long bottom = std::min<long long>(static_cast<long long>(a.top) + a.height,
                                                 static_cast<long long>(b.top) + b.height);
    // Rectangles that only touch share no pixel: columns 0 to 10 and 10 to 20 give left 10 and
    // right 10, hence empty.
    if (right <= left || bottom <= top) return PixelRect{};
    return PixelRect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                     static_cast<int>(bottom - top)};
}

PixelView subView(const PixelView& view, const PixelRect& area) {
    if (view.empty()) return PixelView{};
    const PixelRect r = intersectRects(area, PixelRect{0, 0, view.width, view.height});
    if (r.empty()) return PixelView{};
    // The stride stays the parent's, so row() still steps over whole parent rows; the pixels must
    // outlive this view.
    return PixelView{view.row(r.top) + r.left, r.width, r.height, view.stride};
}

}  // namespace platform
