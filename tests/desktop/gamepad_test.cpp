// Pads, driven through SDL's virtual joystick and the host's pump: the keys their buttons type
// under each mapping, the key table's pad entries, several pads at once, plugging in and out,
// the focus, a held d-pad's repeat, and the stick's steering with its dead zone.
#include <gtest/gtest.h>

#include <string>

#include "gamepad.h"
#include "host_fixture.h"
#include "key_repeat.h"
#include "synthetic_input.h"
#include "virtual_pads.h"

using namespace platform;

namespace {

class Gamepads : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        window = makeWindow({100, 100, 200, 100}, kDocumentStyle);
        pad = attachVirtualPad();
        ASSERT_GE(pad, 0) << "SDL has no virtual joysticks";
        runQueue();
        ASSERT_EQ(connectedPads(), 1);
        taken.clear();
    }
    void TearDown() override {
        setPadMapping(PadMapping::Navigation);
        HostTest::TearDown();
    }

    // The key messages (down, up, characters) taken since the last call, as text:
    // "down 13", "char 13", "up 13", "sysdown 121" ...
    std::vector<std::string> keyTraffic() {
        std::vector<std::string> out;
        for (const Message& m : taken) {
            const char* kind = m.message == message::KeyDown      ? "down"
                               : m.message == message::KeyUp      ? "up"
                               : m.message == message::Char       ? "char"
                               : m.message == message::SysKeyDown ? "sysdown"
                               : m.message == message::SysKeyUp   ? "sysup"
                                                                  : nullptr;
            if (kind != nullptr) out.push_back(std::string(kind) + " " + std::to_string(m.wParam));
        }
        taken.clear();
        return out;
    }

    void press(int padKey, int which = -1) {
        setVirtualPadButton(which < 0 ? pad : which, padKey, true);
        runQueue();
    }
    void release(int padKey, int which = -1) {
        setVirtualPadButton(which < 0 ? pad : which, padKey, false);
        runQueue();
    }

    WindowHandle window = 0;
    int pad = -1;
};

using Traffic = std::vector<std::string>;

TEST_F(Gamepads, ButtonsTypeTheKeysOfTheMappingAndHoldTheirOwnEntries) {
    struct Case {
        PadMapping mapping;
        int padKey;
        Traffic pressed;  // what the press brings
        int heldKey;      // a key-table entry held while the button is (0: none)
        Traffic released;
    };
    const auto N = PadMapping::Navigation;
    const auto P = PadMapping::Play;
    const Case cases[] = {
        {N, vk::PadLeft, {"down 37"}, vk::Left, {"up 37"}},
        {N, vk::PadUp, {"down 38"}, vk::Up, {"up 38"}},
        {N, vk::PadSouth, {"down 13", "char 13"}, vk::Return, {"up 13"}},
        {N, vk::PadEast, {"down 27", "char 27"}, vk::Escape, {"up 27"}},
        {N, vk::PadBack, {"down 27", "char 27"}, vk::Escape, {"up 27"}},
        {N, vk::PadStart, {"sysdown 121"}, vk::F10, {"sysup 121"}},
        {N, vk::PadWest, {"down 9", "char 9"}, vk::Tab, {"up 9"}},
        {N, vk::PadNorth, {"down 32", "char 32"}, vk::Space, {"up 32"}},
        {N, vk::PadLeftShoulder, {}, 0, {}},
        {P, vk::PadRight, {"down 39"}, vk::Right, {"up 39"}},
        {P, vk::PadSouth, {"down 32", "char 32"}, vk::Space, {"up 32"}},
        {P, vk::PadStart, {"down 80", "char 112"}, 'P', {"up 80"}},
        {P, vk::PadBack, {"down 27", "char 27"}, vk::Escape, {"up 27"}},
        {P, vk::PadEast, {}, 0, {}},
        {P, vk::PadWest, {}, 0, {}},
        {P, vk::PadNorth, {}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.padKey) + (c.mapping == P ? " in play" : ""));
        setPadMapping(c.mapping);
        runQueue();
        taken.clear();
        press(c.padKey);
        EXPECT_EQ(keyTraffic(), c.pressed);
        EXPECT_TRUE(isKeyDown(c.padKey));
        if (c.heldKey != 0) {
            EXPECT_TRUE(isKeyDown(c.heldKey));
        }
        EXPECT_EQ(firstKeyDown(), c.heldKey != 0 ? c.heldKey : c.padKey);
        release(c.padKey);
        EXPECT_EQ(keyTraffic(), c.released);
        EXPECT_FALSE(isKeyDown(c.padKey));
        EXPECT_EQ(firstKeyDown(), -1);
    }
}

TEST_F(Gamepads, AButtonHeldAcrossAChangeOfMappingTypesNothingUntilPressedAgain) {
    press(vk::PadSouth);
    EXPECT_EQ(keyTraffic(), (Traffic{"down 13", "char 13"}));
    setPadMapping(PadMapping::Play);
    runQueue();
    EXPECT_EQ(keyTraffic(), (Traffic{"up 13"}));
    EXPECT_FALSE(isKeyDown(vk::Space));
    EXPECT_TRUE(isKeyDown(vk::PadSouth));  // the button itself is still held
    release(vk::PadSouth);
    EXPECT_TRUE(keyTraffic().empty());
    press(vk::PadSouth);
    EXPECT_EQ(keyTraffic(), (Traffic{"down 32", "char 32"}));
    EXPECT_TRUE(isKeyDown(vk::Space));
}

TEST_F(Gamepads, SeveralPadsActAsOneAndAPadPulledOutLetsGoOfWhatItHeld) {
    int second = attachVirtualPad();
    ASSERT_GE(second, 0);
    runQueue();
    EXPECT_EQ(connectedPads(), 2);
    press(vk::PadLeft);
    press(vk::PadLeft, second);
    EXPECT_EQ(keyTraffic(), (Traffic{"down 37"}));  // one key, held by both
    release(vk::PadLeft);
    EXPECT_TRUE(isKeyDown(vk::Left));
    EXPECT_TRUE(keyTraffic().empty());
    // Pulled out while held: the key goes up, and nothing else happens (no deactivation).
    messages.clear();
    detachVirtualPad(second);
    runQueue();
    EXPECT_EQ(connectedPads(), 1);
    EXPECT_EQ(keyTraffic(), (Traffic{"up 37"}));
    EXPECT_FALSE(isKeyDown(vk::Left));
    EXPECT_FALSE(isKeyDown(vk::PadLeft));
    EXPECT_TRUE(received({message::ActivateApp}).empty());
    // Plugged in again, the new pad works at once.
    int third = attachVirtualPad();
    runQueue();
    press(vk::PadDown, third);
    EXPECT_EQ(keyTraffic(), (Traffic{"down 40"}));
    release(vk::PadDown, third);
}

TEST_F(Gamepads, PressesWithoutTheKeyboardFocusAreIgnored) {
    injectHostFocus(false);
    runQueue();
    taken.clear();
    press(vk::PadSouth);
    EXPECT_TRUE(keyTraffic().empty());
    EXPECT_FALSE(isKeyDown(vk::PadSouth));
    release(vk::PadSouth);
    injectHostFocus(true);
    runQueue();
    taken.clear();
    press(vk::PadSouth);
    EXPECT_EQ(keyTraffic(), (Traffic{"down 13", "char 13"}));
    release(vk::PadSouth);
}

// Outside play a held direction repeats as a held arrow key does (the desktop's delay, then its
// rate), only the last direction pressed, and never after its release; in play, where the game
// reads the held keys, and for the other buttons, a hold is one press.
TEST_F(Gamepads, AHeldDirectionRepeatsLikeAHeldKeyOutsidePlayOnly) {
    const detail::KeyRepeat timing = detail::desktopKeyRepeat(nullptr);
    ASSERT_GT(timing.delay, timing.interval);
    const auto wait = [this](std::uint32_t ms) {
        advanceSimulatedClock(ms);
        runQueue();
    };
    const Traffic none;

    press(vk::PadDown);
    EXPECT_EQ(keyTraffic(), (Traffic{"down 40"}));
    // (each pass of the queue lets a millisecond or so go by: the edges are met within a few)
    wait(timing.delay - 5);
    EXPECT_EQ(keyTraffic(), none);
    wait(10);
    // A repeat is a key-down of a key already down (bit 30 of the flags), as the keyboard's.
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].message, message::KeyDown);
    EXPECT_NE(static_cast<std::uint32_t>(taken[0].lParam) & (1u << 30), 0u);
    EXPECT_EQ(keyTraffic(), (Traffic{"down 40"}));
    for (int i = 0; i < 5; ++i) {
        wait(timing.interval);
        EXPECT_EQ(keyTraffic(), (Traffic{"down 40"})) << i;
    }
    // Right pressed on top: it repeats after its own delay, Down no more; its release stops
    // the repeats although Down is still held.
    press(vk::PadRight);
    EXPECT_EQ(keyTraffic(), (Traffic{"down 39"}));
    wait(timing.delay - 5);
    EXPECT_EQ(keyTraffic(), none);
    wait(10);
    EXPECT_EQ(keyTraffic(), (Traffic{"down 39"}));
    release(vk::PadRight);
    EXPECT_EQ(keyTraffic(), (Traffic{"up 39"}));
    wait(timing.delay + 10 * timing.interval);
    EXPECT_EQ(keyTraffic(), none);
    release(vk::PadDown);
    EXPECT_EQ(keyTraffic(), (Traffic{"up 40"}));

    // A program that comes back late gets one repeat, not the ones it missed.
    press(vk::PadUp);
    wait(timing.delay + 20 * timing.interval);
    EXPECT_EQ(keyTraffic(), (Traffic{"down 38", "down 38"}));
    release(vk::PadUp);
    keyTraffic();

    // Focus lost while held: no repeats into another program's time.
    press(vk::PadLeft);
    injectHostFocus(false);
    runQueue();
    keyTraffic();
    wait(timing.delay + 3 * timing.interval);
    EXPECT_EQ(keyTraffic(), none);
    release(vk::PadLeft);
    injectHostFocus(true);
    runQueue();

    // South (Return) and, in play, a direction: one press however long held.
    struct Hold {
        PadMapping mapping;
        int padKey;
        Traffic held;
    };
    for (const Hold& h : {Hold{PadMapping::Navigation, vk::PadSouth, {"down 13", "char 13"}},
                          Hold{PadMapping::Play, vk::PadRight, {"down 39"}},
                          Hold{PadMapping::Play, vk::PadUp, {"down 38"}}}) {
        SCOPED_TRACE(h.padKey);
        setPadMapping(h.mapping);
        runQueue();
        keyTraffic();
        press(h.padKey);
        wait(timing.delay + 10 * timing.interval);
        EXPECT_EQ(keyTraffic(), h.held);
        release(h.padKey);
    }
}

TEST_F(Gamepads, TheLeftStickSteersOutsideItsDeadZone) {
    struct Case {
        int x, y;
        int steerX, steerY;
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        {7000, -3000, 0, 0},       // drift of a stick at rest
        {32767, 0, 1000, 0},       // the rim
        {0, -32768, 0, -1000},     // past the rim counts as the rim
        {20308, 0, 500, 0},        // halfway between the zone's edge and the rim
        {23170, 23170, 707, 707},  // diagonal: the direction is kept
        {-10000, 0, -86, 0},       // just outside the zone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        setVirtualPadStick(pad, c.x, c.y);
        runQueue();
        int sx = -1, sy = -1;
        padSteering(&sx, &sy);
        EXPECT_EQ(sx, c.steerX);
        EXPECT_EQ(sy, c.steerY);
    }
    // With two pads the one pushed furthest steers.
    int second = attachVirtualPad();
    runQueue();
    setVirtualPadStick(pad, 15000, 0);
    setVirtualPadStick(second, 0, -30000);
    runQueue();
    int sx = 0, sy = 0;
    padSteering(&sx, &sy);
    EXPECT_EQ(sx, 0);
    EXPECT_LT(sy, -800);
    detachVirtualPad(second);
    runQueue();
    padSteering(&sx, &sy);
    EXPECT_GT(sx, 200);
    EXPECT_EQ(sy, 0);
}

}  // namespace
