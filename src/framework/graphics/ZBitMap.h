// ZBitMap: an offscreen drawing device that owns its pixels (or is a view of pixels owned
// elsewhere, such as a window's client area), optionally with a mask that makes parts of it
// transparent. Sprite frames, the sprite window's buffers, the level background and the energy
// bar are bitmaps.
//
// Mask convention: the mask is black where the image is opaque and white where it is
// transparent, and the image is white wherever the mask is white. Drawing a masked bitmap ORs
// the destination with the inverted mask, then ANDs it with the image.
#pragma once

#include "ZGDevice.h"
#include "ZPoint.h"
#include "ZRectangle.h"
#include "drawing.h"
#include "pixels.h"

class ZPath;
class ZPicture;

class ZBitMap : public ZGDevice {
  public:
    ZBitMap();
    ~ZBitMap() override;

    // A bitmap's drawable area is its bounds, (0, 0, width, height).
    ZRectangle getDeviceRect() override;

    // Releases what the bitmap held, then makes an all-black image of that size and attaches it
    // as the device's context. A size the platform refuses (a side below 1 or too large) leaves
    // the bitmap empty.
    void create(const ZSize& size);
    // Releases, then makes the bitmap a view of `pixels` (owned elsewhere; they must outlive
    // the view or the next create, attach or release): what is drawn into the bitmap lands
    // there, and nobody is told of it. An empty view leaves the bitmap empty.
    void attach(const platform::PixelView& pixels);
    // Drops any mask; with an image, makes a mask of its size holding a copy of the image.
    void createMask();
    // Releases; then, if the picture holds data, an image of its size with the picture drawn in.
    void setPicture(ZPicture& picture);
    // setPicture for the image; then, if there is an image and the mask picture holds data, a
    // mask with the mask picture drawn into all of it (scaled if its size differs).
    void setPictures(ZPicture& picture, ZPicture& maskPicture);
    // Reads the picture file and setPicture.
    void loadPicture(ZPath& path);
    // Reads both files and setPictures; a missing or damaged mask file gives an opaque bitmap.
    void loadPictures(ZPath& picturePath, ZPath& maskPath);

    // The whole image into `destination` of the device: 1:1 when the sizes are equal, scaled
    // otherwise; through the mask when there is one. Nothing without an image or without a
    // context on the device.
    void drawTo(ZGDevice& device, const ZRectangle& destination);
    // The part `source` of the image (and of the mask) into `destination`, 1:1 when both have
    // the same size, scaled otherwise.
    void copyTo(ZGDevice& device, const ZRectangle& source, const ZRectangle& destination);
    // Detaches the context and frees image and mask; the bitmap is empty again.
    void release();

    bool hasImage() const { return image.hasTarget(); }
    bool hasMask() const { return mask.hasTarget(); }
    // A view of pixels owned elsewhere (attach), not pixels of its own.
    bool isView() const { return image.hasTarget() && !image.ownsPixels(); }
    const ZRectangle& getBounds() const { return bounds; }
    const platform::PixelView& getImagePixels() const { return image.pixels(); }
    const platform::PixelView& getMaskPixels() const { return mask.pixels(); }

  private:
    void transferTo(ZGDevice& device, const platform::PixelRect& from,
                    const platform::PixelRect& to);

    platform::DrawingContext image;
    platform::DrawingContext mask;
    ZRectangle bounds;
};
