// Native menus: the stand-in for Win32's menu handles, menu bars in window frames and
// TrackPopupMenu.
//
// A menu is a handle with an ordered list of items: text items with a command number, separators
// and items that open a sub-menu. An item's text may hold one "&" before its mnemonic character
// (shown underlined; "&&" is a plain "&") and a "\t" after which comes the accelerator text
// (shown at the right, such as "Ctrl+O"). Items are addressed by position, 0 for the first.
//
// A menu bar (createMenuBar) put on a top-level window with setWindowMenu is drawn in the
// window's frame below the caption, in the Windows 95 look. It opens by a click on a title, by
// Alt or F10 and then the arrow keys, or by Alt with a title's mnemonic; inside, the arrow keys,
// Home and End move, a mnemonic or Enter chooses, Escape closes a level, and hovering moves
// between the titles while a menu is open. Before the bar's first menu opens, the window gets
// message::InitMenu (wParam: the bar) and the program may change items there; each drop-down
// gets message::InitMenuPopup (wParam: the menu, lParam: its position on the bar or in its
// parent menu) before it is laid out. A chosen item is posted to the window as message::Command
// with wParam = the command number (low 16 bits; the high 16 bits 0) and lParam 0. Greyed items
// and separators choose nothing.
//
// While a menu is open the platform runs the menu's own loop, as Win32 does: it takes every
// message, uses the input, dispatches paints (so windows keep repainting), presents the display
// and pauses when nothing is waiting. Other messages taken meanwhile (commands, the program's
// own messages, the quit message) are queued again, in their order, when the menu closes.
// Hot keys pressed while a menu is open do nothing. Losing the host's keyboard focus closes
// the menu.
//
// Menus are independent of windows: destroying a window does not destroy its menu bar (the
// program owns its menus and destroys them itself). Handles are never reused, so a stale handle
// is refused rather than reaching a newer menu.
#pragma once
#include <cstdint>
#include <string>

#include "desktop_windows.h"

namespace platform {

using MenuHandle = std::uint32_t;  // 0 is no menu

// CreateMenu: an empty menu bar. CreatePopupMenu: an empty drop-down (or sub-menu, or pop-up).
MenuHandle createMenuBar();
MenuHandle createPopupMenu();
// DestroyMenu: the menu and, as in Win32, every sub-menu still attached to it. A menu bar still
// on a window is taken off it first.
void destroyMenu(MenuHandle menu);
bool isMenu(MenuHandle menu);

// AppendMenu. A text item with its command number (1..65535 to be chosen; 0 chooses nothing),
// a separator, and an item that opens `subMenu` (a pop-up menu that is not on a bar; a menu can
// be attached at one place at a time, and a menu never inside itself). False for a dead menu or
// a refused sub-menu. On a menu bar, a sub-menu item is a drop-down title and a text item is a
// title that chooses its command at once.
bool appendMenuItem(MenuHandle menu, int command, const char* text);
bool appendMenuSeparator(MenuHandle menu);
bool appendSubMenu(MenuHandle menu, MenuHandle subMenu, const char* text);

// GetMenuItemCount: the number of items; -1 for a dead menu.
int menuItemCount(MenuHandle menu);
// SetMenuItemInfo (the text) and the text back (GetMenuString, with its "&" and "\t"). The
// separator's text is "". False (or "") for a dead menu or a position outside the items.
bool setMenuItemText(MenuHandle menu, int position, const char* text);
std::string getMenuItemText(MenuHandle menu, int position);
// An item's text as the item shows it: its "&" marks taken out ("&&" a plain "&"), without the
// accelerator text.
std::string shownMenuText(const std::string& text);
// RemoveMenu by position: the item goes; a sub-menu it opened is detached, not destroyed.
bool removeMenuItem(MenuHandle menu, int position);
// EnableMenuItem: enabled, or greyed (drawn grey, cannot be chosen). CheckMenuItem: the check
// mark at the left. Both answer false for a dead menu or a position outside the items.
bool enableMenuItem(MenuHandle menu, int position, bool enabled);
bool checkMenuItem(MenuHandle menu, int position, bool checked);
bool isMenuItemEnabled(MenuHandle menu, int position);
bool isMenuItemChecked(MenuHandle menu, int position);
// The item's command number (0 for separators and sub-menu items) and the sub-menu it opens
// (GetSubMenu, 0 for other items).
int menuItemCommand(MenuHandle menu, int position);
MenuHandle getSubMenu(MenuHandle menu, int position);

// SetMenu: puts the menu bar on a top-level window (0 takes it off). The window keeps its outer
// rectangle; its client area shrinks (or grows) by the bar's height, is invalidated and the
// window gets message::Size, as in Win32. A bar is on one window at a time: putting it on
// another takes it off the first. False for a dead window, a child window, or a menu that is
// not a menu bar.
bool setWindowMenu(WindowHandle window, MenuHandle bar);
// GetMenu: the bar on the window, 0 when none.
MenuHandle getWindowMenu(WindowHandle window);
// DrawMenuBar: draws the window's bar again after its items changed.
void drawMenuBar(WindowHandle window);
// The height of the menu band in a frame (SM_CYMENU); outerRectForClient(..., withMenu) and
// clientRectForOuter(..., withMenu) count it.
int menuBarHeight();

// TrackPopupMenu with TPM_RETURNCMD | TPM_NONOTIFY: shows `menu` at the screen point (its
// top-left corner there, or with alignRight its top-right corner), kept inside the display,
// runs the menu loop and answers the chosen command number, 0 when it was dismissed (Escape, a
// click outside, a greyed item is never chosen). Nothing is sent or posted: no menu-init, no
// command. `owner` is the window the menu belongs to (it may be 0). Answers 0 at once for a dead
// or empty menu, or while another menu is open.
int trackPopupMenu(MenuHandle menu, int x, int y, bool alignRight, WindowHandle owner);

// True while a menu loop runs (a bar's menus or a pop-up menu are open or the bar is selected
// from the keyboard).
bool isMenuOpen();

// Called each time a drop-down or pop-up menu has been drawn and shown, with the menu and the
// window that shows it (tests read its pixels and its geometry from here, and may inject input).
// Null removes the observer.
void setMenuObserver(void (*observer)(MenuHandle menu, WindowHandle popup));

}  // namespace platform
