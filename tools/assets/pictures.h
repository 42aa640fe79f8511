// The game's pictures besides the piece and the tiles: the level background and the head-up
// display's bar, the full-screen pictures, the dialog pictures, the control bitmaps and icons.
#pragma once
#include <vector>

#include "art_kit.h"

namespace art {

// Sizes the game and its dialogs rely on.
constexpr int kScreenWidth = 640, kScreenHeight = 480;
constexpr int kEnergyBarWidth = 200, kEnergyBarHeight = 16;
constexpr int kGameOverWidth = 400, kGameOverHeight = 200;
constexpr int kAboutWidth = 420, kAboutHeight = 280;
constexpr int kPrefsWidth = 300, kPrefsHeight = 50;
// The order form is W wide and H + 8L + 306 high (L the 9-point line height, about 15):
// with its frame it must fit the 480-pixel display, so the banner is a slim band.
constexpr int kOrderBannerWidth = 480, kOrderBannerHeight = 24;

Image drawBack();
// What Back shows through the board's gaps (the whole screen's worth, before the panels and the
// board's edge glow are drawn over it): the tile art must stand out against it.
Image drawBoardVoid();
Image drawEnergyBar();
Image drawTitle();
Image drawHelpPage(int page);  // 1 or 2
Image drawGameOver();
Image drawAbout();
Image drawPrefsHeader();
Image drawOrderBanner();

// The value field's arrows: style 0 (16 x 16) or 1 (11 x 9); which = 0 up, 1 up pressed,
// 2 down, 3 down pressed.
Image drawValueArrow(int style, int which);

// Icon groups: the game's (256) and the framework's default (4095), at 16, 32 and 48 pixels.
std::vector<IconImage> drawGameIcon();
// The same icon as PNG files for the desktop's icon theme: folder/<n>x<n>/apps/<name>.png for
// 16, 32, 48 and 256 pixels.
bool writeGameIconPngs(const std::string& folder, const std::string& name);
std::vector<IconImage> drawFrameworkIcon();

}  // namespace art
