// Bitmaps: images and masks in memory, filled from pictures, drawn 1:1 or scaled, opaque or
// through their mask. Drawing allocates nothing: it runs on the sprite window's frame path.
#include "ZBitMap.h"

#include "ZFile.h"
#include "ZPath.h"
#include "ZPicture.h"

ZBitMap::ZBitMap() = default;

ZBitMap::~ZBitMap() {
    release();
}

ZRectangle ZBitMap::getDeviceRect() {
    return bounds;
}

// Drops the old image and mask first, so a failed allocation leaves an empty bitmap with zero
// bounds and no device context.
void ZBitMap::create(const ZSize& size) {
    release();
    // A new platform bitmap starts all black.
    if (!image.createBitmap(size.getWidth(), size.getHeight())) return;
    bounds.set(0, 0, size.getWidth(), size.getHeight());
    // Makes the bitmap a drawing target for its own image; setPicture relies on this when it draws
    // into *this.
    setDeviceContext(&image);
}

// An empty view just empties the bitmap. A mask from before is gone too and must be made again.
void ZBitMap::attach(const platform::PixelView& pixels) {
    release();
    if (pixels.empty()) return;
    image.attach(pixels);
    bounds.set(0, 0, pixels.width, pixels.height);
    setDeviceContext(&image);
}

// The mask gets the image's size and starts as a copy of its pixels. Without an image the call
// only removes the old mask.
void ZBitMap::createMask() {
    mask.release();
    if (!hasImage()) return;
    if (!mask.createBitmap(image.width(), image.height())) return;
    mask.transfer(0, 0, image.pixels(), platform::PixelRect{0, 0, image.width(), image.height()});
}

void ZBitMap::setPicture(ZPicture& picture) {
    release();
    if (!picture.isLoaded()) return;
    create(picture.getSize());
    if (hasImage()) picture.draw(*this, bounds);
}

// The image has to come first, because setPicture releases any mask. If the mask picture is not
// loaded, the bitmap keeps its image and is drawn opaque.
void ZBitMap::setPictures(ZPicture& picture, ZPicture& maskPicture) {
    setPicture(picture);
    if (!hasImage() || !maskPicture.isLoaded()) return;
    createMask();
    if (!hasMask()) return;
    // A temporary device directs the drawing into the mask, as the bitmap's own context points at
    // the image.
    ZGDevice maskDevice;
    maskDevice.setDeviceContext(&mask);
    maskPicture.draw(maskDevice, bounds);
    maskDevice.clearDeviceContext();
}

void ZBitMap::loadPicture(ZPath& path) {
    ZPicture picture;
    picture.loadFile(path);
    setPicture(picture);
}

// Loading is not checked here: setPictures tests both pictures, and without the first one the
// bitmap ends up empty.
void ZBitMap::loadPictures(ZPath& picturePath, ZPath& maskPath) {
    ZPicture picture, maskPicture;
    picture.loadFile(picturePath);
    maskPicture.loadFile(maskPath);
    setPictures(picture, maskPicture);
}

// Common path of drawTo and copyTo. Equal sizes choose the 1:1 transfer, different sizes the
// stretching one, each with or without the mask.
void ZBitMap::transferTo(ZGDevice& device, const platform::PixelRect& from,
                         const platform::PixelRect& to) {
    // Comes before the context is fetched, so that the target is read from a device already
    // prepared.
    device.prepareDrawing();
    platform::DrawingContext* target = device.getDeviceContext();
    if (target == nullptr || !hasImage()) return;
    const bool sameSize = from.width == to.width && from.height == to.height;
    if (!hasMask()) {
        if (sameSize) {
            target->transfer(to.left, to.top, image.pixels(), from);
        } else {
            target->stretch(to, image.pixels(), from);
        }
        return;
    }
    // The one-pass masked transfer equals the two raster operations unless the bitmap draws
    // into its own image or mask; then the two passes, which cope with overlap, are kept.
    const platform::Pixel* destination = target->pixels().pixels;
    const bool intoItself =
        destination == image.pixels().pixels || destination == mask.pixels().pixels;
    if (sameSize && !intoItself) {
        target->transferMasked(to.left, to.top, image.pixels(), mask.pixels(), from);
    } else if (sameSize) {
        // MergePaint ORs the inverted mask into the target, then And applies the image. Mask 0
        // makes the target 255, and image 90 leaves 90. Mask 255 keeps a target of 40, which
        // survives the And where the image is 255, so masked-out image pixels have to be white.
        target->transfer(to.left, to.top, mask.pixels(), from, platform::RasterOp::MergePaint);
        target->transfer(to.left, to.top, image.pixels(), from, platform::RasterOp::And);
    } else {
        target->stretchMasked(to, image.pixels(), mask.pixels(), from);
    }
}

// The source is the whole image; without one its rectangle is empty and transferTo returns before
// drawing.
void ZBitMap::drawTo(ZGDevice& device, const ZRectangle& destination) {
    transferTo(device, platform::PixelRect{0, 0, image.width(), image.height()},
               pixelRectOf(destination));
}

void ZBitMap::copyTo(ZGDevice& device, const ZRectangle& source, const ZRectangle& destination) {
    transferTo(device, pixelRectOf(source), pixelRectOf(destination));
}

// The context goes first because it points at the image about to be released. Zero bounds then
// make getDeviceRect report an empty area.
void ZBitMap::release() {
    clearDeviceContext();
    image.release();
    mask.release();
    bounds.set(0, 0, 0, 0);
}
