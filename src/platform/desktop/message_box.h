// Message boxes inside the display: modal, above every window, with an icon, a caption, a text
// and an OK button; each runs its own message loop until Enter, Escape, Space, a click on OK or
// the close box ends it. Reports (report.h) reach the user through them once the host runs
// interactively; report.cpp writes each to standard error as well.
#pragma once
#include "desktop_windows.h"

namespace platform {

enum class MessageBoxIcon { None, Error, Warning, Information };

// Shows the box and returns when it is dismissed. Without an interactive host it returns at
// once (the report path has already written the text). Messages of other windows are still
// dispatched while it waits (they repaint, their timers go on), but mouse and key input to
// them is refused with a beep.
void showMessageBox(MessageBoxIcon icon, const char* caption, const char* text);

// The boxes a dialog asks while it runs (the print dialog's refusals and its question), shown
// whenever the host runs, as that dialog is. runMessageBox returns when the box is dismissed.
void runMessageBox(MessageBoxIcon icon, const char* caption, const char* text);
// A question with the buttons Yes (the default: Enter, Y) and No (Escape, N, the close box).
// Answers true for Yes; false for No and without a host.
bool runQuestionBox(const char* caption, const char* text);

}  // namespace platform
