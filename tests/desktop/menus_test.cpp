// Native menus driven by injected input: the bar in the frame, opening by mouse and keyboard,
// commands, greyed items, pop-up menus, and the hot keys the menus' shortcuts use.
#include <gtest/gtest.h>

#include "desktop_testing.h"
#include "native_ui_fixture.h"
#include "synthetic_input.h"

using namespace platform;

namespace {

PixelRect centreOf(const PixelRect& r) {
    return makeRect(r.left + r.width / 2, r.top + r.height / 2, 1, 1);
}

class Menus : public NativeUiTest {
  protected:
    void SetUp() override {
        NativeUiTest::SetUp();
        window = makeWindow(makeRect(100, 100, 300, 200), true);
        bar = createMenuBar();
        file = createPopupMenu();
        recent = createPopupMenu();
        edit = createPopupMenu();
        help = createPopupMenu();
        appendMenuItem(file, 101, "&Open\tCtrl+O");
        appendMenuItem(file, 102, "&Save");
        enableMenuItem(file, 1, false);
        appendMenuSeparator(file);
        appendMenuItem(recent, 201, "&One");
        appendMenuItem(recent, 202, "&Two");
        appendSubMenu(file, recent, "&Recent");
        appendMenuItem(file, 103, "E&xit");
        appendMenuItem(edit, 111, "&Undo");
        appendMenuItem(edit, 112, "&Check me");
        checkMenuItem(edit, 1, true);
        appendMenuItem(help, 301, "&About");
        appendSubMenu(bar, file, "&File");
        appendSubMenu(bar, edit, "&Edit");
        appendSubMenu(bar, help, "&Help");
        ASSERT_TRUE(setWindowMenu(window, bar));
        runQueue();
        messages.clear();
    }

    // Clicks the centre of a title, or of an item of an open menu (from an observer step).
    void clickTitle(int position) {
        PixelRect c = centreOf(menuBarTitleRect(window, position));
        click(c.left, c.top);
    }
    void clickItem(WindowHandle popup, int position) {
        PixelRect c = centreOf(menuItemRect(popup, position));
        click(c.left, c.top);
    }

    WindowHandle window = 0;
    MenuHandle bar = 0, file = 0, recent = 0, edit = 0, help = 0;
};

TEST_F(Menus, TheBarTakesItsHeightFromTheClientAreaAndGivesItBack) {
    // The window was made for a 300 x 200 client area with a menu: now it has exactly that.
    EXPECT_TRUE(sameRect(getClientRect(window), makeRect(0, 0, 300, 200)));
    PixelRect outer = getWindowRect(window);
    EXPECT_TRUE(
        sameRect(clientRectForOuter(outer, kFramedStyle, 0, true), makeRect(100, 100, 300, 200)));
    EXPECT_EQ(getWindowMenu(window), bar);

    ASSERT_TRUE(setWindowMenu(window, 0));
    EXPECT_EQ(getWindowMenu(window), 0u);
    EXPECT_EQ(getClientRect(window).height, 200 + menuBarHeight());
    auto sizes = received({message::Size});
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(pointY(sizes[0].lParam), 200 + menuBarHeight());
    EXPECT_TRUE(menuBarTitleRect(window, 0).empty());
    // The frame no longer has a menu part.
    PixelRect formerBand = getWindowRect(window);
    EXPECT_EQ(frameHitTest(window, formerBand.left + 10, 100 - menuBarHeight() + 5), hit::Client);

    ASSERT_TRUE(setWindowMenu(window, bar));
    EXPECT_EQ(getClientRect(window).height, 200);
    PixelRect title = menuBarTitleRect(window, 1);
    EXPECT_EQ(frameHitTest(window, title.left + 2, title.top + 2), hit::Menu);
    EXPECT_GT(title.left, menuBarTitleRect(window, 0).left);
}

TEST_F(Menus, AClickOnATitleAndOnAnItemPostsItsCommand) {
    onMenuOpen.push_back([&](MenuHandle, WindowHandle popup) { clickItem(popup, 0); });
    clickTitle(0);
    runQueue();
    EXPECT_EQ(menusOpened, std::vector<MenuHandle>{file});
    EXPECT_EQ(commands(), std::vector<std::uintptr_t>{101});
    auto command = received({message::Command});
    EXPECT_EQ(command[0].lParam, 0);
    // The bar's window heard of the opening first, and the drop-down before it was shown.
    auto init = received({message::InitMenu, message::InitMenuPopup, message::Command});
    ASSERT_EQ(init.size(), 3u);
    EXPECT_EQ(init[0].message, message::InitMenu);
    EXPECT_EQ(init[0].wParam, bar);
    EXPECT_EQ(init[1].message, message::InitMenuPopup);
    EXPECT_EQ(init[1].wParam, file);
    EXPECT_FALSE(isMenuOpen());
    // The command came through the queue, as the program's loop sees it.
    bool queued = false;
    for (const Message& m : taken)
        queued = queued || (m.message == message::Command && m.wParam == 101);
    EXPECT_TRUE(queued);
}

TEST_F(Menus, PressingATitleAndReleasingOnAnItemChoosesIt) {
    onMenuOpen.push_back([&](MenuHandle, WindowHandle popup) {
        PixelRect c = centreOf(menuItemRect(popup, 4));
        moveTo(c.left, c.top);
        injectButton(vk::LeftButton, false, c.left, c.top);
    });
    PixelRect t = centreOf(menuBarTitleRect(window, 0));
    moveTo(t.left, t.top);
    injectButton(vk::LeftButton, true, t.left, t.top);
    runQueue();
    EXPECT_EQ(commands(), std::vector<std::uintptr_t>{103});
}

TEST_F(Menus, KeyboardOpensMovesAndChooses) {
    struct Case {
        const char* name;
        std::function<void(NativeUiTest&)> keys;
        std::uintptr_t command;
    };
    // Each case from a fresh start of the loop; `keys` are injected before anything runs.
    std::vector<Case> cases = {
        {"Alt, Down opens, Down skips the separator, Right into the sub-menu, Enter",
         [](NativeUiTest& t) {
             t.key(vk::Menu);
             t.key(vk::Down);
             t.key(vk::Down);
             t.key(vk::Down);
             t.key(vk::Right);
             t.key(vk::Return);
         },
         201},
        {"Alt+F, then the mnemonic X",
         [](NativeUiTest& t) {
             t.chord(vk::Menu, 'F');
             t.key('X', "x");
         },
         103},
        {"F10, Right to the second title, Enter opens it, Enter chooses its first item",
         [](NativeUiTest& t) {
             t.key(vk::F10);
             t.key(vk::Right);
             t.key(vk::Return);
             t.key(vk::Return);
         },
         111},
        {"Up wraps to the last item, Left from a sub-menu goes back",
         [](NativeUiTest& t) {
             t.chord(vk::Menu, 'F');
             t.key(vk::Up);     // Exit
             t.key(vk::Up);     // Recent
             t.key(vk::Right);  // One
             t.key(vk::Left);   // back on Recent
             t.key(vk::End);    // Exit
             t.key(vk::Return);
         },
         103},
        {"Left from the first drop-down moves to the previous title, open",
         [](NativeUiTest& t) {
             t.chord(vk::Menu, 'F');
             t.key(vk::Left);  // Help, open, About selected
             t.key(vk::Return);
         },
         301},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        c.keys(*this);
        runQueue();
        EXPECT_FALSE(isMenuOpen());
        EXPECT_EQ(commands(), std::vector<std::uintptr_t>{c.command});
    }
}

TEST_F(Menus, EscapeClosesOneLevelAtATimeAndChoosesNothing) {
    clickTitle(0);
    key(vk::Down);
    key(vk::Down);
    key(vk::Down);
    key(vk::Right);   // the sub-menu is open
    key(vk::Escape);  // closes it
    key(vk::Escape);  // closes the drop-down, the title stays selected
    key(vk::Down);    // opens it again
    key(vk::Escape);
    key(vk::Escape);  // leaves the bar
    key(vk::Return);  // now an ordinary key for the window
    runQueue();
    EXPECT_FALSE(isMenuOpen());
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(menusOpened, (std::vector<MenuHandle>{file, recent, file}));
    auto keys = received({message::KeyDown});
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].wParam, static_cast<std::uintptr_t>(vk::Return));
}

TEST_F(Menus, AGreyedItemChoosesNothingByMouseOrKeyboard) {
    onMenuOpen.push_back([&](MenuHandle, WindowHandle popup) {
        clickItem(popup, 1);  // Save is greyed: the menu stays open
        key(vk::Down);
        key(vk::Up);  // Save selected again
        key(vk::Return);
        key('S', "s");  // its mnemonic
        key(vk::Escape);
        key(vk::Escape);
    });
    clickTitle(0);
    runQueue();
    EXPECT_TRUE(commands().empty());
    EXPECT_FALSE(isMenuOpen());

    // Enabled again, the same click chooses it.
    enableMenuItem(file, 1, true);
    onMenuOpen.push_back([&](MenuHandle, WindowHandle popup) { clickItem(popup, 1); });
    clickTitle(0);
    runQueue();
    EXPECT_EQ(commands(), std::vector<std::uintptr_t>{102});
}

TEST_F(Menus, HoveringMovesBetweenTitlesWhileAMenuIsOpen) {
    onMenuOpen.push_back([&](MenuHandle, WindowHandle) {
        PixelRect c = centreOf(menuBarTitleRect(window, 2));
        moveTo(c.left, c.top);
    });
    onMenuOpen.push_back([&](MenuHandle, WindowHandle popup) { clickItem(popup, 0); });
    clickTitle(0);
    runQueue();
    EXPECT_EQ(menusOpened, (std::vector<MenuHandle>{file, help}));
    EXPECT_EQ(commands(), std::vector<std::uintptr_t>{301});
    // One menu-init for the whole time the bar was open.
    EXPECT_EQ(received({message::InitMenu}).size(), 1u);
}

TEST_F(Menus, AClickOutsideClosesTheMenuAndIsEaten) {
    WindowHandle other = makeWindow(makeRect(450, 300, 150, 100), false);
    setActiveWindow(window);
    onMenuOpen.push_back([&](MenuHandle, WindowHandle) { click(500, 350); });
    clickTitle(0);
    runQueue();
    EXPECT_FALSE(isMenuOpen());
    EXPECT_TRUE(commands().empty());
    for (const RecordedMessage& m : messages) EXPECT_NE(m.message, message::LButtonDown);
    EXPECT_EQ(getActiveWindow(), window);
    (void)other;
}

TEST_F(Menus, MessagesTakenWhileOpenAreQueuedAgainInOrderBeforeTheCommand) {
    onMenuOpen.push_back([&](MenuHandle, WindowHandle popup) {
        postMessage(window, message::User + 1, 7, 0);
        postMessage(0, message::User + 2, 8, 0);
        clickItem(popup, 0);
    });
    clickTitle(0);
    runQueue();
    auto got = received({message::User + 1, message::Command});
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].message, message::User + 1);
    EXPECT_EQ(got[0].wParam, 7u);
    EXPECT_EQ(got[1].wParam, 101u);
    bool programMessage = false;
    for (const Message& m : taken)
        programMessage = programMessage || (m.message == message::User + 2 && m.window == 0);
    EXPECT_TRUE(programMessage);
}

TEST_F(Menus, TheMenuPaintsInTheWindows95Look) {
    Pixel highlight = makePixel(0, 0, 0x80);
    int highlightPixels = -1, checkPixels = -1, greyPixels = -1;
    onMenuOpen.push_back([&](MenuHandle, WindowHandle popup) {
        // Edit's menu, Undo selected from the keyboard, Check me with its mark.
        PixelView v = getWindowPixels(popup);
        PixelRect undo = menuItemRect(popup, 0), checked = menuItemRect(popup, 1);
        PixelRect origin = getWindowRect(popup);
        highlightPixels = checkPixels = 0;
        for (int y = undo.top; y < undo.bottom(); ++y)
            for (int x = undo.left; x < undo.right(); ++x)
                highlightPixels += pixelRGB(v.row(y - origin.top)[x - origin.left]) == highlight;
        for (int y = checked.top; y < checked.bottom(); ++y)
            for (int x = checked.left; x < checked.left + 15; ++x)
                checkPixels += pixelRGB(v.row(y - origin.top)[x - origin.left]) == 0;
        key(vk::Escape);  // back to the bar, Edit selected
        key(vk::Left);    // File selected
        key(vk::Down);    // open, Open selected
    });
    onMenuOpen.push_back([&](MenuHandle, WindowHandle popup) {
        // Save is greyed: embossed, white under grey.
        PixelView v = getWindowPixels(popup);
        PixelRect save = menuItemRect(popup, 1);
        PixelRect origin = getWindowRect(popup);
        int white = 0, grey = 0;
        for (int y = save.top; y < save.bottom(); ++y)
            for (int x = save.left + 17; x < save.right() - 17; ++x) {
                Pixel p = pixelRGB(v.row(y - origin.top)[x - origin.left]);
                white += p == 0xFFFFFF;
                grey += p == 0x808080;
            }
        greyPixels = std::min(white, grey);
        key(vk::Escape);
        key(vk::Escape);
    });
    chord(vk::Menu, 'E');
    runQueue();
    EXPECT_GT(highlightPixels, 200);  // the item's band, less its text
    EXPECT_GE(checkPixels, 12);       // the check glyph has 20 pixels
    EXPECT_GT(greyPixels, 4);
    // The titles are drawn in the band: dark text pixels between the caption and the client.
    PixelView display = displayPixels();
    PixelRect title = menuBarTitleRect(window, 0);
    int dark = 0;
    for (int y = title.top; y < title.bottom(); ++y)
        for (int x = title.left; x < title.right(); ++x)
            dark += pixelRGB(display.row(y)[x]) < 0x404040;
    EXPECT_GT(dark, 10);
}

TEST_F(Menus, APopupMenuAnswersTheChoiceAndSendsNothing) {
    MenuHandle popup = createPopupMenu();
    appendMenuItem(popup, 401, "First");
    appendMenuItem(popup, 402, "Second");
    appendMenuItem(popup, 403, "Greyed");
    enableMenuItem(popup, 2, false);

    onMenuOpen.push_back([&](MenuHandle, WindowHandle w) {
        // Right-aligned at the point, below it.
        PixelRect r = getWindowRect(w);
        EXPECT_EQ(r.right(), 300);
        EXPECT_EQ(r.top, 150);
        clickItem(w, 1);
    });
    EXPECT_EQ(trackPopupMenu(popup, 300, 150, true, window), 402);

    onMenuOpen.push_back([&](MenuHandle, WindowHandle w) {
        clickItem(w, 2);  // greyed: nothing, still open
        key(vk::Escape);
    });
    EXPECT_EQ(trackPopupMenu(popup, 300, 150, false, window), 0);

    onMenuOpen.push_back([&](MenuHandle, WindowHandle) { click(5, 5); });
    EXPECT_EQ(trackPopupMenu(popup, 300, 150, false, window), 0);

    onMenuOpen.push_back([&](MenuHandle, WindowHandle) {
        key(vk::Down);
        key(vk::Return);
    });
    EXPECT_EQ(trackPopupMenu(popup, 300, 150, false, 0), 401);

    runQueue();
    EXPECT_TRUE(received({message::InitMenu, message::InitMenuPopup, message::Command}).empty());
    // Near the display's corner it stays inside the display.
    onMenuOpen.push_back([&](MenuHandle, WindowHandle w) {
        PixelRect r = getWindowRect(w);
        EXPECT_LE(r.right(), 640);
        EXPECT_LE(r.bottom(), 480);
        key(vk::Escape);
    });
    EXPECT_EQ(trackPopupMenu(popup, 635, 475, false, window), 0);
    EXPECT_EQ(trackPopupMenu(createPopupMenu(), 10, 10, false, window), 0);  // empty
}

TEST_F(Menus, ItemsCanBeChangedCountedAndRemoved) {
    EXPECT_EQ(menuItemCount(file), 5);
    EXPECT_EQ(getMenuItemText(file, 0), "&Open\tCtrl+O");
    EXPECT_TRUE(setMenuItemText(file, 0, "&Open again"));
    EXPECT_EQ(getMenuItemText(file, 0), "&Open again");
    EXPECT_EQ(menuItemCommand(file, 4), 103);
    EXPECT_EQ(getSubMenu(file, 3), recent);
    EXPECT_EQ(menuItemCommand(file, 3), 0);
    EXPECT_FALSE(isMenuItemEnabled(file, 1));
    EXPECT_TRUE(isMenuItemChecked(edit, 1));
    EXPECT_FALSE(setMenuItemText(file, 5, "past the end"));
    EXPECT_FALSE(enableMenuItem(file, -1, true));

    // Removing a sub-menu's item detaches the sub-menu without destroying it.
    EXPECT_TRUE(removeMenuItem(file, 3));
    EXPECT_EQ(menuItemCount(file), 4);
    EXPECT_TRUE(isMenu(recent));
    EXPECT_EQ(menuItemCommand(file, 3), 103);

    // No menu inside itself, no bar inside a menu.
    EXPECT_FALSE(appendSubMenu(recent, recent, "self"));
    EXPECT_TRUE(appendSubMenu(file, recent, "&Recent"));
    EXPECT_FALSE(appendSubMenu(recent, file, "loop"));
    EXPECT_FALSE(appendSubMenu(file, bar, "bar"));
    EXPECT_FALSE(setWindowMenu(window, file));  // a drop-down is no bar

    // Destroying the bar takes it off the window, with its menus.
    destroyMenu(bar);
    EXPECT_FALSE(isMenu(bar));
    EXPECT_FALSE(isMenu(file));
    EXPECT_FALSE(isMenu(recent));
    EXPECT_EQ(getWindowMenu(window), 0u);
    EXPECT_EQ(menuItemCount(file), -1);
    EXPECT_FALSE(appendMenuItem(file, 1, "dead"));
    MenuHandle next = createPopupMenu();
    EXPECT_GT(next, help);  // handles are not reused
}

TEST_F(Menus, ATitleChangedInTheMenuInitIsTheOneShown) {
    // The program updates its items when it hears of the opening (the framework's updateItems).
    setWindowProcedure(
        window,
        [](WindowHandle w, std::uint32_t m, std::uintptr_t wp, std::intptr_t lp) -> std::intptr_t {
            if (m == message::InitMenu) {
                MenuHandle fileMenu = getSubMenu(static_cast<MenuHandle>(wp), 0);
                enableMenuItem(fileMenu, 1, true);
                setMenuItemText(fileMenu, 1, "&Save now");
            }
            return recorder(w, m, wp, lp);
        });
    onMenuOpen.push_back([&](MenuHandle, WindowHandle popup) { clickItem(popup, 1); });
    clickTitle(0);
    runQueue();
    EXPECT_EQ(commands(), std::vector<std::uintptr_t>{102});
}

// --- Hot keys -----------------------------------------------------------------------------------

using HotKeys = NativeUiTest;

TEST_F(HotKeys, ControlAndAKeyBecomeTheHotKeyOfThatNumberAndNoCharacter) {
    WindowHandle w = makeWindow(makeRect(50, 50, 200, 100), false);
    ASSERT_TRUE(registerHotKey(259, hotKeyModifier::Control, 'O'));
    EXPECT_FALSE(registerHotKey(259, hotKeyModifier::Control, 'P'));  // the number is taken
    EXPECT_FALSE(registerHotKey(300, hotKeyModifier::Control, 'O'));  // so is the combination
    injectKey(vk::Control, true);
    injectKey('O', true);
    injectText("o");  // whatever the host makes of it, no character comes of a hot key
    injectKey('O', false);
    injectKey(vk::Control, false);
    key('O', "o");  // without Control: an ordinary key and its character
    runQueue();
    std::vector<Message> hot;
    for (const Message& m : taken)
        if (m.message == message::HotKey) hot.push_back(m);
    ASSERT_EQ(hot.size(), 1u);
    EXPECT_EQ(hot[0].wParam, 259u);
    EXPECT_EQ(hot[0].window, 0u);
    auto chars = received({message::Char});
    ASSERT_EQ(chars.size(), 1u);
    EXPECT_EQ(chars[0].wParam, static_cast<std::uintptr_t>('o'));
    EXPECT_EQ(received({message::KeyDown}).size(), 2u);  // Control's own press, and O alone
    (void)w;

    // Shift added is another combination; unregistered, the press is a key again.
    taken.clear();
    messages.clear();
    injectKey(vk::Control, true);
    injectKey(vk::Shift, true);
    injectKey('O', true);
    injectKey('O', false);
    injectKey(vk::Shift, false);
    injectKey(vk::Control, false);
    EXPECT_TRUE(unregisterHotKey(259));
    EXPECT_FALSE(unregisterHotKey(259));
    chord(vk::Control, 'O');
    runQueue();
    for (const Message& m : taken) EXPECT_NE(m.message, message::HotKey);
    EXPECT_TRUE(registerHotKey(300, hotKeyModifier::Control, 'O'));  // free again
}

TEST_F(HotKeys, DoNothingWhileAMenuIsOpen) {
    WindowHandle w = makeWindow(makeRect(50, 50, 200, 100), true);
    MenuHandle bar = createMenuBar(), menu = createPopupMenu();
    appendMenuItem(menu, 5, "&Five");
    appendSubMenu(bar, menu, "&Menu");
    setWindowMenu(w, bar);
    registerHotKey(259, hotKeyModifier::Control, 'O');
    key(vk::F10);
    chord(vk::Control, 'O');
    key(vk::Escape);
    chord(vk::Control, 'O');
    runQueue();
    int hot = 0;
    for (const Message& m : taken) hot += m.message == message::HotKey;
    EXPECT_EQ(hot, 1);
}

}  // namespace
