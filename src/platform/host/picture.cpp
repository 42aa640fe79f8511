// The packed-DIB decoder (strict: every size, offset and count is checked before use), the BMP
// writer and PNG output.
#include "picture.h"

#include <cairo.h>

#include <cstdint>
#include <new>

namespace platform {
namespace {

// The values are the raw numbers of the header's compression field, so parseHeader can store what
// it read with le32 and switch on it directly. Any number outside this list reaches the default
// case there and is refused.
enum Compression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, Bitfields = 3, AlphaBitfields = 6 };

// Each byte is widened to 32 unsigned bits before it is shifted, and bytes are read one at a time,
// so the data needs no alignment and the result does not depend on the machine's byte order. The
// caller makes sure that two bytes are there.
std::uint32_t le16(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8);
}
// As le16, for four bytes. The widening matters more here: a top byte of 0x80 or above shifted by
// 24 as a plain int would run into the sign bit.
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

// One channel of a bit-field pixel: where its bits are and how many.
struct Channel {
    // The mask as given, the number of zero bits below it, and its length. For 0x03E0 these are
    // 0x03E0, 5 and 5.
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // False for a mask whose bits are not contiguous.
    bool set(std::uint32_t m) {
        mask = m;
        shift = bits = 0;
        // An empty mask is accepted with no bits, and value8 then gives 0 for that channel.
        // Returning here also keeps the loop below from searching for a set bit that does not
        // exist.
        if (m == 0) return true;
        while (((m >> shift) & 1u) == 0) ++shift;
        // With the low zeros shifted away, a contiguous mask is one run of ones and nothing above
        // it. 0x0F0F has shift 0 and 4 bits, and 0x0F0F >> 4 leaves 0xF0, so it is refused.
        const std::uint32_t run = m >> shift;
        while (bits < 32 && ((run >> bits) & 1u) != 0) ++bits;
        // A full 32-bit mask is answered first, because shifting a 32-bit value by 32 is
        // undefined.
        return bits == 32 || (run >> bits) == 0;
    }
    // The channel's value widened or narrowed to 8 bits; short fields repeat their bits, so
    // that all ones becomes 255 (5-bit 31 -> 255, 16 -> 132).
    std::uint32_t value8(std::uint32_t pixel) const {
        if (bits == 0) return 0;
        std::uint32_t v = (pixel & mask) >> shift;
        // Wide fields keep their top 8 bits: a 10-bit 1023 becomes 1023 >> 2 = 255.
        if (bits >= 8) return v >> (bits - 8);
        std::uint32_t r = 0;
        int filled = 0;
        // Appends the field to itself until at least 8 bits are filled, then drops the surplus at
        // the bottom. For the 5-bit value 16, two rounds give 16 * 32 + 16 = 528 in 10 bits, and
        // 528 >> 2 = 132. A 1-bit field takes eight rounds.
        while (filled < 8) {
            r = (r << bits) | v;
            filled += bits;
        }
        return (r >> (filled - 8)) & 0xFFu;
    }
};

// What parseHeader learns about a picture. The offsets count from the start of the packed data,
// not of a file. After a refusal the fields may be partly filled, so they hold good only when
// parseHeader returned true.
struct Header {
    std::size_t headerSize = 0;
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    std::uint32_t compression = Rgb;
    std::size_t paletteEntries = 0;
    std::size_t paletteEntryBytes = 4;
    std::size_t paletteOffset = 0;
    std::size_t pixelOffset = 0;
    Channel red, green, blue;
};

bool isSupportedInfoHeaderSize(std::uint32_t size) {
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// One entry for each value an index can take: 2, 16 or 256 at 1, 4 or 8 bits. Deeper pixels carry
// their colour themselves and get 0.
std::size_t defaultPaletteEntries(int bitsPerPixel) {
    return bitsPerPixel <= 8 ? (std::size_t(1) << bitsPerPixel) : 0;
}

// Each refusal says why, for the report of a damaged file.
bool refuse(const char** reason, const char* why) {
    if (reason != nullptr) *reason = why;
    return false;
}

// Fills the header in order: size and fields, dimensions, compression with its masks, then the
// offsets. Each step relies on the checks before it. On success pixelOffset is at most size, which
// rowsFit and decodeRle need for their own bounds.
bool parseHeader(const unsigned char* data, std::size_t size, std::size_t pixelOffset, Header* h,
                 const char** reason) {
    // The length field itself takes four bytes, so these must exist before the header can say how
    // long it is.
    if (data == nullptr || size < 4) return refuse(reason, "the info header is cut short");
    const std::uint32_t headerSize = le32(data);
    long long width = 0, height = 0;
    if (headerSize == 12) {
        if (size < 12) return refuse(reason, "the info header is cut short");
        // The short header holds unsigned 16-bit sides, so its height cannot be negative and its
        // rows run bottom-up.
        width = le16(data + 4);
        height = le16(data + 6);
        h->bitsPerPixel = static_cast<int>(le16(data + 10));
        h->compression = Rgb;
        const int b = h->bitsPerPixel;
        if (b != 1 && b != 4 && b != 8 && b != 24)
            return refuse(reason, "its bits per pixel are not supported");
        h->paletteEntries = defaultPaletteEntries(b);
        h->paletteEntryBytes = 3;
    } else if (isSupportedInfoHeaderSize(headerSize)) {
        if (size < headerSize) return refuse(reason, "the info header is cut short");
        width = static_cast<std::int32_t>(le32(data + 4));
        // The sign carries the row order, so the value goes through a signed 32-bit type before it
        // is widened. In 64 bits even the lowest 32-bit height can be negated below without
        // overflow.
        height = static_cast<std::int32_t>(le32(data + 8));
        h->bitsPerPixel = static_cast<int>(le16(data + 14));
        h->compression = le32(data + 16);
        const std::uint32_t coloursUsed = le16(data + 32);  // the low 16 bits, as counted
        const int b = h->bitsPerPixel;
        // The depth is not yet checked here. An unsupported one gives a harmless count and is
        // refused in the switch below.
        h->paletteEntries = coloursUsed != 0 ? coloursUsed : defaultPaletteEntries(b);
        h->paletteEntryBytes = 4;
    } else {
        return refuse(reason, "the info header has an unknown size");
    }
    h->headerSize = headerSize;
    if (height < 0) {
        h->topDown = true;
        height = -height;
    }
    // The limits bound all later size arithmetic. The product is taken in 64 bits: 16384 x 1024 is
    // exactly the allowed total, 16384 x 1025 is refused although each side is within its limit.
    if (width < 1 || height < 1 || width > maxPictureSide || height > maxPictureSide ||
        width * height > maxPicturePixels) {
        return refuse(reason, "its width or height is out of range");
    }
    h->width = static_cast<int>(width);
    h->height = static_cast<int>(height);

    // Compression and depth; bit fields come after a 40-byte header or inside a larger one.
    std::size_t maskBytes = 0;
    const int b = h->bitsPerPixel;
    switch (h->compression) {
        case Rgb:
            if (b != 1 && b != 4 && b != 8 && b != 16 && b != 24 && b != 32)
                return refuse(reason, "its bits per pixel are not supported");
            // Without masks in the data, the standard layouts are set as if they had been given,
            // so decodeRows has a single path for 16 and 32 bits.
            if (b == 16) {
                h->red.set(0x7C00);
                h->green.set(0x03E0);
                h->blue.set(0x001F);
            } else if (b == 32) {
                h->red.set(0xFF0000);
                h->green.set(0x00FF00);
                h->blue.set(0x0000FF);
            }
            break;
        case Rle8:
            if (b != 8 || h->topDown)
                return refuse(reason, "RLE8 needs 8 bits per pixel and bottom-up rows");
            break;
        case Rle4:
            if (b != 4 || h->topDown)
                return refuse(reason, "RLE4 needs 4 bits per pixel and bottom-up rows");
            break;
        case Bitfields:
        case AlphaBitfields: {
            if (b != 16 && b != 32)
                return refuse(reason, "bit fields need 16 or 32 bits per pixel");
            // Masks after a 40-byte header push the colour table back: three of them take 12
            // bytes, four take 16. The fourth is stepped over without being read. Larger headers
            // already count the masks in their own size, so nothing is added.
            if (headerSize == 40) maskBytes = h->compression == Bitfields ? 12 : 16;
            if (headerSize == 12 || size < 40 + 12)
                return refuse(reason, "the colour masks are cut short");
            // Both layouts put the red, green and blue masks at offsets 40, 44 and 48, directly
            // after the first 40 bytes, so one set of reads serves them.
            if (!h->red.set(le32(data + 40)) || !h->green.set(le32(data + 44)) ||
                !h->blue.set(le32(data + 48))) {
                return refuse(reason, "a colour mask is not contiguous");
            }
            break;
        }
        default:
            return refuse(reason, "its compression is not supported");  // JPEG, PNG, ...
    }

    // Colour table, then the pixels: every offset checked against the data.
    const std::size_t paletteOffset = headerSize + maskBytes;
    // This has to come before the subtraction in the table check: the sizes are unsigned, and an
    // offset past the end would wrap to a huge remainder.
    if (paletteOffset > size) return refuse(reason, "the colour masks are cut short");
    const std::size_t paletteBytes = h->paletteEntries * h->paletteEntryBytes;  // <= 65535 * 4
    if (paletteBytes > size - paletteOffset) return refuse(reason, "the colour table is cut short");
    h->paletteOffset = paletteOffset;
    // For example, a 40-byte header at 8 bits with no colour count has 256 * 4 = 1024 table bytes,
    // so its rows start at 1064.
    h->pixelOffset = paletteOffset + paletteBytes;
    // A given pixel offset may leave a gap after the colour table, but the rows may neither
    // overlap the headers and the table nor start past the end of the data.
    if (pixelOffset != 0) {
        if (pixelOffset < h->pixelOffset)
            return refuse(reason, "the pixel data offset points into the headers");
        if (pixelOffset > size) return refuse(reason, "the pixel data offset is past the end");
        h->pixelOffset = pixelOffset;
    }
    return true;
}

// Clearing all 256 entries first means that any 8-bit index can be looked up without a check. A
// table may hold more entries than that; the surplus is not read, though parseHeader has counted
// it in the pixel offset.
void readPalette(const unsigned char* data, const Header& h, Pixel palette[256]) {
    for (int i = 0; i < 256; ++i) palette[i] = 0;
    const std::size_t count = h.paletteEntries < 256 ? h.paletteEntries : 256;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* e = data + h.paletteOffset + i * h.paletteEntryBytes;  // B, G, R
        palette[i] = makePixel(e[2], e[1], e[0]);
    }
}

// Rows are padded to a multiple of 4 bytes. Five pixels at 24 bits are 120 bits: (120 + 31) / 32 =
// 4 words, or 16 bytes.
std::uint64_t rowBytesOf(const Header& h) {
    return (std::uint64_t(h.width) * std::uint64_t(h.bitsPerPixel) + 31) / 32 * 4;
}

// Whether the uncompressed rows are all there; the last row need not carry its padding.
bool rowsFit(std::size_t size, const Header& h) {
    // The last row is counted in whole bytes without padding: ten 1-bit pixels need 2 bytes there,
    // while each earlier row takes 4. The height is at least 1 after parseHeader, so height - 1
    // does not go negative.
    const std::uint64_t lastRow = (std::uint64_t(h.width) * std::uint64_t(h.bitsPerPixel) + 7) / 8;
    return rowBytesOf(h) * std::uint64_t(h.height - 1) + lastRow <= size - h.pixelOffset;
}

// Uncompressed rows (rowsFit checked by the caller).
void decodeRows(const unsigned char* data, const Header& h, const Pixel* palette, Pixel* out) {
    const std::uint64_t rowBytes = rowBytesOf(h);
    const int w = h.width;
    for (int r = 0; r < h.height; ++r) {
        const unsigned char* s = data + h.pixelOffset + rowBytes * std::uint64_t(r);
        // The output has its top row first, so a bottom-up picture is filled from its last row
        // backwards.
        Pixel* d = out + std::size_t(h.topDown ? r : h.height - 1 - r) * std::size_t(w);
        switch (h.bitsPerPixel) {
            case 1:
                // The leftmost pixel is the highest bit of its byte. Pixel 10 is in byte 1 and is
                // moved down by 7 - 2 = 5.
                for (int x = 0; x < w; ++x) d[x] = palette[(s[x >> 3] >> (7 - (x & 7))) & 1];
                break;
            case 4:
                // The even pixel of each pair is in the high half of the byte, the odd one in the
                // low half.
                for (int x = 0; x < w; ++x) d[x] = palette[(s[x >> 1] >> ((x & 1) ? 0 : 4)) & 15];
                break;
            case 8:
                for (int x = 0; x < w; ++x) d[x] = palette[s[x]];
                break;
            case 16:
                for (int x = 0; x < w; ++x) {
                    const std::uint32_t v = le16(s + 2 * x);
                    d[x] = (h.red.value8(v) << 16) | (h.green.value8(v) << 8) | h.blue.value8(v);
                }
                break;
            case 24:
                for (int x = 0; x < w; ++x) d[x] = makePixel(s[3 * x + 2], s[3 * x + 1], s[3 * x]);
                break;
            case 32:
                for (int x = 0; x < w; ++x) {
                    const std::uint32_t v = le32(s + 4 * x);
                    d[x] = (h.red.value8(v) << 16) | (h.green.value8(v) << 8) | h.blue.value8(v);
                }
                break;
        }
    }
}

// RLE8 and RLE4, bottom-up. Pixels beyond a row's end or above the top row are dropped; a
// record cut short by the end of the data, or data without the end-of-picture record, is a
// damaged picture.
bool decodeRle(const unsigned char* data, std::size_t size, const Header& h, const Pixel* palette,
               Pixel* out) {
    const bool four = h.compression == Rle4;
    const unsigned char* p = data + h.pixelOffset;
    const unsigned char* end = data + size;
    long long x = 0, y = 0;  // y counts rows from the bottom
    // Stores one pixel and moves right. x advances even when the pixel is dropped, so an overlong
    // record keeps its place and does not spill into the next row. The bounds test here is what
    // guards the output, since x and y come from the data.
    auto put = [&](unsigned index) {
        if (x < h.width && y < h.height) {
            out[std::size_t(h.height - 1 - y) * std::size_t(h.width) + std::size_t(x)] =
                palette[index];
        }
        ++x;
    };
    // Records start with two bytes: a count above 0 repeats the value, and a count of 0 makes the
    // second byte a command or the length of a literal run.
    while (end - p >= 2) {
        const unsigned count = p[0], value = p[1];
        p += 2;
        if (count > 0) {
            for (unsigned i = 0; i < count; ++i) {
                // An RLE4 run alternates between the two halves of its value: count 5 with 0x12
                // gives 1, 2, 1, 2, 1.
                put(four ? ((i & 1) ? (value & 15) : (value >> 4)) : value);
            }
            continue;
        }
        switch (value) {
            case 0:  // end of row
                x = 0;
                ++y;
                break;
            case 1:  // end of picture
                return true;
            case 2:  // move right and up
                if (end - p < 2) return false;
                x += p[0];
                y += p[1];
                p += 2;
                break;
            default: {  // `value` pixels as they stand, padded to a 16-bit boundary
                const std::size_t bytes = four ? (value + 1) / 2 : value;
                // Five RLE4 pixels take 3 bytes and are padded to 4. The padding is part of the
                // record, so data that ends before it is refused.
                const std::size_t padded = (bytes + 1) & ~std::size_t(1);
                if (std::size_t(end - p) < padded) return false;
                for (unsigned i = 0; i < value; ++i) {
                    put(four ? ((i & 1) ? (p[i / 2] & 15) : (p[i / 2] >> 4)) : p[i]);
                }
                p += padded;
                break;
            }
        }
    }
    return false;
}

}  // namespace

bool decodePackedPicture(const unsigned char* data, std::size_t size, Picture* out,
                         std::size_t pixelOffset, const char** reason) {
    if (out == nullptr) return false;
    out->clear();
    Header h;
    if (!parseHeader(data, size, pixelOffset, &h, reason)) return false;
    // Rows are checked before anything is allocated, so a short file cannot ask for memory.
    const bool rle = h.compression == Rle8 || h.compression == Rle4;
    // Compressed rows have no size known beforehand; decodeRle checks its input as it goes
    // instead.
    if (!rle && !rowsFit(size, h)) return refuse(reason, "the pixel rows are cut short");
    Pixel palette[256];
    readPalette(data, h, palette);
    try {
        // The zero fill supplies the black for pixels that an RLE picture jumps over.
        out->pixels.assign(std::size_t(h.width) * std::size_t(h.height), 0);
    } catch (const std::bad_alloc&) {
        out->clear();
        return refuse(reason, "there is not enough memory for it");
    }
    if (!rle) {
        decodeRows(data, h, palette, out->pixels.data());
    } else if (!decodeRle(data, size, h, palette, out->pixels.data())) {
        out->clear();
        // clear alone keeps a vector's capacity, so this asks for the memory of the failed picture
        // to be given back.
        out->pixels.shrink_to_fit();
        return refuse(reason, "the compressed pixels are damaged or cut short");
    }
    // The size is set last, so a refused picture keeps the 0 x 0 from clear.
    out->width = h.width;
    out->height = h.height;
    return true;
}

bool decodePictureFile(const unsigned char* data, std::size_t size, Picture* out,
                       const char** reason) {
    if (out == nullptr) return false;
    out->clear();
    if (data == nullptr || size < 14) return refuse(reason, "the file header is cut short");
    if (data[0] != 'B' || data[1] != 'M') return refuse(reason, "it is not a BMP picture");
    std::size_t pixelOffset = 0;
    if (!pixelOffsetOfFile(data, size, &pixelOffset, reason)) return false;
    // The file header is cut off and the offset was reduced to match: a file offset of 54 becomes
    // 40 in the packed data.
    return decodePackedPicture(data + 14, size - 14, out, pixelOffset, reason);
}

bool pixelOffsetOfFile(const unsigned char* fileHeader, std::size_t size, std::size_t* offset,
                       const char** reason) {
    if (fileHeader == nullptr || size < 14) return refuse(reason, "the file header is cut short");
    const std::uint32_t fromFileStart = le32(fileHeader + 10);
    // 0: not given; the rows follow the colour table, as in the packed form.
    if (fromFileStart == 0) {
        *offset = 0;
        return true;
    }
    // An offset equal to the file's size passes here, but leaves no bytes for rows, so the decoder
    // refuses the picture later.
    if (fromFileStart < 14 || fromFileStart > size)
        return refuse(reason, "the pixel data offset lies outside the file");
    *offset = fromFileStart - 14;
    return true;
}

bool readPackedPictureSize(const unsigned char* data, std::size_t size, int* width, int* height) {
    Header h;
    // Passing 0 places the rows directly after the colour table. The header, masks and table must
    // be complete, but the rows may be missing.
    if (!parseHeader(data, size, 0, &h, nullptr)) return false;
    if (width != nullptr) *width = h.width;
    if (height != nullptr) *height = h.height;
    return true;
}

bool readPackedPictureLayout(const unsigned char* data, std::size_t size,
                             PackedPictureLayout* layout) {
    Header h;
    if (layout == nullptr || !parseHeader(data, size, 0, &h, nullptr)) return false;
    layout->width = h.width;
    layout->height = h.height;
    layout->topDown = h.topDown;
    layout->bitsPerPixel = h.bitsPerPixel;
    layout->compressed = h.compression == Rle8 || h.compression == Rle4;
    layout->pixelOffset = h.pixelOffset;
    // Computed from width and depth for compressed pictures too, where it does not describe the
    // stored data.
    layout->rowBytes = static_cast<std::size_t>(rowBytesOf(h));
    return true;
}

std::vector<unsigned char> encodePictureFile(const PixelView& pixels) {
    std::vector<unsigned char> out;
    if (pixels.empty()) return out;
    // Three bytes a pixel, rounded up to a multiple of 4: width 5 gives 15, then 16.
    const std::size_t rowBytes = (std::size_t(pixels.width) * 3 + 3) & ~std::size_t(3);
    const std::size_t imageBytes = rowBytes * std::size_t(pixels.height);
    const std::size_t total = 14 + 40 + imageBytes;
    // Starting from zeros leaves the header fields not written below at 0, among them the
    // compression (none) and the colour count, and also clears the row padding.
    out.assign(total, 0);
    auto put16 = [&](std::size_t at, std::uint32_t v) {
        out[at] = v & 0xFF;
        out[at + 1] = (v >> 8) & 0xFF;
    };
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        put16(at, v & 0xFFFF);
        put16(at + 2, v >> 16);
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, static_cast<std::uint32_t>(total));
    // The rows follow the two headers directly, at byte 54, as there is no colour table.
    put32(10, 14 + 40);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(pixels.width));
    // A positive height announces bottom-up rows, which is why the loop below starts from the
    // view's last row.
    put32(22, static_cast<std::uint32_t>(pixels.height));
    put16(26, 1);
    put16(28, 24);
    put32(34, static_cast<std::uint32_t>(imageBytes));
    put32(38, 3780);  // 96 dots per inch, in dots per metre
    put32(42, 3780);
    for (int y = 0; y < pixels.height; ++y) {
        const Pixel* s = pixels.row(pixels.height - 1 - y);
        unsigned char* d = out.data() + 54 + rowBytes * std::size_t(y);
        for (int x = 0; x < pixels.width; ++x) {
            d[3 * x] = s[x] & 0xFF;
            d[3 * x + 1] = (s[x] >> 8) & 0xFF;
            d[3 * x + 2] = (s[x] >> 16) & 0xFF;
        }
    }
    return out;
}

bool writePngFile(const PixelView& pixels, const std::string& path) {
    // The stride counts pixels, and cairo is given it in bytes below. A stride shorter than a row,
    // or a negative one, is refused first.
    if (pixels.empty() || pixels.stride < pixels.width) return false;
    // The surface uses the view's memory without copying it, so the pixels must stay in place
    // until the surface is destroyed.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.pixels), CAIRO_FORMAT_RGB24, pixels.width,
        pixels.height, pixels.stride * static_cast<int>(sizeof(Pixel)));
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
                    cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    // Runs after a failure as well: cairo returns a surface object in an error state rather than
    // null, and destroying that is allowed.
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace platform
