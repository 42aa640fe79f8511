// The message queue driven by injected host input: the order of the messages of a click and a
// key press, character translation, hot keys, the frame's own mouse handling, activation of the
// application, and running without a display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "desktop_windows.h"
#include "display.h"
#include "host_fixture.h"
#include "host_testing.h"
#include "input.h"
#include "messages.h"
#include "synthetic_input.h"

using namespace platform;

namespace {
// Feeds synthetic pointer, button, key and focus events to the host and checks the messages,
// window state and key table that result. The usual path is to create a window, run the queue so
// that the messages of creation are gone, clear the logs, inject, run the queue again and compare.
// Injection merely lines events up, and state such as isKeyDown changes when the host's events are
// read. The numbers of the messages taken from the queue are compared as plain lists, so a wrong
// order fails as well as a missing message.
std::vector<std::uint32_t> numbersOf(const std::vector<Message>& ms) {
    std::vector<std::uint32_t> out;
    for (const Message& m : ms) out.push_back(m.message);
    return out;
}
}  // namespace

TEST_F(HostTest, ClickInTheClientAreaGivesHitTestsAndButtonMessagesInOrder) {
    WindowHandle w = makeWindow({100, 100, 200, 100}, kDocumentStyle);
    runQueue();
    messages.clear();
    taken.clear();
    // The client area starts at (100, 100), so the display point (150, 130) is client point (50,
    // 30), the pair expected in lParam below.
    injectButton(vk::LeftButton, true, 150, 130);
    injectButton(vk::LeftButton, false, 150, 130);
    runQueue();
    // The numbers passed here are the ones left out: repainting may fall anywhere in between and
    // is not part of the order being checked.
    EXPECT_EQ(receivedNumbers({message::Paint, message::EraseBackground}),
              (std::vector<std::uint32_t>{message::NcHitTest, message::LButtonDown,
                                          message::NcHitTest, message::LButtonUp}));
    auto down = received({message::LButtonDown});
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].window, w);
    EXPECT_EQ(pointX(down[0].lParam), 50);  // client coordinates
    EXPECT_EQ(pointY(down[0].lParam), 30);
    // Masked, because wParam is a set of flags and just the left button's bit matters here.
    EXPECT_EQ(down[0].wParam & buttonFlag::Left, buttonFlag::Left);
    // The hit test of the press saw the button down, the one of the release saw it up, even
    // though both events had arrived before either message was taken.
    EXPECT_EQ(received({message::LButtonUp})[0].wParam & buttonFlag::Left, 0u);
    EXPECT_EQ(taken.front().x, 150);  // the message carries the screen position
    EXPECT_FALSE(isKeyDown(vk::LeftButton));
}

namespace {
// Filled by buttonWatcher with one slot per hit test: 0 for the press, 1 for the release. It lives
// outside the test because a window procedure has no parameter through which to hand it test
// state.
bool buttonDownDuringHitTest[2];
int hitTests = 0;
// Samples the key table while the hit test is being answered, which a check after runQueue could
// not do. Counting stops at 2, which keeps the index inside the array. Each message still goes on
// to the default procedure, so the hit test gets its normal answer and the click proceeds.
std::intptr_t buttonWatcher(WindowHandle w, std::uint32_t m, std::uintptr_t wp, std::intptr_t lp) {
    if (m == message::NcHitTest && hitTests < 2)
        buttonDownDuringHitTest[hitTests++] = isKeyDown(vk::LeftButton);
    return defaultWindowProcedure(w, m, wp, lp);
}
}  // namespace

TEST_F(HostTest, HitTestSeesTheButtonStateOfItsOwnMoment) {
    WindowHandle w = makeWindow({100, 100, 200, 100}, kDocumentStyle);
    setWindowProcedure(w, buttonWatcher);
    // Reset after the procedure is in place, so that counting starts with the click below.
    hitTests = 0;
    // Both events are waiting before the queue runs. If the key table took them in together, the
    // first hit test would already see the button up and slot 0 would be false.
    injectButton(vk::LeftButton, true, 150, 130);
    injectButton(vk::LeftButton, false, 150, 130);
    runQueue();
    ASSERT_EQ(hitTests, 2);
    EXPECT_TRUE(buttonDownDuringHitTest[0]);
    EXPECT_FALSE(buttonDownDuringHitTest[1]);
}

TEST_F(HostTest, ClickOnAnInactiveWindowActivatesItAndFramePressesAreFrameMessages) {
    // The client areas span x 20 to 220 and 300 to 500, so a press at x 100 can meet just the back
    // window. Its y of 28 is 12 pixels above the client top at 40, which puts it in the caption.
    WindowHandle back = makeWindow({20, 40, 200, 100}, kDocumentStyle);
    WindowHandle front = makeWindow({300, 40, 200, 100}, kDocumentStyle);
    runQueue();
    messages.clear();
    taken.clear();
    // A press on the caption of the back window.
    injectButton(vk::LeftButton, true, 100, 28);
    injectButton(vk::LeftButton, false, 100, 28);
    runQueue();
    EXPECT_EQ(getActiveWindow(), back);
    EXPECT_EQ(getTopWindow(), back);
    auto order = numbersOf(taken);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), message::NcLButtonDown);
    // A frame press carries the hit-test code in wParam, where a client press carries the button
    // flags.
    EXPECT_EQ(static_cast<int>(taken.front().wParam), hit::Caption);
    EXPECT_EQ(taken.front().window, back);
    auto activate = received({message::MouseActivate, message::Activate});
    // Further activation messages are allowed. What is fixed is that MouseActivate comes first.
    ASSERT_GE(activate.size(), 2u);
    EXPECT_EQ(activate[0].message, message::MouseActivate);  // asked before activating
    (void)front;
}

TEST_F(HostTest, DraggingTheCaptionMovesTheWindow) {
    WindowHandle w = makeWindow({100, 100, 200, 100}, kDocumentStyle);
    runQueue();
    messages.clear();
    PixelRect before = getWindowRect(w);
    injectPointerMove(150, 85);
    // The client top is at 100, so y 85 is 15 pixels above it, in the caption.
    injectButton(vk::LeftButton, true, 150, 85);
    injectPointerMove(170, 95);
    injectPointerMove(190, 125);
    injectButton(vk::LeftButton, false, 190, 125);
    runQueue();
    PixelRect after = getWindowRect(w);
    // The window follows the pointer's whole travel from the press: 150 to 190 across and 85 to
    // 125 down, 40 each way. The stop at (170, 95) must not add to it.
    EXPECT_EQ(after.left, before.left + 40);
    EXPECT_EQ(after.top, before.top + 40);
    auto moves = received({message::Move});
    ASSERT_FALSE(moves.empty());
    // Move reports the client origin and not the outer corner: 100 + 40 = 140.
    EXPECT_EQ(pointX(moves.back().lParam), 140);  // the client area's new top-left
    EXPECT_EQ(pointY(moves.back().lParam), 140);
    // The drag must give the capture back when the button goes up, or later pointer input would
    // still go to this window.
    EXPECT_EQ(getCapture(), 0u);
    // The drag itself reaches the program as no client mouse messages.
    EXPECT_TRUE(received({message::LButtonDown, message::LButtonUp}).empty());
}

TEST_F(HostTest, SizingFrameAndCloseBox) {
    WindowHandle w = makeWindow({100, 100, 200, 100}, kDocumentStyle);
    runQueue();
    messages.clear();
    // Drag the bottom-right corner by (30, 20).
    PixelRect outer = getWindowRect(w);
    // Two pixels inside the outer corner, which is still on the sizing frame and not in the client
    // area.
    int cx = outer.right() - 2, cy = outer.bottom() - 2;
    injectButton(vk::LeftButton, true, cx, cy);
    injectPointerMove(cx + 30, cy + 20);
    injectButton(vk::LeftButton, false, cx + 30, cy + 20);
    runQueue();
    // The frame keeps its thickness, so the client area grows by exactly the drag: 200 + 30 by 100
    // + 20.
    EXPECT_TRUE(sameRect(getClientRect(w), (PixelRect{0, 0, 230, 120})));
    auto sizes = received({message::Size});
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(pointX(sizes.back().lParam), 230);
    EXPECT_EQ(pointY(sizes.back().lParam), 120);

    // Press on the close box, slide off and release: nothing. Press and release on it: closed.
    outer = getWindowRect(w);
    // The point is 14 pixels in from the right edge and 13 down from the top. It needs the
    // rectangle read again just above, because the sizing moved the right edge by 30. The hit test
    // that follows makes a change of frame layout fail there, and not as a click without effect.
    int bx = outer.right() - 4 - 2 - 8, by = outer.top + 4 + 2 + 7;
    ASSERT_EQ(frameHitTest(w, bx, by), hit::Close);
    injectButton(vk::LeftButton, true, bx, by);
    // Moving off before the release is what cancels: the press alone must not close the window.
    injectPointerMove(bx - 100, by + 50);
    injectButton(vk::LeftButton, false, bx - 100, by + 50);
    runQueue();
    EXPECT_TRUE(isWindow(w));
    injectButton(vk::LeftButton, true, bx, by);
    injectButton(vk::LeftButton, false, bx, by);
    runQueue();
    EXPECT_FALSE(isWindow(w));
    EXPECT_FALSE(received({message::Close}).empty());
    EXPECT_FALSE(received({message::Destroy}).empty());
}

TEST_F(HostTest, KeyPressGivesKeyDownCharacterKeyUp) {
    WindowHandle w = makeWindow({100, 100, 200, 100}, kDocumentStyle);
    runQueue();
    taken.clear();
    injectKeyStroke('A', "a");
    // Return comes without text from the host, yet a Char of 13 is expected, made from the key
    // itself.
    injectKeyStroke(vk::Return, nullptr);
    runQueue();
    // Both strokes are injected before the queue runs, so each Char has to be put ahead of the key
    // events still waiting, or it would come after its own KeyUp.
    EXPECT_EQ(numbersOf(taken),
              (std::vector<std::uint32_t>{message::KeyDown, message::Char, message::KeyUp,
                                          message::KeyDown, message::Char, message::KeyUp}));
    EXPECT_EQ(taken[0].wParam, static_cast<std::uintptr_t>('A'));
    EXPECT_EQ(taken[0].window, w);  // the focus
    EXPECT_EQ(taken[1].wParam, static_cast<std::uintptr_t>('a'));
    // Bit 31 of lParam marks a release. The 1 is widened to intptr_t before the shift, so that on
    // a 64-bit platform the bit is not the sign bit of an int.
    EXPECT_EQ(taken[2].lParam & (std::intptr_t(1) << 31), std::intptr_t(1) << 31);  // released
    EXPECT_EQ(taken[3].wParam, static_cast<std::uintptr_t>(vk::Return));
    EXPECT_EQ(taken[4].wParam, 13u);
}

TEST_F(HostTest, CharacterTranslation) {
    makeWindow({100, 100, 200, 100}, kDocumentStyle);
    runQueue();
    struct Case {
        const char* name;
        std::vector<int> held;  // modifiers held during the stroke
        int key;
        const char* text;
        std::uint32_t charMessage;  // 0: no character at all
        int character;
    };
    // Text comes in as UTF-8 and goes out as one Latin-1 code: C3 A9 becomes E9, while E2 82 AC is
    // U+20AC, above FF, and gives no character. Ctrl with a letter gives the letter's place in the
    // alphabet, so C is 3. Alt+X has no Shift held and arrives as a lower-case x.
    const Case cases[] = {
        {"shifted letter", {vk::Shift}, 'B', "B", message::Char, 'B'},
        {"Latin-1 letter", {}, 0xDE, "\xC3\xA9", message::Char, 0xE9},
        {"Escape", {}, vk::Escape, nullptr, message::Char, 27},
        {"Backspace", {}, vk::Back, nullptr, message::Char, 8},
        {"Tab", {}, vk::Tab, nullptr, message::Char, 9},
        {"Ctrl+C", {vk::Control}, 'C', nullptr, message::Char, 3},
        {"Alt+X", {vk::Menu}, 'X', nullptr, message::SysChar, 'x'},
        {"arrow key", {}, vk::Left, nullptr, 0, 0},
        {"outside Latin-1", {}, 'E', "\xE2\x82\xAC", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        taken.clear();
        for (int m : c.held) injectKey(m, true);
        injectKeyStroke(c.key, c.text);
        // The modifiers must be released within the case, or the Ctrl of one case would still be
        // held in the next.
        for (int m : c.held) injectKey(m, false);
        runQueue();
        // The key messages of the stroke and of its modifiers are in taken too, so the character
        // messages are picked out before they are counted.
        std::vector<Message> characters;
        for (const Message& m : taken)
            if (m.message == message::Char || m.message == message::SysChar)
                characters.push_back(m);
        if (c.charMessage == 0) {
            EXPECT_TRUE(characters.empty());
            continue;
        }
        ASSERT_EQ(characters.size(), 1u);
        EXPECT_EQ(characters[0].message, c.charMessage);
        EXPECT_EQ(characters[0].wParam, static_cast<std::uintptr_t>(c.character));
    }
    // Text without a key press (an input method) arrives as a character of its own.
    taken.clear();
    // C3 BC decodes to FC: the low bits 3 shifted left by 6 give C0, plus 3C. The size of 1 below
    // also shows that no KeyDown or KeyUp is made up around the text.
    injectText("\xC3\xBC");
    runQueue();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].message, message::Char);
    EXPECT_EQ(taken[0].wParam, 0xFCu);
}

TEST_F(HostTest, AltKeysAreSystemKeysAndAltF4Closes) {
    WindowHandle w = makeWindow({100, 100, 200, 100}, kDocumentStyle);
    runQueue();
    taken.clear();
    injectKey(vk::Menu, true);
    injectKey(115, true);  // F4
    injectKey(115, false);
    injectKey(vk::Menu, false);
    runQueue();
    ASSERT_GE(taken.size(), 4u);
    // Alt alone already counts as a system key, before F4 is pressed.
    EXPECT_EQ(taken[0].message, message::SysKeyDown);
    EXPECT_EQ(taken[1].message, message::SysKeyDown);
    EXPECT_EQ(taken[1].wParam, 115u);
    // The test never destroys the window itself. Handling the Alt+F4 message does.
    EXPECT_FALSE(isWindow(w));
}

TEST_F(HostTest, HotKeysReplaceTheirKeyDown) {
    makeWindow({100, 100, 200, 100}, kDocumentStyle);
    runQueue();
    ASSERT_TRUE(registerHotKey(259, hotKeyModifier::Control, 'Q'));
    EXPECT_FALSE(registerHotKey(260, hotKeyModifier::Control, 'Q'));  // the combination is taken
    EXPECT_FALSE(registerHotKey(259, hotKeyModifier::Control, 'W'));  // the number is taken
    taken.clear();
    injectKey(vk::Control, true);
    injectKeyStroke('Q', nullptr);
    injectKey(vk::Control, false);
    injectKeyStroke('Q', "q");  // without Ctrl: an ordinary key
    runQueue();
    std::vector<std::uint32_t> order;
    // Drops the messages of the Ctrl key itself. The HotKey message stays, since its wParam is the
    // registered number, 259.
    for (const Message& m : taken)
        if (m.wParam != static_cast<std::uintptr_t>(vk::Control)) order.push_back(m.message);
    // The first stroke gives HotKey in place of KeyDown and no Char, but its KeyUp still comes.
    // The second, without Ctrl, gives the usual three.
    EXPECT_EQ(order, (std::vector<std::uint32_t>{message::HotKey, message::KeyUp, message::KeyDown,
                                                 message::Char, message::KeyUp}));
    auto hot = std::find_if(taken.begin(), taken.end(),
                            [](const Message& m) { return m.message == message::HotKey; });
    ASSERT_NE(hot, taken.end());
    EXPECT_EQ(hot->wParam, 259u);
    // A hot key belongs to no window, so a loop has to recognise it by its number before
    // dispatching.
    EXPECT_EQ(hot->window, 0u);
    EXPECT_TRUE(unregisterHotKey(259));
    EXPECT_FALSE(unregisterHotKey(259));
}

TEST_F(HostTest, TakeMessageFiltersByWindowAndRangeAndCanLeaveTheMessage) {
    WindowHandle a = makeWindow({20, 40, 100, 100}, kDocumentStyle);
    WindowHandle b = makeWindow({300, 40, 100, 100}, kDocumentStyle);
    runQueue();
    postMessage(a, message::User + 1);
    postMessage(b, message::User + 2);
    postMessage(0, message::Command, 5);
    Message m;
    // The final false leaves the message in the queue, which is why User + 2 is taken once more at
    // the end.
    ASSERT_TRUE(takeMessage(&m, b, 0, 0, false));
    EXPECT_EQ(m.message, message::User + 2);
    // Both ends of the range are the same, so exactly this number matches, and the message is
    // found behind two earlier ones. With 0 and 0, as above, the range does not filter.
    ASSERT_TRUE(takeMessage(&m, 0, message::Command, message::Command));
    EXPECT_EQ(m.window, 0u);
    ASSERT_TRUE(takeMessage(&m));
    EXPECT_EQ(m.message, message::User + 1);
    ASSERT_TRUE(takeMessage(&m));
    EXPECT_EQ(m.message, message::User + 2);
    EXPECT_FALSE(takeMessage(&m));
    EXPECT_FALSE(postMessage(999, message::User));  // no such window
}

TEST_F(HostTest, EmptyQueueAdvancesTheSimulatedClock) {
    std::uint32_t before = clockMilliseconds();
    Message m;
    EXPECT_FALSE(takeMessage(&m));
    EXPECT_FALSE(takeMessage(&m));
    // Each take that finds nothing advances the clock by one millisecond, so two of them make 2.
    // The difference is unsigned and stays right even if the counter wraps.
    EXPECT_EQ(clockMilliseconds() - before, 2u);
    // A moment of work ahead or none, the simulated clock goes on a millisecond per pause and
    // never blocks, so a run is repeatable.
    wakeWithin(500);
    EXPECT_FALSE(takeMessage(&m));
    EXPECT_FALSE(takeMessage(&m));
    // Two more empty takes make 4. The wake-up asked for in 500 milliseconds does not make the
    // clock jump.
    EXPECT_EQ(clockMilliseconds() - before, 4u);
}

TEST_F(HostTest, HostFocusBecomesApplicationActivation) {
    WindowHandle w = makeWindow({100, 100, 200, 100}, kDocumentStyle);
    runQueue();
    // Pressed and left down on purpose, so that there is a held key for the loss of focus to
    // clear.
    injectKey('S', true);
    runQueue();
    EXPECT_TRUE(isKeyDown('S'));
    taken.clear();
    injectHostFocus(false);
    runQueue();
    EXPECT_FALSE(isKeyDown('S'));  // nothing stays held while another program has the keys
    // The held S is dropped from the key table without a KeyUp message: ActivateApp stands alone.
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].message, message::ActivateApp);
    EXPECT_EQ(taken[0].wParam, 0u);
    EXPECT_EQ(taken[0].window, w);
    // The caption shows inactive while the host is in the background.
    EXPECT_EQ(pixelRGB(displayPixels().row(85)[200]), makePixel(0x80, 0x80, 0x80));
    taken.clear();
    injectHostFocus(true);
    runQueue();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].wParam, 1u);
    // Row 85 is 15 above the client top and column 200 is halfway across the window, so the sample
    // is caption background: grey when inactive, dark blue again now.
    EXPECT_EQ(pixelRGB(displayPixels().row(85)[200]), makePixel(0, 0, 0x80));
}

TEST_F(HostTest, PointerAndButtonsInDisplayCoordinates) {
    injectPointerMove(123, 45);
    injectButton(vk::RightButton, true, 123, 45);
    // Brings the injected events into the pointer position and key table without taking a message,
    // so no window is needed.
    pumpHostEvents();
    int x = 0, y = 0;
    getPointerPosition(&x, &y);
    EXPECT_EQ(x, 123);
    EXPECT_EQ(y, 45);
    EXPECT_TRUE(isKeyDown(vk::RightButton));
    // Queries read the table: the release counts from the next reading of the host's events,
    // which every pass of the loop and every idle pause makes.
    injectButton(vk::RightButton, false, 123, 45);
    EXPECT_TRUE(isKeyDown(vk::RightButton));
    idlePause();
    EXPECT_FALSE(isKeyDown(vk::RightButton));
    injectButton(vk::RightButton, true, 123, 45);
    Message m;
    // The messages are thrown away. The loop runs because taking a message also reads the host's
    // events.
    while (takeMessage(&m)) {
    }
    EXPECT_TRUE(isKeyDown(vk::RightButton));
    // Ends with the button up, so that the table is not left with a held button.
    injectButton(vk::RightButton, false, 123, 45);
    pumpHostEvents();
}

TEST_F(HostTest, DisabledWindowsGetNoInput) {
    WindowHandle w = makeWindow({100, 100, 200, 100}, kDocumentStyle);
    runQueue();
    enableWindow(w, false);
    messages.clear();
    int beeps = beepCount();
    injectButton(vk::LeftButton, true, 150, 150);
    injectButton(vk::LeftButton, false, 150, 150);
    runQueue();
    // Not even a hit test reaches the disabled window's procedure.
    EXPECT_TRUE(received({message::LButtonDown, message::NcHitTest}).empty());
    // The press beeps once and the release adds nothing.
    EXPECT_EQ(beepCount(), beeps + 1);
}

TEST(HostWithoutDevices, RunsHeadlessWhenNoVideoOrSoundDeviceOpens) {
    // Copied into strings before setenv, which may invalidate the pointer getenv returned. The
    // test for null is needed because a std::string must not be built from a null pointer.
    std::string video = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    std::string audio = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    setenv("SDL_AUDIODRIVER", "no-such-sound", 1);
    useSimulatedClock();
    startHost("Nowhere");
    // Failing to open a device does not fail the start: the host runs, but is not interactive.
    EXPECT_TRUE(isHostRunning());
    EXPECT_FALSE(isHostInteractive());
    WindowDescription d;
    d.style = style::Popup | style::Caption | style::Visible;
    d.outer = {10, 10, 100, 80};
    WindowHandle w = createWindow(d);
    EXPECT_NE(w, 0u);
    injectKeyStroke('K', "k");
    Message m;
    bool sawKey = false;
    while (takeMessage(&m)) {
        sawKey = sawKey || m.message == message::KeyDown;
        dispatchMessage(m);
    }
    EXPECT_TRUE(sawKey);
    // The pixel buffer exists at its normal width even though nothing displays it.
    EXPECT_EQ(displayPixels().width, 640);
    stopHost();
    useRealClock();
    // The environment belongs to the whole process, so the made-up driver names must not stay
    // behind for tests that run later.
    setenv("SDL_VIDEODRIVER", video.c_str(), 1);
    setenv("SDL_AUDIODRIVER", audio.c_str(), 1);
}

TEST_F(HostTest, DoubleClicksOnlyForWindowsThatAskForThem) {
    for (bool wants : {false, true}) {
        SCOPED_TRACE(wants);
        WindowDescription d;
        d.style = style::Popup | style::Visible;
        d.outer = {0, 0, 200, 200};
        d.doubleClicks = wants;
        // This window does not come from makeWindow, so the recording procedure has to be set here
        // for received to find anything.
        d.procedure = recorder;
        WindowHandle w = createWindow(d);
        runQueue();
        messages.clear();
        injectDoubleClick(50, 50);
        runQueue();
        auto clicks = received({message::LButtonDown, message::LButtonDoubleClick});
        // The second press is never lost. It merely changes its number when the window asked for
        // double clicks.
        ASSERT_EQ(clicks.size(), 2u);
        EXPECT_EQ(clicks[1].message, wants ? message::LButtonDoubleClick : message::LButtonDown);
        // The next round puts its window at the same place, so this one must be gone before that
        // round's clicks.
        destroyWindow(w);
    }
}

TEST_F(HostTest, AltEnterAndF11SwitchFullScreenWithoutReachingTheProgram) {
    makeWindow({100, 100, 200, 100}, kDocumentStyle);
    runQueue();
    taken.clear();
    EXPECT_FALSE(isHostFullScreen());
    injectKey(vk::Menu, true);
    injectKeyStroke(vk::Return, nullptr);
    injectKey(vk::Menu, false);
    runQueue();
    EXPECT_TRUE(isHostFullScreen());
    // Leaves full screen with the other key, which covers both switches and both directions.
    injectKeyStroke(vk::F11, nullptr);
    runQueue();
    EXPECT_FALSE(isHostFullScreen());
    // Checks each message whatever its number, so neither a key message nor a character of these
    // two keys may slip through.
    for (const Message& m : taken) {
        EXPECT_NE(m.wParam, static_cast<std::uintptr_t>(vk::Return));
        EXPECT_NE(m.wParam, static_cast<std::uintptr_t>(vk::F11));
    }
}
