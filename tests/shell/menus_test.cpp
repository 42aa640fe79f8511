// Menus: menu IDs, items on the native menus, the Help menu, installing and routing commands
// and Ctrl shortcuts, hiding and showing the active bar, the menu window's bar, misuse.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ZClass.h"
#include "ZMenu.h"
#include "ZMenuBar.h"
#include "ZMenuManager.h"
#include "ZMenuWindow.h"
#include "desktop_testing.h"
#include "menus.h"
#include "process.h"
#include "rect.h"
#include "report_log.h"
#include "shell_fixture.h"
#include "synthetic_input.h"

using Strings = std::vector<std::string>;
namespace vk = platform::vk;

namespace {
// A menu that logs the choice of its items and its updates.
class RecordingMenu : public ZMenu {
  public:
    explicit RecordingMenu(std::string menuName) : name(std::move(menuName)) {}
    // Only logs and does not call the base class, so a chosen item leaves exactly one doMenuItem
    // entry, plus one from its callback if it has one.
    void doMenuItem(std::int32_t item) override {
        logCall(name + ":doMenuItem " + std::to_string(item));
    }
    void updateItems() override { logCall(name + ":updateItems"); }

    // Public because logCallback reads it. The name prefixes every log entry of this menu, which
    // lets callsOf("file:") pick out one menu.
    std::string name;
};

// Callbacks receive a plain ZMenu, so the name is recovered with a dynamic_cast. Any other kind of
// menu is logged as "?".
void logCallback(ZMenu& menu, std::int32_t item) {
    const auto* recording = dynamic_cast<RecordingMenu*>(&menu);
    logCall((recording != nullptr ? recording->name : std::string("?")) + ":callback " +
            std::to_string(item));
}

// A File menu of three commands, the last two with shortcuts: Ctrl+O and Ctrl+Q.
RecordingMenu* makeFileMenu(const char* name = "file") {
    auto* menu = new RecordingMenu(name);
    // The native menu has to exist before the first append, because a menu without one silently
    // ignores new items.
    menu->createMenu("File");
    menu->appendItem("New", 0, 0, logCallback);
    menu->appendItem("Open", 'O', 0, logCallback);
    // The separator takes number 3, so Quit is item 4 in the menu's own 1-based numbering and
    // position 3 in the native menu.
    menu->appendSeparator();
    menu->appendItem("Quit", 'Q', 0, logCallback);
    return menu;
}

// Bounds, bar and title are all in place before open(), because opening activates the window and
// thereby installs the bar it holds at that moment. A null bar gives a window without menus.
ZMenuWindow* openMenuWindow(const char* title, ZMenuBar* bar,
                            ZRectangle rect = ZRectangle(80, 80, 300, 200)) {
    auto* window = new ZMenuWindow();
    window->setTitle(title);
    window->setBounds(rect, true);
    if (bar != nullptr) window->attachMenuBar(bar, true);
    window->open();
    return window;
}

// Ctrl + key, pressed and released, handled by the loop.
void pressControlKey(int key) {
    // Ctrl goes down before the key and comes up after it, so both key events are seen with Ctrl
    // held.
    platform::injectKey(vk::Control, true);
    platform::injectKey(key, true);
    platform::injectKey(key, false);
    platform::injectKey(vk::Control, false);
    ShellTest::pumpEvents();
}

// The texts of a native menu's items, as the platform shows them.
Strings nativeTexts(platform::MenuHandle menu) {
    Strings out;
    // Native positions run from 0 to count - 1, one less than the item numbers that ZMenu uses.
    for (int i = 0; i < platform::menuItemCount(menu); ++i)
        out.push_back(platform::getMenuItemText(menu, i));
    return out;
}

// What a test does when a drop-down has been shown (inside the platform's menu loop).
std::function<void(platform::MenuHandle, platform::WindowHandle)> onMenuShown;
// Logs before it runs the hook, so "menu shown" stands between the updates made before the
// drop-down opened and the choice the hook makes. The observer stays the same for all tests and
// only onMenuShown differs.
void menuShown(platform::MenuHandle menu, platform::WindowHandle popup) {
    logCall("menu shown");
    if (onMenuShown) onMenuShown(menu, popup);
}

// Gives a 1x1 rectangle whose left and top are the middle point. With left 10 and width 41 the x
// is 10 + 20 = 30, since the division drops the remainder.
platform::PixelRect centre(const platform::PixelRect& r) {
    return platform::makeRect(r.left + r.width / 2, r.top + r.height / 2, 1, 1);
}

// A click on the title at `position` of the window's bar; `choose` is the item then clicked
// in the drop-down, -1 for a click outside it; then Escape twice.
void chooseFromMenuBar(ZWindow& window, int position, int choose) {
    // The clicks are injected from within this hook because the drop-down's rectangle is known
    // only once it is shown, and the pumpEvents call below is still busy with the open menu at
    // that time.
    onMenuShown = [choose](platform::MenuHandle, platform::WindowHandle popup) {
        onMenuShown = nullptr;
        // Item positions count from 0 here. The point 2,2 is outside as long as no drop-down
        // reaches the top left corner of the screen, which holds for windows placed like the
        // default one at 80,80.
        const platform::PixelRect at = choose >= 0 ? centre(platform::menuItemRect(popup, choose))
                                                   : platform::makeRect(2, 2, 1, 1);
        platform::injectPointerMove(at.left, at.top);
        platform::injectButton(vk::LeftButton, true, at.left, at.top);
        platform::injectButton(vk::LeftButton, false, at.left, at.top);
        // A greyed item keeps the menu open: Escape closes it and then leaves the bar (after a
        // choice, the window declines the keys).
        for (int i = 0; i < 2; ++i) {
            platform::injectKey(vk::Escape, true);
            platform::injectKey(vk::Escape, false);
        }
    };
    // Must be set before the title is clicked, because the menu opens and closes within the
    // pumpEvents call below.
    platform::setMenuObserver(menuShown);
    // Titles count from 0 and include Help, which is the last one. For a bar with File and Help,
    // position 1 is Help.
    const platform::PixelRect title =
        centre(platform::menuBarTitleRect(window.getNativeWindow(), position));
    platform::injectPointerMove(title.left, title.top);
    platform::injectButton(vk::LeftButton, true, title.left, title.top);
    platform::injectButton(vk::LeftButton, false, title.left, title.top);
    ShellTest::pumpEvents();
    // Taken off again so that a menu opened later in the same process is neither logged nor driven
    // by this helper.
    platform::setMenuObserver(nullptr);
    // If no drop-down opened, the hook is still waiting. Clearing it keeps a failed click from
    // acting on the next menu shown.
    onMenuShown = nullptr;
}

// A menu window that counts its paints.
class PaintedMenuWindow : public ZMenuWindow {
  public:
    // Draws nothing; the count alone shows whether a repaint took place.
    void drawContent() override { ++paints; }
    int paints = 0;
};

// Reads the menu's own records, not the native menu. The two differ: item 2 of the File menu is
// "Open" here and "&Open\tCtrl+O" in nativeTexts, and a separator is "-" here and empty there.
Strings recordedTexts(ZMenu& menu) {
    Strings out;
    for (std::int32_t n = 1; n <= menu.getItemCount(); ++n) {
        ZString text;
        menu.getItemText(n, text);
        out.emplace_back(text.getText());
    }
    return out;
}
}  // namespace

// Adds nothing to the fixture and only gives these tests their own suite name.
class MenuTest : public ShellTest {};

// --- Menu IDs -------------------------------------------------------------------------------

TEST_F(MenuTest, MenuIDsAreTheLowestFreeOnesAndAreUsedAgain) {
    // The lambda runs inside the application's startup, so the managers exist while it works. A
    // failing ASSERT leaves the lambda only, after which the application still quits in the normal
    // way.
    runApplication([] {
        auto* a = new ZMenu();
        auto* b = new ZMenu();
        auto* c = new ZMenu();
        EXPECT_EQ(a->getMenuID(), 0);
        EXPECT_EQ(b->getMenuID(), 1);
        EXPECT_EQ(c->getMenuID(), 2);
        // A menu that never made its native menu gives its ID back too.
        delete b;
        // IDs 0 and 2 are still held, so the gap at 1 is filled before 3 is tried.
        auto* d = new ZMenu();
        EXPECT_EQ(d->getMenuID(), 1);
        // Now 0, 1 and 2 are all taken, which makes 3 the lowest free ID.
        auto* e = new ZMenu();
        EXPECT_EQ(e->getMenuID(), 3);
        delete a;
        delete c;
        delete d;
        delete e;
        // With every menu deleted the numbering starts again at 0. This would fail if any of the
        // four deletes had kept its ID.
        auto* f = new ZMenu();
        EXPECT_EQ(f->getMenuID(), 0);
        delete f;
    });
}

TEST_F(MenuTest, The257thMenuAliveEndsTheProgram) {
    // The fatal report ends the process, so the scenario runs in a child process. The exit code
    // there is 0, the same as for a normal end, so it is the expected message that proves the
    // error was raised.
    EXPECT_EXIT(runApplication([] {
                    // The menus are kept alive on purpose. Deleting them would hand their IDs back
                    // and the limit would not be reached.
                    for (int i = 0; i < 256; ++i) {
                        auto* menu = new ZMenu();
                        // A wrong ID ends the child with code 3, which fails the expectation of
                        // code 0 and tells this case apart from the expected end.
                        if (menu->getMenuID() != i) platform::endProcess(3);
                    }
                    // IDs 0 to 255 are in use at this point, so the constructor finds none left
                    // and the program ends here.
                    new ZMenu();
                }),
                ::testing::ExitedWithCode(0),
                "error box: ZMenuManager::getFreeMenuID: No More Free ID's!");
}

// --- Items ----------------------------------------------------------------------------------

TEST_F(MenuTest, ItemsAppearOnTheNativeMenuWithTheirCommandsAndShortcuts) {
    runApplication([] {
        auto* zero = new ZMenu();  // takes ID 0, so that the menu below has ID 1
        RecordingMenu* file = makeFileMenu();
        // Stops here if the ID differs, because the command numbers below are worked out from it:
        // 1 x 256 + 1 = 257 for "New".
        ASSERT_EQ(file->getMenuID(), 1);
        auto* sub = new RecordingMenu("sub");
        // A menu made with createMenu would be refused by appendSubMenu, so the sub-menu has to be
        // created this way.
        sub->createSubMenu();
        sub->appendItem("Metallic", 0, 0, nullptr);
        file->appendSubMenu("Enter World", sub);

        const platform::MenuHandle native = file->getNativeMenu();
        EXPECT_EQ(file->getItemCount(), 5);
        // Items with a shortcut and sub-menu items get an "&" before their text, and shortcut
        // items also get a tab and the key's name. "New" has neither and is passed on unchanged.
        EXPECT_EQ(nativeTexts(native),
                  (Strings{"New", "&Open\tCtrl+O", "", "&Quit\tCtrl+Q", "&Enter World"}));
        EXPECT_EQ(recordedTexts(*file), (Strings{"New", "Open", "-", "Quit", "Enter World"}));
        // commandID = menu ID x 256 + item number; none for separators and sub-menu items.
        const int commands[] = {257, 258, 0, 260, 0};
        for (int n = 1; n <= 5; ++n) {
            EXPECT_EQ(file->getItemCommand(n), commands[n - 1]) << n;
            EXPECT_EQ(platform::menuItemCommand(native, n - 1), commands[n - 1]) << n;
        }
        // The sub-menu is item 5 and so sits at native position 4. Appending it also gives the
        // untitled sub-menu its title, as the next check shows.
        EXPECT_EQ(platform::getSubMenu(native, 4), sub->getNativeMenu());
        EXPECT_EQ(std::string(sub->getTitle().getText()), "Enter World");
        // A separator counts as an item but reports itself as disabled, while a sub-menu item is
        // enabled although it has no command.
        EXPECT_FALSE(file->isItemEnabled(3));
        EXPECT_TRUE(file->isItemEnabled(5));

        // Renaming keeps the shortcut; the record keeps the plain text.
        file->setItemText(2, "Open File");
        file->setItemText(1, "New Game");
        EXPECT_EQ(platform::getMenuItemText(native, 1), "&Open File\tCtrl+O");
        EXPECT_EQ(platform::getMenuItemText(native, 0), "New Game");
        EXPECT_EQ(recordedTexts(*file)[1], "Open File");

        file->setItemMark(1, true);
        EXPECT_TRUE(platform::isMenuItemChecked(native, 0));
        file->setItemMark(1, false);
        EXPECT_FALSE(platform::isMenuItemChecked(native, 0));

        file->disableItem(2);
        // Both sides are checked because the state lives twice: in the native menu, which greys
        // the item, and in what isItemEnabled reports.
        EXPECT_FALSE(platform::isMenuItemEnabled(native, 1));
        EXPECT_FALSE(file->isItemEnabled(2));
        file->enableItem(2);
        EXPECT_TRUE(platform::isMenuItemEnabled(native, 1));
        // Outside 1..count nothing happens.
        file->disableItem(0);
        file->disableItem(6);
        file->enableItem(-1);
        EXPECT_TRUE(platform::isMenuItemEnabled(native, 0));

        // Removing the separator takes its entry from every record.
        file->removeItem(3);
        EXPECT_EQ(file->getItemCount(), 4);
        EXPECT_EQ(recordedTexts(*file), (Strings{"New Game", "Open File", "Quit", "Enter World"}));
        // "Quit" moved from number 4 to 3 but keeps the command it was given when appended, 256 +
        // 4 = 260. Commands are not renumbered after a removal.
        EXPECT_EQ(file->getItemCommand(3), 260);
        // Filled beforehand so that the check can tell an emptied text from an untouched one:
        // asking for an item past the count clears the string.
        ZString text("left alone");
        file->getItemText(9, text);
        EXPECT_EQ(text.getLength(), 0);
        delete file;
        delete zero;
    });
}

TEST_F(MenuTest, WithoutANativeMenuItemsAreNotMade) {
    runApplication([] {
        // Collects the reports made from here on, which lets the test show that the ignored calls
        // below are also silent.
        ReportLog reports;
        auto* menu = new ZMenu();
        menu->appendItem("Open", 'O', 0, nullptr);
        menu->appendSeparator();
        auto* sub = new ZMenu();
        sub->createSubMenu();
        // The sub-menu is valid here; it is the receiving menu that lacks a native menu, and that
        // alone keeps the item from being added.
        menu->appendSubMenu("Sub", sub);
        EXPECT_EQ(menu->getItemCount(), 0);
        ZString text("old");
        menu->getItemText(1, text);
        EXPECT_EQ(text.getLength(), 0);
        menu->setItemText(1, "x");
        menu->enableItem(1);
        menu->removeItem(1);
        EXPECT_TRUE(reports.empty());
        // Its shortcut was not registered: the combination is free.
        EXPECT_TRUE(platform::registerHotKey(999, platform::hotKeyModifier::Control, 'O'));
        // Given back at once so that the combination is free again for menus made later in the
        // process.
        platform::unregisterHotKey(999);
        // The icon symbols are not implemented; the program goes on.
        menu->setItemIconSymbol(1, 2);
        // The log was empty just before, so this also proves that the call reports once and does
        // not end the program.
        EXPECT_EQ(reports.lines(), (Strings{"Not Implemented!: ZMenu::setItemIconSymbol"}));
        delete menu;
        // The sub-menu was not appended to anything, so the test deletes it separately.
        delete sub;
    });
}

// --- The Help menu and the bar --------------------------------------------------------------

TEST_F(MenuTest, TheHelpMenuEndsWithTheAboutItemInEitherOrder) {
    // Each order gets an application of its own, so the second pass starts with fresh managers and
    // fresh menu IDs.
    for (bool aboutFirst : {true, false}) {
        SCOPED_TRACE(aboutFirst ? "about first" : "help first");
        runApplication([aboutFirst] {
            auto* bar = new ZMenuBar();
            if (aboutFirst) {
                bar->setAboutItem("About Kolbi...");
                // The About item is alone in the Help menu so far. Adding the help item later puts
                // two entries before it, the help text and a separator, and moves its index from 1
                // to 3.
                EXPECT_EQ(bar->getAboutIndex(), 1);
                bar->setHelpItem("Help On Kolbi");
            } else {
                bar->setHelpItem("Help On Kolbi");
                // An index of 0 means that there is no About item yet, as item numbers start at 1.
                EXPECT_EQ(bar->getAboutIndex(), 0);
                bar->setAboutItem("About Kolbi...");
            }
            ZMenu* help = bar->getHelpMenu();
            // The Help menu was made by the two calls above and not by the test. Without it the
            // checks that follow would use a null pointer.
            ASSERT_NE(help, nullptr);
            EXPECT_EQ(recordedTexts(*help), (Strings{"Help On Kolbi", "-", "About Kolbi..."}));
            EXPECT_EQ(nativeTexts(help->getNativeMenu()),
                      (Strings{"Help On Kolbi", "", "About Kolbi..."}));
            EXPECT_EQ(bar->getAboutIndex(), 3);
            // Help stays the last menu of the bar.
            bar->append(makeFileMenu());
            auto* edit = new ZMenu();
            edit->createMenu("Edit");
            bar->append(edit);
            EXPECT_EQ(nativeTexts(bar->getNativeMenuBar()), (Strings{"&File", "&Edit", "&Help"}));
            EXPECT_EQ(platform::getSubMenu(bar->getNativeMenuBar(), 2), help->getNativeMenu());
            // The count leaves out the Help menu: the native bar shows three titles, but only File
            // and Edit are counted.
            EXPECT_EQ(bar->getCount(), 2);
            delete bar;
        });
    }
}

TEST_F(MenuTest, AMenuBarStreamsUnderItsOwnRecordOnceRegistered) {
    runApplication([] {
        auto* bar = new ZMenuBar();
        // Asked before registration, the bar answers with the record of ZBag. The same object
        // answers with its own record below, so the class is looked up at the time of the call and
        // not fixed when the bar is built.
        EXPECT_EQ(bar->getClass(), ZClass::findClassNamed("ZBag"));
        ZClass* own = ZClass::registerClassOnce("ZMenuBar", ZClass::createDefault<ZMenuBar>, 1);
        EXPECT_EQ(bar->getClass(), own);
        delete bar;
    });
}

// --- Installing and choosing ----------------------------------------------------------------

TEST_F(MenuTest, ActivatingTheWindowInstallsItsBarsMenusAndTheirSubMenus) {
    runApplication([] {
        auto* bar = new ZMenuBar();
        // This alone is enough to make the Help menu, which is why a third menu turns up among the
        // installed ones.
        bar->setAboutItem("About...");
        RecordingMenu* file = makeFileMenu();
        auto* sub = new RecordingMenu("sub");
        sub->createSubMenu();
        file->appendSubMenu("Worlds", sub);
        bar->append(file);
        // Being on a bar does not install a menu. The manager finds it only after the bar's window
        // has become active.
        EXPECT_EQ(gMenuManager->findMenu(file->getMenuID()), nullptr);

        ZMenuWindow* window = openMenuWindow("doc", bar);
        EXPECT_EQ(gMenuManager->getActiveMenuBar(), bar);
        EXPECT_EQ(gMenuManager->getActiveMenuBarWindow(), window);
        EXPECT_EQ(platform::getWindowMenu(window->getNativeWindow()), bar->getNativeMenuBar());
        // Installation order: the bar's menus with their sub-menus, then the Help menu.
        const ZBag& installed = gMenuManager->getInstalledMenus();
        // Stops on a wrong count before the entries are read. Positions in the bag start at 0.
        ASSERT_EQ(installed.getCount(), 3);
        EXPECT_EQ(installed.getAt(0), file);
        EXPECT_EQ(installed.getAt(1), sub);
        EXPECT_EQ(installed.getAt(2), bar->getHelpMenu());
        EXPECT_TRUE(sub->isInstalled());
        EXPECT_EQ(gMenuManager->findMenu(sub->getMenuID()), sub);

        gMenuManager->updateMenus();
        // The empty prefix returns the whole log. The Help menu is installed too but is not a
        // RecordingMenu, so its update leaves no entry.
        EXPECT_EQ(callsOf(""), (Strings{"file:updateItems", "sub:updateItems"}));
    });
}

TEST_F(MenuTest, ACommandReachesDoMenuItemThenTheItemsCallback) {
    runApplication([] {
        auto* bar = new ZMenuBar();
        // With both calls made, the Help menu holds the help item at 1, a separator at 2 and the
        // About item at 3, which the command numbers further down rely on.
        bar->setHelpItem("Help On It");
        bar->setAboutItem("About It...");
        RecordingMenu* file = makeFileMenu();
        bar->append(file);
        openMenuWindow("doc", bar);
        ReportLog reports;
        // Adding 0 to 255 to this number stays within the menu's own range. Adding 256 would
        // already be item 0 of the menu with the next ID.
        const std::int32_t base = file->getMenuID() * 256;
        // Every item, the last one too, gets its callback after doMenuItem; the separator has
        // none. Numbers outside 1..count choose nothing.
        for (std::int32_t item : {1, 2, 3, 4, 0, 5, 255}) gApplication->doMenuCommand(base + item);
        // Item 3 is the separator: its command still reaches doMenuItem, but no callback follows.
        // Items 0, 5 and 255 leave no trace at all.
        EXPECT_EQ(callsOf(""), (Strings{"file:doMenuItem 1", "file:callback 1", "file:doMenuItem 2",
                                        "file:callback 2", "file:doMenuItem 3", "file:doMenuItem 4",
                                        "file:callback 4"}));
        // A menu that is not installed is not found.
        callLog().clear();
        RecordingMenu* stray = makeFileMenu("stray");
        // The stray menu has a valid ID and a first item, so only the missing installation can
        // keep the command from reaching it.
        gApplication->doMenuCommand(stray->getMenuID() * 256 + 1);
        EXPECT_TRUE(callLog().empty());
        delete stray;
        // The Help menu: the About item opens the about box, any other item the help.
        const std::int32_t help = bar->getHelpMenu()->getMenuID() * 256;
        gApplication->doMenuCommand(help + 3);
        gApplication->doMenuCommand(help + 1);
        // The Help menu has three items, so this number lies past its end and must not add a third
        // report.
        gApplication->doMenuCommand(help + 4);
        EXPECT_EQ(reports.lines(),
                  (Strings{"About Fenwix: Fenwix, the application framework of Kolbi.",
                           "Fenwix: Overload ZApplication::doHelpItem() To Handle\rYour Own "
                           "Application Help."}));
        // Queued commands take the same road.
        platform::postMessage(0, platform::message::Command, base + 4, 0);
        pumpEvents();
        EXPECT_EQ(callsOf("file:"), (Strings{"file:doMenuItem 4", "file:callback 4"}));
    });
}

TEST_F(MenuTest, ACtrlShortcutChoosesItsItemWhileTheItemIsEnabled) {
    runApplication([] {
        auto* bar = new ZMenuBar();
        RecordingMenu* file = makeFileMenu();
        bar->append(file);
        openMenuWindow("doc", bar);
        // Another window in front: shortcuts belong to the program, not to a window.
        auto* other = new RecordingWindow("other");
        // Opened last and without a bar of its own, this window comes to the front while the first
        // window's bar stays the active one.
        other->open();

        pressControlKey('O');
        EXPECT_EQ(callsOf("file:"), (Strings{"file:doMenuItem 2", "file:callback 2"}));
        callLog().clear();
        file->disableItem(2);
        pressControlKey('O');
        // Pressed after the disabled Ctrl+O to show that shortcuts still work in general and that
        // only the greyed item was skipped.
        pressControlKey('Q');
        EXPECT_EQ(callsOf("file:"), (Strings{"file:doMenuItem 4", "file:callback 4"}));
        callLog().clear();
        file->enableItem(2);
        pressControlKey('O');
        EXPECT_EQ(callsOf("file:"), (Strings{"file:doMenuItem 2", "file:callback 2"}));
        callLog().clear();
        // A removed item's shortcut goes with it.
        file->removeItem(4);
        pressControlKey('Q');
        EXPECT_TRUE(callsOf("file:").empty());
        // Without Ctrl the letter is typed, not a shortcut.
        platform::injectKeyStroke('O', "o");
        pumpEvents();
        // The typed letter may be logged by the window in front as a key entry, which is why only
        // entries of the menu are looked at.
        EXPECT_TRUE(callsOf("file:").empty());
    });
}

TEST_F(MenuTest, ADestroyedMenusShortcutsGoWithIt) {
    runApplication([] {
        // Never installed: its shortcut was registered when the item was appended.
        RecordingMenu* first = makeFileMenu("first");
        // Read before the delete, because the menu cannot be asked afterwards.
        const std::int32_t id = first->getMenuID();
        delete first;
        // The next menu takes the same ID and the same keys; its shortcuts must work.
        auto* bar = new ZMenuBar();
        RecordingMenu* second = makeFileMenu("second");
        // The test makes sense only if the ID is reused, since a shortcut left over from the first
        // menu would then clash with the new one.
        ASSERT_EQ(second->getMenuID(), id);
        bar->append(second);
        openMenuWindow("doc", bar);
        pressControlKey('O');
        EXPECT_EQ(callsOf(""), (Strings{"second:doMenuItem 2", "second:callback 2"}));
    });
}

TEST_F(MenuTest, AnotherWindowsBarReplacesTheActiveOneAndCanComeBack) {
    runApplication([] {
        ReportLog reports;
        auto* bar1 = new ZMenuBar();
        RecordingMenu* file1 = makeFileMenu("file1");
        bar1->append(file1);
        auto* bar2 = new ZMenuBar();
        auto* edit = new RecordingMenu("edit");
        edit->createMenu("Edit");
        // There is no callback, so choosing Undo leaves only the doMenuItem entry.
        edit->appendItem("Undo", 'Z', 0, nullptr);
        bar2->append(edit);
        // The two windows stand side by side: the first ends at 40 + 200 = 240 and the second
        // starts at 300.
        ZMenuWindow* w1 = openMenuWindow("one", bar1, ZRectangle(40, 40, 200, 150));
        ZMenuWindow* w2 = openMenuWindow("two", bar2, ZRectangle(300, 40, 200, 150));
        EXPECT_EQ(gMenuManager->getActiveMenuBar(), bar2);
        // Opening the first window reported nothing. The single line comes from replacing one
        // active bar by another.
        EXPECT_EQ(reports.lines(), (Strings{"Not Implemented!: ZMenuManager::resetActiveMenuBar"}));
        // The first bar's menus are forgotten, their shortcuts with them.
        EXPECT_EQ(gMenuManager->findMenu(file1->getMenuID()), nullptr);
        EXPECT_FALSE(file1->isInstalled());
        pressControlKey('O');
        pressControlKey('Z');
        // Ctrl+O came first and left nothing, so the first bar's shortcut is gone while the new
        // bar's Ctrl+Z works.
        EXPECT_EQ(callsOf(""), (Strings{"edit:doMenuItem 1"}));
        callLog().clear();
        // Back to the first window: its bar is installed again.
        gWindowManager->select(w1);
        EXPECT_EQ(gMenuManager->getActiveMenuBar(), bar1);
        pressControlKey('O');
        pressControlKey('Z');
        // The roles are reversed: Ctrl+O is registered again with its callback intact, and Ctrl+Z
        // has gone with the second bar.
        EXPECT_EQ(callsOf(""), (Strings{"file1:doMenuItem 2", "file1:callback 2"}));
        (void)w2;
    });
}

// --- Driven through the platform's menus ---------------------------------------------------

TEST_F(MenuTest, ClickingATitleAndAnItemChoosesItAfterTheMenusWereUpdated) {
    runApplication([] {
        auto* bar = new ZMenuBar();
        bar->setHelpItem("Help On It");
        RecordingMenu* file = makeFileMenu();
        auto* worlds = new RecordingMenu("worlds");
        worlds->createSubMenu();
        worlds->appendItem("Metallic", 0, 0, logCallback);
        file->appendSubMenu("Worlds", worlds);
        bar->append(file);
        auto* edit = new RecordingMenu("edit");
        edit->createMenu("Edit");
        edit->appendItem("Undo", 0, 0, nullptr);
        bar->append(edit);
        ZMenuWindow* window = openMenuWindow("doc", bar);
        // Handles what opening the window left in the queue, so that the log cleared next holds
        // only what the menu clicks cause.
        pumpEvents();
        callLog().clear();

        // "Quit", the last item of the File menu, with the shortcut's text beside it.
        chooseFromMenuBar(*window, 0, 3);
        // Every installed menu was brought up to date before the drop-down was shown.
        EXPECT_EQ(callsOf(""),
                  (Strings{"file:updateItems", "worlds:updateItems", "edit:updateItems",
                           "menu shown", "file:doMenuItem 4", "file:callback 4"}));
        callLog().clear();
        // Title 1 is Edit and position 0 its only item, logged as item 1.
        chooseFromMenuBar(*window, 1, 0);
        EXPECT_EQ(callsOf("edit:doMenuItem"), (Strings{"edit:doMenuItem 1"}));
        callLog().clear();
        // A click outside the open menu chooses nothing.
        chooseFromMenuBar(*window, 0, -1);
        EXPECT_TRUE(callsOf("file:doMenuItem").empty());
        // A greyed item cannot be chosen.
        file->disableItem(1);
        callLog().clear();
        chooseFromMenuBar(*window, 0, 0);
        EXPECT_TRUE(callsOf("file:doMenuItem").empty());
    });
}

TEST_F(MenuTest, TheHelpMenusItemsOpenTheHelpAndTheAboutBox) {
    runApplication([] {
        ReportLog reports;
        auto* bar = new ZMenuBar();
        bar->setAboutItem("About It...");
        bar->setHelpItem("Help On It");
        bar->append(makeFileMenu());
        ZMenuWindow* window = openMenuWindow("doc", bar);
        pumpEvents();
        // Title 1 is Help, after File. Position 2 is the About item and position 0 the help item,
        // although About was added first.
        chooseFromMenuBar(*window, 1, 2);
        chooseFromMenuBar(*window, 1, 0);
        EXPECT_EQ(reports.lines(),
                  (Strings{"About Fenwix: Fenwix, the application framework of Kolbi.",
                           "Fenwix: Overload ZApplication::doHelpItem() To Handle\rYour Own "
                           "Application Help."}));
    });
}

TEST_F(MenuTest, TheBarCountsInsideOrOutsideTheMenuWindowsSize) {
    runApplication([] {
        // Taken from the platform, so the expected rectangles hold for whatever height the bar
        // has.
        const int barHeight = platform::menuBarHeight();
        auto* window = new ZMenuWindow();
        window->setTitle("doc");
        window->setBounds(ZRectangle(60, 70, 300, 200), true);
        window->open();
        const platform::WindowHandle handle = window->getNativeWindow();
        // Gives the client area in screen coordinates: the client origin 0,0 is converted to the
        // screen and the size is kept. The window's bounds can then be compared with what is
        // really shown.
        auto clientOnScreen = [handle] {
            const platform::PixelRect client = platform::getClientRect(handle);
            int x = 0, y = 0;
            platform::clientToScreen(handle, &x, &y);
            return platform::makeRect(x, y, client.width, client.height);
        };
        // Outside (the default): the client area keeps the size asked for, below the bar.
        window->attachMenuBar(new ZMenuBar(), true);
        EXPECT_TRUE(window->isMenuBarInstalled());
        EXPECT_TRUE(platform::sameRect(clientOnScreen(), platform::makeRect(60, 70, 300, 200)));
        // Inside: the bar takes the top of the rectangle asked for.
        window->setMenuBarInside(true);
        EXPECT_TRUE(window->isMenuBarInside());
        EXPECT_TRUE(platform::sameRect(
            clientOnScreen(), platform::makeRect(60, 70 + barHeight, 300, 200 - barHeight)));
        // A resize with the bar inside must take the bar off the new height too. With a bar 20
        // high, the client area would start at 50 and be 220 high.
        window->setBounds(ZRectangle(20, 30, 320, 240), true);
        EXPECT_TRUE(platform::sameRect(
            clientOnScreen(), platform::makeRect(20, 30 + barHeight, 320, 240 - barHeight)));
        // getBounds returns the rectangle that was asked for, bar included, and not the smaller
        // client area.
        EXPECT_EQ(window->getBounds().getTop(), 30);
        EXPECT_EQ(window->getBounds().getHeight(), 240);
        // Taking the bar off gives the client area back its asked-for size.
        window->setMenuBarInside(false);
        window->removeMenuBar();
        EXPECT_FALSE(window->hasMenuBar());
        EXPECT_EQ(platform::getWindowMenu(handle), 0u);
        EXPECT_TRUE(platform::sameRect(clientOnScreen(), platform::makeRect(20, 30, 320, 240)));
    });
}

// --- Hiding and showing the active bar ------------------------------------------------------

TEST_F(MenuTest, HidingAndShowingTheActiveBarTwiceIsHarmless) {
    runApplication([] {
        ReportLog reports;
        auto* bar = new ZMenuBar();
        bar->append(makeFileMenu());
        auto* window = new PaintedMenuWindow();
        window->setTitle("doc");
        // Attached before opening, so the bar becomes active together with the window.
        window->attachMenuBar(bar, true);
        window->open();
        // Lets the first paints finish, so that the count taken next is a steady starting point.
        pumpEvents();
        const platform::WindowHandle handle = window->getNativeWindow();
        const int paints = window->paints;
        gMenuManager->hideActiveMenuBar();
        EXPECT_EQ(platform::getWindowMenu(handle), 0u);
        // Repainted at once: nothing is left to paint.
        EXPECT_GT(window->paints, paints);
        // With no rectangle passed, this only asks whether anything still waits to be painted.
        EXPECT_FALSE(platform::getUpdateRect(handle, nullptr));
        // The native menu is already off the window here, and the call must accept that without
        // its mismatch error.
        gMenuManager->hideActiveMenuBar();
        EXPECT_EQ(platform::getWindowMenu(handle), 0u);
        // Still the active bar, only not shown.
        EXPECT_EQ(gMenuManager->getActiveMenuBar(), bar);
        gMenuManager->showActiveMenuBar();
        EXPECT_EQ(platform::getWindowMenu(handle), bar->getNativeMenuBar());
        // The bar is already on the window, so the second call changes nothing.
        gMenuManager->showActiveMenuBar();
        EXPECT_EQ(platform::getWindowMenu(handle), bar->getNativeMenuBar());
        EXPECT_TRUE(reports.empty());
    });
}

TEST_F(MenuTest, HidingOrShowingABarWithoutItsWindowEndsTheProgram) {
    EXPECT_EXIT(runApplication([] {
                    auto* bar = new ZMenuBar();
                    bar->append(makeFileMenu());
                    // Made active by hand and attached to no window, so the manager has no window
                    // to take the menu from.
                    gMenuManager->setActiveMenuBar(bar);
                    gMenuManager->hideActiveMenuBar();
                }),
                ::testing::ExitedWithCode(0),
                "error box: ZMenuManager::hideActiveMenuBar\\(\\): W==NULL");
    EXPECT_EXIT(runApplication([] {
                    auto* bar = new ZMenuBar();
                    auto* plain = new RecordingWindow("plain");
                    plain->open();
                    // This window has no menu bar of its own, so the bar points to a window that
                    // does not point back to it.
                    bar->setWindow(plain);
                    gMenuManager->setActiveMenuBar(bar);
                    gMenuManager->showActiveMenuBar();
                }),
                ::testing::ExitedWithCode(0),
                "error box: ZMenuManager::showActiveMenuBar\\(\\): W->hasMenuBar\\(\\)==FALSE");
    EXPECT_EXIT(runApplication([] {
                    auto* bar = new ZMenuBar();
                    ZMenuWindow* window = openMenuWindow("doc", bar);
                    // Puts a different native menu on the window without telling the manager. The
                    // manager compares the two handles before hiding and stops on the mismatch.
                    platform::setWindowMenu(window->getNativeWindow(), platform::createMenuBar());
                    gMenuManager->hideActiveMenuBar();
                }),
                ::testing::ExitedWithCode(0),
                "error box: ZMenuManager::hideActiveMenuBar\\(\\): "
                "GetMenu\\(\\(HWND\\)W->getNativeWindow\\(\\)!=hActiveMenuBar");
}

// --- Misuse ---------------------------------------------------------------------------------

TEST_F(MenuTest, MisuseOfMenusEndsTheProgramWithItsReport) {
    // The report is matched as a regular expression, which is why a literal full stop is escaped
    // in the table. The misuse is a plain function pointer, so its lambdas cannot capture
    // anything.
    struct Case {
        const char* report;
        void (*misuse)();
    };
    const Case cases[] = {
        {"ZMenu::appendSubMenu: Invalid SubMenu!",
         [] {
             ZMenu* file = makeFileMenu();
             auto* notSub = new ZMenu();
             // A real native menu, but one made for a bar. It is the kind of menu that is refused
             // here, not the lack of one.
             notSub->createMenu("Not A Sub");
             file->appendSubMenu("Sub", notSub);
         }},
        {"ZMenu::createMenu: Menu Already Created\\.",
         [] {
             // The helper has already called createMenu, so the next line is the second creation.
             ZMenu* file = makeFileMenu();
             file->createMenu("Again");
         }},
        {"ZMenu::createSubMenu: Menu Already Created\\.",
         [] {
             auto* sub = new ZMenu();
             sub->createSubMenu();
             sub->createSubMenu();
         }},
        {"ZMenu::setIsPopupMenu: Menu Already In MenuBar!",
         [] {
             ZMenu* file = makeFileMenu();
             file->setIsPopupMenu(true);  // allowed before it is installed
             gMenuManager->installMenu(file);
             file->setIsPopupMenu(true);
         }},
        {"ZMenuManager::installMenu: No Menu!", [] { gMenuManager->installMenu(new ZMenu()); }},
        {"ZMenuManager::installMenu: No Menu!",
         [] {
             // Installing the same menu twice ends with the same report as installing one that has
             // no native menu.
             ZMenu* file = makeFileMenu();
             gMenuManager->installMenu(file);
             gMenuManager->installMenu(file);
         }},
        {"ZMenuManager::removeFreeID: WARNING! No FreeID Removed!",
         [] { gMenuManager->removeFreeID(77); }},
        {"ZMenuBar::append: No Menu Name",
         [] {
             auto* bar = new ZMenuBar();
             auto* untitled = new ZMenu();
             // Creates the native menu without giving it a title, so the missing name is the only
             // thing wrong when it is appended.
             untitled->createSubMenu();
             bar->append(untitled);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        // Each case runs in a child process, so the fatal end of one does not keep the rest of the
        // table from being tested.
        EXPECT_EXIT(runApplication(c.misuse), ::testing::ExitedWithCode(0),
                    std::string("error box: ") + c.report);
    }
}
