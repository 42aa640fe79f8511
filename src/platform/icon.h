// Icon groups (the .ICO layout: a directory of images, each a DIB with its AND mask): decoding
// one image with its opacity, for the host window's icon and the captions.
#pragma once
#include <cstddef>
#include <vector>

#include "pixels.h"

namespace platform {

// A square icon image; each pixel 0xAARRGGBB with its opacity in the top byte (0 transparent).
struct IconImage {
    int size = 0;
    std::vector<Pixel> argb;
};

// Decodes the image `side` pixels wide from the group (side 0: the largest up to 64 pixels).
// 32-bit images keep their opacity; others take it from the AND mask. False, leaving nothing
// usable, when the group has no such image or any size or offset in it is wrong.
bool decodeIconGroup(const unsigned char* data, std::size_t size, int side, IconImage* out);

}  // namespace platform
