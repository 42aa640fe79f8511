// Packed DIB and BMP file builder for tests.
#include "dib_builder.h"

namespace testsupport {

// Low byte first, so 0x1234 becomes 34 12. Bits above the lowest 16 are dropped.
void append16(Bytes& out, std::uint32_t value) {
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}

void append32(Bytes& out, std::uint32_t value) {
    append16(out, value & 0xFFFF);
    append16(out, value >> 16);
}

Bytes packedDib(const DibLayout& layout) {
    Bytes out;
    // The core header is 4 + 2 + 2 + 2 + 2 = 12 bytes and has no room for compression, colour
    // count or masks, so those fields of the layout are ignored.
    if (layout.headerSize == 12) {
        append32(out, 12);
        append16(out, static_cast<std::uint32_t>(layout.width));
        append16(out, static_cast<std::uint32_t>(layout.height));
        append16(out, 1);
        append16(out, static_cast<std::uint32_t>(layout.bitsPerPixel));
    } else {
        append32(out, layout.headerSize);
        append32(out, static_cast<std::uint32_t>(layout.width));
        // A negative height keeps its two's complement form: -2 is written as 0xFFFFFFFE, which a
        // reader takes as top-down.
        append32(out, static_cast<std::uint32_t>(layout.height));
        append16(out, 1);
        append16(out, static_cast<std::uint32_t>(layout.bitsPerPixel));
        append32(out, layout.compression);
        append32(out, static_cast<std::uint32_t>(layout.pixelData.size()));
        append32(out, 3780);
        append32(out, 3780);
        // Written as given, without regard to the number of palette entries, so a test can make
        // the two differ.
        append32(out, layout.coloursUsed);
        append32(out, 0);  // colours important
        // Masks inside the larger headers, then zeros up to the header's size.
        if (layout.headerSize > 40) {
            for (std::uint32_t m : layout.masks) append32(out, m);
        }
        while (out.size() < layout.headerSize) out.push_back(0);
        // Cuts off masks that do not fit: a 52-byte header has room for three after its first 40
        // bytes.
        out.resize(layout.headerSize);
        // These masks follow the header, so they must be added after the resize, which would cut
        // them off.
        if (layout.headerSize == 40) {
            for (std::uint32_t m : layout.masks) append32(out, m);
        }
    }
    // Stored blue, green, red: 0x00112233 becomes 33 22 11, then a zero byte except after a core
    // header.
    for (std::uint32_t c : layout.palette) {
        out.push_back(c & 0xFF);
        out.push_back((c >> 8) & 0xFF);
        out.push_back((c >> 16) & 0xFF);
        if (layout.headerSize != 12) out.push_back(0);
    }
    out.insert(out.end(), layout.pixelData.begin(), layout.pixelData.end());
    return out;
}

Bytes bmpFile(const DibLayout& layout) {
    const Bytes dib = packedDib(layout);
    Bytes out{'B', 'M'};
    append32(out, static_cast<std::uint32_t>(14 + dib.size()));
    append32(out, 0);
    // Counting back from the end includes any masks and palette. A 40-byte header with neither
    // gives 14 + 40 = 54.
    append32(out, static_cast<std::uint32_t>(14 + dib.size() - layout.pixelData.size()));
    out.insert(out.end(), dib.begin(), dib.end());
    return out;
}

Bytes packRows(const std::vector<std::vector<std::uint32_t>>& rows, int bitsPerPixel,
               bool topDown) {
    Bytes out;
    const std::size_t count = rows.size();
    for (std::size_t k = 0; k < count; ++k) {
        // Bottom-up storage starts with the last row: of three rows, k = 0 takes row 2.
        const auto& row = rows[topDown ? k : count - 1 - k];
        Bytes line;
        if (bitsPerPixel < 8) {
            unsigned acc = 0;
            int used = 0;
            for (std::uint32_t v : row) {
                // The leftmost pixel ends up in the highest bits. The mask keeps a value that is
                // too large from spilling into its neighbours.
                acc = (acc << bitsPerPixel) | (v & ((1u << bitsPerPixel) - 1));
                used += bitsPerPixel;
                if (used == 8) {
                    line.push_back(static_cast<unsigned char>(acc));
                    acc = 0;
                    used = 0;
                }
            }
            // A partly filled byte is moved up to the high end: 1, 0, 1 at one bit each gives
            // 0xA0.
            if (used > 0) line.push_back(static_cast<unsigned char>(acc << (8 - used)));
        } else {
            for (std::uint32_t v : row) {
                switch (bitsPerPixel) {
                    case 8:
                        line.push_back(v & 0xFF);
                        break;
                    case 16:
                        append16(line, v);
                        break;
                    case 24:
                        line.push_back(v & 0xFF);
                        line.push_back((v >> 8) & 0xFF);
                        line.push_back((v >> 16) & 0xFF);
                        break;
                    case 32:
                        append32(line, v);
                        break;
                }
            }
        }
        while (line.size() % 4 != 0) line.push_back(0);
        // Each row is padded by itself: three 24-bit pixels take 9 bytes and are stored as 12.
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

// The layout is taken by value, so doubling the height and adding the mask leave the caller's copy
// unchanged.
Bytes iconImage(DibLayout colour, const std::vector<std::vector<std::uint32_t>>& andMask) {
    colour.height *= 2;
    const Bytes mask = packRows(andMask, 1, false);
    colour.pixelData.insert(colour.pixelData.end(), mask.begin(), mask.end());
    return packedDib(colour);
}

Bytes iconFile(const std::vector<IconEntry>& entries) {
    Bytes out;
    append16(out, 0);
    append16(out, 1);
    append16(out, static_cast<std::uint32_t>(entries.size()));
    // Images start after the 6-byte header and the 16-byte entries: with two entries, at 38.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(entries.size());
    for (const IconEntry& e : entries) {
        // One byte cannot hold 256, so it is written as 0.
        out.push_back(static_cast<unsigned char>(e.width >= 256 ? 0 : e.width));
        out.push_back(static_cast<unsigned char>(e.height >= 256 ? 0 : e.height));
        out.push_back(0);  // colour count
        out.push_back(0);  // reserved
        append16(out, 1);  // planes
        append16(out, static_cast<std::uint32_t>(e.bitsPerPixel));
        append32(out, static_cast<std::uint32_t>(e.image.size()));
        append32(out, offset);
        offset += static_cast<std::uint32_t>(e.image.size());
    }
    // Must follow the order of the entries, since the offsets were added up in that order.
    for (const IconEntry& e : entries) out.insert(out.end(), e.image.begin(), e.image.end());
    return out;
}

}  // namespace testsupport
