// The application's icon (resource ICON 256, an icon group as in an .ICO file) for the host
// window and for captions. Every size and offset of the group is checked; a damaged group
// gives no icon.
#include <SDL.h>

#include <cstring>
#include <vector>

#include "icon.h"
#include "picture.h"
#include "resources.h"
#include "window_internal.h"

namespace platform {
namespace {

std::uint32_t read16(const unsigned char* p) {
    return p[0] | (p[1] << 8);
}
std::uint32_t read32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// One image of the group: a DIB whose height counts the colour rows and the AND mask rows.
bool decodeDibIcon(const unsigned char* data, std::size_t size, int side, IconImage* out) {
    if (size < 40) return false;
    std::uint32_t headerSize = read32(data);
    if (headerSize < 40 || headerSize > size) return false;
    int width = static_cast<std::int32_t>(read32(data + 4));
    int height = static_cast<std::int32_t>(read32(data + 8));
    int bits = static_cast<int>(read16(data + 14));
    if (width <= 0 || width > 256 || height != 2 * width) return false;
    if (side > 0 && width != side) return false;
    int n = width;
    std::size_t maskRow = static_cast<std::size_t>((n + 31) / 32) * 4;
    std::size_t maskBytes = maskRow * n;
    out->size = n;
    out->argb.assign(static_cast<std::size_t>(n) * n, 0);
    const unsigned char* maskStart = nullptr;
    if (bits == 32) {
        // Colour rows with their own opacity (bottom-up, BGRA).
        std::size_t colourBytes = static_cast<std::size_t>(n) * n * 4;
        if (size - headerSize < colourBytes) return false;
        const unsigned char* rows = data + headerSize;
        bool anyAlpha = false;
        for (int y = 0; y < n; ++y) {
            const unsigned char* row = rows + static_cast<std::size_t>(n - 1 - y) * n * 4;
            for (int x = 0; x < n; ++x) {
                const unsigned char* p = row + x * 4;
                out->argb[y * n + x] =
                    (static_cast<Pixel>(p[3]) << 24) | (p[2] << 16) | (p[1] << 8) | p[0];
                anyAlpha = anyAlpha || p[3] != 0;
            }
        }
        if (anyAlpha) return true;
        // Old 32-bit icons leave the opacity 0 and rely on the mask.
        if (size - headerSize - colourBytes < maskBytes) return false;
        maskStart = rows + colourBytes;
        for (Pixel& p : out->argb) p |= 0xFF000000u;
    } else {
        // Fewer bits: the picture decoder reads the colour rows from a copy of the header whose
        // height counts them alone.
        std::vector<unsigned char> copy(data, data + size);
        std::uint32_t half = static_cast<std::uint32_t>(n);
        std::memcpy(copy.data() + 8, &half, 4);
        Picture picture;
        if (!decodePackedPicture(copy.data(), copy.size(), &picture)) return false;
        if (picture.width != n || picture.height != n) return false;
        // The mask follows the colour table and the colour rows.
        std::size_t colours = read32(data + 32);
        if (colours == 0 && bits <= 8) colours = std::size_t{1} << bits;
        std::size_t rowBytes = ((static_cast<std::size_t>(n) * bits + 31) / 32) * 4;
        std::size_t maskOffset = headerSize + colours * 4 + rowBytes * n;
        if (maskOffset > size || size - maskOffset < maskBytes) return false;
        maskStart = data + maskOffset;
        for (int i = 0; i < n * n; ++i) out->argb[i] = picture.pixels[i] | 0xFF000000u;
    }
    for (int y = 0; y < n; ++y) {
        const unsigned char* row = maskStart + static_cast<std::size_t>(n - 1 - y) * maskRow;
        for (int x = 0; x < n; ++x)
            if (row[x / 8] & (0x80 >> (x % 8))) out->argb[y * n + x] = 0;  // transparent
    }
    return true;
}

}  // namespace

bool decodeIconGroup(const unsigned char* data, std::size_t size, int side, IconImage* out) {
    if (data == nullptr || size < 6 || read16(data) != 0 || read16(data + 2) != 1) return false;
    std::size_t count = read16(data + 4);
    if (count == 0 || size < 6 + 16 * count) return false;
    // The wanted size, else the largest image at most 64 pixels wide.
    int best = -1, bestSide = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* e = data + 6 + 16 * i;
        int w = e[0] == 0 ? 256 : e[0];
        std::uint32_t length = read32(e + 8), offset = read32(e + 12);
        if (offset > size || length > size - offset) continue;
        bool better = side > 0 ? w == side : (w <= 64 && w > bestSide);
        if (better) {
            best = static_cast<int>(i);
            bestSide = w;
            if (side > 0) break;
        }
    }
    if (best < 0) return false;
    const unsigned char* e = data + 6 + 16 * best;
    return decodeDibIcon(data + read32(e + 12), read32(e + 8), side, out);
}

namespace detail {
namespace {
IconImage small;
bool haveSmall = false;
PixelView smallView;
}  // namespace

const PixelView* captionIcon() {
    if (!haveSmall) {
        const unsigned char* data = nullptr;
        std::size_t size = 0;
        if (!findResource("ICON", 256, &data, &size)) return nullptr;
        IconImage image;
        if (decodeIconGroup(data, size, 16, &image)) {
            small = image;
        } else if (decodeIconGroup(data, size, 0, &image) && image.size > 0) {
            // Only larger images: take every k-th pixel.
            small.size = 16;
            small.argb.assign(256, 0);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    small.argb[y * 16 + x] =
                        image.argb[(y * image.size / 16) * image.size + x * image.size / 16];
        } else {
            return nullptr;
        }
        haveSmall = true;
        smallView = {small.argb.data(), 16, 16, 16};
    }
    return &smallView;
}

bool setHostIcon(SDL_Window* window) {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    if (window == nullptr || !findResource("ICON", 256, &data, &size)) return false;
    IconImage image;
    if (!decodeIconGroup(data, size, 0, &image)) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        image.argb.data(), image.size, image.size, 32, image.size * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return false;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace detail
}  // namespace platform
