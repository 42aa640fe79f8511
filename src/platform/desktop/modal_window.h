// Inside the platform layer only: the modal windows of the platform's own interface (message
// boxes, the print and page-setup dialogs): made centred on the display above every window, and
// run by their own message loop until they are answered.
#pragma once
#include "desktop_windows.h"

namespace platform::detail {

struct ModalWindowDescription {
    const char* title = "";
    int clientWidth = 0;
    int clientHeight = 0;
    WindowHandle owner = 0;  // stays in front of it; 0 for none
    WindowProcedure procedure = nullptr;
    void* userData = nullptr;
    bool doubleClicks = false;
};

// A captioned pop-up with a close box, topmost, without a caption icon, its client area centred
// on the display (moved back onto it when it is larger). 0 when it cannot be made.
WindowHandle createModalWindow(const ModalWindowDescription& description);

// Shows and activates the window, sets the arrow cursor, then takes, translates and dispatches
// messages until `done` is set or the window is gone. Other windows go on receiving their
// messages (they repaint, their timers go on) but no input: a press on them beeps, and keys go
// to the modal window whatever had the focus. A quit message is posted again for the program's
// own loop and ends the loop. `shown` runs once the window is drawn and shown (null for none).
// Afterwards the window is destroyed and the cursor, the capture and the active window are as
// before.
void runModalWindow(WindowHandle window, const bool& done, void (*shown)(WindowHandle));

}  // namespace platform::detail
