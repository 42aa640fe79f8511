// The application's event loop: keys to the target and the front window, the press protocol on
// controls, dropping pending input, the idle pass, the target operations, activation, commands,
// painting, start and end of a run.
#include <gtest/gtest.h>

#include <algorithm>

#include "ZClass.h"
#include "ZClipboard.h"
#include "ZKeyboard.h"
#include "ZMachine.h"
#include "ZMemory.h"
#include "ZMenuManager.h"
#include "ZMouse.h"
#include "ZMovieManager.h"
#include "ZPath.h"
#include "ZSoundManager.h"
#include "ZSpeech.h"
#include "ZTimer.h"
#include "display.h"
#include "host_testing.h"
#include "process.h"
#include "report_log.h"
#include "shell_fixture.h"
#include "synthetic_input.h"

using Strings = std::vector<std::string>;
namespace vk = platform::vk;

namespace {
// The rectangle is left, top, width and height on the screen. Opening a window also brings it to
// the front, so the order of these calls decides which window the keys and the target go to.
RecordingWindow* openWindow(const char* name, std::int32_t kind = ZWindow::Document,
                            ZRectangle rect = ZRectangle(100, 100, 200, 120)) {
    auto* w = new RecordingWindow(name, kind, rect);
    w->open();
    return w;
}

RecordingControl* attachControl(ZWindow& window, const char* name, bool takesTarget,
                                ZRectangle rect = ZRectangle(10, 10, 60, 30)) {
    auto* c = new RecordingControl(name, rect);
    // This has to be set before attach, because attaching can make the control the target at once.
    // A control that gets it later stays out of the target until something else, such as a press,
    // gives it.
    c->takesTarget = takesTarget;
    c->attach(window);
    return c;
}

// The calls of one control (or window), without its name.
Strings protocol(const std::string& name) {
    Strings out;
    // The colon is part of the prefix and is cut off with it: for "button", seven characters go,
    // and "button:hilite 130" becomes "hilite 130".
    for (const std::string& c : callsOf(name + ":")) out.push_back(c.substr(name.size() + 1));
    return out;
}

// Presses at `from`, moves through `path` while the button is down, releases at the last point.
// Each step after the press happens in an idle pass of the press's tracking loop.
void pressAndDrag(ScenarioApplication& app, ZPoint from, std::vector<ZPoint> path) {
    platform::injectPointerMove(from.getX(), from.getY());
    platform::injectButton(vk::LeftButton, true, from.getX(), from.getY());
    std::size_t step = 0;
    bool released = false;
    // The lambda holds references to the locals of this function, so it must be taken out of the
    // application again before the function returns.
    app.onIdle = [&] {
        // Nothing moves until the mouse reports the button as down, so the points of the path come
        // after the press and cannot run ahead of it.
        if (released || !gMouse->isButtonDown()) return;
        // One point for each idle pass gives the tracking loop time to see it. With two points,
        // the first two passes move the pointer and the third releases the button.
        if (step < path.size()) {
            platform::injectPointerMove(path[step].getX(), path[step].getY());
            ++step;
            return;
        }
        const ZPoint& end = path.empty() ? from : path.back();
        platform::injectButton(vk::LeftButton, false, end.getX(), end.getY());
        released = true;
    };
    // The press is handled inside one of these calls, which comes back after the release. The
    // limit ends the loop if the press is never taken, so the test fails on its expectations and
    // does not spin here.
    for (int i = 0; i < 10000 && !released; ++i) gApplication->doOneEvent();
    ShellTest::pumpEvents();
    app.onIdle = nullptr;
}
}  // namespace

// --- Keys -----------------------------------------------------------------------------------

TEST_F(ShellTest, KeysGoToTheTargetThenToTheFrontWindow) {
    runApplication([&] {
        RecordingWindow* doc = openWindow("doc");
        RecordingControl* field = attachControl(*doc, "field", true);
        // A failed ASSERT returns from this lambda, not from the test body, so the run still goes
        // on to its end.
        ASSERT_EQ(gApplication->getTarget(), field);
        callLog().clear();

        // A letter reaches the handlers only as its character; the key-down is not passed on.
        platform::injectKeyStroke('A', "a");
        pumpEvents();
        // 97 is the character 'a'; the key-down code of the same key would be 65 and must not show
        // up. The second number holds the modifiers, here none.
        EXPECT_EQ(callsOf("field:key"), (Strings{"field:key 97 0"}));
        EXPECT_EQ(callsOf("doc:key"), (Strings{"doc:key 97 0"}));

        // The target keeps what it uses.
        callLog().clear();
        field->usesKeys = true;
        // Modifiers count as they are when the key is handled.
        platform::injectKey(vk::Shift, true);
        // Shift has to be handled before the letter is injected, and the letter before Shift goes
        // up. With the three queued together, Shift could already be up when B is handled, and the
        // 512 would be missing.
        pumpEvents();
        platform::injectKeyStroke('B', "B");
        pumpEvents();
        platform::injectKey(vk::Shift, false);
        pumpEvents();
        // Shift's own key-down is a key like any other.
        EXPECT_EQ(callsOf("field:key"), (Strings{"field:key 16 512", "field:key 66 512"}));
        // The field reported the keys as used, so they stop there and the window behind it hears
        // nothing.
        EXPECT_TRUE(callsOf("doc:key").empty());

        // Non-character keys arrive as their key-down codes; Return and Escape also as their
        // characters, so twice.
        callLog().clear();
        field->usesKeys = false;
        platform::injectKeyStroke(vk::Left, nullptr);
        platform::injectKeyStroke(vk::Down, nullptr);
        platform::injectKeyStroke(vk::Escape, nullptr);
        pumpEvents();
        platform::injectKey(vk::Control, true);
        pumpEvents();
        platform::injectKeyStroke(vk::Return, nullptr);
        pumpEvents();
        platform::injectKey(vk::Control, false);
        pumpEvents();
        // Left is 37 and Down 40, once each. Escape is 27 as a key-down and 27 again as a
        // character, and Return does the same with 13. Control's own key-down is 17, and 4096
        // marks it as held from then on.
        EXPECT_EQ(callsOf("field:key"),
                  (Strings{"field:key 37 0", "field:key 40 0", "field:key 27 0", "field:key 27 0",
                           "field:key 17 4096", "field:key 13 4096", "field:key 13 4096"}));
        // The field uses none of the seven, so each one goes on to the window.
        EXPECT_EQ(callsOf("doc:key").size(), 7u);
    });
}

TEST_F(ShellTest, WithoutATargetKeysGoToTheFrontWindowOnly) {
    runApplication([&] {
        RecordingWindow* doc = openWindow("doc", ZWindow::Document, ZRectangle(40, 40, 200, 100));
        attachControl(*doc, "label", false);
        // The palette is opened last and is therefore in front. The label does not want the
        // target, so no control stands between the keys and that window.
        openWindow("palette", ZWindow::Palette, ZRectangle(300, 40, 100, 100));
        EXPECT_EQ(gApplication->getTarget(), nullptr);
        callLog().clear();
        platform::injectKeyStroke('7', "7");
        pumpEvents();
        // 55 is the character '7'. A key is offered to the front window and not handed on to the
        // document behind it.
        EXPECT_EQ(callsOf("palette:key"), (Strings{"palette:key 55 0"}));
        EXPECT_TRUE(callsOf("doc:key").empty());
        EXPECT_TRUE(callsOf("label:key").empty());
    });
}

// --- Presses on controls --------------------------------------------------------------------

TEST_F(ShellTest, APressDraggedOffAndReleasedOutsideIsNoClick) {
    // The application object is reached through gApplication, which is looked up inside the run,
    // once the run has set it.
    ScenarioApplication* app = nullptr;
    runApplication([&] {
        app = static_cast<ScenarioApplication*>(gApplication);
        RecordingWindow* doc = openWindow("doc");
        attachControl(*doc, "button", false);
        pumpEvents();
        callLog().clear();
        // The move is under way before the press is handled: the first look already finds the
        // pointer outside.
        platform::injectPointerMove(screenPoint(*doc, 30, 20).getX(),
                                    screenPoint(*doc, 30, 20).getY());
        // The button covers 10 to 70 across and 10 to 40 down, so 30,20 is on it. The later point
        // 150,90 is off the button but still within the window's content.
        platform::injectButton(vk::LeftButton, true, screenPoint(*doc, 30, 20).getX(),
                               screenPoint(*doc, 30, 20).getY());
        platform::injectPointerMove(screenPoint(*doc, 150, 90).getX(),
                                    screenPoint(*doc, 150, 90).getY());
        bool released = false;
        int passes = 0;
        app->onIdle = [&] {
            // The release waits for the twentieth idle pass with the button down, so the tracking
            // loop looks at the outside pointer many times. It must still report the change once
            // and not in each pass.
            if (!released && gMouse->isButtonDown() && ++passes == 20) {
                platform::injectButton(vk::LeftButton, false, screenPoint(*doc, 150, 90).getX(),
                                       screenPoint(*doc, 150, 90).getY());
                released = true;
            }
        };
        pumpEvents();
        app->onIdle = nullptr;
        // The first unhilite is the pointer found outside, the second belongs to the end of
        // tracking and comes even though the part is already unlit. There is no "clicked" between
        // trackEnd and afterTrack, which is what makes this no click.
        EXPECT_EQ(protocol("button"), (Strings{"hilite 130", "trackBegin 130 0", "unhilite 130",
                                               "trackEnd 130", "unhilite 130", "afterTrack 130"}));
        // Without a click the window gets no doControl. It gets no contentClick either, because
        // the press was taken by the control although the release fell on the content.
        EXPECT_TRUE(callsOf("doc:doControl").empty());
        EXPECT_TRUE(callsOf("doc:contentClick").empty());
    });
}

TEST_F(ShellTest, APressReleasedOnThePartIsExactlyOneClick) {
    runApplication([&] {
        auto& app = *static_cast<ScenarioApplication*>(gApplication);
        RecordingWindow* doc = openWindow("doc");
        attachControl(*doc, "button", false);
        pumpEvents();

        // Press and release without moving.
        callLog().clear();
        pressAndDrag(app, screenPoint(*doc, 30, 20), {});
        Strings calls = protocol("button");
        // The indexing below reads calls[1] and the last four entries, so a log that is too short
        // must end the scenario here.
        ASSERT_GE(calls.size(), 5u);
        EXPECT_EQ(calls.front(), "hilite 130");
        EXPECT_EQ(calls[1], "trackBegin 130 0");
        // Just the start and the end of the log are compared, which leaves room for whatever
        // tracking reports in between. The click comes after the part is unlit and before
        // afterTrack.
        EXPECT_EQ((Strings{calls.end() - 4, calls.end()}),
                  (Strings{"trackEnd 130", "unhilite 130", "clicked 130", "afterTrack 130"}));
        EXPECT_EQ(callsOf("doc:doControl"), (Strings{"doc:doControl button 130"}));

        // Dragged off and back in before the release: the click counts, once.
        callLog().clear();
        // 150,90 is outside and 40,25 is back on the button, where the release then happens. What
        // counts is the place of the release, not the path that led there.
        pressAndDrag(app, screenPoint(*doc, 30, 20),
                     {screenPoint(*doc, 150, 90), screenPoint(*doc, 40, 25)});
        calls = protocol("button");
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "clicked 130"), 1);
        EXPECT_NE(std::find(calls.begin(), calls.end(), "unhilite 130"), calls.end());
        EXPECT_EQ(callsOf("doc:doControl"), (Strings{"doc:doControl button 130"}));

        // The modifiers of the press come with it.
        platform::injectKey(vk::Shift, true);
        // Shift is handled before the press is injected, so it is already held when tracking
        // begins, and it goes up after the whole press is over.
        pumpEvents();
        callLog().clear();
        pressAndDrag(app, screenPoint(*doc, 30, 20), {});
        platform::injectKey(vk::Shift, false);
        pumpEvents();
        EXPECT_EQ(protocol("button")[1], "trackBegin 130 512");
    });
}

TEST_F(ShellTest, PressesOnDisabledHiddenAndSelfTrackingControls) {
    runApplication([&] {
        auto& app = *static_cast<ScenarioApplication*>(gApplication);
        RecordingWindow* doc = openWindow("doc");
        // The three controls stand side by side without overlap, from 10, 60 and 110 across and
        // each 40 wide, so each point pressed below belongs to exactly one of them.
        RecordingControl* disabled =
            attachControl(*doc, "disabled", false, ZRectangle(10, 10, 40, 20));
        disabled->setEnabled(0);
        RecordingControl* hidden = attachControl(*doc, "hidden", false, ZRectangle(60, 10, 40, 20));
        hidden->hide();
        RecordingControl* popup = attachControl(*doc, "popup", false, ZRectangle(110, 10, 40, 20));
        popup->selfTracking = true;
        // Set after attaching, so the popup is not yet the target when it is pressed and its
        // becomeTarget shows up in the log of the press.
        popup->takesTarget = true;
        pumpEvents();
        callLog().clear();

        // A disabled control is not found: the press is a click on the content.
        click(screenPoint(*doc, 15, 15).getX(), screenPoint(*doc, 15, 15).getY());
        // The click arrives in the window's own coordinates: the screen point made from 15,15
        // comes back as 15,15.
        EXPECT_EQ(callsOf("doc:contentClick"), (Strings{"doc:contentClick 15,15 0"}));
        EXPECT_TRUE(protocol("disabled").empty());

        // A hidden one is found and ignored.
        callLog().clear();
        click(screenPoint(*doc, 65, 15).getX(), screenPoint(*doc, 65, 15).getY());
        // The hidden control still claims its place, so the press reaches neither the control nor
        // the content beneath it. This is the difference from the disabled one.
        EXPECT_TRUE(callsOf("doc:contentClick").empty());
        EXPECT_TRUE(protocol("hidden").empty());

        // One that tracks itself: the target, one doControlTrack, the click.
        callLog().clear();
        pressAndDrag(app, screenPoint(*doc, 115, 15), {});
        // doControlTrack stands in for hilite, trackBegin, trackEnd and unhilite. becomeTarget
        // comes first, so the control is already the target while it tracks.
        EXPECT_EQ(protocol("popup"),
                  (Strings{"becomeTarget", "doControlTrack 130", "clicked 130", "afterTrack 130"}));
        EXPECT_EQ(gApplication->getTarget(), popup);
    });
}

TEST_F(ShellTest, TimersAndIdleGoOnWhileAControlIsHeld) {
    struct Tick : ZThing {
        int fired = 0;
        void doTimerTask() override { ++fired; }
    };
    runApplication([&] {
        auto& app = *static_cast<ScenarioApplication*>(gApplication);
        RecordingWindow* doc = openWindow("doc");
        attachControl(*doc, "button", false);
        auto* tick = new Tick();  // held by its timer
        auto* timer = new ZTimer();
        timer->setTarget(tick);
        timer->start(20);
        gTimerManager->addTimer(timer);
        pumpEvents();
        const int firedBefore = tick->fired;
        const int idleBefore = app.idlePasses;

        // Held for 200 idle passes, each a millisecond of the simulated clock.
        platform::injectPointerMove(screenPoint(*doc, 30, 20).getX(),
                                    screenPoint(*doc, 30, 20).getY());
        // A single pumpEvents below handles this press and does not return before the release. The
        // release is injected from the idle pass, so the test could not get through if tracking
        // held up idling.
        platform::injectButton(vk::LeftButton, true, screenPoint(*doc, 30, 20).getX(),
                               screenPoint(*doc, 30, 20).getY());
        int held = 0;
        app.onIdle = [&] {
            // The counter passes 200 once, so exactly one release is injected even if further
            // passes see the button down.
            if (gMouse->isButtonDown() && ++held == 200)
                platform::injectButton(vk::LeftButton, false, screenPoint(*doc, 30, 20).getX(),
                                       screenPoint(*doc, 30, 20).getY());
        };
        pumpEvents();
        app.onIdle = nullptr;
        EXPECT_GE(held, 200);
        // Timer and idle passes have already run before the press, so differences are compared.
        // They are lower bounds, as passes outside the hold may add to them.
        EXPECT_GE(tick->fired - firedBefore, 5);
        EXPECT_GE(app.idlePasses - idleBefore, 200);
        EXPECT_EQ(callsOf("doc:doControl"), (Strings{"doc:doControl button 130"}));
        timer->stop();
    });
}

TEST_F(ShellTest, FlushInputDropsPendingClicksAndKeys) {
    runApplication([&] {
        RecordingWindow* doc = openWindow("doc");
        attachControl(*doc, "button", true);
        pumpEvents();
        callLog().clear();
        const ZPoint onButton = screenPoint(*doc, 30, 20);
        const ZPoint onContent = screenPoint(*doc, 150, 90);
        platform::injectButton(vk::LeftButton, true, onButton.getX(), onButton.getY());
        platform::injectButton(vk::LeftButton, false, onButton.getX(), onButton.getY());
        platform::injectButton(vk::LeftButton, true, onContent.getX(), onContent.getY());
        platform::injectButton(vk::LeftButton, false, onContent.getX(), onContent.getY());
        platform::injectKeyStroke('X', "x");
        platform::injectKeyStroke(vk::Escape, nullptr);
        // The host's events are taken in before the flush, so flushInput is tried on input that is
        // already pending.
        platform::pumpHostEvents();
        gApplication->flushInput();
        pumpEvents();
        // The log is streamed when the expectation fails and not otherwise. Then at least one call
        // is recorded, so front() has an element to return.
        EXPECT_TRUE(callsOf("button:").empty()) << callLog().front();
        EXPECT_TRUE(callsOf("doc:contentClick").empty());
        EXPECT_TRUE(callsOf("doc:key").empty());
        EXPECT_TRUE(callsOf("doc:doControl").empty());

        // Input given afterwards is handled again.
        click(onContent.getX(), onContent.getY());
        // The flush drops what was waiting at that moment and leaves no lasting block on input.
        EXPECT_EQ(callsOf("doc:contentClick").size(), 1u);
    });
}

// --- The idle pass --------------------------------------------------------------------------

TEST_F(ShellTest, TheIdlePassRunsInItsOrderAndOnlyWhenEnabled) {
    struct Tick : ZThing {
        void doTimerTask() override { logCall("timer"); }
    };
    runApplication([&] {
        auto& app = *static_cast<ScenarioApplication*>(gApplication);
        RecordingWindow* first = openWindow("first", ZWindow::Document);
        RecordingControl* target = attachControl(*first, "target", true);
        openWindow("second", ZWindow::Palette, ZRectangle(350, 100, 100, 100));
        gApplication->setTarget(target);  // the palette's activation took it away
        auto* timer = new ZTimer();
        timer->setTarget(new Tick());
        timer->start(5);
        gTimerManager->addTimer(timer);
        pumpEvents();
        app.onIdle = [] { logCall("application:idle"); };
        // Switched on after the set-up, so that the idle calls of the passes before this point
        // stay out of the log.
        setIdleLogging(true);

        callLog().clear();
        // The clock stands still unless it is moved, so the timer is made due by hand. The step of
        // 50 is far beyond its 5, yet one pass logs "timer" once: missed periods do not pile up.
        platform::advanceSimulatedClock(50);
        gApplication->doProcessIdle();
        // Timers come first, then the windows, then the target, and the application last. The
        // document idles before the palette although the palette is in front.
        EXPECT_EQ(callLog(), (Strings{"timer", "first:idle", "second:idle", "target:idle",
                                      "application:idle"}));

        callLog().clear();
        gApplication->setIdleEnabled(false);
        // Fifty passes with 10 of clock time each would make the timer due again and again, so an
        // empty log shows that timers stop together with the idle calls.
        for (int i = 0; i < 50; ++i) {
            platform::advanceSimulatedClock(10);
            gApplication->doOneEvent();
        }
        EXPECT_TRUE(callLog().empty());
        gApplication->setIdleEnabled(true);
        // A single pass is enough, since the timer is overdue and the windows idle in each enabled
        // pass.
        gApplication->doOneEvent();
        EXPECT_FALSE(callLog().empty());
        app.onIdle = nullptr;
        timer->stop();
    });
}

// --- Start and end --------------------------------------------------------------------------

TEST_F(ShellTest, QuitDuringStartupEndsTheLoopAfterItsFirstPass) {
    // The scenario application always quits at the end of its start-up; a loop that went on
    // would never return here.
    ScenarioApplication& app = runApplication([] { openWindow("doc"); });
    EXPECT_TRUE(app.startedUp);
    // The application object outlives its run, so its counters can be read here. One pass is
    // allowed because the loop may look for the quit after doing its work.
    EXPECT_LE(app.idlePasses, 1);
    EXPECT_TRUE(app.shutDown);
    EXPECT_FALSE(app.isRunning());
}

TEST_F(ShellTest, RunCreatesTheSingletonsClassesSystemWindowAndFileKinds) {
    runApplication([] {
        EXPECT_NE(gMemory, nullptr);
        EXPECT_NE(gMouse, nullptr);
        EXPECT_NE(gKeyboard, nullptr);
        EXPECT_NE(gMachine, nullptr);
        EXPECT_NE(gTimerManager, nullptr);
        EXPECT_NE(gMenuManager, nullptr);
        EXPECT_NE(gWindowManager, nullptr);
        EXPECT_NE(gSoundManager, nullptr);
        EXPECT_NE(gMovieManager, nullptr);
        EXPECT_NE(gSpeech, nullptr);
        EXPECT_NE(gClipboard, nullptr);
        const char* names[] = {"ZArray", "ZBag",       "ZColor",     "ZNumber",
                               "ZThing", "ZFile",      "ZStyleInfo", "ZStyledText",
                               "ZPoint", "ZRectangle", "ZSize",      "ZString"};
        // Registered in this order (the registry keeps it).
        Strings registered;
        // The registry is a linked list, walked from its first class. Classes outside the list of
        // names are skipped, so others may be registered in between, but a wrong order, a missing
        // class or a double one changes the result.
        for (ZClass* c = ZClass::getFirstClass(); c != nullptr; c = c->getNext())
            for (const char* name : names)
                if (c->getName() == ZString(name)) registered.emplace_back(name);
        EXPECT_EQ(registered, Strings(std::begin(names), std::end(names)));
        // The system window exists for the whole run without being shown.
        const platform::WindowHandle system = gApplication->getSystemWindow();
        EXPECT_TRUE(platform::isWindow(system));
        EXPECT_FALSE(platform::isWindowVisible(system));
        EXPECT_EQ(platform::getWindowText(system), "Fenwix");
        // The kinds 0 to 2 are read below, so fewer than three must stop the scenario first. More
        // are allowed, as long as these three keep their places.
        ASSERT_GE(ZPath::getFileKindCount(), 3);
        EXPECT_EQ(std::string(ZPath::getFileKindField(0, 0)->getText()), "BMP");
        EXPECT_EQ(std::string(ZPath::getFileKindField(1, 3)->getText()), "AIFF");
        EXPECT_EQ(std::string(ZPath::getFileKindField(2, 2)->getText()), "TVOD");
    });
    // The end of the run takes the singletons down and clears their pointers. Code after
    // runApplication must therefore not go through them.
    EXPECT_EQ(gWindowManager, nullptr);
    EXPECT_EQ(gMemory, nullptr);
}

TEST_F(ShellTest, TheDestructorEndsTheProcessWithExitCodeZero) {
    // The statement runs in a child process, so its exit does not end the test program. If the
    // delete came back, the child would leave with 3 and not 0, and the test would fail.
    EXPECT_EXIT(
        {
            runApplication([] { openWindow("doc"); });
            delete application;
            platform::endProcess(3);  // never reached
        },
        ::testing::ExitedWithCode(0), "");
}

// --- The target -----------------------------------------------------------------------------

TEST_F(ShellTest, TheTargetMovesThroughTheFrontWindowsControlsAndWraps) {
    runApplication([] {
        RecordingWindow* doc = openWindow("doc");
        RecordingControl* a = attachControl(*doc, "a", true, ZRectangle(10, 10, 30, 20));
        attachControl(*doc, "b", false, ZRectangle(50, 10, 30, 20));
        RecordingControl* c = attachControl(*doc, "c", true, ZRectangle(90, 10, 30, 20));
        // c wants the target too, but attaching it does not take the target away from a.
        EXPECT_EQ(gApplication->getTarget(), a);  // the first attached that wants it

        callLog().clear();
        gApplication->selectNextTarget(true);
        EXPECT_EQ(gApplication->getTarget(), c);
        // b does not want the target and is passed over without a call. The old target loses its
        // place before the new one gains it, and with true the new one is also activated.
        EXPECT_EQ(callLog(), (Strings{"a:loseTarget", "c:becomeTarget", "c:activate"}));
        gApplication->selectNextTarget(false);
        EXPECT_EQ(gApplication->getTarget(), a);  // wrapped past the end
        gApplication->selectPreviousTarget(false);
        EXPECT_EQ(gApplication->getTarget(), c);  // wrapped past the start
        gApplication->selectPreviousTarget(false);
        EXPECT_EQ(gApplication->getTarget(), a);

        // Without a target the first one that wants it.
        gApplication->clearTarget();
        gApplication->selectNextTarget(false);
        EXPECT_EQ(gApplication->getTarget(), a);

        // Saved and restored around something else.
        gApplication->pushTarget();
        // The change lies between push and pop, so c being the target here leaves no trace
        // afterwards.
        gApplication->setTarget(c);
        gApplication->popTarget();
        EXPECT_EQ(gApplication->getTarget(), a);

        // A control that is detached does not stay the target.
        ZThing::assign(a);
        // The extra reference keeps a alive through the detach, so its window can still be asked
        // for below. The unassign at the end gives that reference up.
        a->detach();
        // No successor is chosen, although c is still attached and wants the target.
        EXPECT_EQ(gApplication->getTarget(), nullptr);
        EXPECT_EQ(a->getWindow(), nullptr);
        // b and c are left.
        EXPECT_EQ(doc->getControls().getCount(), 2);
        ZThing::unassign(a);
    });
}

TEST_F(ShellTest, ActivatingAWindowGivesTheTargetToItsFirstControl) {
    runApplication([] {
        RecordingWindow* doc1 = openWindow("doc1", ZWindow::Document, ZRectangle(40, 40, 200, 100));
        RecordingControl* first = attachControl(*doc1, "first", true);
        RecordingWindow* doc2 =
            openWindow("doc2", ZWindow::Document, ZRectangle(300, 40, 200, 100));
        RecordingControl* second = attachControl(*doc2, "second", true);
        EXPECT_EQ(gApplication->getTarget(), second);
        // The target is checked right after select, without pumping events, so the change has to
        // happen within the call itself.
        gWindowManager->select(doc1);
        EXPECT_EQ(gApplication->getTarget(), first);
        gWindowManager->select(doc2);
        EXPECT_EQ(gApplication->getTarget(), second);
    });
}

// --- Activation, commands, painting ---------------------------------------------------------

TEST_F(ShellTest, LosingAndRegainingActivationSuspendsAndResumes) {
    ScenarioApplication& app = runApplication([] {
        openWindow("doc");
        pumpEvents();
        platform::injectHostFocus(false);
        pumpEvents();
        EXPECT_TRUE(gApplication->isSuspended());
        platform::injectHostFocus(true);
        pumpEvents();
        EXPECT_FALSE(gApplication->isSuspended());
    });
    // Exactly one of each: the activation at start-up does not count as a resume.
    EXPECT_EQ(app.suspends, 1);
    EXPECT_EQ(app.resumes, 1);
}

TEST_F(ShellTest, CommandsWithoutMenusAndFromControls) {
    runApplication([] {
        ReportLog reports;
        // A last argument of 0 says that the command comes from no control. The number is split
        // into bytes, 01 for the menu and 03 for the item.
        platform::postMessage(0, platform::message::Command, 0x0103, 0);  // menu 1, item 3
        platform::postMessage(0, platform::message::HotKey, 0x0201, 0);
        pumpEvents();
        // There is no menu to match the numbers, and such commands are passed over without a
        // report.
        EXPECT_TRUE(reports.empty());
        platform::postMessage(0, platform::message::Command, 0x0103, 42);
        // The low word is 0x0103 again, but the high word is 1, which in the platform's convention
        // marks an accelerator. The command above is told apart by its last argument, 42, which
        // stands for a control.
        platform::postMessage(0, platform::message::Command, 0x10103, 0);
        pumpEvents();
        EXPECT_EQ(reports.lines(), (Strings{"message from a Control: doProcessEvent",
                                            "message from an Accelerator: message from an "
                                            "Accelerator"}));
    });
}

TEST_F(ShellTest, AnUpdateDrawsTheContentThroughTheDrawingDevice) {
    runApplication([] {
        RecordingWindow* doc = openWindow("doc", ZWindow::Document, ZRectangle(100, 100, 200, 120));
        doc->fill = ZColor(0xFFFF, 0, 0);
        pumpEvents();
        EXPECT_GE(doc->paints, 1);
        const int paints = doc->paints;
        const platform::PixelView display = platform::displayPixels();
        // The window starts at 100,100, so this pixel is well inside it. Colours have 16 bits for
        // each part and the display has 8, so 0xFFFF becomes 0xFF.
        EXPECT_EQ(platform::pixelRGB(display.row(150)[150]), 0xFF0000u);

        // Drawing outside a paint reaches the display too.
        doc->fillRect(ZRectangle(0, 0, 20, 20), ZColor(0, 0, 0xFFFF));
        pumpEvents();
        // 105,105 falls into the 20 by 20 square at the window's corner, not into the spot checked
        // before.
        EXPECT_EQ(platform::pixelRGB(platform::displayPixels().row(105)[105]), 0x0000FFu);

        // An invalidated part is painted again (clipped to it).
        doc->fill = ZColor(0, 0xFFFF, 0);
        doc->invalidate(ZRectangle(50, 50, 10, 10));
        pumpEvents();
        // Exactly one more paint since the count was taken: the direct fill before caused none,
        // and the invalidation caused one.
        EXPECT_EQ(doc->paints, paints + 1);
        EXPECT_EQ(platform::pixelRGB(platform::displayPixels().row(155)[155]), 0x00FF00u);
        // The paint fills with green, but the blue corner lies outside the invalidated part and
        // has to survive it.
        EXPECT_EQ(platform::pixelRGB(platform::displayPixels().row(105)[105]), 0x0000FFu);
    });
}

TEST_F(ShellTest, APressInAWindowThatIsNotTheFrameworksEndsTheProgram) {
    // The window is made through the platform alone, so no ZWindow belongs to it when the press at
    // 30,30 arrives. The exit code is 0 even here, so the error text is what proves the reason for
    // the end.
    EXPECT_EXIT(runApplication([] {
                    platform::WindowDescription d;
                    d.style = platform::style::Popup | platform::style::Visible;
                    d.outer = platform::makeRect(10, 10, 50, 50);
                    platform::createWindow(d);
                    click(30, 30);
                }),
                ::testing::ExitedWithCode(0),
                "error box: ZApplication::translateMouseDownCode\\(\\): WM_LBUTTONDOWN - W=NULL");
}

// Under the real clock a pass that finds nothing waits for input, up to a second, when nothing
// is due. Taking what is pending is not such a pass: the start-up's passes, flushUpdates and
// flushInput go on at once once they have taken it (they ran a second or more each).
TEST_F(ShellTest, TakingWhatIsPendingDoesNotWaitForInput) {
    runApplication([] {
        RecordingWindow* doc = openWindow("doc");
        pumpEvents();
        // The simulated clock would not show time spent waiting, so the real one is needed for
        // this measurement.
        platform::useRealClock();
        const std::pair<const char*, void (ZApplication::*)()> takes[] = {
            {"doPendingEvents", &ZApplication::doPendingEvents},
            {"flushUpdates", &ZApplication::flushUpdates},
            {"flushInput", &ZApplication::flushInput},
        };
        for (const auto& [name, take] : takes) {
            const int paints = doc->paints;
            // Each function starts with a paint and a key pending, so it has something to take and
            // something it may have to leave.
            doc->invalidate(ZRectangle(0, 0, 50, 50));
            platform::injectKeyStroke('K', "k");
            const std::uint32_t start = platform::clockMilliseconds();
            (gApplication->*take)();
            // The limit is half of the one-second wait, which leaves ample time for the work
            // itself. The subtraction is unsigned and stays right if the clock wraps around in
            // between.
            EXPECT_LT(platform::clockMilliseconds() - start, 500u) << name << " waited for input";
            // flushInput is about dropping input, so whether it paints is left open here.
            if (take != &ZApplication::flushInput) {
                EXPECT_EQ(doc->paints, paints + 1) << name;
            }
            // Takes what the function left behind, such as the key after flushUpdates, so that the
            // next one does not start with leftovers.
            gApplication->doPendingEvents();
        }
        // Back to the simulated clock before the run goes on, so the real clock does not last
        // beyond this test.
        platform::useSimulatedClock(1000);
    });
}

TEST_F(ShellTest, FlushUpdatesPaintsAndLeavesOtherInputWaiting) {
    runApplication([] {
        RecordingWindow* doc = openWindow("doc");
        pumpEvents();
        const int paints = doc->paints;
        callLog().clear();
        platform::injectKeyStroke('K', "k");
        doc->invalidate(ZRectangle(0, 0, 50, 50));
        // The key was injected before the window was invalidated, so the paint has to be picked
        // out past older input.
        gApplication->flushUpdates();
        EXPECT_EQ(doc->paints, paints + 1);
        EXPECT_TRUE(callsOf("doc:key").empty());
        pumpEvents();
        // The key, 107 for 'k', was kept and not dropped, and it arrives once.
        EXPECT_EQ(callsOf("doc:key"), (Strings{"doc:key 107 0"}));
    });
}

TEST_F(ShellTest, ResumingSetsThePlatformOrderThatChangedWhileSuspended) {
    runApplication([] {
        RecordingWindow* doc1 = openWindow("doc1", ZWindow::Document, ZRectangle(40, 40, 200, 100));
        openWindow("doc2", ZWindow::Document, ZRectangle(300, 40, 200, 100));
        pumpEvents();
        platform::injectHostFocus(false);
        pumpEvents();
        ASSERT_TRUE(gApplication->isSuspended());
        gWindowManager->select(doc1);
        EXPECT_EQ(order(), (Strings{"doc1", "doc2"}));
        // The lists name the front window first. doc2 was opened last, so the platform still has
        // it in front, while the window manager's own order has already changed.
        EXPECT_EQ(platformOrder(), (Strings{"doc2", "doc1"}));  // left alone while suspended
        platform::injectHostFocus(true);
        pumpEvents();
        EXPECT_EQ(platformOrder(), (Strings{"doc1", "doc2"}));
    });
}

TEST_F(ShellTest, MinimizingAndRestoringTheWindows) {
    runApplication([] {
        RecordingWindow* doc = openWindow("doc", ZWindow::Document, ZRectangle(40, 40, 200, 100));
        RecordingWindow* palette =
            openWindow("palette", ZWindow::Palette, ZRectangle(300, 40, 100, 100));
        gApplication->minimizeWindows();
        EXPECT_TRUE(platform::isMinimized(doc->getNativeWindow()));
        EXPECT_TRUE(platform::isMinimized(palette->getNativeWindow()));
        // The bounds keep the restored size while the window is minimized, so code that reads them
        // does not see the size of a minimized window.
        EXPECT_EQ(doc->getBounds().getWidth(), 200);
        gApplication->restoreWindows();
        EXPECT_FALSE(platform::isMinimized(doc->getNativeWindow()));
        EXPECT_FALSE(platform::isMinimized(palette->getNativeWindow()));
        // The windows are restored one after another, which must not leave the platform with a
        // different front-to-back order than the window manager's.
        EXPECT_EQ(platformOrder(), order());
    });
}

TEST_F(ShellTest, TheDefaultAboutAndHelpAlertsAndTheMainWindowsTitle) {
    runApplication([] {
        ReportLog reports;
        gApplication->doAboutItem();
        gApplication->doHelpItem();
        // Both entries are read by index below. The about alert is expected first because it was
        // asked for first.
        ASSERT_EQ(reports.entries().size(), 2u);
        EXPECT_EQ(reports.entries()[0].caption, "About Fenwix");
        EXPECT_NE(reports.entries()[0].text.find("Fenwix"), std::string::npos);
        EXPECT_NE(reports.entries()[0].text.find("Kolbi"), std::string::npos);
        EXPECT_EQ(reports.entries()[1].text,
                  "Overload ZApplication::doHelpItem() To Handle\rYour Own Application Help.");

        auto* untitled = new RecordingWindow("");
        gApplication->setName("Demo");
        // The name must be set by now, since this call puts it into the window's title. The title
        // is there before the window is opened, and the native window takes it over on opening.
        gApplication->setMainWindow(untitled);
        EXPECT_EQ(std::string(untitled->getTitle().getText()), "Demo");
        untitled->open();
        EXPECT_EQ(platform::getWindowText(untitled->getNativeWindow()), "Demo");
        // Windows opened now stay in front of the main window.
        RecordingWindow* other = openWindow("other", ZWindow::Document);
        EXPECT_EQ(platform::getOwner(other->getNativeWindow()), untitled->getNativeWindow());
    });
}

TEST_F(ShellTest, DrawingOutsideAPaintPresentsOnlyWhatWasDrawn) {
    runApplication([&] {
        RecordingWindow* doc = openWindow("doc");
        pumpEvents();
        // The first call shows what the start-up left to present. The second then has nothing to
        // do, so its list of areas is empty and the next one holds the fill alone.
        platform::presentDisplay();
        platform::presentDisplay();
        ASSERT_TRUE(platform::lastPresentedAreas().empty());

        // A small fill reaches the display as its own rectangle, not the whole window.
        doc->fillRect(ZRectangle(10, 20, 6, 4), ZColor(0xFFFF, 0, 0));
        platform::presentDisplay();
        ASSERT_EQ(platform::lastPresentedAreas().size(), 1u);
        const platform::PixelRect shown = platform::lastPresentedAreas()[0];
        int x = 10, y = 20;
        // Converts 10,20 in place to screen coordinates. Asking the platform keeps the check
        // independent of where the content begins within the window.
        platform::clientToScreen(doc->getNativeWindow(), &x, &y);
        EXPECT_EQ(shown.left, x);
        EXPECT_EQ(shown.top, y);
        EXPECT_EQ(shown.width, 6);
        EXPECT_EQ(shown.height, 4);
        // One pixel in from the corner lies inside the 6 by 4 area, so this shows that the colour
        // arrived and not just that an area was reported.
        EXPECT_EQ(platform::pixelRGB(platform::displayPixels().row(y + 1)[x + 1]),
                  platform::makePixel(0xFF, 0, 0));
    });
}
