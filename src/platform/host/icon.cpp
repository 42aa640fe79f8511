// The strict reader of icon groups, the masked form of an icon, and the standard icons (drawn
// with cairo once, then kept).
#include "icon.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace platform {
namespace {

constexpr Pixel kWhite = makePixel(0xFF, 0xFF, 0xFF);
constexpr Pixel kBlack = makePixel(0, 0, 0);
constexpr Pixel kShadow = makePixel(0x80, 0x80, 0x80);

void setColour(cairo_t* cr, Pixel p) {
    cairo_set_source_rgb(cr, ((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0,
                         (p & 0xFF) / 255.0);
}

// The drawing of each icon on a transparent ground, with a soft grey shadow below and right.
void drawStandard(cairo_t* cr, StandardIcon which) {
    cairo_set_line_width(cr, 1.0);
    switch (which) {
        case StandardIcon::Error: {
            setColour(cr, kShadow);
            cairo_arc(cr, 17.5, 17.5, 13.5, 0, 2 * M_PI);
            cairo_fill(cr);
            setColour(cr, makePixel(0xFF, 0x00, 0x00));
            cairo_arc(cr, 15.5, 15.5, 13.5, 0, 2 * M_PI);
            cairo_fill_preserve(cr);
            setColour(cr, makePixel(0x80, 0x00, 0x00));
            cairo_stroke(cr);
            setColour(cr, kWhite);
            cairo_set_line_width(cr, 3.5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
            cairo_move_to(cr, 10.5, 10.5);
            cairo_line_to(cr, 20.5, 20.5);
            cairo_move_to(cr, 20.5, 10.5);
            cairo_line_to(cr, 10.5, 20.5);
            cairo_stroke(cr);
            break;
        }
        case StandardIcon::Warning: {
            setColour(cr, kShadow);
            cairo_move_to(cr, 18.0, 4.0);
            cairo_line_to(cr, 31.0, 29.0);
            cairo_line_to(cr, 5.0, 29.0);
            cairo_close_path(cr);
            cairo_fill(cr);
            setColour(cr, makePixel(0xFF, 0xFF, 0x00));
            cairo_move_to(cr, 15.5, 1.5);
            cairo_line_to(cr, 29.5, 27.5);
            cairo_line_to(cr, 1.5, 27.5);
            cairo_close_path(cr);
            cairo_fill_preserve(cr);
            setColour(cr, kBlack);
            cairo_stroke(cr);
            cairo_rectangle(cr, 14.0, 9.0, 3.0, 11.0);
            cairo_rectangle(cr, 14.0, 22.0, 3.0, 3.0);
            cairo_fill(cr);
            break;
        }
        case StandardIcon::Information: {
            // A speech balloon with a blue "i".
            auto balloon = [&](double dx, double dy) {
                cairo_new_path(cr);
                cairo_arc(cr, 15.5 + dx, 13.5 + dy, 13.0, 0.65 * M_PI, 2.45 * M_PI);
                cairo_line_to(cr, 9.0 + dx, 30.0 + dy);
                cairo_close_path(cr);
            };
            setColour(cr, kShadow);
            balloon(2, 2);
            cairo_fill(cr);
            balloon(0, 0);
            setColour(cr, kWhite);
            cairo_fill_preserve(cr);
            setColour(cr, kBlack);
            cairo_stroke(cr);
            setColour(cr, makePixel(0x00, 0x00, 0xFF));
            cairo_rectangle(cr, 14.0, 6.0, 3.0, 3.0);
            cairo_rectangle(cr, 14.0, 11.0, 3.0, 10.0);
            cairo_rectangle(cr, 12.0, 11.0, 3.0, 2.0);
            cairo_rectangle(cr, 12.0, 20.0, 7.0, 2.0);
            cairo_fill(cr);
            break;
        }
    }
}

bool sized(Picture& p, int width, int height, Pixel fill) {
    try {
        p.pixels.assign(std::size_t(width) * std::size_t(height), fill);
    } catch (const std::bad_alloc&) {
        p.clear();
        return false;
    }
    p.width = width;
    p.height = height;
    return true;
}

// Draws the icon with antialiasing on a transparent ground; the pixels keep their coverage as
// opacity and their own (un-premultiplied) colour, so the mask made from them has no halo of
// any ground.
MaskedIcon renderStandard(StandardIcon which) {
    const int n = standardIconSize;
    IconImage drawn;
    drawn.size = n;
    drawn.argb.assign(std::size_t(n) * n, 0);
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(drawn.argb.data()), CAIRO_FORMAT_ARGB32, n, n, n * 4);
    cairo_t* cr = cairo_create(s);
    drawStandard(cr, which);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    for (Pixel& p : drawn.argb) {
        const std::uint32_t a = p >> 24;
        if (a == 0) continue;
        auto channel = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, c * 255 / a); };
        p = (a << 24) | (channel((p >> 16) & 0xFF) << 16) | (channel((p >> 8) & 0xFF) << 8) |
            channel(p & 0xFF);
    }
    return maskedIcon(drawn);
}

std::uint32_t le16(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8);
}
std::uint32_t le32(const unsigned char* p) {
    return le16(p) | (le16(p + 2) << 16);
}

// One image of the directory, with what ranks it.
struct Entry {
    std::size_t offset = 0;
    std::size_t bytes = 0;
    int width = 0;
    int height = 0;
    int bits = 0;
};

// Lower ranks first: exact size, then nearest, larger before smaller, then more colours.
bool betterThan(const Entry& a, const Entry& b, int preferred) {
    auto distance = [preferred](const Entry& e) {
        return std::abs(e.width - preferred) + std::abs(e.height - preferred);
    };
    const int da = distance(a), db = distance(b);
    if (da != db) return da < db;
    const bool largerA = a.width >= preferred, largerB = b.width >= preferred;
    if (largerA != largerB) return largerA;
    return a.bits > b.bits;
}

// The image of one entry, or false when it does not pass. `body` is the entry's bytes. Every
// check comes before anything is copied or decoded, so a directory of many bad entries costs
// little, and an entry that passes always decodes.
bool decodeEntry(const unsigned char* body, std::size_t bytes, IconImage* out) {
    PackedPictureLayout layout;
    if (!readPackedPictureLayout(body, bytes, &layout) || layout.compressed) return false;
    const int n = layout.width;
    if (layout.height != 2 * n) return false;  // square, the height doubled
    // The AND mask follows the colour rows: one bit per pixel, rows padded to 32 bits.
    const std::uint64_t colourEnd =
        std::uint64_t(layout.pixelOffset) + std::uint64_t(layout.rowBytes) * std::uint64_t(n);
    const std::uint64_t maskRowBytes = (std::uint64_t(n) + 31) / 32 * 4;
    if (colourEnd + maskRowBytes * std::uint64_t(n) > bytes) return false;

    // The colour part is the same DIB at half the height: a copy with the height mended.
    std::vector<unsigned char> colour;
    try {
        colour.assign(body, body + colourEnd);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const std::uint32_t headerSize = le32(body);
    if (headerSize == 12) {
        colour[6] = static_cast<unsigned char>(n & 0xFF);
        colour[7] = static_cast<unsigned char>((n >> 8) & 0xFF);
    } else {
        const auto h = static_cast<std::uint32_t>(layout.topDown ? -n : n);
        for (int i = 0; i < 4; ++i) colour[8 + i] = static_cast<unsigned char>(h >> (8 * i));
    }
    Picture picture;
    if (!decodePackedPicture(colour.data(), colour.size(), &picture)) return false;

    // Opacity: from the alpha bytes of an uncompressed 32-bit image that has any, else from
    // the AND mask.
    const bool plain32 = layout.bitsPerPixel == 32 && (headerSize == 12 || le32(body + 16) == 0);
    bool useAlpha = false;
    for (int r = 0; plain32 && r < n && !useAlpha; ++r) {
        const unsigned char* row = body + layout.pixelOffset + layout.rowBytes * std::size_t(r);
        for (int x = 0; x < n && !useAlpha; ++x) useAlpha = row[4 * x + 3] != 0;
    }
    IconImage icon;
    icon.size = n;
    icon.argb = std::move(picture.pixels);
    for (int r = 0; r < n; ++r) {
        // Row r of the data is picture row y (bottom-up unless top-down).
        const int y = layout.topDown ? r : n - 1 - r;
        const unsigned char* colourRow =
            body + layout.pixelOffset + layout.rowBytes * std::size_t(r);
        const unsigned char* maskRow = body + colourEnd + maskRowBytes * std::uint64_t(r);
        Pixel* pixels = icon.argb.data() + std::size_t(y) * std::size_t(n);
        for (int x = 0; x < n; ++x) {
            const std::uint32_t opacity =
                useAlpha ? colourRow[4 * x + 3]
                         : (((maskRow[x >> 3] >> (7 - (x & 7))) & 1) != 0 ? 0 : 255);
            pixels[x] = (opacity << 24) | pixelRGB(pixels[x]);
        }
    }
    *out = std::move(icon);
    return true;
}

}  // namespace

bool decodeIconGroup(const unsigned char* data, std::size_t size, int preferredSize,
                     IconImage* out) {
    if (out == nullptr) return false;
    *out = IconImage{};
    // ICONDIR: reserved 0, type 1 (icon), the number of entries; then 16 bytes per entry.
    if (data == nullptr || size < 6 || le16(data) != 0 || le16(data + 2) != 1) return false;
    const std::size_t count = le16(data + 4);
    if (count == 0 || count > (size - 6) / 16) return false;

    std::vector<Entry> entries;
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* e = data + 6 + 16 * i;
        Entry entry;
        entry.width = e[0] == 0 ? 256 : e[0];
        entry.height = e[1] == 0 ? 256 : e[1];
        entry.bits = static_cast<int>(le16(e + 6));
        if (entry.bits == 0 && e[2] != 0) entry.bits = e[2] <= 2 ? 1 : e[2] <= 16 ? 4 : 8;
        entry.bytes = le32(e + 8);
        entry.offset = le32(e + 12);
        if (entry.offset > size || entry.bytes > size - entry.offset || entry.bytes < 12) continue;
        // A PNG image (Vista and later) is not read here.
        static const unsigned char png[4] = {0x89, 'P', 'N', 'G'};
        if (std::memcmp(data + entry.offset, png, 4) == 0) continue;
        entries.push_back(entry);
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [preferredSize](const Entry& a, const Entry& b) {
                         return betterThan(a, b, preferredSize);
                     });
    for (const Entry& entry : entries) {
        if (decodeEntry(data + entry.offset, entry.bytes, out)) return true;
    }
    *out = IconImage{};
    return false;
}

MaskedIcon maskedIcon(const IconImage& icon) {
    MaskedIcon masked;
    const int n = icon.size;
    if (n <= 0 || icon.argb.size() != std::size_t(n) * std::size_t(n)) return masked;
    if (!sized(masked.image, n, n, kWhite) || !sized(masked.mask, n, n, kWhite)) {
        masked.clear();
        return masked;
    }
    for (std::size_t i = 0; i < icon.argb.size(); ++i) {
        if ((icon.argb[i] >> 24) < 128) continue;
        masked.image.pixels[i] = pixelRGB(icon.argb[i]);
        masked.mask.pixels[i] = kBlack;
    }
    return masked;
}

const MaskedIcon& standardIcon(StandardIcon which) {
    static const MaskedIcon error = renderStandard(StandardIcon::Error);
    static const MaskedIcon information = renderStandard(StandardIcon::Information);
    static const MaskedIcon warning = renderStandard(StandardIcon::Warning);
    switch (which) {
        case StandardIcon::Error:
            return error;
        case StandardIcon::Information:
            return information;
        case StandardIcon::Warning:
            return warning;
    }
    return error;
}

}  // namespace platform
