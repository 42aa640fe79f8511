// Pictures: the decoder of packed device-independent bitmaps (the BMP format without its 14-byte
// file header, as the framework keeps a picture file in memory), a small BMP writer, and writing
// a pixel block to a PNG file (screenshots).
//
// The decoder trusts nothing in its input: every size, offset, count and product is checked
// against the data and against the limits below, and a damaged or hostile picture decodes to
// nothing (false, the output left empty). It never reads or writes outside its buffers.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "pixels.h"

namespace platform {

// A decoded picture: width x height xRGB32 pixels, top row first, top bytes 0.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    bool empty() const { return pixels.empty(); }
    PixelView view() { return PixelView{pixels.data(), width, height, width}; }
    // A view for reading only (the source of a block transfer).
    PixelView view() const {
        return PixelView{const_cast<Pixel*>(pixels.data()), width, height, width};
    }
    void clear() {
        width = height = 0;
        pixels.clear();
    }
};

// Limits of a decoded picture: each side at most maxPictureSide, at most maxPicturePixels in all.
constexpr int maxPictureSide = 16384;
constexpr long maxPicturePixels = 16L * 1024 * 1024;

// Decodes a packed DIB: an info header (the 12-byte core header, or 40, 52, 56, 108 or 124
// bytes), the colour table, then the pixel rows. 1, 4 and 8 bits per pixel with a colour table;
// 16 (5-5-5), 24 and 32 (x-8-8-8) bits per pixel; BI_BITFIELDS for 16 and 32 bits (masks after a
// 40-byte header, inside the larger ones); RLE8 and RLE4 (bottom-up only); bottom-up (positive
// height) and top-down (negative height) rows.
// Colour table: for the core header 2, 16 or 256 entries of 3 bytes at 1, 4 or 8 bits per pixel,
// none otherwise; for the other headers as many 4-byte entries as the 16-bit colours-used value
// at offset 32 says, or when that is 0, 2, 16 or 256 at 1, 4 or 8 bits, none otherwise.
// The pixel rows start at `pixelOffset` bytes into the data (a file's pixel-data offset less the
// 14 bytes of its file header), which may leave a gap after the colour table but may neither
// point into the headers and the table nor past the end; 0 means directly after the header, the
// masks and the colour table (resources and icons, which carry no file header).
// A pixel index beyond the colour table is black; pixels an RLE picture skips are black.
// A refused picture sets *reason (when given) to a constant text saying why, worded to follow
// the file's name ("the pixel rows are cut short").
bool decodePackedPicture(const unsigned char* data, std::size_t size, Picture* out,
                         std::size_t pixelOffset = 0, const char** reason = nullptr);
// A whole .BMP file: checks the "BM" signature and decodes the bytes after the 14-byte file
// header as above, the rows at the header's pixel-data offset.
bool decodePictureFile(const unsigned char* data, std::size_t size, Picture* out,
                       const char** reason = nullptr);
// The pixel offset for decodePackedPicture from a file's 14-byte header (`size` the whole
// file's): the header's pixel-data offset less the header, or 0 when the header gives none.
// False (with *reason) when the offset lies outside the file.
bool pixelOffsetOfFile(const unsigned char* fileHeader, std::size_t size, std::size_t* offset,
                       const char** reason = nullptr);
// Width and height of a packed DIB, checked as the decoder checks the whole header (the height
// made positive); false when the header is not acceptable.
bool readPackedPictureSize(const unsigned char* data, std::size_t size, int* width, int* height);

// Where the parts of a packed DIB lie, as the decoder finds them (for readers of formats built
// on it, such as icons, which keep a mask after the rows).
struct PackedPictureLayout {
    int width = 0;
    int height = 0;  // made positive
    bool topDown = false;
    int bitsPerPixel = 0;
    bool compressed = false;      // RLE: the rows have no fixed size
    std::size_t pixelOffset = 0;  // the first byte of the pixel rows
    std::size_t rowBytes = 0;     // bytes of one uncompressed row, padding included
};
// False when the header is not acceptable (the rows themselves are not checked).
bool readPackedPictureLayout(const unsigned char* data, std::size_t size,
                             PackedPictureLayout* layout);

// A whole .BMP file (14-byte file header, 40-byte info header, bottom-up 24-bit rows) holding
// the pixels of the view; empty for an empty view. For test fixtures and tools.
std::vector<unsigned char> encodePictureFile(const PixelView& pixels);

// Writes the pixels to a PNG file (RGB, top bytes ignored). False when the view is empty or the
// file cannot be written.
bool writePngFile(const PixelView& pixels, const std::string& path);

}  // namespace platform
