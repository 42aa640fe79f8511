// The menu manager: menu IDs, installed menus, the active bar and its hiding and showing.
#include "ZMenuManager.h"

#include "ZApplication.h"
#include "ZMenu.h"
#include "ZMenuBar.h"
#include "ZNumber.h"
#include "ZReport.h"
#include "ZWindow.h"
#include "menus.h"
#include "messages.h"

// Hands out menu IDs and keeps the list of installed menus, whose enabled items have their Ctrl
// shortcuts registered as hot keys. Making a bar active installs its menus with their sub-menus,
// then its Help menu; dropping the bar empties the list again. Hiding and showing only detach and
// reattach the native bar, so the list and hot keys stay. ZMenu's constructor takes its ID through
// this pointer, so it must be set before the first menu is made; without it a menu gets -1.
ZMenuManager* gMenuManager = nullptr;

namespace {
// A commandID is menuID * 256 + item number, so menu 255 starts at 65280 and its item 255 gets
// 65535, the largest 16-bit value.
constexpr std::int32_t kLastMenuID = 255;

std::int32_t idAt(const ZBag& ids, std::int32_t index) {
    return static_cast<std::int32_t>(static_cast<ZNumber*>(ids.getAt(index))->getValue());
}

ZMenu* menuAt(const ZBag& menus, std::int32_t index) {
    return static_cast<ZMenu*>(menus.getAt(index));
}
}  // namespace

ZMenuManager::ZMenuManager() : activeMenuBar(nullptr), defaultMenuBar(nullptr) {}

ZMenuManager::~ZMenuManager() {
    // While the used IDs still exist: the menus released here give their IDs back.
    activeMenuBar = ZThing::unassign(activeMenuBar);
    defaultMenuBar = ZThing::unassign(defaultMenuBar);
    // Not left to the member's own destructor: usedMenuIDs is declared later and so destroyed
    // earlier, and a menu released after that would look for its ID in a dead bag.
    installedMenus.clear();
}

// --- Menu IDs -------------------------------------------------------------------------------

std::int32_t ZMenuManager::getFreeMenuID() {
    // The lowest ID not in use, so that IDs given back are used again.
    std::int32_t id = 0;
    // The IDs stand in no order, so each match raises the candidate and restarts the walk. With 2,
    // 0, 1 in use, the candidate goes 0, 1, 2, and a full walk without a match leaves 3.
    for (std::int32_t i = 0; i < usedMenuIDs.getCount(); ++i) {
        if (idAt(usedMenuIDs, i) == id) {
            ++id;
            i = -1;  // walk again from the first
        }
    }
    if (id > kLastMenuID) showErrorBox("ZMenuManager::getFreeMenuID", "No More Free ID's!");
    usedMenuIDs.append(new ZNumber(id));
    return id;
}

void ZMenuManager::removeFreeID(std::int32_t id) {
    for (std::int32_t i = 0; i < usedMenuIDs.getCount(); ++i) {
        if (idAt(usedMenuIDs, i) == id) {
            usedMenuIDs.removeAt(i);
            return;
        }
    }
    showErrorBox("ZMenuManager::removeFreeID", "WARNING! No FreeID Removed!");
}

// --- Installed menus ------------------------------------------------------------------------

ZMenu* ZMenuManager::findMenu(std::int32_t menuID) {
    for (std::int32_t i = 0; i < installedMenus.getCount(); ++i)
        if (menuAt(installedMenus, i)->getMenuID() == menuID) return menuAt(installedMenus, i);
    return nullptr;
}

void ZMenuManager::installMenu(ZMenu* menu) {
    if (menu == nullptr || menu->getNativeMenu() == 0 || menu->isInstalled())
        showErrorBox("ZMenuManager::installMenu", "No Menu!");
    if (installedMenus.findIndexOf(menu) < 0) installedMenus.append(menu);
    menu->setInstalled();
    menu->registerHotKeys();
    const ZBag& subMenus = menu->getSubMenus();
    // The parent is marked before the descent, so a menu reached twice ends in "No Menu!".
    for (std::int32_t i = 0; i < subMenus.getCount(); ++i) installMenu(menuAt(subMenus, i));
}

// The count is read again at each step, so a menu appended by an earlier updateItems is updated in
// the same pass.
void ZMenuManager::updateMenus() {
    // By index: an updateItems may install or change menus.
    for (std::int32_t i = 0; i < installedMenus.getCount(); ++i)
        menuAt(installedMenus, i)->updateItems();
}

// --- The active bar -------------------------------------------------------------------------

void ZMenuManager::setActiveMenuBar(ZMenuBar* bar) {
    if (bar == activeMenuBar) return;
    // Must precede the installs: installMenu rejects a menu still marked, and both bars may hold
    // the same one.
    resetActiveMenuBar();
    if (bar == nullptr) return;
    activeMenuBar = ZThing::assign(bar);
    for (std::int32_t i = 0; i < bar->getCount(); ++i)
        installMenu(static_cast<ZMenu*>(bar->getAt(i)));
    // The Help menu is not in the bar's bag, so the loop above misses it.
    if (bar->getHelpMenu() != nullptr) installMenu(bar->getHelpMenu());
}

void ZMenuManager::resetActiveMenuBar() {
    if (activeMenuBar == nullptr) return;
    showNotImplementedBox("ZMenuManager::resetActiveMenuBar");
    // The forgotten menus lose their mark and their shortcuts, so that their bar can become
    // the active one again and another bar's shortcuts can take the same keys.
    for (std::int32_t i = 0; i < installedMenus.getCount(); ++i)
        menuAt(installedMenus, i)->clearInstalled();
    // This also forgets menus installed directly through installMenu, not just the bar's own.
    installedMenus.clear();
    activeMenuBar = ZThing::unassign(activeMenuBar);
}

ZWindow* ZMenuManager::checkedBarWindow(const char* caption) {
    ZWindow* window = activeMenuBar->getWindow();
    // Callers have checked activeMenuBar. The next line relies on showErrorBox not returning for a
    // null window.
    if (window == nullptr) showErrorBox(caption, "W==NULL");
    if (!window->hasMenuBar()) showErrorBox(caption, "W->hasMenuBar()==FALSE");
    return window;
}

void ZMenuManager::repaint(ZWindow* window) {
    if (!window->isOpen()) return;
    platform::drawMenuBar(window->getNativeWindow());
    platform::invalidateRect(window->getNativeWindow(), nullptr, true);
    if (gApplication != nullptr) gApplication->flushUpdates();
}

void ZMenuManager::hideActiveMenuBar() {
    if (activeMenuBar == nullptr) return;
    const char* caption = "ZMenuManager::hideActiveMenuBar()";
    ZWindow* window = checkedBarWindow(caption);
    const platform::MenuHandle bar = activeMenuBar->getNativeMenuBar();
    const platform::MenuHandle shown = platform::getWindowMenu(window->getNativeWindow());
    // With the bar already hidden, `shown` is 0 and only the repaint follows.
    if (bar != 0 && shown != 0) {
        if (shown != bar)
            showErrorBox(caption, "GetMenu((HWND)W->getNativeWindow()!=hActiveMenuBar");
        platform::setWindowMenu(window->getNativeWindow(), 0);
    }
    repaint(window);
}

void ZMenuManager::showActiveMenuBar() {
    if (activeMenuBar == nullptr) return;
    const char* caption = "ZMenuManager::showActiveMenuBar()";
    ZWindow* window = checkedBarWindow(caption);
    const platform::MenuHandle bar = activeMenuBar->getNativeMenuBar();
    const platform::MenuHandle shown = platform::getWindowMenu(window->getNativeWindow());
    if (bar != 0 && window->isOpen()) {
        if (shown == 0)
            platform::setWindowMenu(window->getNativeWindow(), bar);
        else if (shown != bar)
            showErrorBox(caption, "GetMenu((HWND)W->getNativeWindow()!=hActiveMenuBar");
    }
    repaint(window);
}

// --- The default bar ------------------------------------------------------------------------

void ZMenuManager::setDefaultMenuBar(ZMenuBar* bar) {
    if (bar == defaultMenuBar) return;
    // The new bar is held before the old one is let go, so that release cannot destroy it.
    if (bar != nullptr) ZThing::assign(bar);
    ZThing::unassign(defaultMenuBar);
    defaultMenuBar = bar;
}

void ZMenuManager::installDefaultMenuBar() {
    // Without a default bar the active one stays.
    if (defaultMenuBar != nullptr) setActiveMenuBar(defaultMenuBar);
}

ZWindow* ZMenuManager::getActiveMenuBarWindow() {
    return activeMenuBar != nullptr ? activeMenuBar->getWindow() : nullptr;
}

void ZMenuManager::measureItem(std::uintptr_t, std::intptr_t) {}
void ZMenuManager::drawItem(std::uintptr_t, std::intptr_t) {}
