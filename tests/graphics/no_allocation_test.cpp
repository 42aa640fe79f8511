// The drawing operations run on the frame path: none of them may allocate. This program counts
// every allocation through operator new while a flag is up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "ZGDevice.h"
#include "ZText.h"
#include "drawing.h"

namespace {
bool counting = false;
long allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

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
    counting = true;
    allocations = 0;
    int* volatile probe = new int(1);  // volatile: the allocation cannot be left out
    delete probe;
    ASSERT_EQ(allocations, 1);

    allocations = 0;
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
    const long shapes = allocations;
    text.draw(device, r);
    text.drawWithMode(device, r, 1, false);
    counting = false;
    EXPECT_EQ(shapes, 0);
    EXPECT_EQ(allocations, 0);
}

}  // namespace
