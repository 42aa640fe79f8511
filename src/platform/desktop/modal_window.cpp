// The modal windows' creation and their message loop, shared by the message box and the
// printing dialogs.
#include "modal_window.h"

#include "display.h"
#include "host.h"
#include "input.h"
#include "messages.h"

namespace platform::detail {
namespace {

bool isInput(std::uint32_t m) {
    return (m >= message::MouseFirst && m <= message::MouseLast) ||
           (m >= message::KeyFirst && m <= message::KeyLast) ||
           (m >= message::NcMouseMove && m <= message::NcMButtonDoubleClick);
}

bool isButtonDown(std::uint32_t m) {
    return m == message::LButtonDown || m == message::RButtonDown || m == message::NcLButtonDown ||
           m == message::NcRButtonDown;
}

// Climbs from the window itself through its parents, so a control inside the modal window counts
// as belonging to it. A message to the program (window 0) never does.
bool belongsTo(WindowHandle w, WindowHandle modal) {
    for (WindowHandle h = w; h != 0; h = getParent(h))
        if (h == modal) return true;
    return false;
}

}  // namespace

WindowHandle createModalWindow(const ModalWindowDescription& m) {
    WindowDescription d;
    d.title = m.title != nullptr ? m.title : "";
    d.style = style::Popup | style::Caption | style::SystemMenu;
    d.extendedStyle = extended::ModalFrame | extended::Topmost;
    const PixelRect client{(displayWidth() - m.clientWidth) / 2,
                           (displayHeight() - m.clientHeight) / 2, m.clientWidth, m.clientHeight};
    d.outer = outerRectForClient(client, d.style, d.extendedStyle, false);
    // Centring goes negative when the window is larger than the display: a client height of 600 on
    // a display of 480 starts at -60. Moving it back to 0 keeps the caption in reach and lets the
    // far edge run off instead.
    if (d.outer.top < 0) d.outer = offsetRect(d.outer, 0, -d.outer.top);
    if (d.outer.left < 0) d.outer = offsetRect(d.outer, -d.outer.left, 0);
    d.owner = isWindow(m.owner) ? m.owner : 0;
    d.procedure = m.procedure;
    d.userData = m.userData;
    d.background = makePixel(0xC0, 0xC0, 0xC0);
    d.doubleClicks = m.doubleClicks;
    return createWindow(d);
}

// `done` is a reference read again before each message, so code run by a dispatched message can
// end the loop by setting it.
void runModalWindow(WindowHandle window, const bool& done, void (*shown)(WindowHandle)) {
    const WindowHandle previous = getActiveWindow();
    showWindow(window, ShowCommand::Show);
    updateWindow(window);
    presentDisplay();
    const CursorShape shape = cursorShape();
    setCursorShape(CursorShape::Arrow);
    if (shown != nullptr) shown(window);

    Message m;
    while (!done && isWindow(window)) {
        if (!takeMessage(&m)) continue;  // takeMessage has paused already
        if (m.message == message::Quit) {
            // Taking the quit message removed it from the queue, so it is posted again; leaving
            // the loop at once keeps it from being taken here a second time.
            postQuitMessage(static_cast<int>(m.wParam));  // for the program's own loop
            break;
        }
        if (isInput(m.message) && !belongsTo(m.window, window)) {
            if (isButtonDown(m.message)) beep();
            if (m.message >= message::KeyFirst && m.message <= message::KeyLast) {
                // Keys meant for other windows go to the modal one, while their mouse messages are
                // dropped. Other messages, such as paint, still reach their own windows.
                m.window = window;
            } else {
                continue;
            }
        }
        if (m.message == message::HotKey) continue;
        translateMessage(m);
        dispatchMessage(m);
    }
    if (getCapture() == window) releaseCapture();
    // A dispatched message may already have destroyed the window, which also ends the loop.
    if (isWindow(window)) destroyWindow(window);
    setCursorShape(shape);
    if (isWindow(previous)) setActiveWindow(previous);
    presentDisplay();
}

}  // namespace platform::detail
