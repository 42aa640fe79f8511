// The desktop as the host's client (host_client.h): the host's input goes into the message queue,
// the display shows the windows, the pointer shows the sizing arrows over a sizing frame, reports
// become message boxes, and stopping the host drops every window and queued message.
#include <algorithm>

#include "host_client.h"
#include "message_box.h"
#include "messages.h"
#include "process.h"
#include "queue_internal.h"
#include "window_internal.h"

namespace platform::detail {
namespace {

void copyWindow(PixelView display, Window& w, const PixelRect& area, const PixelRect& clip) {
    if (!w.visible || w.minimized) return;
    PixelRect outer = screenOuterRect(w);
    PixelRect r = intersectRects(intersectRects(outer, area), clip);
    if (!r.empty()) {
        for (int y = r.top; y < r.bottom(); ++y) {
            const Pixel* from = w.pixels.data() + static_cast<long>(y - outer.top) * w.pixelWidth +
                                (r.left - outer.left);
            std::copy(from, from + r.width, display.row(y) + r.left);
        }
    }
    if (w.children.empty()) return;
    PixelRect childClip = intersectRects(screenClientRect(w), clip);
    if (childClip.empty()) return;
    for (WindowHandle c : w.children)
        if (Window* child = findWindow(c)) copyWindow(display, *child, area, childClip);
}

// The windows back to front over the backdrop.
void compose(PixelView display, const PixelRect& area) {
    const auto& order = windowOrder();
    PixelRect all = makeRect(0, 0, display.width, display.height);
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (Window* w = findWindow(*it)) copyWindow(display, *w, area, all);
}

bool holds(const PixelRect& outer, const PixelRect& area) {
    return area.left >= outer.left && area.top >= outer.top && area.right() <= outer.right() &&
           area.bottom() <= outer.bottom();
}

// A shown window whose outer rectangle holds the whole area: compose writes every pixel of it.
bool covers(const PixelRect& area) {
    for (WindowHandle h : windowOrder()) {
        const Window* w = findWindow(h);
        if (w == nullptr || !w->visible || w->minimized) continue;
        if (holds(screenOuterRect(*w), area)) return true;
    }
    return false;
}

// The front-most shown window that meets the area holds all of it and none of its shown
// children lies over any of it: compose would copy that window's pixels there and nothing else.
bool shownAlone(const PixelRect& area, PixelView* pixels) {
    for (WindowHandle h : windowOrder()) {
        Window* w = findWindow(h);
        if (w == nullptr || !w->visible || w->minimized) continue;
        const PixelRect outer = screenOuterRect(*w);
        if (intersectRects(outer, area).empty()) continue;
        if (!holds(outer, area)) return false;
        const PixelRect inClient = intersectRects(screenClientRect(*w), area);
        if (!inClient.empty()) {
            for (WindowHandle c : w->children) {
                const Window* child = findWindow(c);
                if (child != nullptr && child->visible && !child->minimized &&
                    !intersectRects(screenOuterRect(*child), inClient).empty())
                    return false;
            }
        }
        *pixels = subView(w->outerView(), offsetRect(area, -outer.left, -outer.top));
        return true;
    }
    return false;
}

// Over a sizing frame the pointer shows the sizing arrows, as Windows does.
PointerCursor cursor(bool steering) {
    auto shape = static_cast<PointerCursor>(shownCursorShape());
    if (steering) return shape;
    int x = 0, y = 0;
    getPointerPosition(&x, &y);
    WindowHandle w = windowFromPoint(x, y);
    if (w == 0) return shape;
    switch (frameHitTest(w, x, y)) {
        case hit::Left:
        case hit::Right:
            return PointerCursor::SizeWestEast;
        case hit::Top:
        case hit::Bottom:
            return PointerCursor::SizeNorthSouth;
        case hit::TopLeft:
        case hit::BottomRight:
            return PointerCursor::SizeNorthWestSouthEast;
        case hit::TopRight:
        case hit::BottomLeft:
            return PointerCursor::SizeNorthEastSouthWest;
        default:
            return shape;
    }
}

// As the close box of the program's front window: the program decides what follows.
void close() {
    WindowHandle target = getActiveWindow();
    if (target == 0) target = getTopWindow();
    if (target != 0)
        postMessage(target, message::Close);
    else
        endProcess(0);
}

void text(const char* utf8) {
    queueTypedText(utf8);
}

void report(ReportKind kind, const char* caption, const char* text) {
    MessageBoxIcon icon = kind == ReportKind::Warning       ? MessageBoxIcon::Warning
                          : kind == ReportKind::Information ? MessageBoxIcon::Information
                                                            : MessageBoxIcon::Error;
    showMessageBox(icon, caption, text);
}

void stopped() {
    forgetAllWindows();
    resetQueue();
}

constexpr HostClient kClient{.pointer = queueMouseInput,
                             .key = queueKeyInput,
                             .text = text,
                             .activation = queueHostActivation,
                             .close = close,
                             .busy = isConvertingInput,
                             .compose = compose,
                             .covers = covers,
                             .shownAlone = shownAlone,
                             .cursor = cursor,
                             .report = report,
                             .stopped = stopped};

}  // namespace

void connectDesktopToHost() {
    setHostClient(&kClient);
}

}  // namespace platform::detail
