// ZMenu: one drop-down menu or sub-menu with its items, shown by a native menu. Applications
// derive from it, handle the choice of an item in doMenuItem and keep the items' states current
// in updateItems. Items are numbered from 1 in the order they were appended (separators and
// sub-menu items count); an item's commandID is menuID x 256 + its number, which is also the
// number of its Ctrl shortcut's hot key.
#pragma once
#include <cstdint>

#include "ZBag.h"
#include "ZString.h"
#include "ZThing.h"
#include "menus.h"

class ZMenu : public ZThing {
  public:
    // Called after the item's choice was handled by doMenuItem.
    using ItemCallback = void (*)(ZMenu& menu, std::int32_t item);

    // Takes the lowest free menu ID from the menu manager.
    ZMenu();
    // Unregisters the items' hot keys, destroys the native menu and gives the menu ID back.
    ~ZMenu() override;

    // The native menu's item count; 0 without a native menu.
    virtual std::int32_t getItemCount();
    // Not implemented: reports so and returns.
    virtual void setItemIconSymbol(std::int32_t item, std::int32_t symbol);
    // Sets or clears the item's check mark.
    virtual void setItemMark(std::int32_t item, bool on);
    // The choice of an item; subclasses act on their items.
    virtual void doMenuItem(std::int32_t item);
    // Before a menu opens; subclasses enable, disable or rename their items.
    virtual void updateItems();
    // Creates the native drop-down menu titled `title` ("Menu Already Created." when it exists).
    virtual void createMenu(const ZString& title);
    // Creates the native menu of a sub-menu; its title comes from appendSubMenu.
    virtual void createSubMenu();
    // Owner-drawn items, which this system does not use: nothing.
    virtual void measureItem(std::intptr_t itemInformation);
    virtual void drawItem(std::intptr_t itemInformation);

    // A text item; `key` (0 for none) is its Ctrl shortcut, given in capitals for letters.
    // `value` is accepted and has no effect. Nothing happens without a native menu.
    void appendItem(const ZString& text, char key, std::int32_t value, ItemCallback callback);
    void appendSeparator();
    // An item opening `sub`, which must have been created with createSubMenu ("Invalid
    // SubMenu!" otherwise); `sub` takes `text` as its title and is held by this menu.
    void appendSubMenu(const ZString& text, ZMenu* sub);
    // The item and its shortcut go.
    void removeItem(std::int32_t item);
    void setItemText(std::int32_t item, const ZString& text);
    // The text the item was given (empty without a native menu or such an item).
    void getItemText(std::int32_t item, ZString& text);
    // Outside 1..count nothing happens. The shortcut follows the item's state.
    void enableItem(std::int32_t item);
    void disableItem(std::int32_t item);
    // Refused ("Menu Already In MenuBar!") once the menu is installed.
    void setIsPopupMenu(bool flag);
    // Registers the shortcuts of all enabled items.
    void registerHotKeys();

    // The item's callback (null for none or outside 1..count).
    ItemCallback getItemCallback(std::int32_t item);
    // Whether the item is recorded as enabled (false outside 1..count).
    bool isItemEnabled(std::int32_t item);
    // The item's commandID (0 for separators, sub-menu items and outside 1..count).
    std::int32_t getItemCommand(std::int32_t item);

    platform::MenuHandle getNativeMenu() const { return nativeMenu; }
    std::int32_t getMenuID() const { return menuID; }
    bool isSubMenu() const { return subMenu; }
    bool isPopupMenu() const { return popupMenu; }
    bool isInstalled() const { return installed; }
    // Set by the menu manager when it installs the menu.
    void setInstalled() { installed = true; }
    // Cleared by the menu manager when it forgets the menu (its active bar was replaced): the
    // menu's shortcuts go with it, and the menu may be installed again.
    void clearInstalled();
    // Unregisters the shortcuts of all items.
    void unregisterHotKeys();
    const ZBag& getSubMenus() const { return subMenus; }
    const ZString& getTitle() const { return title; }

  private:
    class Item;
    // The record of item n (1-based), or null outside 1..count.
    Item* itemAt(std::int32_t item) const;
    void registerHotKey(const Item& item);

    platform::MenuHandle nativeMenu;
    std::int32_t menuID;
    bool subMenu;
    bool popupMenu;
    bool installed;
    ZBag subMenus;
    // One record per native item, in item order: enabled, callback, text, key, commandID.
    ZBag items;
    ZString title;
};
