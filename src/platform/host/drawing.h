// Drawing contexts: the GDI-like drawing surface over a block of xRGB32 pixels (a memory bitmap
// that owns its pixels, or a view of pixels owned elsewhere such as a window's client area), or
// a recording one that keeps the drawing calls instead (a printer page, see printing.h).
//
// Coordinates: every drawing call takes "logical" coordinates; logical (x, y) is target pixel
// (x + originX, y + originY). The clip rectangle is in target pixels and always lies inside the
// target. Everything drawn is clipped to it; nothing outside it is ever read or written. All
// operations are exact to the pixel, and none allocates memory (fills, frames, lines, inversion
// and block transfers run on the frame path).
#pragma once
#include <memory>

#include "pixel_store.h"
#include "pixels.h"

namespace platform {

// What the framework's drawing device asks of its context (GetDeviceCaps): the resolution in
// dots per inch and the drawable area (physical offset and size in device pixels). A context
// starts at 96 x 96 dots per inch, offset (0, 0) and the size of its target. A printer page
// sets 600 dots per inch and its margins.
struct DeviceFacts {
    int dotsPerInchX = 96;
    int dotsPerInchY = 96;
    int offsetX = 0;  // physical offset of the drawable area (PHYSICALOFFSETX)
    int offsetY = 0;
    int width = 0;  // drawable size in pixels (HORZRES, VERTRES)
    int height = 0;
};

// How a block transfer combines source pixels S with destination pixels D (top bytes ignored;
// results keep the top byte 0).
// The kept drawing calls of a recording context (defined inside the platform layer).
struct DrawingRecord;

enum class RasterOp {
    Copy,        // D = S                  (SRCCOPY)
    MergePaint,  // D = D | ~S             (MERGEPAINT: the first step of drawing through a mask)
    And,         // D = D & S              (SRCAND: the second step)
};

class DrawingContext {
  public:
    // A context without a target: valid and inert, every drawing call does nothing.
    DrawingContext();
    ~DrawingContext();
    DrawingContext(DrawingContext&& other) noexcept;
    DrawingContext& operator=(DrawingContext&& other) noexcept;
    DrawingContext(const DrawingContext&) = delete;
    DrawingContext& operator=(const DrawingContext&) = delete;

    // Largest memory bitmap: each side at most this, and at most maxBitmapPixels in all.
    static constexpr int maxBitmapSide = 16384;
    static constexpr long maxBitmapPixels = 64L * 1024 * 1024;

    // Makes this a memory bitmap of its own: width x height pixels, all black (0x00000000).
    // Drops what the context held before (its own pixels or a view). False, leaving the context
    // without a target, when a side is below 1, beyond the limits above, or memory is refused.
    bool createBitmap(int width, int height);
    // Makes this a context over pixels owned elsewhere (they must outlive the context or the
    // next attach). Drops what the context held before. An empty view gives an inert context.
    void attach(const PixelView& target);
    // Makes this a recording context of width x height target pixels: no pixels at all; every
    // drawing call below is kept in order, in target pixels and clipped as it would draw, for
    // a printer page to replay on its document at full resolution (text stays text). Origin,
    // clip and device facts work as for pixels. pixels() is empty, pixelAt answers 0, and a
    // recording context is no source for block transfers. Drops what the context held before.
    // False, leaving the context without a target, when a side is below 1.
    bool startRecording(int width, int height);
    bool isRecording() const { return record_ != nullptr; }
    // The calls kept so far (null unless recording).
    DrawingRecord* recording() const { return record_.get(); }
    // Forgets the calls kept so far; the context goes on recording.
    void clearRecording();

    // Back to a context without a target (frees owned pixels or the recording).
    void release();

    bool hasTarget() const { return !target_.empty() || record_ != nullptr; }
    bool ownsPixels() const { return owned_ != nullptr; }
    // The whole target (an empty view without one, and for a recording). Read pixels back
    // through it.
    const PixelView& pixels() const { return target_; }
    int width() const { return bounds_.width; }
    int height() const { return bounds_.height; }

    // Origin: where logical (0, 0) lies in target pixels. Starts at (0, 0). Attaching resets it.
    void setOrigin(int x, int y);
    int originX() const { return originX_; }
    int originY() const { return originY_; }

    // Clip rectangle in target pixels; cut to the target. Starts (and after attach or
    // resetClip is) the whole target.
    void setClip(const PixelRect& targetArea);
    void resetClip();
    const PixelRect& clip() const { return clip_; }

    // Resolution and drawable area. attach and createBitmap reset them to 96 dpi and the whole
    // target; a window or printer host sets its own afterwards.
    const DeviceFacts& deviceFacts() const { return facts_; }
    void setDeviceFacts(const DeviceFacts& facts);

    // --- Drawing (logical coordinates, clipped) ---

    // FillRect: every pixel of `area` becomes `colour`.
    void fillRect(const PixelRect& area, Pixel colour);
    // FrameRect: the one-pixel outline just inside `area` (nothing for an empty area; a width
    // or height of 1 or 2 fills it).
    void frameRect(const PixelRect& area, Pixel colour);
    // InvertRect: every pixel of `area` becomes its complement (RGB XOR 0xFFFFFF).
    void invertRect(const PixelRect& area);
    // Sets one pixel (nothing outside the clip).
    void setPixel(int x, int y, Pixel colour);
    // The pixel at logical (x, y) without its top byte; 0 outside the target.
    Pixel pixelAt(int x, int y) const;

    // MoveToEx / LineTo: a line from the pen position to (x, y) with a solid pen, the end point
    // not drawn; the pen position becomes (x, y). Pen width 1 (or less) draws the one-pixel
    // line GDI draws (Bresenham, end excluded). A wider pen stamps a penWidth x penWidth square
    // centred on each of those points (left/top of centre for even widths), so a horizontal or
    // vertical wide line is a filled band penWidth thick.
    void moveTo(int x, int y);
    void lineTo(int x, int y, Pixel colour, int penWidth = 1);
    int penX() const { return penX_; }
    int penY() const { return penY_; }

    // --- Block transfers (source in source pixels, destination in logical coordinates) ---
    // The source rectangle is cut to the source; the destination follows the cut, then is
    // clipped. Source and destination may be the same block, even overlapping (as BitBlt).

    // BitBlt: the source rectangle `from` to (destX, destY), 1:1.
    void transfer(int destX, int destY, const PixelView& source, const PixelRect& from,
                  RasterOp op = RasterOp::Copy);
    // StretchBlt (nearest neighbour, COLORONCOLOR): `from` scaled to `to`. Destination pixel
    // (i, j) of `to` takes source pixel (from.left + floor((i + 0.5) * from.width / to.width),
    // likewise for rows). Equal sizes give exactly transfer's result. Empty or negative sizes
    // draw nothing; destination pixels whose source pixel lies outside the source are left.
    void stretch(const PixelRect& to, const PixelView& source, const PixelRect& from,
                 RasterOp op = RasterOp::Copy);
    // A masked image in one pass, the same result as MergePaint of `mask` then And of `image`:
    // where the mask is black the image's pixel, where it is white the destination stays (the
    // image being white there). `image` and `mask` are read at the same rectangle `from`.
    void transferMasked(int destX, int destY, const PixelView& image, const PixelView& mask,
                        const PixelRect& from);
    void stretchMasked(const PixelRect& to, const PixelView& image, const PixelView& mask,
                       const PixelRect& from);

    // --- Damage ---
    // The listener hears of every area a drawing operation may have changed, in target pixels
    // and cut to the clip, so that a window's drawing outside a paint reaches the display as
    // just those rectangles. attach and release keep it; null removes it.
    using DamageListener = void (*)(void* user, const PixelRect& targetArea);
    void setDamageListener(DamageListener listener, void* user);
    // Tells the listener of an area changed by code that writes the pixels itself (text).
    void reportDamage(const PixelRect& targetArea) const;

  private:
    void recordLine(long long x0, long long y0, bool steep, long long majorOffset,
                    long long minorOffset, long long penWidth, Pixel colour);
    void recordImage(const PixelRect& to, const PixelView& source, const PixelRect& from,
                     RasterOp op);

    PixelView target_;
    DamageListener damageListener_ = nullptr;
    void* damageUser_ = nullptr;
    PixelBlock owned_;
    std::unique_ptr<DrawingRecord> record_;
    PixelRect bounds_;  // (0, 0, width, height) of the target or the recording
    PixelRect clip_;
    DeviceFacts facts_;
    int originX_ = 0;
    int originY_ = 0;
    int penX_ = 0;
    int penY_ = 0;
};

}  // namespace platform
