// Builds packed DIBs and BMP files byte by byte for decoder tests and the fuzz corpus, so that
// every fixture is written out in the code that uses it.
#pragma once
#include <cstdint>
#include <vector>

namespace testsupport {

using Bytes = std::vector<unsigned char>;

struct DibLayout {
    std::uint32_t headerSize = 40;  // 12 for the core header, 40, 52, 56, 108 or 124
    int width = 0;
    int height = 0;  // negative: top-down rows
    int bitsPerPixel = 24;
    std::uint32_t compression = 0;  // 0 RGB, 1 RLE8, 2 RLE4, 3 bit fields
    std::uint32_t coloursUsed = 0;  // written at offset 32 (info headers only)
    // Bit-field masks (red, green, blue): after a 40-byte header or inside a larger one.
    std::vector<std::uint32_t> masks;
    // Colour table entries 0x00RRGGBB, written as 3 (core header) or 4 bytes each.
    std::vector<std::uint32_t> palette;
    // The pixel data as it stands in the file (rows or an RLE stream).
    Bytes pixelData;
};

// The packed DIB: header, masks, colour table, pixel data.
Bytes packedDib(const DibLayout& layout);
// The same behind a 14-byte BMP file header ("BM", size, pixel offset).
Bytes bmpFile(const DibLayout& layout);

// Rows of pixel values (top row first), packed at bitsPerPixel (1, 4, 8: indices; 16: the
// 16-bit value; 24 and 32: 0x00RRGGBB, 32 written as it stands), each row padded to 4 bytes,
// stored bottom-up unless topDown.
Bytes packRows(const std::vector<std::vector<std::uint32_t>>& rows, int bitsPerPixel, bool topDown);

// One image of an icon file: a packed DIB of doubled height holding the colour rows, then the
// 1-bit AND mask rows (1 = transparent). `colour` gives the header and the colour rows at the
// image's own height (it is written doubled); `andMask` the mask, top row first.
Bytes iconImage(DibLayout colour, const std::vector<std::vector<std::uint32_t>>& andMask);
// An icon file: the directory (reserved 0, type 1, count), one 16-byte entry per image (width,
// height, colour count, planes 1, bits per pixel, size, offset), then the images.
struct IconEntry {
    int width = 0;  // as the directory states it (256 is written as 0)
    int height = 0;
    int bitsPerPixel = 32;
    Bytes image;
};
Bytes iconFile(const std::vector<IconEntry>& entries);

void append16(Bytes& out, std::uint32_t value);
void append32(Bytes& out, std::uint32_t value);

}  // namespace testsupport
