// The pop-up menu control: its layout and drawing, opening the native pop-up menu under it by a
// press or a typed character, choosing and dismissing, and its error boxes.
#include <gtest/gtest.h>

#include <functional>

#include "ZMenu.h"
#include "ZPopupMenu.h"
#include "desktop_testing.h"
#include "host.h"
#include "menus.h"
#include "synthetic_input.h"
#include "ui_fixture.h"

namespace vk = platform::vk;

namespace {
// What the test does once the pop-up menu is shown (inside the menu's own loop).
std::function<void(platform::MenuHandle, platform::WindowHandle)> whenShown;

// Runs the pending step at most once. The step is copied out and whenShown cleared before the
// call, so a menu that opens while the step runs finds nothing pending, and the running function
// is not destroyed under itself. With no step set, a menu opens unobserved.
void observe(platform::MenuHandle menu, platform::WindowHandle popup) {
    if (whenShown) {
        auto step = whenShown;
        whenShown = nullptr;
        step(menu, popup);
    }
}

// The string given to createMenu is the menu's title and not a choice: item 1 is VISA and item 2
// MasterCard. The caller gets a raw pointer and hands it to setMenu; nothing in these tests
// deletes it.
ZMenu* cardMenu() {
    auto* menu = new ZMenu();
    menu->createMenu("American Express");
    menu->appendItem("VISA", 0, 0, nullptr);
    menu->appendItem("MasterCard", 0, 0, nullptr);
    return menu;
}

// The menu has to be set before attach, which ends the program with an error box when there is
// none. The name "card" is what the dialog's log would show for this control.
ZPopupMenu* attachCardPopup(ZWindow& window) {
    auto* popup = new ZPopupMenu();
    popup->setBounds(ZRectangle(20, 40, 250, 16));
    popup->setLabelWidth(64);
    popup->setMenu(cardMenu());
    popup->attach(window);
    popup->setLabel("Card:");
    nameControl(popup, "card");
    return popup;
}

// Takes a rectangle in screen pixels and presses at its centre. It only injects the events and
// runs no loop, because it is called from inside the menu's own loop, which then reads them.
void clickScreen(const platform::PixelRect& r) {
    const int x = r.left + r.width / 2, y = r.top + r.height / 2;
    platform::injectPointerMove(x, y);
    platform::injectButton(vk::LeftButton, true, x, y);
    platform::injectButton(vk::LeftButton, false, x, y);
}

// The observer is global to the host, so it is installed for each test and removed again after it.
class PopupMenuTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        platform::setMenuObserver(&observe);
    }
    void TearDown() override {
        platform::setMenuObserver(nullptr);
        // A step that never ran may still hold references to a finished test's locals, so it must
        // not survive into the next test.
        whenShown = nullptr;
        ShellTest::TearDown();
    }
};
}  // namespace

TEST_F(PopupMenuTest, ChoosingAnItemSelectsItAndDismissingLeavesTheSelection) {
    runApplication([] {
        auto* dialog = new RecordingDialog(ZRectangle(100, 80, 400, 300));
        dialog->open();
        ZPopupMenu* popup = attachCardPopup(*dialog);
        EXPECT_TRUE(popup->getMenu()->isPopupMenu());
        EXPECT_EQ(rectText(popup->getLabel()->getBounds()), "20,40,64,16");
        // The item starts two pixels after the label: 20 + 64 + 2 = 86. It takes the rest of the
        // control's width, 270 - 86 = 184.
        EXPECT_EQ(rectText(popup->getItem()->getBounds()), "86,40,184,16");
        // Item 1 after construction.
        EXPECT_EQ(popup->getSelected(), 1);
        EXPECT_STREQ(popup->getItem()->getText().getText(), "VISA");
        popup->setSelected(2);
        EXPECT_STREQ(popup->getSelectedText().getText(), "MasterCard");
        pumpEvents();

        // Opened under the control, its right edge at the control's.
        platform::PixelRect shownAt{};
        // Escape has to be injected from inside the step, since the menu's own loop is what reads
        // it. The position is taken first, while the pop-up window still exists.
        whenShown = [&](platform::MenuHandle, platform::WindowHandle window) {
            shownAt = platform::getWindowRect(window);
            platform::injectKeyStroke(vk::Escape, nullptr);
        };
        // (200, 48) lies inside the item, which spans 86 to 270 across and 40 to 56 down. The step
        // above has run by the time this returns, so shownAt is filled in.
        clickAt(*dialog, 200, 48);
        // The control's bottom right corner, (270, 56) in the dialog, is converted in place to
        // screen coordinates to match the window rectangle.
        ZPoint corner(20 + 250, 40 + 16);
        dialog->localToScreen(corner);
        EXPECT_EQ(shownAt.left + shownAt.width, corner.getX());
        EXPECT_EQ(shownAt.top, corner.getY());
        EXPECT_EQ(popup->getSelected(), 2);
        EXPECT_STREQ(popup->getItem()->getText().getText(), "MasterCard");
        // The press also made the control the keyboard target, and dismissing the menu leaves it
        // so; the typed character below relies on that.
        EXPECT_EQ(gApplication->getTarget(), popup);
        EXPECT_TRUE(popup->isFocused());

        // A typed character opens it too; a click on the first item chooses it.
        whenShown = [](platform::MenuHandle, platform::WindowHandle window) {
            // menuItemRect counts from 0 while getSelected counts from 1, so clicking index 0 must
            // give selection 1.
            clickScreen(platform::menuItemRect(window, 0));
        };
        typeKey('V', "v");
        EXPECT_EQ(popup->getSelected(), 1);
        EXPECT_STREQ(popup->getSelectedText().getText(), "VISA");
        EXPECT_STREQ(popup->getItem()->getText().getText(), "VISA");

        // 0 empties the box.
        popup->setSelected(0);
        EXPECT_STREQ(popup->getItem()->getText().getText(), "");
        EXPECT_STREQ(popup->getSelectedText().getText(), "");
        dialog->close();
    });
}

// An underscore is drawn at the very bottom of the text, so it would vanish if drawing were
// clipped to the item's sixteen pixels. The test reads the display itself and looks for its stroke
// below the item.
TEST_F(PopupMenuTest, TheBoxShowsAnUnderscoreBelowTheItemsSixteenPixels) {
    runApplication([] {
        auto* dialog = new RecordingDialog(ZRectangle(100, 80, 400, 300));
        dialog->open();
        auto* menu = new ZMenu();
        menu->createMenu("Folders");
        menu->appendItem("my_levels", 0, 0, nullptr);
        auto* popup = new ZPopupMenu();
        popup->setBounds(ZRectangle(20, 40, 250, 16));
        popup->setLabelWidth(64);
        popup->setMenu(menu);
        popup->attach(*dialog);
        pumpEvents();
        // The white box's two rows under the item, left of the arrow: the underscore's stroke.
        const ZRectangle& item = popup->getItem()->getBounds();
        int ink = 0;
        // With the item at top 40 and 16 high, these are rows 56 and 57. Columns stop 16 short of
        // the right edge, at 254, so that the arrow is not counted as ink.
        for (int y = item.getBottom(); y < item.getBottom() + 2; ++y)
            for (int x = item.getLeft(); x < item.getRight() - 16; ++x) {
                // localToScreen changes the point it is given, so each pixel needs a fresh one.
                ZPoint p(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
                dialog->localToScreen(p);
                if (platform::pixelRGB(platform::displayPixels().row(p.getY())[p.getX()]) !=
                    0xFFFFFFu)
                    ++ink;
            }
        // The box is white, so other colours count as ink; asking for more than three pixels keeps
        // a stray dot from passing as the stroke.
        EXPECT_GT(ink, 3);
        dialog->close();
    });
}

TEST_F(PopupMenuTest, TabMovesOnAndEnterGoesToTheDialog) {
    runApplication([] {
        auto* dialog = new RecordingDialog(ZRectangle(100, 80, 400, 300));
        dialog->open();
        ZPopupMenu* popup = attachCardPopup(*dialog);
        ZButton* ok = attachButton(*dialog, "OK", ZRectangle(300, 260, 80, 20));
        dialog->setDefaultButton(ok);
        // The keys below go to the current target, so the rest proves nothing unless the pop-up
        // menu has it.
        ASSERT_EQ(gApplication->getTarget(), popup);
        bool opened = false;
        // This step is expected not to run; it only records that a menu appeared.
        whenShown = [&](platform::MenuHandle, platform::WindowHandle) { opened = true; };
        typeKey(vk::Return);
        EXPECT_FALSE(opened);
        // Return is not treated as a typed character that opens the menu; it reaches the dialog as
        // a press of its default button.
        EXPECT_EQ(callsOf("dialog:doControl"), (Strings{"dialog:doControl OK 10"}));
        typeKey(vk::Tab);
        EXPECT_EQ(gApplication->getTarget(), ok);
        EXPECT_FALSE(popup->isFocused());
        // The step was not used up and still refers to the local variable opened, so it is dropped
        // before that goes out of scope.
        whenShown = nullptr;
        dialog->close();
    });
}

// EXPECT_EXIT runs each statement in a child process, so the program may end there without ending
// the test run. The exit code is 0 in all three cases, which leaves the error text to tell them
// apart.
TEST_F(PopupMenuTest, MisuseEndsTheProgram) {
    EXPECT_EXIT(runApplication([] {
                    auto* dialog = new RecordingDialog();
                    dialog->open();
                    (new ZPopupMenu())->attach(*dialog);
                }),
                ::testing::ExitedWithCode(0), "error box: ZPopupMenu::attach: No Menu!");
    // The dialog is created but not opened, so the control has a menu but no window to attach to.
    EXPECT_EXIT(runApplication([] {
                    auto* dialog = new RecordingDialog();
                    auto* popup = new ZPopupMenu();
                    popup->setMenu(cardMenu());
                    popup->attach(*dialog);
                }),
                ::testing::ExitedWithCode(0), "error box: ZPopupMenu::attach: No Window!");
    // The control has a menu but was not attached, so tracking a press finds no parent window.
    EXPECT_EXIT(runApplication([] {
                    auto* popup = new ZPopupMenu();
                    popup->setMenu(cardMenu());
                    popup->doControlTrack(ZPoint(0, 0), 0, 2);
                }),
                ::testing::ExitedWithCode(0),
                "error box: ZPopupMenu::doControlTrack: No ParentWindow!");
}
