// Helpers of the dialog and control tests: a dialog that records its control events, keys and
// presses through the host's injected input, and running code while an alert's own loop or a
// dialog's wait runs.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ZButton.h"
#include "ZDialog.h"
#include "shell_fixture.h"

using Strings = std::vector<std::string>;

// A dialog that logs "dialog:doControl <name> <part>" (names from nameControl) and, when asked,
// closes itself on its default or cancel button as the game's dialogs do.
class RecordingDialog : public ZDialog {
  public:
    explicit RecordingDialog(ZRectangle rect = ZRectangle(150, 120, 300, 200));

    void doControl(ZControl* control, std::int32_t part) override;
    bool doProcessKey(std::int8_t code, std::int16_t modifiers) override;

    bool closesOnButtons = false;
};

// Names controls for the logs.
void nameControl(ZControl* control, const std::string& name);
std::string controlName(ZControl* control);

// "left,top,width,height".
std::string rectText(const ZRectangle& rect);

// A new button on the window, attached.
ZButton* attachButton(ZWindow& window, const char* title, ZRectangle rect);

// A key stroke (press and release, with its typed text) handled by the loop.
void typeKey(int virtualKey, const char* text = nullptr);
// A key stroke queued without running the loop (for code that runs its own loop).
void queueKey(int virtualKey, const char* text = nullptr);

// Presses at `from` (screen coordinates), moves through `path` while the button is down (one
// point per idle pass of the press), stays down for `holdPasses` more passes, releases at the
// last point, and handles what follows. `duringHold` runs in each idle pass of the press.
void pressAndDrag(ZPoint from, std::vector<ZPoint> path, int holdPasses = 0,
                  std::function<void()> duringHold = nullptr);
// A press and release at a window-local point, held for a few passes.
void clickAt(ZWindow& window, int x, int y);

// A press at a window-local point whose release comes after `pumps` more readings of the host's
// events, wherever they are made (also inside loops that handle no messages, such as an edit
// field following a drag); then what follows is handled.
void pressReleasedByPolling(ZWindow& window, int x, int y, int pumps);

// Runs `step` once in the first idle pass from now (inside whatever loop runs then).
void onNextIdle(std::function<void()> step);

// The front window of the window manager, if it is of type T.
template <class T>
T* frontWindowAs() {
    return dynamic_cast<T*>(gWindowManager->getFrontWindow());
}
