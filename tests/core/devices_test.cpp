// Timers under the simulated clock, the mouse, the keyboard and the machine.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ZKeyboard.h"
#include "ZMachine.h"
#include "ZMouse.h"
#include "ZTimer.h"
#include "clock.h"
#include "display.h"
#include "fresh_process.h"
#include "host_testing.h"
#include "input.h"

namespace {

// Every test here runs on the simulated clock and leaves the input state as it found it.
class Devices : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::useSimulatedClock(1000);
        platform::releaseAllKeys();
    }
    void TearDown() override {
        platform::releaseAllKeys();
        platform::useRealClock();
    }
};

using ZTimerTest = Devices;

// Polls the timer every `step` ms up to `until` ms after now; the times (from the start) at
// which it answered true.
std::vector<std::uint32_t> expiries(ZTimer& timer, std::uint32_t step, std::uint32_t until) {
    std::vector<std::uint32_t> at;
    for (std::uint32_t t = step; t <= until; t += step) {
        platform::advanceSimulatedClock(step);
        if (timer.hasExpired()) at.push_back(t);
    }
    return at;
}

TEST_F(ZTimerTest, ExpiresOncePerIntervalAndDriftsWithLateChecks) {
    ZTimer timer;
    timer.start(100);
    // Checked every 30 ms: true on the fourth check, then 100 ms after that check.
    EXPECT_EQ(expiries(timer, 30, 250), (std::vector<std::uint32_t>{120, 240}));

    // Any other repeat mode counts the next interval from the scheduled moment.
    ZTimer scheduled;
    scheduled.setRepeatMode(0);
    scheduled.start(100);
    // (at 120 the next interval counts from 100, so 210 is late by 10 and 300 is not late enough).
    EXPECT_EQ(expiries(scheduled, 30, 340), (std::vector<std::uint32_t>{120, 210, 330}));
    EXPECT_TRUE(scheduled.isRunning());
}

TEST_F(ZTimerTest, IntervalZeroStoppedTimersAndTheWrap) {
    ZTimer zero;
    zero.start(0);
    EXPECT_FALSE(zero.hasExpired());  // the clock has not moved
    platform::advanceSimulatedClock(1);
    EXPECT_TRUE(zero.hasExpired());
    EXPECT_FALSE(zero.hasExpired());

    ZTimer stopped;
    EXPECT_FALSE(stopped.isRunning());
    stopped.start(10);
    stopped.stop();
    platform::advanceSimulatedClock(1000);
    EXPECT_FALSE(stopped.hasExpired());
    stopped.start(10);  // a fresh interval
    EXPECT_FALSE(stopped.hasExpired());
    platform::advanceSimulatedClock(11);
    EXPECT_TRUE(stopped.hasExpired());

    platform::useSimulatedClock(0xFFFFFFFFu - 49);
    ZTimer wrapping;
    wrapping.start(100);
    platform::advanceSimulatedClock(100);
    EXPECT_FALSE(wrapping.hasExpired());
    platform::advanceSimulatedClock(1);
    EXPECT_TRUE(wrapping.hasExpired());
    EXPECT_LT(ZTimer::getTime(), 100u);
}

TEST_F(ZTimerTest, DelayEndsUnderTheSimulatedClockOrOnEscape) {
    std::uint32_t begin = ZTimer::getTime();
    ZTimer::delay(500, false);
    EXPECT_EQ(ZTimer::getTime() - begin, 501u);  // more than 500 ms, by one idle pause

    platform::setKeyDown(platform::vk::Escape, true);
    begin = ZTimer::getTime();
    ZTimer::delay(500, true);
    EXPECT_EQ(ZTimer::getTime(), begin);
    ZTimer::delay(500, false);  // keys do not matter without breakOnEscape
    EXPECT_EQ(ZTimer::getTime() - begin, 501u);
}

// Under the real clock a wait on a timer sleeps until the timer runs out, not a millisecond at a
// time: each timer that is asked tells the idle pause when it is due.
TEST(ZTimerWake, WaitsOnATimerOrADelaySleepUntilTheyRunOut) {
    ZTimer timer;
    timer.start(30);
    int pauses = 0;
    while (!timer.hasExpired()) {
        platform::idlePause();
        ++pauses;
    }
    EXPECT_LE(pauses, 3) << "pauses of a millisecond would take about 30";
    // Expired, it goes on running: the next interval is due again, and so on.
    pauses = 0;
    while (!timer.hasExpired()) {
        platform::idlePause();
        ++pauses;
    }
    EXPECT_LE(pauses, 3);
}

// Counts the timer tasks it gets.
struct TaskCounter : ZThing {
    void doTimerTask() override { ++tasks; }
    int tasks = 0;
};

TEST_F(ZTimerTest, TheManagerRunsEvery10msAndDropsStoppedTimers) {
    ZTimerManager manager;
    auto* counter = new TaskCounter();
    auto* running = new ZTimer();
    running->setTarget(counter);
    running->start(25);
    auto* finished = new ZTimer();
    manager.addTimer(running);
    manager.addTimer(finished);
    EXPECT_EQ(manager.getTimerCount(), 2);

    manager.run();  // the manager's own 10 ms have not passed
    EXPECT_EQ(manager.getTimerCount(), 2);
    for (int i = 0; i < 70; ++i) {
        platform::advanceSimulatedClock(1);
        manager.run();
    }
    EXPECT_EQ(manager.getTimerCount(), 1);  // the timer that never ran left the list
    // The manager looks every 11 ms (more than 10 since its last look): the 25 ms timer is found
    // run out at 33 and 66 ms.
    EXPECT_EQ(counter->tasks, 2);
    running->stop();
    platform::advanceSimulatedClock(11);
    manager.run();
    EXPECT_EQ(manager.getTimerCount(), 0);
}

using ZMouseTest = Devices;

// A frame 10 pixels right of and 20 below the screen's origin.
struct OffsetFrame : ZCoordinateFrame {
    void screenToLocal(ZPoint& p) override { p.set(p.getX() - 10, p.getY() - 20); }
    void localToScreen(ZPoint& p) override { p.set(p.getX() + 10, p.getY() + 20); }
};

TEST_F(ZMouseTest, PositionInScreenAndFrameCoordinates) {
    ZMouse mouse;
    OffsetFrame frame;
    platform::setPointerPosition(100, 200);
    ZPoint point;
    mouse.getPosition(nullptr, point);
    EXPECT_EQ(point, ZPoint(100, 200));
    mouse.getPosition(&frame, point);
    EXPECT_EQ(point, ZPoint(90, 180));
    mouse.setPosition(&frame, ZPoint(0, 0));
    int x = 0, y = 0;
    platform::getPointerPosition(&x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    mouse.setPosition(nullptr, ZPoint(320, 240));
    platform::getPointerPosition(&x, &y);
    EXPECT_EQ(x, 320);

    EXPECT_FALSE(mouse.isButtonDown());
    platform::setKeyDown(platform::vk::LeftButton, true);
    EXPECT_TRUE(mouse.isButtonDown());
}

TEST_F(ZMouseTest, CursorShapesAndVisibility) {
    ZMouse mouse;
    EXPECT_TRUE(mouse.isVisible());
    struct Case {
        std::int32_t number;
        platform::CursorShape shape;
    } cases[] = {{1, platform::CursorShape::Wait},
                 {2, platform::CursorShape::IBeam},
                 {3, platform::CursorShape::Cross},
                 {4, platform::CursorShape::Cross},
                 {0, platform::CursorShape::Arrow}};
    for (const auto& c : cases) {
        mouse.setCursor(c.number);
        EXPECT_EQ(platform::cursorShape(), c.shape) << c.number;
        EXPECT_EQ(mouse.getCursor(), c.number);
    }
    mouse.setCursor(9);  // recorded, nothing shown
    EXPECT_EQ(mouse.getCursor(), 9);
    EXPECT_EQ(platform::cursorShape(), platform::CursorShape::Arrow);

    int counter = platform::cursorCounter();
    mouse.hideCursor();
    EXPECT_FALSE(mouse.isVisible());
    EXPECT_EQ(platform::cursorCounter(), counter - 1);
    mouse.showCursor();
    EXPECT_TRUE(mouse.isVisible());
    EXPECT_EQ(platform::cursorCounter(), counter);
}

TEST_F(ZMouseTest, BusyTicksForMoreThanASecondShowTheHourglassUntilSetCursor) {
    ZMouse mouse;
    mouse.setCursor(ZMouse::Arrow);
    std::uint32_t shownAt = 0;
    for (std::uint32_t t = 0; t <= 2000 && shownAt == 0; t += 50) {
        mouse.busyTick();
        if (platform::cursorShape() == platform::CursorShape::Wait) shownAt = t;
        platform::advanceSimulatedClock(50);
    }
    // The wait timer runs out after more than 1000 ms (at 1050), the busy timer 200 ms later.
    EXPECT_EQ(shownAt, 1300u);
    mouse.setCursor(ZMouse::Arrow);
    for (int i = 0; i < 5; ++i) {
        mouse.busyTick();
        platform::advanceSimulatedClock(50);
    }
    EXPECT_EQ(platform::cursorShape(), platform::CursorShape::Arrow);
}

using ZKeyboardTest = Devices;

TEST_F(ZKeyboardTest, KeysAndTheSignedByteOfTheirCodes) {
    EXPECT_FALSE(ZKeyboard::isAnyKeyPressed());
    platform::setKeyDown(platform::vk::Left, true);
    EXPECT_TRUE(ZKeyboard::isKeyPressed(platform::vk::Left));
    EXPECT_FALSE(ZKeyboard::isKeyPressed(platform::vk::Right));
    EXPECT_FALSE(ZKeyboard::isEscapePressed());
    platform::setKeyDown(platform::vk::Escape, true);
    EXPECT_TRUE(ZKeyboard::isEscapePressed());
    platform::releaseAllKeys();

    // Codes above 127 reach the platform as negative numbers: never down through isKeyPressed...
    platform::setKeyDown(190, true);
    EXPECT_FALSE(ZKeyboard::isKeyPressed(190));
    // ...but a held key all the same.
    EXPECT_TRUE(ZKeyboard::isAnyKeyPressed());
    platform::releaseAllKeys();

    platform::setKeyDown(platform::vk::LeftButton, true);
    EXPECT_TRUE(ZKeyboard::isAnyKeyPressed());  // the left mouse button counts
}

using ZMachineTest = Devices;

TEST_F(ZMachineTest, RandomNumbersFromTheInitialSeed) {
    ZMachine machine;
    std::uint32_t saved = ZMachine::getRandomSeed();
    ZMachine::setRandomSeed(ZMachine::kInitialSeed);
    std::vector<std::int32_t> values;
    for (int i = 0; i < 10; ++i) values.push_back(machine.getRandom(0, 99));
    EXPECT_EQ(values, (std::vector<std::int32_t>{3, 87, 98, 55, 82, 82, 17, 79, 67, 59}));
    ZMachine::setRandomSeed(ZMachine::kInitialSeed);
    std::vector<std::int32_t> full;
    for (int i = 0; i < 5; ++i) full.push_back(machine.getRandom(0, 65535));
    EXPECT_EQ(full, (std::vector<std::int32_t>{2576, 57040, 64656, 36688, 54032}));

    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(machine.getRandom(0, 0), 0);
        std::int32_t v = machine.getRandom(3, 5);
        EXPECT_TRUE(v >= 3 && v <= 5) << v;
    }
    // randomize seeds from the clock: the same moment gives the same sequence.
    machine.randomize();
    EXPECT_EQ(ZMachine::getRandomSeed(), ZTimer::getTime());
    ZMachine::setRandomSeed(saved);
}

TEST(ZMachineDeathTest, AProcessStartsFromTheInitialSeed) {
    // Other tests draw numbers and reseed; a fresh copy of the program has drawn none.
    FreshProcess fresh;
    EXPECT_EXIT(std::_Exit(ZMachine::getRandomSeed() == 3929580112u ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(ZMachineTest, ColoursFeaturesScreenAndBeep) {
    ZMachine machine;
    EXPECT_TRUE(machine.white == ZColor(65535, 65535, 65535));
    EXPECT_TRUE(machine.magenta == ZColor(65535, 0, 65535));
    EXPECT_TRUE(machine.shadowGray == ZColor(35072, 35072, 35072));
    EXPECT_TRUE(machine.paleGray == ZColor(56832, 56832, 56832));
    EXPECT_TRUE(machine.darkGray == ZColor(16384, 16384, 16384));

    struct Case {
        std::int32_t feature, variant;
        bool present;
    } cases[] = {{1, 0, false}, {2, 0, true},  {3, 7, true},  {4, 1, false},
                 {4, 2, false}, {4, 3, false}, {4, 1, false}, {5, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ZMachine::hasFeature(c.feature, c.variant), c.present) << c.feature;

    ZRectangle screen;
    machine.getScreenRect(screen);
    EXPECT_EQ(screen.getLeft(), 0);
    EXPECT_EQ(screen.getWidth(), platform::displayWidth());
    EXPECT_EQ(screen.getHeight(), platform::displayHeight());
    EXPECT_EQ(machine.getScreenDepth(), platform::displayDepth());
    EXPECT_TRUE(machine.setDepth(8));

    int beeps = platform::beepCount();
    machine.beep();
    EXPECT_EQ(platform::beepCount(), beeps + 1);
}

TEST_F(ZMachineTest, DisplayModeChangeAndRestore) {
    ZMachine machine;
    ASSERT_EQ(platform::displayWidth(), 640);
    ASSERT_EQ(platform::displayDepth(), 32);
    // The current size: true, nothing changes.
    EXPECT_TRUE(machine.changeDisplayMode(ZRectangle(0, 0, 640, 480)));
    EXPECT_EQ(platform::displayDepth(), 32);
    EXPECT_TRUE(machine.changeDisplayMode(ZRectangle(0, 0, 800, 600)));
    EXPECT_EQ(platform::displayWidth(), 800);
    EXPECT_EQ(platform::displayHeight(), 600);
    EXPECT_EQ(machine.getScreenDepth(), 16);
    EXPECT_TRUE(machine.changeDisplayMode(ZRectangle(0, 0, 1024, 768)));
    EXPECT_EQ(platform::displayWidth(), 1024);
    // A size the display refuses: false, the display as it was.
    EXPECT_FALSE(machine.changeDisplayMode(ZRectangle(0, 0, 0, 0)));
    EXPECT_EQ(platform::displayWidth(), 1024);
    // The saved size again brings back the mode in force before the first change.
    EXPECT_TRUE(machine.changeDisplayMode(ZRectangle(0, 0, 640, 480)));
    EXPECT_EQ(platform::displayWidth(), 640);
    EXPECT_EQ(platform::displayDepth(), 32);
}

}  // namespace
