// Idle pauses under the real clock: a pass with nothing due blocks until the host delivers an
// event; one that was told when work is due wakes then; with a pad connected, a press of it ends
// the wait too. The same tests run on an X server as well (tests/xserver/idle_wait_on_x.sh),
// where the host sleeps on its connection to the server.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "clock.h"
#include "gamepad.h"
#include "host.h"
#include "input.h"
#include "messages.h"
#include "synthetic_input.h"
#include "virtual_pads.h"

namespace {

using namespace platform;

class IdleWait : public ::testing::Test {
  protected:
    void SetUp() override {
        useRealClock();
        startHost("Idle wait");
        pumpHostEvents();  // what the window's opening gave
    }
    void TearDown() override {
        stopHost();
        releaseAllKeys();
    }
};

// A second is the longest an idle pause waits when nothing is due: a wait that ends well before
// it was ended by what the test gave, not by the time-out.
constexpr std::uint32_t kLongestWait = 1000;

TEST_F(IdleWait, APassWithNothingDueBlocksUntilAnEventArrives) {
    const std::uint32_t start = clockMilliseconds();
    std::thread typist([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        injectKey(vk::Escape, true);
    });
    Message m;
    int passes = 0;
    while (!isKeyDown(vk::Escape) && passes < 10000) {
        takeMessage(&m);
        ++passes;
    }
    const std::uint32_t waited = clockMilliseconds() - start;
    typist.join();
    EXPECT_TRUE(isKeyDown(vk::Escape));
    EXPECT_LE(passes, 3) << "pauses of a millisecond would take about 100";
    EXPECT_GE(waited, 100u);
    EXPECT_LT(waited, kLongestWait);
}

// On an X server what the server sends ends a wait at once: here another program moves the
// pointer into the window and holds a key down there.
TEST_F(IdleWait, WhatTheWindowSystemSendsEndsAWait) {
    if (!isHostInteractive()) GTEST_SKIP() << "no window system here";
    const char* window = "xdotool search --name '^Idle wait$'";
    const std::uint32_t start = clockMilliseconds();
    std::thread typist([window] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::string press = std::string(window) +
                                  " mousemove --window %1 20 20 keydown --window %1 Escape "
                                  ">/dev/null 2>&1";
        [[maybe_unused]] const int status = std::system(press.c_str());
    });
    Message m;
    while (!isKeyDown(vk::Escape) && clockMilliseconds() - start < 3 * kLongestWait)
        takeMessage(&m);
    const std::uint32_t waited = clockMilliseconds() - start;
    typist.join();
    [[maybe_unused]] const int status =
        std::system((std::string(window) + " keyup --window %1 Escape >/dev/null 2>&1").c_str());
    ASSERT_TRUE(isKeyDown(vk::Escape)) << "the key never came (xdotool missing?)";
    EXPECT_GE(waited, 100u);
    EXPECT_LT(waited, kLongestWait) << "the key was seen only when the wait timed out";
}

TEST_F(IdleWait, APauseWakesAtTheSoonestMomentItWasTold) {
    const std::uint32_t start = clockMilliseconds();
    wakeWithin(5000);
    wakeWithin(40);
    wakeWithin(300);
    idlePause();
    const std::uint32_t waited = clockMilliseconds() - start;
    EXPECT_GE(waited, 40u);
    EXPECT_LT(waited, 300u);
    // Work that is due already: no wait at all, and the pass after it goes on as before.
    wakeWithin(0);
    Message m;
    EXPECT_FALSE(takeMessage(&m));
}

// The host reads the pads itself, also while it waits: a press that comes while the program waits
// with nothing due is seen within a short time, not at the end of the second the wait could last,
// and the reads do not run the program's passes meanwhile.
TEST_F(IdleWait, APadPressEndsAWaitWhileAPadIsConnected) {
    const int pad = attachVirtualPad();
    ASSERT_GE(pad, 0) << "SDL has no virtual joysticks";
    pumpHostEvents();
    ASSERT_EQ(connectedPads(), 1);
    const std::uint32_t start = clockMilliseconds();
    std::thread player([pad] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        setVirtualPadButton(pad, vk::PadSouth, true);
    });
    Message m;
    int passes = 0;
    while (!isKeyDown(vk::PadSouth) && clockMilliseconds() - start < 3 * kLongestWait) {
        takeMessage(&m);
        ++passes;
    }
    const std::uint32_t waited = clockMilliseconds() - start;
    player.join();
    EXPECT_TRUE(isKeyDown(vk::PadSouth));
    EXPECT_GE(waited, 100u);
    EXPECT_LT(waited, kLongestWait) << "the press was seen only when the wait timed out";
    EXPECT_LE(passes, 3) << "the pad's reads ended the waits";
    detachVirtualPad(pad);
}

}  // namespace
