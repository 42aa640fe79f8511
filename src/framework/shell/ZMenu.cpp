// Menus: items on a native menu, their records, their Ctrl shortcuts as hot keys.
#include "ZMenu.h"

#include "ZMenuManager.h"
#include "ZReport.h"
#include "messages.h"

// What the menu remembers of one native item.
class ZMenu::Item : public ZThing {
  public:
    bool enabled = false;
    ItemCallback callback = nullptr;
    ZString text;
    char key = 0;
    std::int32_t command = 0;
    // The menu the item opens, if it is a sub-menu item (held in subMenus).
    ZMenu* opens = nullptr;
};

namespace {
// The text shown for an item with a Ctrl shortcut: its first letter is the mnemonic and the
// shortcut stands at the right.
ZString shownText(const ZString& text, char key) {
    if (key == 0) return text;
    ZString shown("&");
    shown += text;
    shown += "\tCtrl+";
    shown += key;
    return shown;
}
}  // namespace

ZMenu::ZMenu()
    : nativeMenu(0),
      menuID(gMenuManager != nullptr ? gMenuManager->getFreeMenuID() : -1),
      subMenu(false),
      popupMenu(false),
      installed(false) {}

ZMenu::~ZMenu() {
    // A hot key left behind would keep choosing through this menu's number after a new menu
    // took it, and would block that menu's own shortcut.
    unregisterHotKeys();
    if (nativeMenu != 0) {
        // Destroying a native menu destroys the sub-menus still attached to it; those belong to
        // their own ZMenus, so they are taken off first.
        for (std::int32_t position = platform::menuItemCount(nativeMenu) - 1; position >= 0;
             --position)
            if (platform::getSubMenu(nativeMenu, position) != 0)
                platform::removeMenuItem(nativeMenu, position);
        platform::destroyMenu(nativeMenu);
        nativeMenu = 0;
    }
    // The ID was taken by the constructor, whether a native menu was made or not.
    if (menuID >= 0 && gMenuManager != nullptr) gMenuManager->removeFreeID(menuID);
}

ZMenu::Item* ZMenu::itemAt(std::int32_t item) const {
    if (item < 1 || item > items.getCount()) return nullptr;
    return static_cast<Item*>(items.getAt(item - 1));
}

void ZMenu::registerHotKey(const Item& item) {
    platform::registerHotKey(item.command, platform::hotKeyModifier::Control,
                             static_cast<unsigned char>(item.key));
}

// --- The virtual operations -----------------------------------------------------------------

std::int32_t ZMenu::getItemCount() {
    if (nativeMenu == 0) return 0;
    const int count = platform::menuItemCount(nativeMenu);
    return count > 0 ? count : 0;
}

void ZMenu::setItemIconSymbol(std::int32_t, std::int32_t) {
    showNotImplementedBox("ZMenu::setItemIconSymbol");
}

void ZMenu::setItemMark(std::int32_t item, bool on) {
    if (nativeMenu == 0) return;
    platform::checkMenuItem(nativeMenu, item - 1, on);
}

void ZMenu::doMenuItem(std::int32_t) {}
void ZMenu::updateItems() {}

void ZMenu::createMenu(const ZString& newTitle) {
    if (nativeMenu != 0) showErrorBox("ZMenu::createMenu", "Menu Already Created.");
    nativeMenu = platform::createPopupMenu();
    subMenu = false;
    title = newTitle;
}

void ZMenu::createSubMenu() {
    if (nativeMenu != 0) showErrorBox("ZMenu::createSubMenu", "Menu Already Created.");
    nativeMenu = platform::createPopupMenu();
    subMenu = true;
    title.clear();
}

void ZMenu::measureItem(std::intptr_t) {}
void ZMenu::drawItem(std::intptr_t) {}

// --- Items ----------------------------------------------------------------------------------

void ZMenu::appendItem(const ZString& text, char key, std::int32_t, ItemCallback callback) {
    if (nativeMenu == 0) return;
    const std::int32_t command = menuID * 256 + getItemCount() + 1;
    // The records follow the native items one for one: an item the platform refused is none.
    if (!platform::appendMenuItem(nativeMenu, command, shownText(text, key).getText())) return;
    auto* item = new Item();
    item->enabled = true;
    item->callback = callback;
    item->text = text;
    item->key = key;
    item->command = command;
    if (key != 0) registerHotKey(*item);
    items.append(item);
}

void ZMenu::appendSeparator() {
    if (nativeMenu == 0) return;
    if (!platform::appendMenuSeparator(nativeMenu)) return;
    auto* item = new Item();
    item->text = "-";
    items.append(item);
}

void ZMenu::appendSubMenu(const ZString& text, ZMenu* sub) {
    if (nativeMenu == 0) return;
    if (sub == nullptr || !sub->isSubMenu())
        showErrorBox("ZMenu::appendSubMenu", "Invalid SubMenu!");
    ZString shown("&");
    shown += text;
    // Refused for a sub-menu attached elsewhere already, or one that holds this menu.
    if (!platform::appendSubMenu(nativeMenu, sub->getNativeMenu(), shown.getText())) return;
    sub->title = text;
    subMenus.append(sub);
    auto* item = new Item();
    item->enabled = true;
    item->text = text;
    item->opens = sub;
    items.append(item);
}

void ZMenu::removeItem(std::int32_t n) {
    Item* item = itemAt(n);
    if (nativeMenu == 0 || item == nullptr) return;
    platform::removeMenuItem(nativeMenu, n - 1);
    if (item->command != 0) platform::unregisterHotKey(item->command);
    // A sub-menu whose item went is no longer this menu's.
    if (item->opens != nullptr) subMenus.remove(item->opens);
    items.removeAt(n - 1);
}

void ZMenu::setItemText(std::int32_t n, const ZString& text) {
    Item* item = itemAt(n);
    if (nativeMenu == 0 || item == nullptr) return;
    platform::setMenuItemText(nativeMenu, n - 1, shownText(text, item->key).getText());
    item->text = text;
}

void ZMenu::getItemText(std::int32_t n, ZString& text) {
    Item* item = itemAt(n);
    if (nativeMenu == 0 || item == nullptr) {
        text.clear();
        return;
    }
    text = item->text;
}

void ZMenu::enableItem(std::int32_t n) {
    Item* item = itemAt(n);
    if (nativeMenu == 0 || item == nullptr) return;
    platform::enableMenuItem(nativeMenu, n - 1, true);
    if (item->key != 0 && item->command != 0) registerHotKey(*item);
    item->enabled = true;
}

void ZMenu::disableItem(std::int32_t n) {
    Item* item = itemAt(n);
    if (nativeMenu == 0 || item == nullptr) return;
    platform::enableMenuItem(nativeMenu, n - 1, false);
    if (item->command != 0) platform::unregisterHotKey(item->command);
    item->enabled = false;
}

void ZMenu::setIsPopupMenu(bool flag) {
    if (installed) showErrorBox("ZMenu::setIsPopupMenu", "Menu Already In MenuBar!");
    popupMenu = flag;
}

void ZMenu::registerHotKeys() {
    for (std::int32_t n = 1; n <= items.getCount(); ++n) {
        const Item& item = *itemAt(n);
        if (item.key != 0 && item.command != 0 && item.enabled) registerHotKey(item);
    }
}

void ZMenu::unregisterHotKeys() {
    for (std::int32_t n = 1; n <= items.getCount(); ++n) {
        const Item& item = *itemAt(n);
        if (item.key != 0 && item.command != 0) platform::unregisterHotKey(item.command);
    }
}

void ZMenu::clearInstalled() {
    installed = false;
    unregisterHotKeys();
}

ZMenu::ItemCallback ZMenu::getItemCallback(std::int32_t n) {
    Item* item = itemAt(n);
    return item != nullptr ? item->callback : nullptr;
}

bool ZMenu::isItemEnabled(std::int32_t n) {
    Item* item = itemAt(n);
    return item != nullptr && item->enabled;
}

std::int32_t ZMenu::getItemCommand(std::int32_t n) {
    Item* item = itemAt(n);
    return item != nullptr ? item->command : 0;
}
