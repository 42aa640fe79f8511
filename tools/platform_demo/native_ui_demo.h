// The demo's menus and controls: a menu bar with a sub-menu and a shortcut on a window, a pop-up
// menu, and a dialog-like window with an edit field, two check boxes, a drop-down box and a
// default push button, with the little dialog manager that Tab, Enter and Escape need.
#pragma once
#include <cstdint>

#include "desktop_windows.h"
#include "messages.h"

namespace demo {

// Puts the menu bar on the window and registers its Ctrl+O shortcut.
void addMenuBar(platform::WindowHandle window);
// The window's menu messages (commands, the right button's pop-up menu); true when handled.
bool handleMenuMessage(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                       std::intptr_t lParam);
// Whether the menus want the demo to end (File, Exit).
bool exitChosen();
// The colour the pop-up menu chose for the pattern's lines.
platform::Pixel lineColour();

// Opens the dialog (once at a time), its edit field focused with its text selected.
void openDialog();
// What the program's loop does before it translates and dispatches: the dialog's keys and the
// program's own messages (the shortcut's hot key). True when the message was used up.
bool preTranslate(const platform::Message& message);
// What it does after dispatching: clicks on the dialog's push buttons, seen from their state.
void afterDispatch(const platform::Message& message, bool buttonWasPressed);
// Whether the message's window is a push button that shows a press (asked before dispatching).
bool pressedButtonUnder(const platform::Message& message);

}  // namespace demo
