// Pictures in memory and the file formats the game reads: Windows BMP files, packed DIBs (the
// form a BITMAP resource takes), icon groups (.ICO), PNG copies for review.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace art {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

// An opaque picture, pixels 0x00RRGGBB, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Image() = default;
    Image(int w, int h, std::uint32_t fill = kBlack) : width(w), height(h), pixels(w * h, fill) {}
    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A sprite frame: the picture and its mask (black where opaque, white where transparent; the
// picture is white wherever the mask is white).
struct MaskedImage {
    Image image;
    Image mask;
};

// A cairo image surface with its context, released together.
class Canvas {
  public:
    Canvas(int width, int height, bool withAlpha = false);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The pixels as an opaque picture (alpha is ignored: draw opaque pictures on opaque ground).
    Image toImage() const;
    // Premultiplied ARGB pixels of an alpha canvas, after flushing.
    const std::uint32_t* argb() const;
    int stride() const;  // in pixels

  private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// A masked frame from an alpha canvas: a pixel is opaque where its coverage reaches `threshold`
// (0..255); its colour is then the un-premultiplied colour, so no edge blends with the ground.
MaskedImage maskFromCoverage(const Canvas& canvas, int threshold = 128);
// Forces the rule "picture white wherever the mask is white".
void whitenOutsideMask(MaskedImage& frame);

// Draws an opaque picture into a cairo context at (x, y), scaled by `scale` (nearest pixels).
void paintImage(cairo_t* cr, const Image& image, double x, double y, double scale = 1.0);

Bytes encodePackedDib(const Image& image);  // BITMAPINFOHEADER + 24-bit bottom-up rows
Bytes encodeBmpFile(const Image& image);    // the 14-byte file header + the packed DIB

// One image of an icon group: straight (not premultiplied) ARGB, 0xAARRGGBB, rows top down.
struct IconImage {
    int size = 0;
    std::vector<std::uint32_t> argb;
};
IconImage iconFromCanvas(const Canvas& canvas);
Bytes encodeIcoFile(const std::vector<IconImage>& images);

bool writeBytes(const std::string& path, const Bytes& bytes);
bool writePng(const std::string& path, const Image& image);
bool makeFolders(const std::string& path);

// Colour helpers: 0xRRGGBB <-> cairo sources.
void setColour(cairo_t* cr, std::uint32_t rgb, double alpha = 1.0);
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t);
std::uint32_t rgb(double r, double g, double b);  // 0..1 each, clamped

}  // namespace art
