// ZMenuManager: the program-wide keeper of menus. It hands out menu numbers, knows every
// installed menu, holds the active menu bar and turns a menu command into a call of the right
// menu's handler.
//
// This is the part the application shell needs; the menus themselves (ZMenu, ZMenuBar, native
// menus and shortcut hot keys) arrive with their own issue, which fills in the operations marked
// below. Until then there is no menu: findMenu finds none, so menu commands end at once.
#pragma once
#include <cstdint>

#include "ZBag.h"
#include "ZThing.h"

class ZMenu;
class ZMenuBar;
class ZWindow;

class ZMenuManager : public ZThing {
  public:
    ZMenuManager();
    ~ZMenuManager() override;

    // The installed menu with this number, or null. (Menus: walk the installed menus.)
    ZMenu* findMenu(std::int32_t menuID);
    // Before a menu bar opens: every installed menu's updateItems, in installation order.
    void updateMenus();

    // The bar of the active window; the manager holds it. (Menus: install its menus.)
    void setActiveMenuBar(ZMenuBar* bar);
    ZMenuBar* getActiveMenuBar() const { return activeMenuBar; }
    // The bar installed when the active window has none of its own (and when the last document
    // closes); none by default.
    void setDefaultMenuBar(ZMenuBar* bar) { defaultMenuBar = bar; }
    ZMenuBar* getDefaultMenuBar() const { return defaultMenuBar; }
    void installDefaultMenuBar();
    // The window that carries the active bar (Alt combinations are sent to it); null without a
    // bar. (Menus: the bar's window.)
    ZWindow* getActiveMenuBarWindow();

    // What the application's menu-command routing asks about a menu. (Menus: the active bar's
    // helpMenu and aboutIndex, ZMenu::getItemCount, ZMenu::doMenuItem then the item's callback.)
    bool isActiveHelpMenu(ZMenu* menu);
    std::int16_t getActiveAboutIndex();
    std::int32_t getItemCount(ZMenu* menu);
    void chooseItem(ZMenu* menu, std::int32_t item);

    // Owner-drawn menu items, passed on from the window procedure. (Menus: the installed menu
    // whose native menu the request names.)
    void measureItem(std::uintptr_t wParam, std::intptr_t lParam);
    void drawItem(std::uintptr_t wParam, std::intptr_t lParam);

  private:
    ZBag installedMenus;
    ZBag usedMenuIDs;
    ZMenuBar* activeMenuBar;
    ZMenuBar* defaultMenuBar;
};

extern ZMenuManager* gMenuManager;
