// Drawing contexts over xRGB32 pixel blocks: fills, frames, lines, inversion and the exact
// block transfers (plain row loops: for sprite-sized blocks they beat any general 2D library).
#include "drawing.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include "drawing_record.h"

namespace platform {
namespace {

constexpr Pixel rgbMask = 0x00FFFFFFu;

// A rectangle in 64-bit edges, for arithmetic on caller-given ints that must not overflow.
struct Edges {
    long long left, top, right, bottom;
    bool empty() const { return right <= left || bottom <= top; }
};

Edges edgesOf(const PixelRect& r) {
    return Edges{r.left, r.top, static_cast<long long>(r.left) + r.width,
                 static_cast<long long>(r.top) + r.height};
}

Edges intersect(const Edges& a, const Edges& b) {
    return Edges{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
}

inline Pixel combine(Pixel d, Pixel s, RasterOp op) {
    switch (op) {
        case RasterOp::Copy:
            return s & rgbMask;
        case RasterOp::MergePaint:
            return (d | ~s) & rgbMask;
        case RasterOp::And:
            return d & s & rgbMask;
    }
    return d;
}

// One row of a 1:1 transfer. `backwards` walks from the right so that an overlapping source to
// the left of the destination in the same row is read before it is overwritten.
void transferRow(Pixel* d, const Pixel* s, int count, RasterOp op, bool backwards,
                 bool overlapping) {
    switch (op) {
        case RasterOp::Copy:
            if (!overlapping) {
                for (int i = 0; i < count; ++i) d[i] = s[i] & rgbMask;
                return;
            }
            // memmove copes with overlap on its own; the top byte is cleared in place after.
            std::memmove(d, s, static_cast<std::size_t>(count) * sizeof(Pixel));
            for (int i = 0; i < count; ++i) d[i] &= rgbMask;
            return;
        case RasterOp::MergePaint:
            if (backwards) {
                for (int i = count - 1; i >= 0; --i) d[i] = (d[i] | ~s[i]) & rgbMask;
            } else {
                for (int i = 0; i < count; ++i) d[i] = (d[i] | ~s[i]) & rgbMask;
            }
            return;
        case RasterOp::And:
            if (backwards) {
                for (int i = count - 1; i >= 0; --i) d[i] = d[i] & s[i] & rgbMask;
            } else {
                for (int i = 0; i < count; ++i) d[i] = d[i] & s[i] & rgbMask;
            }
            return;
    }
}

// Nearest-neighbour stepping: source index floor((2c + 1) * from / (2 * to)) for c = 0, 1, ...
// kept as quotient and remainder so that each step is an addition.
struct ScaleStepper {
    long long quotient, remainder, stepQuotient, stepRemainder, divisor;
    ScaleStepper(long long first, long long from, long long to) {
        divisor = 2 * to;
        // first < to, so the quotient stays below `from`; only the product needs 128 bits.
        const __int128 start = static_cast<__int128>(2 * first + 1) * from;
        quotient = static_cast<long long>(start / divisor);
        remainder = static_cast<long long>(start % divisor);
        stepQuotient = (2 * from) / divisor;
        stepRemainder = (2 * from) % divisor;
    }
    void step() {
        quotient += stepQuotient;
        remainder += stepRemainder;
        if (remainder >= divisor) {
            remainder -= divisor;
            ++quotient;
        }
    }
};

// The rows of a stretch, one raster operation compiled into the loop.
template <RasterOp op>
void stretchRows(const PixelView& target, const Edges& dest, long long toLeft, long long toTop,
                 const PixelRect& to, const PixelView& source, const PixelRect& from) {
    ScaleStepper rowStep(dest.top - toTop, from.height, to.height);
    for (long long y = dest.top; y < dest.bottom; ++y, rowStep.step()) {
        const long long sy = from.top + rowStep.quotient;
        if (sy < 0 || sy >= source.height) continue;
        const Pixel* s = source.row(static_cast<int>(sy));
        Pixel* d = target.row(static_cast<int>(y));
        ScaleStepper colStep(dest.left - toLeft, from.width, to.width);
        for (long long x = dest.left; x < dest.right; ++x, colStep.step()) {
            const long long sx = from.left + colStep.quotient;
            if (sx < 0 || sx >= source.width) continue;
            d[x] = combine(d[x], s[sx], op);
        }
    }
}

}  // namespace

DrawingContext::DrawingContext() = default;
DrawingContext::~DrawingContext() = default;
DrawingContext::DrawingContext(DrawingContext&& other) noexcept
    : target_(other.target_),
      owned_(std::move(other.owned_)),
      record_(std::move(other.record_)),
      bounds_(other.bounds_),
      clip_(other.clip_),
      facts_(other.facts_),
      originX_(other.originX_),
      originY_(other.originY_),
      penX_(other.penX_),
      penY_(other.penY_) {
    other.target_ = PixelView{};
    other.bounds_ = PixelRect{};
    other.clip_ = PixelRect{};
}

DrawingContext& DrawingContext::operator=(DrawingContext&& other) noexcept {
    if (this != &other) {
        target_ = other.target_;
        owned_ = std::move(other.owned_);
        record_ = std::move(other.record_);
        bounds_ = other.bounds_;
        clip_ = other.clip_;
        facts_ = other.facts_;
        originX_ = other.originX_;
        originY_ = other.originY_;
        penX_ = other.penX_;
        penY_ = other.penY_;
        other.target_ = PixelView{};
        other.bounds_ = PixelRect{};
        other.clip_ = PixelRect{};
    }
    return *this;
}

bool DrawingContext::createBitmap(int width, int height) {
    release();
    if (width < 1 || height < 1 || width > maxBitmapSide || height > maxBitmapSide ||
        static_cast<long>(width) * height > maxBitmapPixels) {
        return false;
    }
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    owned_ = PixelBlock(allocatePixels(count), PixelBlockDeleter{count});
    if (owned_ == nullptr) return false;
    attach(PixelView{owned_.get(), width, height, width});
    return true;
}

void DrawingContext::attach(const PixelView& target) {
    if (target.pixels != owned_.get()) owned_.reset();
    record_.reset();
    target_ = target.empty() ? PixelView{} : target;
    bounds_ = PixelRect{0, 0, target_.width, target_.height};
    originX_ = originY_ = 0;
    penX_ = penY_ = 0;
    facts_ = DeviceFacts{};
    facts_.width = target_.width;
    facts_.height = target_.height;
    resetClip();
}

void DrawingContext::release() {
    owned_.reset();
    attach(PixelView{});
}

bool DrawingContext::startRecording(int width, int height) {
    release();
    if (width < 1 || height < 1) return false;
    record_.reset(new (std::nothrow) DrawingRecord);
    if (record_ == nullptr) return false;
    bounds_ = PixelRect{0, 0, width, height};
    facts_.width = width;
    facts_.height = height;
    resetClip();
    return true;
}

void DrawingContext::clearRecording() {
    if (record_ != nullptr) record_->commands.clear();
}

void DrawingContext::setOrigin(int x, int y) {
    originX_ = x;
    originY_ = y;
}

void DrawingContext::setClip(const PixelRect& targetArea) {
    clip_ = intersectRects(targetArea, bounds_);
}

void DrawingContext::resetClip() {
    clip_ = bounds_;
}

void DrawingContext::setDeviceFacts(const DeviceFacts& facts) {
    facts_ = facts;
}

// The logical rectangle in target pixels, cut to the clip (empty when nothing is visible).
static Edges visibleEdges(const PixelRect& area, int originX, int originY, const PixelRect& clip) {
    Edges e = edgesOf(area);
    if (area.width <= 0 || area.height <= 0) return Edges{0, 0, 0, 0};
    e.left += originX;
    e.right += originX;
    e.top += originY;
    e.bottom += originY;
    return intersect(e, edgesOf(clip));
}

void DrawingContext::setDamageListener(DamageListener listener, void* user) {
    damageListener_ = listener;
    damageUser_ = user;
}

void DrawingContext::reportDamage(const PixelRect& targetArea) const {
    if (damageListener_ == nullptr) return;
    const PixelRect r = intersectRects(targetArea, clip_);
    if (!r.empty()) damageListener_(damageUser_, r);
}

// Edges inside the target always fit in int.
static PixelRect rectOf(const Edges& e) {
    return PixelRect{static_cast<int>(e.left), static_cast<int>(e.top),
                     static_cast<int>(e.right - e.left), static_cast<int>(e.bottom - e.top)};
}

void DrawingContext::fillRect(const PixelRect& area, Pixel colour) {
    if (target_.empty() && record_ == nullptr) return;
    const Edges e = visibleEdges(area, originX_, originY_, clip_);
    if (e.empty()) return;
    if (record_ != nullptr) {
        record_->commands.emplace_back(DrawingRecord::Fill{rectOf(e), colour & rgbMask});
        return;
    }
    reportDamage(rectOf(e));
    const Pixel value = colour & rgbMask;
    const int count = static_cast<int>(e.right - e.left);
    for (long long y = e.top; y < e.bottom; ++y) {
        std::fill_n(target_.row(static_cast<int>(y)) + e.left, count, value);
    }
}

void DrawingContext::frameRect(const PixelRect& area, Pixel colour) {
    if (area.width <= 0 || area.height <= 0) return;
    const int w = area.width, h = area.height;
    fillRect(PixelRect{area.left, area.top, w, 1}, colour);
    if (h > 1) fillRect(PixelRect{area.left, area.top + h - 1, w, 1}, colour);
    if (h > 2) {
        fillRect(PixelRect{area.left, area.top + 1, 1, h - 2}, colour);
        if (w > 1) fillRect(PixelRect{area.left + w - 1, area.top + 1, 1, h - 2}, colour);
    }
}

void DrawingContext::invertRect(const PixelRect& area) {
    if (target_.empty() && record_ == nullptr) return;
    const Edges e = visibleEdges(area, originX_, originY_, clip_);
    if (e.empty()) return;
    if (record_ != nullptr) {
        record_->commands.emplace_back(DrawingRecord::Invert{rectOf(e)});
        return;
    }
    reportDamage(rectOf(e));
    for (long long y = e.top; y < e.bottom; ++y) {
        Pixel* p = target_.row(static_cast<int>(y));
        for (long long x = e.left; x < e.right; ++x) p[x] = ~p[x] & rgbMask;
    }
}

void DrawingContext::setPixel(int x, int y, Pixel colour) {
    fillRect(PixelRect{x, y, 1, 1}, colour);
}

Pixel DrawingContext::pixelAt(int x, int y) const {
    const long long tx = static_cast<long long>(x) + originX_;
    const long long ty = static_cast<long long>(y) + originY_;
    if (target_.empty() || tx < 0 || ty < 0 || tx >= target_.width || ty >= target_.height) {
        return 0;
    }
    return target_.row(static_cast<int>(ty))[tx] & rgbMask;
}

void DrawingContext::moveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

// The line is the union of penWidth x penWidth squares centred on the points of the one-pixel
// line from the pen to (x, y), end point excluded. Point i (0 <= i < D, D the longer extent) lies
// at major offset i and minor offset round(i * m / D) (halves up), m the shorter extent. The
// union is drawn column by column along the major axis: the squares over one column belong to
// consecutive points, whose minor offsets are contiguous, so each column is one run. Only the
// columns inside the clip are visited, whatever the coordinates.
void DrawingContext::lineTo(int x, int y, Pixel colour, int penWidth) {
    const long long x0 = static_cast<long long>(penX_) + originX_;
    const long long y0 = static_cast<long long>(penY_) + originY_;
    const long long dx = static_cast<long long>(x) - penX_;
    const long long dy = static_cast<long long>(y) - penY_;
    penX_ = x;
    penY_ = y;
    if ((target_.empty() && record_ == nullptr) || clip_.empty()) return;

    const bool steep = (dy < 0 ? -dy : dy) > (dx < 0 ? -dx : dx);
    const long long major0 = steep ? y0 : x0, minor0 = steep ? x0 : y0;
    const long long dMajor = steep ? dy : dx, dMinor = steep ? dx : dy;
    const long long D = dMajor < 0 ? -dMajor : dMajor;
    const long long m = dMinor < 0 ? -dMinor : dMinor;
    if (D == 0) return;
    const int majorSign = dMajor < 0 ? -1 : 1;
    const int minorSign = dMinor < 0 ? -1 : 1;

    const Edges clip = edgesOf(clip_);
    const long long clipMajorLo = steep ? clip.top : clip.left;
    const long long clipMajorHi = steep ? clip.bottom : clip.right;  // exclusive
    const long long clipMinorLo = steep ? clip.left : clip.top;
    const long long clipMinorHi = steep ? clip.right : clip.bottom;

    const long long w = std::max(penWidth, 1);
    const long long half = w / 2;

    // 128-bit product: the extents of caller-given ints reach 2^32.
    auto minorAt = [&](long long i) {
        const __int128 step = (static_cast<__int128>(2 * i) * m + D) / (2 * D);
        return minor0 + minorSign * static_cast<long long>(step);
    };

    if (record_ != nullptr) {
        recordLine(x0, y0, steep, majorSign * (D - 1), minorAt(D - 1) - minor0, w, colour);
        return;
    }

    // Column k (major coordinate major0 + majorSign * k) is covered by the points
    // i in [k + half - w + 1, k + half], for k in [-half, D - 1 + w - 1 - half].
    long long kLo = -half, kHi = D - 1 + w - 1 - half;
    if (majorSign > 0) {
        kLo = std::max(kLo, clipMajorLo - major0);
        kHi = std::min(kHi, clipMajorHi - 1 - major0);
    } else {
        kLo = std::max(kLo, major0 - (clipMajorHi - 1));
        kHi = std::min(kHi, major0 - clipMajorLo);
    }
    if (kLo > kHi) return;
    if (damageListener_ != nullptr) {
        // The band the columns kLo..kHi can touch: the whole clip across, those columns along.
        const long long a = major0 + majorSign * kLo, b = major0 + majorSign * kHi;
        const long long lo = std::min(a, b), hi = std::max(a, b) + 1;
        reportDamage(steep ? rectOf(intersect(Edges{clip.left, lo, clip.right, hi}, clip))
                           : rectOf(intersect(Edges{lo, clip.top, hi, clip.bottom}, clip)));
    }
    const Pixel value = colour & rgbMask;
    for (long long k = kLo; k <= kHi; ++k) {
        const long long iLo = std::max<long long>(0, k + half - w + 1);
        const long long iHi = std::min<long long>(D - 1, k + half);
        if (iLo > iHi) continue;
        const long long a = minorAt(iLo), b = minorAt(iHi);
        long long lo = std::min(a, b) - half;
        long long hi = std::max(a, b) - half + w;  // exclusive
        lo = std::max(lo, clipMinorLo);
        hi = std::min(hi, clipMinorHi);
        if (lo >= hi) continue;
        const long long major = major0 + majorSign * k;
        if (steep) {
            std::fill_n(target_.row(static_cast<int>(major)) + lo, hi - lo, value);
        } else {
            for (long long r = lo; r < hi; ++r) target_.row(static_cast<int>(r))[major] = value;
        }
    }
}

// Where a 1:1 transfer of `from` lands: the source rectangle cut to the source (width x height),
// the destination (at target pixel destX, destY) moved with it and cut to the clip. False when
// nothing is left; otherwise the destination edges and the source pixel of its top-left corner.
static bool placeTransfer(const PixelRect& from, int width, int height, long long destX,
                          long long destY, const PixelRect& clip, Edges* dst, long long* sx,
                          long long* sy) {
    const Edges want = edgesOf(from);
    const Edges src = intersect(want, Edges{0, 0, width, height});
    if (src.empty()) return false;
    const long long dLeft = destX + (src.left - want.left);
    const long long dTop = destY + (src.top - want.top);
    *dst =
        intersect(Edges{dLeft, dTop, dLeft + (src.right - src.left), dTop + (src.bottom - src.top)},
                  edgesOf(clip));
    if (dst->empty()) return false;
    *sx = src.left + (dst->left - dLeft);
    *sy = src.top + (dst->top - dTop);
    return true;
}

void DrawingContext::transfer(int destX, int destY, const PixelView& source, const PixelRect& from,
                              RasterOp op) {
    if (record_ != nullptr) {
        recordImage(PixelRect{destX, destY, from.width, from.height}, source, from, op);
        return;
    }
    if (target_.empty() || source.empty() || from.width <= 0 || from.height <= 0) return;
    Edges dst;
    long long sx = 0, sy = 0;
    if (!placeTransfer(from, source.width, source.height, static_cast<long long>(destX) + originX_,
                       static_cast<long long>(destY) + originY_, clip_, &dst, &sx, &sy))
        return;
    const int count = static_cast<int>(dst.right - dst.left);
    const int rows = static_cast<int>(dst.bottom - dst.top);
    reportDamage(rectOf(dst));

    // When the destination lies after the source in memory (the same block), walk backwards.
    const Pixel* firstSource = source.row(static_cast<int>(sy)) + sx;
    const Pixel* firstDest = target_.row(static_cast<int>(dst.top)) + dst.left;
    const auto sourceStart = reinterpret_cast<std::uintptr_t>(firstSource);
    const auto destStart = reinterpret_cast<std::uintptr_t>(firstDest);
    const bool backwards = destStart > sourceStart;
    // Whether the two spans of memory meet at all (only then can a row read what it wrote).
    const auto span = [&](const PixelView& v, std::uintptr_t start) {
        return start +
               (static_cast<std::uintptr_t>(rows - 1) * static_cast<std::uintptr_t>(v.stride) +
                static_cast<std::uintptr_t>(count)) *
                   sizeof(Pixel);
    };
    const bool overlapping =
        sourceStart < span(target_, destStart) && destStart < span(source, sourceStart);
    for (int j = 0; j < rows; ++j) {
        const int r = backwards ? rows - 1 - j : j;
        if (j + kRowsFetchedAhead < rows) {
            const int ahead = backwards ? r - kRowsFetchedAhead : r + kRowsFetchedAhead;
            fetchRowForWriting(target_.row(static_cast<int>(dst.top) + ahead) + dst.left, count);
            fetchRowForReading(source.row(static_cast<int>(sy) + ahead) + sx, count);
        }
        transferRow(target_.row(static_cast<int>(dst.top) + r) + dst.left,
                    source.row(static_cast<int>(sy) + r) + sx, count, op, backwards, overlapping);
    }
}

void DrawingContext::stretch(const PixelRect& to, const PixelView& source, const PixelRect& from,
                             RasterOp op) {
    if (record_ != nullptr) {
        recordImage(to, source, from, op);
        return;
    }
    if (target_.empty() || source.empty() || to.width <= 0 || to.height <= 0 || from.width <= 0 ||
        from.height <= 0) {
        return;
    }
    if (to.width == from.width && to.height == from.height) {
        transfer(to.left, to.top, source, from, op);
        return;
    }
    const Edges dest = visibleEdges(to, originX_, originY_, clip_);
    if (dest.empty()) return;
    reportDamage(rectOf(dest));
    const long long toLeft = static_cast<long long>(to.left) + originX_;
    const long long toTop = static_cast<long long>(to.top) + originY_;

    switch (op) {
        case RasterOp::Copy:
            stretchRows<RasterOp::Copy>(target_, dest, toLeft, toTop, to, source, from);
            break;
        case RasterOp::MergePaint:
            stretchRows<RasterOp::MergePaint>(target_, dest, toLeft, toTop, to, source, from);
            break;
        case RasterOp::And:
            stretchRows<RasterOp::And>(target_, dest, toLeft, toTop, to, source, from);
            break;
    }
}

void DrawingContext::transferMasked(int destX, int destY, const PixelView& image,
                                    const PixelView& mask, const PixelRect& from) {
    if (record_ != nullptr) {
        // The two steps the combined operation stands for, each kept as it is.
        const PixelRect to{destX, destY, from.width, from.height};
        recordImage(to, mask, from, RasterOp::MergePaint);
        recordImage(to, image, from, RasterOp::And);
        return;
    }
    if (target_.empty() || image.empty() || mask.empty() || from.width <= 0 || from.height <= 0) {
        return;
    }
    Edges dst;
    long long sx = 0, sy = 0;
    if (!placeTransfer(from, std::min(image.width, mask.width), std::min(image.height, mask.height),
                       static_cast<long long>(destX) + originX_,
                       static_cast<long long>(destY) + originY_, clip_, &dst, &sx, &sy))
        return;
    const int count = static_cast<int>(dst.right - dst.left);
    reportDamage(rectOf(dst));
    for (long long y = dst.top; y < dst.bottom; ++y) {
        const auto r = static_cast<int>(sy + (y - dst.top));
        if (y + kRowsFetchedAhead < dst.bottom) {
            fetchRowForWriting(target_.row(static_cast<int>(y) + kRowsFetchedAhead) + dst.left,
                               count);
            fetchRowForReading(image.row(r + kRowsFetchedAhead) + sx, count);
            fetchRowForReading(mask.row(r + kRowsFetchedAhead) + sx, count);
        }
        Pixel* d = target_.row(static_cast<int>(y)) + dst.left;
        const Pixel* s = image.row(r) + sx;
        const Pixel* k = mask.row(r) + sx;
        for (int i = 0; i < count; ++i) d[i] = (d[i] | ~k[i]) & s[i] & rgbMask;
    }
}

void DrawingContext::stretchMasked(const PixelRect& to, const PixelView& image,
                                   const PixelView& mask, const PixelRect& from) {
    // Two passes over the same pixels give the same result as the combined operation.
    stretch(to, mask, from, RasterOp::MergePaint);
    stretch(to, image, from, RasterOp::And);
}

}  // namespace platform

namespace platform {

// A line on a page: the convex hull of the pen square at the first point and at the last point
// drawn (the end point is not drawn). For lines along an axis that is exactly the band the
// pixel code fills; a slanted line becomes the straight band rather than its pixel staircase.
void DrawingContext::recordLine(long long x0, long long y0, bool steep, long long majorOffset,
                                long long minorOffset, long long penWidth, Pixel colour) {
    const long long half = penWidth / 2;
    const long long x1 = x0 + (steep ? minorOffset : majorOffset);
    const long long y1 = y0 + (steep ? majorOffset : minorOffset);
    // The eight corners of the two squares, then their hull (monotone chain).
    std::pair<double, double> p[8];
    int n = 0;
    for (const auto& [cx, cy] : {std::pair{x0, y0}, std::pair{x1, y1}}) {
        const double l = static_cast<double>(cx - half), t = static_cast<double>(cy - half);
        const double r = l + static_cast<double>(penWidth), b = t + static_cast<double>(penWidth);
        p[n++] = {l, t};
        p[n++] = {r, t};
        p[n++] = {r, b};
        p[n++] = {l, b};
    }
    std::sort(p, p + n);
    auto cross = [](const std::pair<double, double>& o, const std::pair<double, double>& a,
                    const std::pair<double, double>& b) {
        return (a.first - o.first) * (b.second - o.second) -
               (a.second - o.second) * (b.first - o.first);
    };
    std::pair<double, double> hull[16];
    int k = 0;
    for (int i = 0; i < n; ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
        hull[k++] = p[i];
    }
    for (int i = n - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
        hull[k++] = p[i];
    }
    DrawingRecord::Shape shape{};
    shape.count = std::min(k - 1, 8);
    for (int i = 0; i < shape.count; ++i) {
        shape.x[i] = hull[i].first;
        shape.y[i] = hull[i].second;
    }
    shape.colour = colour & rgbMask;
    shape.clip = clip_;
    record_->commands.emplace_back(shape);
}

// A block transfer on a page: the part of the source rectangle inside the source is copied now,
// with its place in the source rectangle, and lands scaled into `to` when the page is replayed.
void DrawingContext::recordImage(const PixelRect& to, const PixelView& source,
                                 const PixelRect& from, RasterOp op) {
    if (source.empty() || to.width <= 0 || to.height <= 0 || from.width <= 0 || from.height <= 0 ||
        clip_.empty()) {
        return;
    }
    const Edges want = edgesOf(from);
    const Edges src = intersect(want, Edges{0, 0, source.width, source.height});
    if (src.empty()) return;
    // Nothing of a destination outside the clip is kept.
    if (visibleEdges(to, originX_, originY_, clip_).empty()) return;
    DrawingRecord::Image image;
    image.width = static_cast<int>(src.right - src.left);
    image.height = static_cast<int>(src.bottom - src.top);
    image.offsetX = static_cast<int>(src.left - want.left);
    image.offsetY = static_cast<int>(src.top - want.top);
    image.fromWidth = from.width;
    image.fromHeight = from.height;
    image.toLeft = static_cast<double>(static_cast<long long>(to.left) + originX_);
    image.toTop = static_cast<double>(static_cast<long long>(to.top) + originY_);
    image.toWidth = to.width;
    image.toHeight = to.height;
    image.op = op;
    image.clip = clip_;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    // MergePaint (D | ~S) is kept as ~S and replayed as "lighten"; And (D & S) as "darken".
    const Pixel invert = op == RasterOp::MergePaint ? rgbMask : 0;
    for (int y = 0; y < image.height; ++y) {
        const Pixel* s = source.row(static_cast<int>(src.top) + y) + src.left;
        Pixel* d = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
        for (int x = 0; x < image.width; ++x) d[x] = 0xFF000000u | ((s[x] ^ invert) & rgbMask);
    }
    record_->commands.emplace_back(std::move(image));
}

}  // namespace platform
