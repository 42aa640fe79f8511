// The game's menus as a player opens them on the 640 x 480 display: each drop-down lies wholly on
// the display (the worlds' sub-menu opens beside the File menu), and each item's text is drawn
// whole in its row: none runs into the column of the sub-menu arrow or is cut at the row's top or
// bottom.
#include <string>
#include <vector>

#include "app_fixture.h"
#include "desktop_testing.h"
#include "desktop_windows.h"
#include "host.h"
#include "input.h"
#include "menus.h"
#include "synthetic_input.h"

namespace vk = platform::vk;

namespace {

// The room an item keeps at its right for the sub-menu arrow.
constexpr int kArrowColumn = 17;

void pressAt(int x, int y) {
    platform::injectPointerMove(x, y);
    platform::injectButton(vk::LeftButton, true, x, y);
    platform::injectButton(vk::LeftButton, false, x, y);
}

struct Checked {
    std::vector<std::string> items;  // every item text looked at
    std::vector<std::string> faults;
    bool intoFirstSubMenu = false;  // open the first item's sub-menu, then close all
};
Checked* checked = nullptr;

std::string shownText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\t') break;
        if (c != '&') out += c;
    }
    return out;
}

void checkMenu(platform::MenuHandle menu, platform::WindowHandle popup) {
    if (checked == nullptr) return;
    const platform::PixelRect shown = platform::getWindowRect(popup);
    const platform::PixelView display = platform::displayPixels();
    if (shown.left < 0 || shown.top < 0 || shown.left + shown.width > display.width ||
        shown.top + shown.height > display.height)
        checked->faults.push_back("a menu at " + std::to_string(shown.left) + "," +
                                  std::to_string(shown.top) + " " + std::to_string(shown.width) +
                                  "x" + std::to_string(shown.height) + " leaves the display");
    const platform::PixelView pixels = platform::getWindowPixels(popup);
    for (int i = 0; i < platform::menuItemCount(menu); ++i) {
        const std::string text = shownText(platform::getMenuItemText(menu, i));
        if (text.empty()) continue;  // a separator
        checked->items.push_back(text);
        platform::PixelRect r = platform::menuItemRect(popup, i);
        r.left -= shown.left;
        r.top -= shown.top;
        const platform::Pixel face = platform::pixelRGB(pixels.row(r.top)[r.left]);
        const bool subMenu = platform::getSubMenu(menu, i) != 0;
        // The ink of the row: its rightmost column (the arrow's own columns left out) and
        // whether its first or last row holds any.
        const int textRight = r.left + r.width - kArrowColumn;
        int rightmost = -1;
        bool edgeRows = false;
        for (int y = r.top; y < r.top + r.height; ++y)
            for (int x = r.left; x < r.left + r.width; ++x) {
                if (subMenu && x >= textRight + 2) continue;
                if (platform::pixelRGB(pixels.row(y)[x]) == face) continue;
                rightmost = std::max(rightmost, x);
                if (y == r.top || y == r.top + r.height - 1) edgeRows = true;
            }
        if (rightmost < 0) checked->faults.push_back("\"" + text + "\" is not drawn");
        if (rightmost > textRight)
            checked->faults.push_back("\"" + text + "\" runs " +
                                      std::to_string(rightmost - textRight) +
                                      " px into the arrow column");
        if (edgeRows) checked->faults.push_back("\"" + text + "\" is cut by its row");
    }
    if (checked->intoFirstSubMenu && platform::getSubMenu(menu, 0) != 0) {
        const platform::PixelRect first = platform::menuItemRect(popup, 0);
        pressAt(first.left + first.width / 2, first.top + first.height / 2);
        return;
    }
    // Beside every menu, on no window's title: closes them and chooses nothing.
    pressAt(1, display.height - 2);
}

class MenuFit : public AppTest {
  protected:
    void TearDown() override {
        checked = nullptr;
        AppTest::TearDown();
    }
    // Opens the bar's menu `title` (and its first item's sub-menu) and checks what it shows.
    Checked open(int title, bool intoFirstSubMenu) {
        Checked result;
        result.intoFirstSubMenu = intoFirstSubMenu;
        checked = &result;
        platform::setMenuObserver(checkMenu);
        const platform::PixelRect at =
            platform::menuBarTitleRect(barWindow().getNativeWindow(), title);
        pressAt(at.left + at.width / 2, at.top + at.height / 2);
        pumpEvents();
        platform::setMenuObserver(nullptr);
        checked = nullptr;
        return result;
    }
};

TEST_F(MenuFit, EveryMenuOfTheGameLiesOnTheDisplayWithItsTextsWhole) {
    runProgram([&] {
        closeAboutBox();
        const Checked file = open(0, true);
        EXPECT_EQ(file.faults, std::vector<std::string>{});
        // The File menu and the ten worlds of its first item's sub-menu were looked at.
        ASSERT_GE(file.items.size(), 15u);
        EXPECT_EQ(file.items[0], "Enter World");
        const Checked help = open(1, false);
        EXPECT_EQ(help.faults, std::vector<std::string>{});
        EXPECT_FALSE(help.items.empty());
    });
}

}  // namespace
