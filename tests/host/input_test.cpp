// The input state store: the key table, the pointer, the cursor counter and shape, the warper.
#include <gtest/gtest.h>

#include "input.h"

namespace {

// Drives the input store through free functions that take no handle, so its state carries over
// from one test to the next. The key tests therefore release all keys before they start and when
// they finish, while the cursor test relies on finding the counter at 0 and the arrow shape set,
// and puts both back.
int warpedX = -1, warpedY = -1;
void recordWarp(int x, int y) {
    warpedX = x;
    warpedY = y;
}

TEST(PlatformInput, KeyTableHoldsCodes0To255AndIgnoresOthers) {
    platform::releaseAllKeys();
    // Set by name and read back below as 27, which also pins the constant's value.
    platform::setKeyDown(platform::vk::Escape, true);
    platform::setKeyDown(255, true);
    platform::setKeyDown(256, true);
    platform::setKeyDown(-1, true);
    EXPECT_TRUE(platform::isKeyDown(27));
    EXPECT_TRUE(platform::isKeyDown(255));
    EXPECT_FALSE(platform::isKeyDown(256));
    EXPECT_FALSE(platform::isKeyDown(-1));
    EXPECT_FALSE(platform::isKeyDown(platform::vk::Space));
    platform::setKeyDown(27, false);
    EXPECT_FALSE(platform::isKeyDown(27));
    platform::releaseAllKeys();
    EXPECT_FALSE(platform::isKeyDown(255));
}

TEST(PlatformInput, PointerAndWarper) {
    platform::setPointerPosition(10, 20);
    int x = 0, y = 0;
    platform::getPointerPosition(&x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    platform::setPointerWarper(&recordWarp);
    platform::warpPointer(320, 240);
    platform::setPointerWarper(nullptr);
    // One warp has two effects: the stored position becomes 320, 240 and the registered callback
    // receives the same pair.
    platform::getPointerPosition(&x, &y);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 240);
    EXPECT_EQ(warpedX, 320);
    EXPECT_EQ(warpedY, 240);
    platform::setPointerPosition(0, 0);  // programmatic records do not warp
    EXPECT_EQ(warpedX, 320);
}

TEST(PlatformInput, CursorCounterStartsAtZeroAndCountsBothWays) {
    EXPECT_EQ(platform::cursorCounter(), 0);
    // False lowers the counter, true raises it, and the new value is returned: 0, -1, -2, -1, 0.
    // It may go below zero.
    EXPECT_EQ(platform::changeCursorCounter(false), -1);
    EXPECT_EQ(platform::changeCursorCounter(false), -2);
    EXPECT_EQ(platform::changeCursorCounter(true), -1);
    EXPECT_EQ(platform::changeCursorCounter(true), 0);
    EXPECT_EQ(platform::cursorCounter(), 0);
    EXPECT_EQ(platform::cursorShape(), platform::CursorShape::Arrow);
    platform::setCursorShape(platform::CursorShape::Wait);
    EXPECT_EQ(platform::cursorShape(), platform::CursorShape::Wait);
    platform::setCursorShape(platform::CursorShape::Arrow);
}

}  // namespace

namespace {

TEST(PlatformInput, FirstKeyDownScansTheWholeTable) {
    platform::releaseAllKeys();
    EXPECT_EQ(platform::firstKeyDown(), -1);
    platform::setKeyDown(190, true);
    EXPECT_EQ(platform::firstKeyDown(), 190);
    // The lowest code wins, not the earliest press: 190 was already down, yet 1 is now reported.
    platform::setKeyDown(platform::vk::LeftButton, true);
    EXPECT_EQ(platform::firstKeyDown(), 1);
    platform::releaseAllKeys();
}

}  // namespace
