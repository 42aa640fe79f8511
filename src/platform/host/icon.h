// Icons: the reader of icon groups (the .ICO layout: a directory of images of several sizes,
// each a DIB with its AND mask) and the system's three standard icons (error, information,
// warning), drawn here in the Windows 95 look.
//
// An icon comes in two forms. IconImage keeps each pixel's opacity, for the host window's icon
// and the captions. MaskedIcon is the framework's image and mask: the mask black where the icon
// is opaque and white where it is transparent, the image white wherever the mask is white, so
// DrawingContext::transferMasked and stretchMasked draw it (the message boxes and ZIcon do).
#pragma once
#include <cstddef>
#include <vector>

#include "picture.h"
#include "pixels.h"

namespace platform {

// A square icon image; each pixel 0xAARRGGBB with its opacity in the top byte (0 transparent),
// not premultiplied.
struct IconImage {
    int size = 0;
    std::vector<Pixel> argb;
};

struct MaskedIcon {
    Picture image;
    Picture mask;

    bool empty() const { return image.empty() || mask.empty(); }
    int width() const { return image.width; }
    int height() const { return image.height; }
    void clear() {
        image.clear();
        mask.clear();
    }
};

// Decodes the image of the group whose size is nearest `preferredSize`: an exact size first,
// then the nearest, a larger one before a smaller one at the same distance, then the one of
// more bits per pixel. Each image is a packed DIB of doubled height (the colour rows, then the
// 1-bit AND mask, 1 = transparent), square; its colour rows go through the picture decoder. A
// 32-bit image whose alpha bytes are not all 0 takes its opacity from them, any other from the
// AND mask.
// Strict like the picture decoder: the directory, every entry's place and every image's rows
// and mask are checked against the data before anything is decoded; an image that does not
// pass is passed over for the next best. A group with none that passes (PNG images are not
// read here) gives false and leaves `out` empty.
bool decodeIconGroup(const unsigned char* data, std::size_t size, int preferredSize,
                     IconImage* out);

// The framework's form: opaque where the opacity is at least 128. Empty for an empty icon.
MaskedIcon maskedIcon(const IconImage& icon);

enum class StandardIcon { Error, Information, Warning };
constexpr int standardIconSize = 32;

// The standard icon, 32 x 32: a red disc with a white cross, a white speech balloon with a blue
// "i", a yellow triangle with a black "!". Drawn on first use and kept for the program's life.
const MaskedIcon& standardIcon(StandardIcon which);

}  // namespace platform
