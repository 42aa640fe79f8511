// Pictures in memory and their file formats (BMP, packed DIB, ICO, PNG).
#include "art_kit.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>

namespace art {

// Draws with cairo into 32-bit surfaces and turns the result into plain 0xRRGGBB images, masked
// images, icons and the bytes of BMP, ICO and PNG files. A Canvas owns its surface and context;
// its pixels are read through argb(), with rows stepped by stride() and not by width. Cairo stores
// colours multiplied by their alpha, so maskFromCoverage and iconFromCanvas divide it out again.
// The BMP file wraps the packed DIB, and both it and the icons share one header writer. A canvas
// without alpha starts black, one with alpha transparent.
Canvas::Canvas(int width, int height, bool withAlpha)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(withAlpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24,
                                          width, height)),
      cr_(cairo_create(surface_)) {
    if (!withAlpha) {
        cairo_set_source_rgb(cr_, 0, 0, 0);
        cairo_paint(cr_);
    }
}

// The context holds its own reference to the surface, so both must be released before the pixels
// are freed.
Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// Flushing completes cairo's pending drawing before the memory is read. The pointer belongs to the
// surface: it ends with the canvas, and after more drawing argb() must be called again.
const std::uint32_t* Canvas::argb() const {
    cairo_surface_flush(surface_);
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_));
}

// Cairo gives the row length in bytes; dividing by 4 makes it an index step for 32-bit pixels.
int Canvas::stride() const {
    return cairo_image_surface_get_stride(surface_) / 4;
}

// Drops the top byte without dividing by alpha, so half-transparent red, 0x80800000, becomes dark
// red, 0x800000.
Image Canvas::toImage() const {
    Image out(width_, height_);
    const std::uint32_t* px = argb();
    int s = stride();
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.at(x, y) = px[y * s + x] & 0xFFFFFF;
    return out;
}

MaskedImage maskFromCoverage(const Canvas& canvas, int threshold) {
    MaskedImage frame{Image(canvas.width(), canvas.height(), kWhite),
                      Image(canvas.width(), canvas.height(), kWhite)};
    const std::uint32_t* px = canvas.argb();
    int s = canvas.stride();
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            std::uint32_t p = px[y * s + x];
            int a = static_cast<int>(p >> 24);
            // The test for zero keeps the division below valid even when the threshold is 0 or
            // less.
            if (a < threshold || a == 0) continue;
            // Undoes the alpha multiplication with rounding: a stored 64 at alpha 128 gives (64 *
            // 255 + 64) / 128 = 128. The cap keeps a channel from spilling into its neighbour.
            auto un = [a](std::uint32_t c) {
                return static_cast<std::uint32_t>(
                    std::min(255, (static_cast<int>(c) * 255 + a / 2) / a));
            };
            frame.image.at(x, y) =
                (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
            frame.mask.at(x, y) = kBlack;
        }
    }
    whitenOutsideMask(frame);
    return frame;
}

// Only exact black counts as inside; a grey mask pixel becomes white, and so does its image pixel.
// Both pixel arrays share one index and must be the same size.
void whitenOutsideMask(MaskedImage& frame) {
    for (std::size_t i = 0; i < frame.mask.pixels.size(); ++i) {
        if (frame.mask.pixels[i] != kBlack) {
            frame.mask.pixels[i] = kWhite;
            frame.image.pixels[i] = kWhite;
        }
    }
}

void paintImage(cairo_t* cr, const Image& image, double x, double y, double scale) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
    int stride = cairo_image_surface_get_stride(s) / 4;
    for (int row = 0; row < image.height; ++row)
        for (int col = 0; col < image.width; ++col)
            data[row * stride + col] = 0xFF000000u | image.at(col, row);
    // The pixels were written behind cairo's back, so it has to be told before it uses the
    // surface.
    cairo_surface_mark_dirty(s);
    cairo_save(cr);
    // Translating before scaling keeps x and y in the caller's units, unaffected by scale.
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, 0, 0);
    // Nearest sampling keeps enlarged pixels hard-edged. The filter belongs to the current source,
    // so it is set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, image.width, image.height);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

namespace {

// Low byte first, as these formats require: 0x1234 is written as 34 12.
void put16(Bytes& b, std::uint32_t v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// Writes the 40-byte header of an uncompressed DIB without a palette. The positive height means
// that rows follow from the bottom up, so callers must write them in that order.
void putInfoHeader(Bytes& b, int width, int height, int bits, std::uint32_t imageSize) {
    put32(b, 40);
    put32(b, static_cast<std::uint32_t>(width));
    put32(b, static_cast<std::uint32_t>(height));
    put16(b, 1);
    put16(b, static_cast<std::uint32_t>(bits));
    put32(b, 0);  // BI_RGB
    put32(b, imageSize);
    put32(b, 3780);  // 96 dots per inch
    put32(b, 3780);
    put32(b, 0);
    put32(b, 0);
}

}  // namespace

Bytes encodePackedDib(const Image& image) {
    // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    int rowBytes = (image.width * 3 + 3) & ~3;
    Bytes b;
    b.reserve(40 + static_cast<std::size_t>(rowBytes) * image.height);
    putInfoHeader(b, image.width, image.height, 24,
                  static_cast<std::uint32_t>(rowBytes * image.height));
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t p = image.at(x, y);
            b.push_back(p & 0xFF);
            b.push_back((p >> 8) & 0xFF);
            b.push_back((p >> 16) & 0xFF);
        }
        for (int pad = image.width * 3; pad < rowBytes; ++pad) b.push_back(0);
    }
    return b;
}

Bytes encodeBmpFile(const Image& image) {
    Bytes dib = encodePackedDib(image);
    Bytes b;
    b.reserve(14 + dib.size());
    b.push_back('B');
    b.push_back('M');
    put32(b, static_cast<std::uint32_t>(14 + dib.size()));
    put32(b, 0);
    // The pixels start after the 14-byte file header and the 40-byte info header, at byte 54.
    put32(b, 14 + 40);
    b.insert(b.end(), dib.begin(), dib.end());
    return b;
}

// Takes the size from the width alone, so the canvas must be square; encodeIcoFile later indexes
// size * size pixels.
IconImage iconFromCanvas(const Canvas& canvas) {
    IconImage icon;
    icon.size = canvas.width();
    const std::uint32_t* px = canvas.argb();
    int s = canvas.stride();
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            std::uint32_t p = px[y * s + x];
            std::uint32_t a = p >> 24;
            if (a == 0) {
                // Transparent pixels are stored too, so that y * size + x stays the right index.
                icon.argb.push_back(0);
                continue;
            }
            auto un = [a](std::uint32_t c) {
                return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
            };
            icon.argb.push_back((a << 24) | (un((p >> 16) & 0xFF) << 16) |
                                (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF));
        }
    }
    return icon;
}

// Each image: a 32-bit DIB with doubled height (colour rows, then the 1-bit AND mask, both
// bottom-up), the form every icon reader understands.
Bytes encodeIcoFile(const std::vector<IconImage>& images) {
    // The bodies are built first because the directory, which comes before them in the file, lists
    // their sizes and offsets.
    std::vector<Bytes> bodies;
    for (const IconImage& icon : images) {
        int n = icon.size;
        // Mask rows hold one bit per pixel, padded to 4 bytes: a size of 48 needs 6 bytes and
        // takes 8.
        int maskRow = ((n + 31) / 32) * 4;
        Bytes body;
        putInfoHeader(body, n, 2 * n, 32, static_cast<std::uint32_t>(n * n * 4 + maskRow * n));
        for (int y = n - 1; y >= 0; --y) {
            for (int x = 0; x < n; ++x) {
                std::uint32_t p = icon.argb[y * n + x];
                body.push_back(p & 0xFF);
                body.push_back((p >> 8) & 0xFF);
                body.push_back((p >> 16) & 0xFF);
                body.push_back((p >> 24) & 0xFF);
            }
        }
        for (int y = n - 1; y >= 0; --y) {
            Bytes row(maskRow, 0);
            // A set bit marks a transparent pixel, here one with alpha below 128. The leftmost
            // pixel is the highest bit, so x = 10 sets 0x20 in byte 1.
            for (int x = 0; x < n; ++x)
                if ((icon.argb[y * n + x] >> 24) < 128) row[x / 8] |= 0x80 >> (x % 8);
            body.insert(body.end(), row.begin(), row.end());
        }
        bodies.push_back(std::move(body));
    }
    Bytes b;
    put16(b, 0);
    put16(b, 1);
    put16(b, static_cast<std::uint32_t>(images.size()));
    // The first body follows the 6-byte header and one 16-byte entry per image; with two images
    // that is byte 38.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        int n = images[i].size;
        // The size has a single byte, in which 0 stands for 256.
        b.push_back(n >= 256 ? 0 : n);
        b.push_back(n >= 256 ? 0 : n);
        b.push_back(0);
        b.push_back(0);
        put16(b, 1);
        put16(b, 32);
        put32(b, static_cast<std::uint32_t>(bodies[i].size()));
        put32(b, offset);
        offset += static_cast<std::uint32_t>(bodies[i].size());
    }
    for (const Bytes& body : bodies) b.insert(b.end(), body.begin(), body.end());
    return b;
}

bool writeBytes(const std::string& path, const Bytes& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the condition so that the file is closed even after a short write; it
    // also reports data that failed to reach the disk.
    return std::fclose(f) == 0 && ok;
}

bool writePng(const std::string& path, const Image& image) {
    Canvas c(image.width, image.height);
    paintImage(c.cr(), image, 0, 0);
    cairo_surface_flush(c.surface());
    return cairo_surface_write_to_png(c.surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// Creates each leading part in turn: "a/b" makes "a", then "a/b". Starting at 1 skips the empty
// name before a leading slash, and a part that already exists is no error.
bool makeFolders(const std::string& path) {
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            std::string part = path.substr(0, i);
            if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    return true;
}

void setColour(cairo_t* cr, std::uint32_t c, double alpha) {
    cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                          (c & 0xFF) / 255.0, alpha);
}

// Clamps each channel to 0..1 and rounds to the nearest step, so 0.5 becomes 128.
std::uint32_t rgb(double r, double g, double b) {
    auto q = [](double v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
    };
    return (q(r) << 16) | (q(g) << 8) | q(b);
}

// t = 0 gives a and t = 1 gives b; between channels 0 and 255, t = 0.25 gives 64. Results outside
// the range are clamped by rgb.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
    auto ch = [&](int shift) {
        double x = ((a >> shift) & 0xFF) / 255.0, y = ((b >> shift) & 0xFF) / 255.0;
        return x + (y - x) * t;
    };
    return rgb(ch(16), ch(8), ch(0));
}

}  // namespace art
