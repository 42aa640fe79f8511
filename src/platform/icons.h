// Icons: the system's three standard icons (error, information, warning), drawn here in the
// Windows 95 look, and the reader of icon files (.ICO: a group of images of several sizes).
//
// An icon is an image and a mask of the same size, in the framework's mask convention: the mask
// is black where the icon is opaque and white where it is transparent, and the image is white
// wherever the mask is white, so DrawingContext::transferMasked and stretchMasked draw it.
#pragma once
#include <cstddef>

#include "picture.h"

namespace platform {

struct IconImage {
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

enum class StandardIcon { Error, Information, Warning };
constexpr int standardIconSize = 32;

// The standard icon, 32 x 32: a red disc with a white cross, a white speech balloon with a blue
// "i", a yellow triangle with a black "!". Drawn on first use and kept for the program's life
// (message boxes and the framework's icons share it).
const IconImage& standardIcon(StandardIcon which);

// Decodes one image of an icon file: the one whose size is nearest `preferredSize` (an exact
// size first, then the nearest, a larger one before a smaller one at the same distance, then
// the most colours). Images are packed DIBs of doubled height: the colour rows, then the 1-bit
// AND mask (1 = transparent). A 32-bit image whose alpha bytes are not all 0 takes its
// transparency from them (alpha below 128 is transparent) instead.
// Strict like the picture decoder: the directory, every entry's place and every image's rows and
// mask are checked against the data; an image that does not pass is passed over, and a file
// with none that passes (or compressed PNG images only) decodes to nothing (false, `out` empty).
bool decodeIconFile(const unsigned char* data, std::size_t size, int preferredSize, IconImage* out);

}  // namespace platform
