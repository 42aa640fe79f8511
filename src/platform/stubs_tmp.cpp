// Early stand-ins so that the interfaces link while the implementations are written.
#include <algorithm>
#include <cstring>

#include "drawing.h"
#include "fonts.h"
#include "picture.h"
#include "resources.h"
#include "text.h"

namespace platform {

PixelRect intersectRects(const PixelRect& a, const PixelRect& b) {
    long l = a.left > b.left ? a.left : b.left;
    long t = a.top > b.top ? a.top : b.top;
    long r = std::min(long(a.left) + a.width, long(b.left) + b.width);
    long bo = std::min(long(a.top) + a.height, long(b.top) + b.height);
    if (a.empty() || b.empty() || r <= l || bo <= t) return PixelRect{};
    return PixelRect{int(l), int(t), int(r - l), int(bo - t)};
}
PixelView subView(const PixelView& view, const PixelRect& area) {
    PixelRect r = intersectRects(area, PixelRect{0, 0, view.width, view.height});
    if (view.empty() || r.empty()) return PixelView{};
    return PixelView{view.row(r.top) + r.left, r.width, r.height, view.stride};
}

DrawingContext::DrawingContext() = default;
DrawingContext::~DrawingContext() = default;
DrawingContext::DrawingContext(DrawingContext&&) noexcept = default;
DrawingContext& DrawingContext::operator=(DrawingContext&&) noexcept = default;
bool DrawingContext::createBitmap(int, int) { return false; }
void DrawingContext::attach(const PixelView& target) { target_ = target; }
void DrawingContext::release() { target_ = PixelView{}; }
void DrawingContext::setOrigin(int x, int y) { originX_ = x, originY_ = y; }
void DrawingContext::setClip(const PixelRect& r) { clip_ = r; }
void DrawingContext::resetClip() {}
void DrawingContext::setDeviceFacts(const DeviceFacts& f) { facts_ = f; }
void DrawingContext::fillRect(const PixelRect&, Pixel) {}
void DrawingContext::frameRect(const PixelRect&, Pixel) {}
void DrawingContext::invertRect(const PixelRect&) {}
void DrawingContext::setPixel(int, int, Pixel) {}
Pixel DrawingContext::pixelAt(int, int) const { return 0; }
void DrawingContext::moveTo(int x, int y) { penX_ = x, penY_ = y; }
void DrawingContext::lineTo(int x, int y, Pixel, int) { penX_ = x, penY_ = y; }
void DrawingContext::transfer(int, int, const PixelView&, const PixelRect&, RasterOp) {}
void DrawingContext::stretch(const PixelRect&, const PixelView&, const PixelRect&, RasterOp) {}
void DrawingContext::transferMasked(int, int, const PixelView&, const PixelView&,
                                    const PixelRect&) {}
void DrawingContext::stretchMasked(const PixelRect&, const PixelView&, const PixelView&,
                                   const PixelRect&) {}

void writeFontDescription(const FontDescription&, unsigned char out[fontDescriptionBytes]) {
    std::memset(out, 0, fontDescriptionBytes);
}
FontDescription readFontDescription(const unsigned char*) { return FontDescription{}; }
void setFaceName(FontDescription& font, const char* name) {
    std::memset(font.faceName, 0, sizeof font.faceName);
    if (name) std::strncpy(font.faceName, name, 31);
}
FontDescription systemGuiFont() {
    FontDescription f;
    f.height = -11;
    f.weight = 400;
    f.pitchAndFamily = 0x22;
    setFaceName(f, "DejaVu Sans");
    return f;
}
int mulDivRounded(int n, int a, int d) {
    if (d == 0) return -1;
    return int((long long)n * a / d);
}
int fontHeightForPoints(int points, int dpi) { return -mulDivRounded(points, dpi, 72); }
FontMetrics measureFont(const FontDescription&) { return FontMetrics{13, 11, 2, 6}; }
int characterAdvance(const FontDescription&, unsigned char) { return 6; }
int textAdvance(const FontDescription&, const char*, std::size_t length) { return 6 * int(length); }
const char* resolvedFaceName(const FontDescription&) { return "DejaVu Sans"; }
void drawText(DrawingContext&, const char*, std::size_t, const PixelRect&, const TextStyle&) {}

bool decodePackedPicture(const unsigned char*, std::size_t, Picture* out) {
    out->clear();
    return false;
}
bool decodePictureFile(const unsigned char*, std::size_t, Picture* out) {
    out->clear();
    return false;
}
bool readPackedPictureSize(const unsigned char*, std::size_t, int*, int*) { return false; }
std::vector<unsigned char> encodePictureFile(const PixelView&) { return {}; }
bool writePngFile(const PixelView&, const std::string&) { return false; }

void registerResources(const ResourceEntry*, std::size_t) {}
bool findResource(const char*, int, const unsigned char**, std::size_t*) { return false; }

}  // namespace platform
