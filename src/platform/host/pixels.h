// A block of xRGB32 pixels: the one picture format of the platform layer. The display, every
// window's client area, every memory bitmap and every decoded picture are such blocks.
#pragma once
#include <cstdint>

namespace platform {

// Pixel value 0x00RRGGBB. The top byte is unused; code that compares pixels masks it
// (cairo may leave rubbish there).
using Pixel = std::uint32_t;

constexpr Pixel makePixel(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return (Pixel(r) << 16) | (Pixel(g) << 8) | Pixel(b);
}
constexpr Pixel pixelRGB(Pixel p) {
    return p & 0x00FFFFFFu;
}

// The framework's native colour value (a Windows COLORREF: red in the low byte, then green, then
// blue) to a pixel and back.
constexpr Pixel pixelFromColorRef(std::uint32_t colorRef) {
    return ((colorRef & 0xFFu) << 16) | (colorRef & 0xFF00u) | ((colorRef >> 16) & 0xFFu);
}
constexpr std::uint32_t colorRefFromPixel(Pixel p) {
    return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
}

// A view of pixels owned elsewhere. `stride` is the distance between rows in pixels.
struct PixelView {
    Pixel* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    Pixel* row(int y) const { return pixels + static_cast<long>(y) * stride; }
    bool empty() const { return pixels == nullptr || width <= 0 || height <= 0; }
};

// Asks the processor to start fetching a row of `count` pixels that is read (written) a little
// later. A frame copies rectangles a few cache lines wide whose rows lie far apart in
// screen-sized blocks, cold: the processor's own prefetching does not follow such rows. Fetched
// two rows ahead, a cold 32 x 32 copy between two such blocks took less than half the time on
// this machine. The first lines start the fetch; the processor follows a longer row itself.
constexpr int kRowsFetchedAhead = 2;
template <bool ForWriting>
inline void fetchRow(const Pixel* row, int count) {
    const auto* bytes = reinterpret_cast<const char*>(row);
    const long length = static_cast<long>(count) * static_cast<long>(sizeof(Pixel));
    for (long at = 0; at < length && at < 256; at += 64) __builtin_prefetch(bytes + at, ForWriting);
    if (length > 0) __builtin_prefetch(bytes + length - 1, ForWriting);
}
inline void fetchRowForReading(const Pixel* row, int count) {
    fetchRow<false>(row, count);
}
inline void fetchRowForWriting(const Pixel* row, int count) {
    fetchRow<true>(row, count);
}

// A rectangle of pixels: left, top, width, height; the right and bottom edges are exclusive
// (right = left + width), as in the framework's ZRectangle. Empty when width or height <= 0.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int x, int y) const {
        return x >= left && y >= top && x - left < width && y - top < height;
    }
};

// The common part of two rectangles; an empty rectangle (all zero) when they do not meet.
PixelRect intersectRects(const PixelRect& a, const PixelRect& b);

// The part of `view` inside `area` as a view of its own (same stride), clipped to the view; an
// empty view when nothing is left. Pixel (0, 0) of the result is pixel (area.left, area.top) of
// `view` (or the clipped corner).
PixelView subView(const PixelView& view, const PixelRect& area);

}  // namespace platform
