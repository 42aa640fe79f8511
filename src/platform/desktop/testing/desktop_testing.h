// What the tests do with the desktop that the program never does: run a box or a print dialog
// without an interactive host (headless tests answer it with synthetic input), watch it once it
// is drawn, and find the menus' titles and items on the display. Only test programs have this
// folder on their include path (kolbi_desktop_testing).
#pragma once
#include "desktop_windows.h"
#include "menus.h"
#include "message_box.h"
#include "print_dialogs.h"

namespace platform {

// Called once each box is drawn and shown, with the box's window (tests read its pixels and
// give the key that closes it from here).
void setMessageBoxObserver(void (*observer)(WindowHandle box));

// Run the dialogs whenever the host runs, interactive or not, without asking the responders.
bool runPrintDialog(PrintSettings& settings);
bool runPageSetupDialog(WindowHandle owner, PaperSize& paper);
// Called once either dialog is drawn and shown, with its window (titled "Print" or "Page
// Setup"): tests read its pixels and give the input that answers it from here.
void setPrintDialogObserver(void (*observer)(WindowHandle dialog));

// The screen rectangle of a title on a window's bar (empty when it has none at that position).
PixelRect menuBarTitleRect(WindowHandle window, int position);
// The screen rectangle of an item in an open drop-down or pop-up menu (the window given to the
// menu observer, menus.h); empty when that window shows no such item.
PixelRect menuItemRect(WindowHandle popup, int position);

}  // namespace platform
