// The plain display record and the backend hook the host takes it over with.
#include <gtest/gtest.h>

#include "display.h"
#include "host_testing.h"

namespace {

// 800, 600 and 24 each differ from the plain record's starting 640, 480 and 32, so a reading tells
// which of the two answered.
int backendWidth() {
    return 800;
}
int backendHeight() {
    return 600;
}
int backendDepth() {
    return 24;
}
int modeChanges = 0;
// Refuses a mode the plain record would accept, so a false result together with the raised count
// proves the call came here.
bool backendChange(int, int, int) {
    ++modeChanges;
    return false;
}

TEST(PlatformDisplay, PlainRecordStartsAt640x480x32AndTakesModeChanges) {
    EXPECT_EQ(platform::displayWidth(), 640);
    EXPECT_EQ(platform::displayHeight(), 480);
    EXPECT_EQ(platform::displayDepth(), 32);
    EXPECT_TRUE(platform::changeDisplayMode(800, 600, 16));
    EXPECT_EQ(platform::displayWidth(), 800);
    EXPECT_EQ(platform::displayHeight(), 600);
    EXPECT_EQ(platform::displayDepth(), 16);
    // Sizes below 1 x 1 and absurd ones fail and change nothing.
    EXPECT_FALSE(platform::changeDisplayMode(0, 480, 16));
    EXPECT_FALSE(platform::changeDisplayMode(640, -1, 16));
    EXPECT_FALSE(platform::changeDisplayMode(100000, 480, 16));
    EXPECT_FALSE(platform::changeDisplayMode(640, 480, 0));
    EXPECT_EQ(platform::displayWidth(), 800);
    // Puts the starting mode back, because the record outlives this test and the next one expects
    // a width of 640 once its backend is removed.
    EXPECT_TRUE(platform::changeDisplayMode(640, 480, 32));
}

TEST(PlatformDisplay, TheBackendAnswersOnceInstalled) {
    // Static storage keeps the table valid after the test returns.
    static const platform::DisplayBackend backend = {&backendWidth, &backendHeight, &backendDepth,
                                                     &backendChange};
    platform::setDisplayBackend(&backend);
    EXPECT_EQ(platform::displayWidth(), 800);
    EXPECT_EQ(platform::displayHeight(), 600);
    EXPECT_EQ(platform::displayDepth(), 24);
    EXPECT_FALSE(platform::changeDisplayMode(640, 480, 16));
    EXPECT_EQ(modeChanges, 1);
    // Null takes the backend out again, and the plain record answers as before.
    platform::setDisplayBackend(nullptr);
    EXPECT_EQ(platform::displayWidth(), 640);
}

TEST(PlatformDisplay, BeepsAreCounted) {
    // Compares against a starting count, so beeps made earlier in the same process do not matter.
    int before = platform::beepCount();
    platform::beep();
    platform::beep();
    EXPECT_EQ(platform::beepCount(), before + 2);
}

}  // namespace
