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
constexpr Pixel pixelRGB(Pixel p) { return p & 0x00FFFFFFu; }

// A view of pixels owned elsewhere. `stride` is the distance between rows in pixels.
struct PixelView {
    Pixel* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    Pixel* row(int y) const { return pixels + static_cast<long>(y) * stride; }
    bool empty() const { return pixels == nullptr || width <= 0 || height <= 0; }
};

}  // namespace platform
