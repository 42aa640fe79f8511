// Helpers of the dialog and control tests.
#include "ui_fixture.h"

#include <map>

#include "ZApplication.h"
#include "ZMouse.h"
#include "host.h"
#include "input.h"
#include "synthetic_input.h"

namespace {
// Plays the user for the tests: it injects pointer and key events into the host, then runs the
// event loop until they are handled. Longer presses advance in the application's onIdle hook, or
// in the host's pump hook when the loop under test handles no messages. Both hooks are single
// slots, so each helper clears its own when done. The idle helpers cast gApplication to
// ScenarioApplication and need it to be one.
int pumpsBeforeRelease = 0;
ZPoint releasePoint;

// Called once per host pump. With a count of 3 the third call injects the release; a count of 0
// releases nothing. The final pump delivers the release at once to a loop that only polls.
void releaseAfterPumps() {
    if (pumpsBeforeRelease > 0 && --pumpsBeforeRelease == 0) {
        platform::setHostPumpHook(nullptr);
        platform::injectButton(platform::vk::LeftButton, false, releasePoint.getX(),
                               releasePoint.getY());
        platform::pumpHostEvents();
    }
}

// Allocated once and not freed, so it stays usable during static destruction. Keys are addresses,
// and an entry stays until the same address is named again.
std::map<const ZControl*, std::string>& names() {
    static auto* all = new std::map<const ZControl*, std::string>();
    return *all;
}
}  // namespace

RecordingDialog::RecordingDialog(ZRectangle rect) {
    setTitle("dialog");
    setBounds(rect, true);
}

void RecordingDialog::doControl(ZControl* control, std::int32_t part) {
    logCall("dialog:doControl " + controlName(control) + " " + std::to_string(part));
    ZDialog::doControl(control, part);
    // The null test matters because a null control could otherwise equal a default or cancel
    // button that is not set.
    if (closesOnButtons && control != nullptr &&
        (control == getDefaultButton() || control == getCancelButton()))
        close();
}

bool RecordingDialog::doProcessKey(std::int8_t code, std::int16_t modifiers) {
    logCall("dialog:key " + std::to_string(code));
    return ZDialog::doProcessKey(code, modifiers);
}

void nameControl(ZControl* control, const std::string& name) {
    names()[control] = name;
}

std::string controlName(ZControl* control) {
    auto it = names().find(control);
    return it != names().end() ? it->second : "?";
}

std::string rectText(const ZRectangle& r) {
    return std::to_string(r.getLeft()) + "," + std::to_string(r.getTop()) + "," +
           std::to_string(r.getWidth()) + "," + std::to_string(r.getHeight());
}

ZButton* attachButton(ZWindow& window, const char* title, ZRectangle rect) {
    auto* button = new ZButton();
    button->setTitle(title);
    button->setBounds(rect);
    button->attach(window);
    nameControl(button, title);
    return button;
}

void queueKey(int virtualKey, const char* text) {
    platform::injectKeyStroke(virtualKey, text);
}

void typeKey(int virtualKey, const char* text) {
    queueKey(virtualKey, text);
    ShellTest::pumpEvents();
}

void onNextIdle(std::function<void()> step) {
    auto& app = *static_cast<ScenarioApplication*>(gApplication);
    app.onIdle = [&app, step] {
        // The step may run loops of its own (and their idle passes): it runs once.
        auto once = step;
        // Clearing onIdle destroys this closure and its captured step, which is why the call goes
        // through the local copy.
        app.onIdle = nullptr;
        once();
    };
}

// Each idle pass does one thing. Two path points and one hold pass take four passes: move, move,
// hold, release.
void pressAndDrag(ZPoint from, std::vector<ZPoint> path, int holdPasses,
                  std::function<void()> duringHold) {
    auto& app = *static_cast<ScenarioApplication*>(gApplication);
    platform::injectPointerMove(from.getX(), from.getY());
    platform::injectButton(platform::vk::LeftButton, true, from.getX(), from.getY());
    std::size_t step = 0;
    int held = 0;
    bool released = false;
    app.onIdle = [&] {
        // Passes before the press has been handled do not count.
        if (released || !gMouse->isButtonDown()) return;
        if (duringHold) duringHold();
        if (step < path.size()) {
            platform::injectPointerMove(path[step].getX(), path[step].getY());
            ++step;
            return;
        }
        if (held++ < holdPasses) return;
        const ZPoint& end = path.empty() ? from : path.back();
        platform::injectButton(platform::vk::LeftButton, false, end.getX(), end.getY());
        released = true;
    };
    // The limit ends the wait if the press is never noticed. A control that tracks the mouse in
    // its own loop may use up the whole press in one doOneEvent.
    for (int i = 0; i < 100000 && !released; ++i) gApplication->doOneEvent();
    // The hook refers to this function's locals and must not outlive them.
    app.onIdle = nullptr;
    ShellTest::pumpEvents();
}

void clickAt(ZWindow& window, int x, int y) {
    ZPoint at(x, y);
    window.localToScreen(at);
    pressAndDrag(at, {}, 2);
}

void pressReleasedByPolling(ZWindow& window, int x, int y, int pumps) {
    ZPoint at(x, y);
    window.localToScreen(at);
    platform::injectPointerMove(at.getX(), at.getY());
    platform::injectButton(platform::vk::LeftButton, true, at.getX(), at.getY());
    // The press is read before the hook is installed, so this pump is not counted.
    platform::pumpHostEvents();
    releasePoint = at;
    pumpsBeforeRelease = pumps;
    platform::setHostPumpHook(&releaseAfterPumps);
    ShellTest::pumpEvents();
    // Removes the hook if the release never came due.
    platform::setHostPumpHook(nullptr);
}
