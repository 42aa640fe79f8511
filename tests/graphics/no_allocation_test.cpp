// The drawing operations run on the frame path: none of them may allocate. This program counts
// every allocation through operator new while a flag is up, and the framework's memory blocks.
#include <gtest/gtest.h>

#include "ZBitMap.h"
#include "ZGDevice.h"
#include "ZIcon.h"
#include "ZPicture.h"
#include "ZSprite.h"
#include "ZSpriteFrame.h"
#include "ZText.h"
#include "allocation_counter.h"
#include "drawing.h"
#include "host_testing.h"
#include "memory_blocks.h"
#include "resources.h"

namespace {

TEST(ZGDevice, DrawingOperationsDoNotAllocate) {
    platform::DrawingContext context;
    ASSERT_TRUE(context.createBitmap(64, 64));
    ZGDevice device;
    device.setDeviceContext(&context);
    ZText text;
    text.setText("Level 12");
    const ZRectangle r(4, 4, 40, 30);
    // Once, so that whatever the platform caches on first use (fonts) is in place.
    text.draw(device, r);
    device.drawSunkenFrame(r, true);

    // The counter sees allocations at all.
    startCountingAllocations();
    int* volatile probe = new int(1);  // volatile: the allocation cannot be left out
    delete probe;
    ASSERT_EQ(stopCountingAllocations(), 1);

    startCountingAllocations();
    device.setPenWidth(2);
    device.moveTo(ZPoint(1, 1));
    device.lineTo(ZPoint(50, 40));
    device.frameRect(r);
    device.frameRectInColor(r, ZColor(65535, 0, 0));
    device.eraseRect(r);
    device.fillRect(r, ZColor(0, 65535, 0));
    device.invertRect(r);
    device.invertFrame(r);
    device.drawSunkenFrame(r, true);
    const long shapes = stopCountingAllocations();
    startCountingAllocations();
    text.draw(device, r);
    text.drawWithMode(device, r, 1, false);
    EXPECT_EQ(shapes, 0);
    EXPECT_EQ(stopCountingAllocations(), 0);
}

// Bitmaps, sprites, pictures and icons as the sprite window and the screens draw them: once
// loaded, drawing them takes no memory of either kind.
TEST(ZBitMap, DrawingBitmapsSpritesPicturesAndIconsDoesNotAllocate) {
    platform::DrawingContext context;
    ASSERT_TRUE(context.createBitmap(128, 128));
    ZGDevice device;
    device.setDeviceContext(&context);

    auto* frame = new ZSpriteFrame;
    frame->create(ZSize(32, 32));
    frame->createMask();
    ZBitMap opaque;
    opaque.create(ZSize(16, 16));
    ZSprite sprite;
    sprite.addFrame(frame);
    sprite.addFrame(new ZSpriteFrame);
    sprite.setFramePeriod(2);
    sprite.setMovePeriod(3);

    // A 2 x 2 bitmap resource as the picture.
    static const unsigned char dib[] = {
        40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 16, 0, 0, 0,  0,  0,  0, 0,
        0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3,  4, 5, 6, 0, 0, 7,  8, 9, 10, 11, 12, 0, 0};
    static const platform::ResourceEntry table[] = {{"BITMAP", 4300, dib, sizeof dib}};
    platform::registerResources(table, 1);
    ZPicture picture;
    picture.setResource(4300);
    picture.load();
    ASSERT_TRUE(picture.isLoaded());
    ZIcon icon;
    icon.setIconId(ZIcon::WarningIcon);
    icon.load();
    ASSERT_TRUE(icon.isLoaded());

    const unsigned long long blocks = platform::allocatedBlockCount();
    startCountingAllocations();
    for (int i = 0; i < 3; ++i) {
        frame->drawTo(device, ZRectangle(10 + i, 10, 32, 32));
        frame->drawTo(device, ZRectangle(0, 0, 64, 48));
        frame->copyTo(device, ZRectangle(4, 4, 8, 8), ZRectangle(50, 50, 8, 8));
        opaque.drawTo(device, ZRectangle(70, 70, 16, 16));
        opaque.copyTo(device, ZRectangle(0, 0, 8, 8), ZRectangle(0, 0, 24, 24));
        sprite.countDown();
        sprite.nextFrame();
        sprite.setFrame(0);
        sprite.moveTo(20 + i, 30);
        sprite.move();
        sprite.draw(device);
        sprite.drawPart(device, ZRectangle(0, 0, 8, 8), ZRectangle(90, 90, 8, 8));
        picture.draw(device, ZRectangle(0, 0, 128, 128));
        icon.draw(device, ZRectangle(40, 40, 32, 32));
        icon.draw(device, ZRectangle(40, 40, 48, 48));
    }
    EXPECT_EQ(stopCountingAllocations(), 0);
    EXPECT_EQ(platform::allocatedBlockCount(), blocks);
    device.clearDeviceContext();
}

}  // namespace
