// Fixtures of the graphics tests: a drawing target with its own pixels, pictures written as BMP
// files, and bitmaps filled pixel by pixel.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ZBitMap.h"
#include "ZGDevice.h"
#include "drawing.h"
#include "picture.h"
#include "temp_folder.h"

namespace fixtures {

using platform::Pixel;

// A device over a pixel block of its own, all `fill`.
struct Target {
    Target(int width, int height, Pixel fill) {
        EXPECT_TRUE(context.createBitmap(width, height));
        context.fillRect(platform::PixelRect{0, 0, width, height}, fill);
        device.setDeviceContext(&context);
    }
    ~Target() { device.clearDeviceContext(); }
    Pixel at(int x, int y) const { return context.pixelAt(x, y); }
    // How many pixels are `colour`.
    int count(Pixel colour) const {
        int n = 0;
        for (int y = 0; y < context.height(); ++y)
            for (int x = 0; x < context.width(); ++x) n += at(x, y) == colour;
        return n;
    }
    std::vector<Pixel> snapshot() const {
        std::vector<Pixel> out;
        for (int y = 0; y < context.height(); ++y)
            for (int x = 0; x < context.width(); ++x) out.push_back(at(x, y));
        return out;
    }

    platform::DrawingContext context;
    ZGDevice device;
};

// A width x height picture whose pixel (x, y) is colour(x, y).
inline platform::Picture pictureOf(int width, int height,
                                   const std::function<Pixel(int, int)>& colour) {
    platform::Picture p;
    p.width = width;
    p.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) p.pixels.push_back(colour(x, y));
    return p;
}

// Each pixel its own colour: (x, y) -> 0x00xxyy plus a tag in blue's high bits.
inline Pixel coded(int x, int y) {
    return platform::makePixel(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0x80);
}

inline std::string bmpBytes(const platform::Picture& picture) {
    const std::vector<unsigned char> b = platform::encodePictureFile(picture.view());
    return std::string(b.begin(), b.end());
}

// Writes the picture as `name`.BMP into the folder.
inline void writePicture(const TempFolder& folder, const std::string& name,
                         const platform::Picture& picture) {
    folder.writeBytes(name + ".BMP", bmpBytes(picture));
}

// Sets every pixel of the bitmap's image to colour(x, y).
inline void paint(ZBitMap& bitmap, const std::function<Pixel(int, int)>& colour) {
    const platform::PixelView& v = bitmap.getImagePixels();
    for (int y = 0; y < v.height; ++y)
        for (int x = 0; x < v.width; ++x) v.row(y)[x] = colour(x, y);
}

// Sets the bitmap's mask: white (transparent) where `transparent`, black elsewhere; and the
// image white wherever the mask is white, as the mask convention asks.
inline void paintMask(ZBitMap& bitmap, const std::function<bool(int, int)>& transparent) {
    const platform::PixelView& m = bitmap.getMaskPixels();
    const platform::PixelView& v = bitmap.getImagePixels();
    for (int y = 0; y < m.height; ++y) {
        for (int x = 0; x < m.width; ++x) {
            m.row(y)[x] = transparent(x, y) ? 0xFFFFFF : 0x000000;
            if (transparent(x, y)) v.row(y)[x] = 0xFFFFFF;
        }
    }
}

}  // namespace fixtures
