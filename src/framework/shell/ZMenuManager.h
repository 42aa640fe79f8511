// ZMenuManager: the program-wide keeper of menus. It hands out menu IDs, knows every installed
// menu (the ones whose commands and shortcuts are routed), holds the active menu bar, and hides
// and shows that bar on the window that carries it.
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
    // Gives up the active bar, the default bar and the installed menus, without a message.
    ~ZMenuManager() override;

    // The lowest menu ID not in use (0..255); "No More Free ID's!" ends the process when all
    // are taken.
    std::int32_t getFreeMenuID();
    // Gives an ID back; "WARNING! No FreeID Removed!" ends the process for an ID not in use.
    void removeFreeID(std::int32_t id);
    // The installed menu with this ID, or null.
    ZMenu* findMenu(std::int32_t menuID);
    // Routes the menu's commands and shortcuts from now on, and those of its sub-menus. A menu
    // without a native menu, or one installed already, ends the process ("No Menu!").
    void installMenu(ZMenu* menu);
    // Before a menu bar opens: every installed menu's updateItems, in installation order.
    void updateMenus();

    // Makes the bar (held) the active one and installs its menus, then its Help menu. Null
    // leaves no bar active.
    void setActiveMenuBar(ZMenuBar* bar);
    ZMenuBar* getActiveMenuBar() const { return activeMenuBar; }
    // Drops the active bar and forgets the installed menus. Replacing one active bar by
    // another is not supported: it reports so and goes on.
    void resetActiveMenuBar();
    // Take the active bar off the window that carries it, and put it back; the window is
    // repainted at once. The active bar stays the same.
    void hideActiveMenuBar();
    void showActiveMenuBar();

    // The bar (held) installed when the active window has none of its own and when the last
    // document closes; none by default.
    void setDefaultMenuBar(ZMenuBar* bar);
    ZMenuBar* getDefaultMenuBar() const { return defaultMenuBar; }
    void installDefaultMenuBar();
    // The window that carries the active bar (Alt combinations are sent to it); null without
    // a bar.
    ZWindow* getActiveMenuBarWindow();

    const ZBag& getInstalledMenus() const { return installedMenus; }

    // Owner-drawn menu items, passed on from the window procedure. The platform's menus draw
    // their items themselves, so no request names one of the installed menus: nothing happens.
    void measureItem(std::uintptr_t wParam, std::intptr_t lParam);
    void drawItem(std::uintptr_t wParam, std::intptr_t lParam);

  private:
    // The window carrying the active bar, after the checks shared by hiding and showing.
    ZWindow* checkedBarWindow(const char* caption);
    // Redraws the window's menu area, invalidates it all and handles the pending paints.
    void repaint(ZWindow* window);

    ZBag installedMenus;
    ZBag usedMenuIDs;
    ZMenuBar* activeMenuBar;
    ZMenuBar* defaultMenuBar;
};

extern ZMenuManager* gMenuManager;
