// The platform windows: their records, geometry, order, activation, focus and pixels.
#include "desktop_windows.h"

#include <algorithm>
#include <memory>

#include "display.h"
#include "host.h"
#include "messages.h"
#include "window_internal.h"

namespace platform {
namespace detail {
namespace {

// Handles are indexes + 1 into this table and are never reused, so that a stale handle held by
// the framework can never reach a newer window.
std::vector<std::unique_ptr<Window>> table;
// Child windows are not listed here but in their parent's children. The list is reordered by
// activation, so code that walks it must not activate or destroy windows on the way.
std::vector<WindowHandle> order;  // top-level windows, front first
// A top-level window or 0, since setActiveWindow goes through topLevelOf. The focus may be a
// child, and is normally inside the active window.
WindowHandle active = 0;
WindowHandle focus = 0;
const MenuBarHooks* menuHooks = nullptr;

// The longest side of a window in pixels: createWindow refuses more, moveWindow cuts down to it.
// It bounds a window's storage at 4096 * 4096 pixels.
constexpr int kLargestSide = 4096;

int clampSide(int v) {
    return std::clamp(v, 0, kLargestSide);
}

bool isTopLevel(const Window& w) {
    return (w.style & style::Child) == 0 || w.parent == 0;
}

// For a button in a dialog this answers the dialog. A dead handle, 0 or a broken chain of parents
// gives 0, which setActiveWindow takes as "no window".
WindowHandle topLevelOf(WindowHandle h) {
    Window* w = findWindow(h);
    while (w != nullptr && !isTopLevel(*w)) w = findWindow(w->parent);
    return w != nullptr ? w->handle : 0;
}

// Follows parents but not owners: a dialog does not count as part of the window that owns it. With
// h 0, as when nothing has the focus, the answer is false.
bool isDescendantOrSelf(WindowHandle h, WindowHandle ancestor) {
    for (Window* w = findWindow(h); w != nullptr; w = findWindow(w->parent)) {
        if (w->handle == ancestor) return true;
        if (isTopLevel(*w)) break;
    }
    return false;
}

long indexInOrder(WindowHandle h) {
    auto it = std::find(order.begin(), order.end(), h);
    return it == order.end() ? -1 : it - order.begin();
}

// Keeps the two rules of the order: topmost windows in front of all others, and every owned
// window in front of its owner.
void normalizeOrder() {
    // The stable partition leaves the order inside each layer as it was, so a call changes nothing
    // when the rules already hold.
    std::stable_partition(order.begin(), order.end(), [](WindowHandle h) {
        Window* w = findWindow(h);
        return w != nullptr && (w->extendedStyle & extended::Topmost) != 0;
    });
    // Moving one window can put another behind its owner again, so passes repeat until nothing
    // moves, at most as many as there are windows. With B owned by A and C by B, the order A, B, C
    // becomes B, A, C and then C, B, A in the first pass; the second finds nothing to do.
    for (std::size_t pass = 0; pass < order.size(); ++pass) {
        bool moved = false;
        for (std::size_t i = 0; i < order.size(); ++i) {
            Window* w = findWindow(order[i]);
            if (w == nullptr || w->owner == 0) continue;
            long ownerIndex = indexInOrder(w->owner);
            Window* owner = findWindow(w->owner);
            if (ownerIndex < 0 || owner == nullptr) continue;
            // A topmost owner cannot pull a plain window into the topmost layer.
            bool sameLayer = (w->extendedStyle & extended::Topmost) ==
                             (owner->extendedStyle & extended::Topmost);
            if (sameLayer && ownerIndex < static_cast<long>(i)) {
                WindowHandle h = order[i];
                order.erase(order.begin() + static_cast<long>(i));
                // The owner stands before position i, so the erase does not shift its index and
                // the window lands directly in front of it.
                order.insert(order.begin() + ownerIndex, h);
                moved = true;
            }
        }
        if (!moved) break;
    }
}

// Callers that move or hide a window mark it before the change and again after it, so that both
// the uncovered and the newly covered area are composed. A hidden window marks nothing.
void markWindowArea(const Window& w) {
    if (isShownOnDisplay(w)) markDisplayChanged(screenOuterRect(w));
}

// The client rectangle is relative to the window's outer corner and is derived from w.outer, which
// must therefore be set before this runs.
void relayout(Window& w) {
    FrameLayout layout =
        frameLayout(w.style, w.extendedStyle, w.outer.width, w.outer.height, w.menuBarHeight);
    w.client = layout.client;
}

// Gives the window pixels for its outer size, keeping the old client content where it still
// fits and filling the rest with the background.
void resizePixels(Window& w, int width, int height) {
    // The old client rectangle is saved first, because relayout replaces it and the old pixels can
    // be found only with the old offsets and row width. The caller must already have set w.outer
    // to the new size.
    PixelRect oldClient = w.client;
    PixelVector old;
    old.swap(w.pixels);
    int oldWidth = w.pixelWidth;
    w.pixelWidth = width;
    w.pixelHeight = height;
    w.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                    w.hasBackground ? w.background : makePixel(0xFF, 0xFF, 0xFF));
    relayout(w);
    // The frame is not carried over, as paintFrame draws it anew. When a client of 200x100 becomes
    // 150x120, 150x100 pixels are copied and the 20 rows below keep the background.
    int copyWidth = std::min(oldClient.width, w.client.width);
    int copyHeight = std::min(oldClient.height, w.client.height);
    for (int y = 0; y < copyHeight; ++y) {
        const Pixel* from =
            old.data() + static_cast<long>(oldClient.top + y) * oldWidth + oldClient.left;
        Pixel* to = w.pixels.data() + static_cast<long>(w.client.top + y) * width + w.client.left;
        std::copy(from, from + copyWidth, to);
    }
}

// The area is in client coordinates. The window keeps a single update rectangle, so two distant
// areas also bring in what lies between them, and one request to erase holds for the whole of it.
void addUpdate(Window& w, const PixelRect& area, bool erase) {
    PixelRect clipped = intersectRects(area, makeRect(0, 0, w.client.width, w.client.height));
    if (clipped.empty()) return;
    w.update = unionRects(w.update, clipped);
    w.erase = w.erase || erase;
}

// The next window to activate when `leaving` stops being available: its owner when that is
// shown, else the front shown window.
WindowHandle successorOf(WindowHandle leaving) {
    Window* w = findWindow(leaving);
    if (w != nullptr && w->owner != 0) {
        Window* owner = findWindow(w->owner);
        // The test of destroying matters when an owner is being destroyed: its owned windows go
        // first and must not hand the activation back to it.
        if (owner != nullptr && !owner->destroying && isShownOnDisplay(*owner) && owner->enabled)
            return owner->handle;
    }
    for (WindowHandle h : order) {
        Window* candidate = findWindow(h);
        if (h != leaving && candidate != nullptr && !candidate->destroying &&
            isShownOnDisplay(*candidate) && candidate->enabled)
            return h;
    }
    return 0;
}

}  // namespace

// Handle 1 is entry 0 of the table. A destroyed window leaves a null entry, so its old handle
// answers null. The pointer survives growth of the table but not the window's destruction, which a
// message handler may cause: look the window up again after sendMessage.
Window* findWindow(WindowHandle handle) {
    if (handle == 0 || handle > table.size()) return nullptr;
    return table[handle - 1].get();
}

// This is the live list, not a copy.
const std::vector<WindowHandle>& windowOrder() {
    return order;
}

// A copy of the handles, so that the caller may destroy windows while walking it; some may then be
// dead when their turn comes.
std::vector<WindowHandle> allWindows() {
    std::vector<WindowHandle> out;
    for (const auto& w : table)
        if (w) out.push_back(w->handle);
    return out;
}

// The highest handle given out so far, whether or not that window still lives.
WindowHandle lastHandle() {
    return static_cast<WindowHandle>(table.size());
}

// A child's outer rectangle is relative to its parent's client area, so the parents' offsets add
// up. If a parent stands at (100, 50) with its client at (4, 23) inside it, a child at (10, 10) is
// on the screen at (114, 83).
PixelRect screenOuterRect(const Window& w) {
    if (isTopLevel(w)) return w.outer;
    Window* parent = findWindow(w.parent);
    if (parent == nullptr) return w.outer;
    PixelRect pc = screenClientRect(*parent);
    return offsetRect(w.outer, pc.left, pc.top);
}

PixelRect screenClientRect(const Window& w) {
    PixelRect outer = screenOuterRect(w);
    return offsetRect(w.client, outer.left, outer.top);
}

// A child is shown only while its parents up to the top-level window are shown too. The owner
// plays no part.
bool isShownOnDisplay(const Window& w) {
    const Window* current = &w;
    while (current != nullptr) {
        if (!current->visible || current->minimized) return false;
        if (isTopLevel(*current)) return true;
        current = findWindow(current->parent);
    }
    return false;
}

// Also needs the host's focus, so the active window counts as inactive while the user works in
// another application.
bool isWindowShownActive(const Window& w) {
    return w.handle == active && hostHasFocus();
}

// The pointer itself is kept, so the hooks must outlive their use here.
void setMenuBarHooks(const MenuBarHooks* hooks) {
    menuHooks = hooks;
}
const MenuBarHooks* menuBarHooks() {
    return menuHooks;
}

// Drops the windows without sending Destroy or passing on the activation. The table starts empty
// again, with handle 1 next, so handles from before this call must be dropped as well.
void forgetAllWindows() {
    table.clear();
    order.clear();
    active = 0;
    focus = 0;
}

}  // namespace detail

using detail::findWindow;
using detail::Window;

// Answers 0 for a child without a live parent and for a negative or too large side; a side of 0 is
// allowed. The window is entered in the table, given pixels and placed in the order before its
// procedure hears of it, so the procedure can use the handle during Create.
WindowHandle createWindow(const WindowDescription& d) {
    bool child = (d.style & style::Child) != 0;
    if (child && findWindow(d.parent) == nullptr) return 0;
    if (d.outer.width < 0 || d.outer.height < 0) return 0;
    if (d.outer.width > detail::kLargestSide || d.outer.height > detail::kLargestSide) return 0;
    auto w = std::make_unique<Window>();
    w->handle = static_cast<WindowHandle>(detail::table.size() + 1);
    w->title = d.title != nullptr ? d.title : "";
    w->style = d.style;
    w->extendedStyle = d.extendedStyle;
    w->outer = d.outer;
    // An owner given as a child window is replaced by its top-level window, and a dead one counts
    // as none. A child has a parent but no owner.
    w->owner = child ? 0 : (findWindow(d.owner) != nullptr ? detail::topLevelOf(d.owner) : 0);
    w->parent = child ? d.parent : 0;
    w->procedure = d.procedure != nullptr ? d.procedure : defaultWindowProcedure;
    w->hasBackground = d.hasBackground;
    w->background = d.background;
    w->doubleClicks = d.doubleClicks;
    w->controlId = d.controlId;
    w->userData = d.userData;
    w->enabled = (d.style & style::Disabled) == 0;
    w->restoreOuter = d.outer;
    WindowHandle handle = w->handle;
    // The reference stays good after the move, since the table takes over the pointer and the
    // Window stays where it is.
    Window& ref = *w;
    detail::table.push_back(std::move(w));
    detail::resizePixels(ref, d.outer.width, d.outer.height);
    detail::addUpdate(ref, makeRect(0, 0, ref.client.width, ref.client.height), true);
    if (child) {
        findWindow(d.parent)->children.push_back(handle);
    } else {
        // A new window goes to the front without being activated; normalizeOrder then puts it
        // behind the topmost windows if it is not one itself.
        detail::order.insert(detail::order.begin(), handle);
        detail::normalizeOrder();
    }
    // The results are not looked at: a procedure stops the creation by destroying the window, not
    // by its answer.
    sendMessage(handle, message::NcCreate);
    sendMessage(handle, message::Create);
    Window* created = findWindow(handle);
    if (created == nullptr) return 0;  // the procedure destroyed it
    detail::paintFrame(*created);
    // The Visible style is acted on last, so the ShowWindow message comes after Create.
    if ((d.style & style::Visible) != 0) showWindow(handle, ShowCommand::ShowNoActivate);
    return handle;
}

void destroyWindow(WindowHandle handle) {
    Window* w = findWindow(handle);
    if (w == nullptr || w->destroying) return;
    // Set before anything else, so that a handler calling destroyWindow for the same window
    // returns at once and successorOf passes over it.
    w->destroying = true;
    // Owned windows and children go first, as in Win32.
    for (WindowHandle other : detail::allWindows()) {
        Window* o = findWindow(other);
        if (o != nullptr && o->owner == handle) destroyWindow(other);
    }
    // A copy, because each child takes itself out of the parent's list as it is destroyed.
    std::vector<WindowHandle> children = w->children;
    for (WindowHandle c : children) destroyWindow(c);
    w = findWindow(handle);
    if (w == nullptr) return;
    detail::markWindowArea(*w);
    // Noted before the messages, whose handlers may change the activation. The focus is cleared
    // directly, without a KillFocus message to the window that is going.
    bool wasActive = detail::active == handle;
    if (detail::isDescendantOrSelf(detail::focus, handle)) detail::focus = 0;
    sendMessage(handle, message::Destroy);
    sendMessage(handle, message::NcDestroy);
    w = findWindow(handle);
    if (w == nullptr) return;
    if (wasActive) {
        // Cleared first, so that setActiveWindow finds no previous window and sends no
        // deactivation to this one after its NcDestroy.
        detail::active = 0;
        WindowHandle next = detail::successorOf(handle);
        if (next != 0) setActiveWindow(next);
    }
    if (Window* parent = findWindow(w->parent)) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), handle), siblings.end());
    }
    detail::order.erase(std::remove(detail::order.begin(), detail::order.end(), handle),
                        detail::order.end());
    // Handlers run since the first clearing may have given this window the activation or focus
    // again; neither may name a dead window.
    if (detail::active == handle) detail::active = 0;
    if (detail::focus == handle) detail::focus = 0;
    // The entry is emptied but kept, so the other handles stay valid and this one is not given out
    // again.
    detail::table[handle - 1].reset();
}

bool isWindow(WindowHandle window) {
    return findWindow(window) != nullptr;
}

// Answers whether the window was visible and not minimised before the call, looking at its own
// flags and not at its parents.
bool showWindow(WindowHandle handle, ShowCommand command) {
    Window* w = findWindow(handle);
    if (w == nullptr) return false;
    bool wasVisible = w->visible && !w->minimized;
    detail::markWindowArea(*w);
    switch (command) {
        case ShowCommand::Hide: {
            // Hiding a hidden window sends no message and repaints nothing.
            if (!w->visible) return wasVisible;
            w->visible = false;
            sendMessage(handle, message::ShowWindow, 0);
            w = findWindow(handle);
            if (w == nullptr) return wasVisible;
            // The focus goes before the activation passes on, so KillFocus reaches the hidden
            // window first.
            if (detail::isDescendantOrSelf(detail::focus, handle)) setFocus(0);
            if (detail::active == handle) {
                WindowHandle next = detail::successorOf(handle);
                setActiveWindow(next);
                if (next == 0) detail::active = 0;
            }
            break;
        }
        case ShowCommand::ShowNoActivate:
        case ShowCommand::Show:
            // The message is sent only on a change. Neither command ends the minimised state; that
            // takes Restore or Maximize.
            if (!w->visible) {
                w->visible = true;
                sendMessage(handle, message::ShowWindow, 1);
            }
            if (command == ShowCommand::Show && detail::isTopLevel(*w)) setActiveWindow(handle);
            break;
        case ShowCommand::Minimize:
            if (!w->minimized) {
                // Once all are minimised the host window goes on showing the display as it
                // is: it must hold what was shown.
                if (detail::isTopLevel(*w)) settleDisplay();
                w->minimized = true;
                // A minimised window still counts as visible, so getWindowStyle reports the
                // Visible bit while isWindowVisible answers false.
                w->visible = true;
                if (detail::active == handle) setActiveWindow(detail::successorOf(handle));
                sendMessage(handle, message::Size, sizeKind::Minimized,
                            packPoint(w->client.width, w->client.height));
            }
            break;
        case ShowCommand::Restore:
            w->visible = true;
            // Restoring goes one step at a time: a maximised window that was minimised comes back
            // maximised, and a second Restore returns it to restoreOuter.
            if (w->minimized) {
                w->minimized = false;
                sendMessage(handle, message::Size,
                            w->maximized ? sizeKind::Maximized : sizeKind::Restored,
                            packPoint(w->client.width, w->client.height));
            } else if (w->maximized) {
                // Cleared before moveWindow, which reads the flag to choose the kind in its Size
                // message. Maximize sets it beforehand for the same reason.
                w->maximized = false;
                PixelRect r = w->restoreOuter;
                moveWindow(handle, r.left, r.top, r.width, r.height, true);
            }
            break;
        case ShowCommand::Maximize: {
            w->visible = true;
            w->minimized = false;
            // Already maximised, the window keeps its restoreOuter; saving it again would lose the
            // size to return to.
            if (!w->maximized && detail::isTopLevel(*w)) {
                w->restoreOuter = w->outer;
                // The client fills the display; the frame lies outside it, as in Win32.
                PixelRect full =
                    outerRectForClient(makeRect(0, 0, displayWidth(), displayHeight()), w->style,
                                       w->extendedStyle, w->menuBarHeight > 0);
                w->maximized = true;
                moveWindow(handle, full.left, full.top, full.width, full.height, true);
            }
            break;
        }
    }
    // Handlers may have destroyed the window. If not, its frame is drawn for the new state and the
    // area it now takes is marked, as the earlier mark covered the old one.
    w = findWindow(handle);
    if (w != nullptr) {
        detail::paintFrame(*w);
        detail::markWindowArea(*w);
        if (detail::isTopLevel(*w)) {
            // The program's windows are all minimised (it switched away): so is the host window.
            // One of them back on the display brings the host window back.
            if (command == ShowCommand::Minimize) {
                bool anyShown = false;
                for (WindowHandle other : detail::windowOrder())
                    if (Window* o = findWindow(other))
                        anyShown =
                            anyShown || (detail::isTopLevel(*o) && detail::isShownOnDisplay(*o));
                // Hidden windows do not count as shown, so minimising the last visible one also
                // minimises the host window.
                if (!anyShown) minimizeHostWindow();
            } else if (detail::isShownOnDisplay(*w)) {
                restoreHostWindow();
            }
        }
    }
    return wasVisible;
}

bool isWindowVisible(WindowHandle handle) {
    Window* w = findWindow(handle);
    return w != nullptr && detail::isShownOnDisplay(*w);
}

bool isMinimized(WindowHandle handle) {
    Window* w = findWindow(handle);
    return w != nullptr && w->minimized;
}

// Stays true while a maximised window is minimised.
bool isMaximized(WindowHandle handle) {
    Window* w = findWindow(handle);
    return w != nullptr && w->maximized;
}

PixelRect getWindowRect(WindowHandle handle) {
    Window* w = findWindow(handle);
    return w != nullptr ? detail::screenOuterRect(*w) : PixelRect{};
}

PixelRect getClientRect(WindowHandle handle) {
    Window* w = findWindow(handle);
    return w != nullptr ? makeRect(0, 0, w->client.width, w->client.height) : PixelRect{};
}

// The position is in screen coordinates for a top-level window and in the parent's client
// coordinates for a child. Sides are brought into 0 to 4096, so a width of -5 becomes 0.
void moveWindow(WindowHandle handle, int x, int y, int width, int height, bool repaint) {
    Window* w = findWindow(handle);
    if (w == nullptr) return;
    width = detail::clampSide(width);
    height = detail::clampSide(height);
    PixelRect oldClientScreen = detail::screenClientRect(*w);
    PixelRect oldClient = w->client;
    detail::markWindowArea(*w);
    w->outer = makeRect(x, y, width, height);
    // With the size unchanged the pixels are kept, and a plain move asks for no painting unless
    // repaint is set.
    if (width != w->pixelWidth || height != w->pixelHeight) {
        detail::resizePixels(*w, width, height);
        // The areas that were not there before need painting.
        PixelRect all = makeRect(0, 0, w->client.width, w->client.height);
        // A client growing from 100x100 to 120x100 needs just the strip from x = 100. Growing to
        // 120x130 adds the strip from y = 100, and the one rectangle holding both is the whole
        // client.
        if (w->client.width > oldClient.width)
            detail::addUpdate(*w, edgesRect(oldClient.width, 0, all.right(), all.bottom()), true);
        if (w->client.height > oldClient.height)
            detail::addUpdate(*w, edgesRect(0, oldClient.height, all.right(), all.bottom()), true);
    }
    if (repaint) detail::addUpdate(*w, makeRect(0, 0, w->client.width, w->client.height), true);
    detail::paintFrame(*w);
    detail::markWindowArea(*w);
    PixelRect newClientScreen = detail::screenClientRect(*w);
    if (newClientScreen.left != oldClientScreen.left ||
        newClientScreen.top != oldClientScreen.top) {
        // The position sent is that of the client area, not of the frame. A child's is relative to
        // its parent, and moving the parent sends its children no Move.
        int mx = w->client.left + w->outer.left;
        int my = w->client.top + w->outer.top;
        sendMessage(handle, message::Move, 0, packPoint(mx, my));
    }
    // The Move handler may have destroyed or resized the window, so the size is read afresh and
    // Size is sent only if it differs from that before the call.
    w = findWindow(handle);
    if (w == nullptr) return;
    if (w->client.width != oldClient.width || w->client.height != oldClient.height) {
        sendMessage(handle, message::Size, w->maximized ? sizeKind::Maximized : sizeKind::Restored,
                    packPoint(w->client.width, w->client.height));
    }
}

// A dead handle leaves the point unchanged, here and in screenToClient.
void clientToScreen(WindowHandle handle, int* x, int* y) {
    Window* w = findWindow(handle);
    if (w == nullptr) return;
    PixelRect c = detail::screenClientRect(*w);
    *x += c.left;
    *y += c.top;
}

void screenToClient(WindowHandle handle, int* x, int* y) {
    Window* w = findWindow(handle);
    if (w == nullptr) return;
    PixelRect c = detail::screenClientRect(*w);
    *x -= c.left;
    *y -= c.top;
}

PixelRect outerRectForClient(const PixelRect& client, std::uint32_t style,
                             std::uint32_t extendedStyle, bool withMenu) {
    // The frame's thickness does not depend on the size: lay out a large window and measure.
    constexpr int probe = 1000;
    detail::FrameLayout l = detail::frameLayout(style, extendedStyle, probe, probe,
                                                withMenu ? detail::kMenuBarHeight : 0);
    // If the probe's client runs from (4, 23) to (996, 996), the margins are 4, 23, 4 and 4, and a
    // client of 640x480 at (0, 0) gives an outer rectangle from (-4, -23) to (644, 484).
    return edgesRect(client.left - l.client.left, client.top - l.client.top,
                     client.right() + (probe - l.client.right()),
                     client.bottom() + (probe - l.client.bottom()));
}

PixelRect clientRectForOuter(const PixelRect& outer, std::uint32_t style,
                             std::uint32_t extendedStyle, bool withMenu) {
    constexpr int probe = 1000;
    detail::FrameLayout l = detail::frameLayout(style, extendedStyle, probe, probe,
                                                withMenu ? detail::kMenuBarHeight : 0);
    int left = outer.left + l.client.left, top = outer.top + l.client.top;
    int right = outer.right() - (probe - l.client.right());
    int bottom = outer.bottom() - (probe - l.client.bottom());
    // An outer rectangle smaller than its frame gives an empty client, not one of negative size.
    return edgesRect(left, top, std::max(left, right), std::max(top, bottom));
}

// Draws the frame only and sends no message; a window showing its title inside the client has to
// be redrawn by the caller, as setControlText does.
void setWindowText(WindowHandle handle, const std::string& text) {
    Window* w = findWindow(handle);
    if (w == nullptr) return;
    w->title = text;
    detail::paintFrame(*w);
}

std::string getWindowText(WindowHandle handle) {
    Window* w = findWindow(handle);
    return w != nullptr ? w->title : std::string();
}

std::uint32_t getWindowStyle(WindowHandle handle) {
    Window* w = findWindow(handle);
    if (w == nullptr) return 0;
    // The two bits in the stored style date from creation, so they are replaced by the present
    // flags. Visible here is the window's own flag, whatever its parents' state.
    std::uint32_t s = w->style & ~(style::Visible | style::Disabled);
    if (w->visible) s |= style::Visible;
    if (!w->enabled) s |= style::Disabled;
    return s;
}

std::uint32_t getWindowExtendedStyle(WindowHandle handle) {
    Window* w = findWindow(handle);
    return w != nullptr ? w->extendedStyle : 0;
}

// Answers 0 for a top-level window even when it has an owner; getOwner gives that.
WindowHandle getParent(WindowHandle handle) {
    Window* w = findWindow(handle);
    return w != nullptr ? w->parent : 0;
}

WindowHandle getOwner(WindowHandle handle) {
    Window* w = findWindow(handle);
    return w != nullptr ? w->owner : 0;
}

void* getWindowUserData(WindowHandle handle) {
    Window* w = findWindow(handle);
    return w != nullptr ? w->userData : nullptr;
}

void setWindowProcedure(WindowHandle handle, WindowProcedure procedure) {
    if (Window* w = findWindow(handle))
        w->procedure = procedure != nullptr ? procedure : defaultWindowProcedure;
}

// Changes the order without activating or sending messages. Because of normalizeOrder, a plain
// window stays behind the topmost ones and windows it owns stay in front of it.
void bringWindowToTop(WindowHandle handle) {
    Window* w = findWindow(handle);
    if (w == nullptr || !detail::isTopLevel(*w)) return;
    auto& order = detail::order;
    order.erase(std::remove(order.begin(), order.end(), handle), order.end());
    order.insert(order.begin(), handle);
    detail::normalizeOrder();
    detail::markWindowArea(*w);
}

void sendWindowToBottom(WindowHandle handle) {
    Window* w = findWindow(handle);
    if (w == nullptr || !detail::isTopLevel(*w)) return;
    auto& order = detail::order;
    order.erase(std::remove(order.begin(), order.end(), handle), order.end());
    order.push_back(handle);
    // An owned window cannot sink below its owner: with D owned by O, sending D down in D, O, X
    // gives O, X, D, and this puts it back in front of O.
    detail::normalizeOrder();
    detail::markWindowArea(*w);
}

void placeWindowBehind(WindowHandle handle, WindowHandle behind) {
    Window* w = findWindow(handle);
    if (w == nullptr || !detail::isTopLevel(*w) || handle == behind) return;
    // Refuses a dead handle or a child window, which have no place in the order.
    if (detail::indexInOrder(behind) < 0) return;
    auto& order = detail::order;
    order.erase(std::remove(order.begin(), order.end(), handle), order.end());
    // The index is looked up after the erase, which may have shifted it. Putting A behind C in A,
    // B, C leaves B, C, where C has index 1, and A goes in at 2.
    order.insert(order.begin() + detail::indexInOrder(behind) + 1, handle);
    detail::normalizeOrder();
    detail::markWindowArea(*w);
}

WindowHandle getTopWindow() {
    return detail::order.empty() ? 0 : detail::order.front();
}

// Hidden and minimised windows are answered too. 0 means the last window, or a handle that is not
// in the order.
WindowHandle getWindowBehind(WindowHandle handle) {
    long i = detail::indexInOrder(handle);
    if (i < 0 || i + 1 >= static_cast<long>(detail::order.size())) return 0;
    return detail::order[static_cast<std::size_t>(i + 1)];
}

namespace {
WindowHandle deepestChildAt(Window& parent, int x, int y) {
    PixelRect client = detail::screenClientRect(parent);
    // A point on the frame belongs to the window itself.
    if (!client.contains(x, y)) return parent.handle;
    // Later children lie on top, as they are drawn last, so the search runs from the end. A
    // disabled child is passed over and the point falls to what is under it, and a part outside
    // the parent's client area cannot be hit.
    for (auto it = parent.children.rbegin(); it != parent.children.rend(); ++it) {
        Window* c = findWindow(*it);
        if (c == nullptr || !c->visible || c->minimized || !c->enabled) continue;
        PixelRect outer = intersectRects(detail::screenOuterRect(*c), client);
        if (outer.contains(x, y)) return deepestChildAt(*c, x, y);
    }
    return parent.handle;
}
}  // namespace

// Unlike a child, a disabled top-level window is still found, so it hides the windows behind it
// from the pointer.
WindowHandle windowFromPoint(int x, int y) {
    for (WindowHandle h : detail::order) {
        Window* w = findWindow(h);
        if (w == nullptr || !detail::isShownOnDisplay(*w)) continue;
        if (detail::screenOuterRect(*w).contains(x, y)) return deepestChildAt(*w, x, y);
    }
    return 0;
}

// A child stands for its top-level window; 0 or a dead handle leaves no window active. The old
// window is told first, then the new one, and the answer is the window active before.
WindowHandle setActiveWindow(WindowHandle handle) {
    WindowHandle previous = detail::active;
    WindowHandle top = detail::topLevelOf(handle);
    if (top == previous) return previous;
    if (Window* old = findWindow(previous)) {
        // Cleared before the frame is painted, so that isWindowShownActive is already false for
        // the old window.
        detail::active = 0;
        detail::paintFrame(*old);
        sendMessage(previous, message::NcActivate, 0);
        sendMessage(previous, message::Activate, 0, static_cast<std::intptr_t>(top));
        if (detail::isDescendantOrSelf(detail::focus, previous)) setFocus(0);
    }
    detail::active = top;
    if (Window* w = findWindow(top)) {
        bringWindowToTop(top);
        detail::paintFrame(*w);
        sendMessage(top, message::NcActivate, 1);
        sendMessage(top, message::Activate, 1, static_cast<std::intptr_t>(previous));
        // An Activate handler may have put the focus on one of the window's controls or activated
        // another window. The window itself gets the focus only when neither happened.
        if (detail::active == top && !detail::isDescendantOrSelf(detail::focus, top)) setFocus(top);
    }
    return previous;
}

WindowHandle getActiveWindow() {
    return detail::active;
}

// 0 takes the focus away; a dead handle changes nothing. The new focus is stored before the
// messages, so getFocus inside a KillFocus handler already answers it.
WindowHandle setFocus(WindowHandle handle) {
    WindowHandle previous = detail::focus;
    if (handle != 0 && findWindow(handle) == nullptr) return previous;
    if (handle == previous) return previous;
    detail::focus = handle;
    if (findWindow(previous) != nullptr)
        sendMessage(previous, message::KillFocus, static_cast<std::uintptr_t>(handle));
    // The KillFocus handler may have moved the focus on, and then this window must not be told
    // that it has it.
    if (handle != 0 && detail::focus == handle)
        sendMessage(handle, message::SetFocus, static_cast<std::uintptr_t>(previous));
    return previous;
}

WindowHandle getFocus() {
    return detail::focus;
}

// Answers whether the window was disabled before the call, not whether the call succeeded. Enable
// is sent only on a change, after a disabled window has lost the focus.
bool enableWindow(WindowHandle handle, bool enable) {
    Window* w = findWindow(handle);
    if (w == nullptr) return false;
    bool wasDisabled = !w->enabled;
    if (w->enabled == enable) return wasDisabled;
    w->enabled = enable;
    if (!enable && detail::isDescendantOrSelf(detail::focus, handle)) setFocus(0);
    sendMessage(handle, message::Enable, enable ? 1 : 0);
    return wasDisabled;
}

// Looks at the window's own flag; a disabled parent does not show here.
bool isWindowEnabled(WindowHandle handle) {
    Window* w = findWindow(handle);
    return w != nullptr && w->enabled;
}

// A change of size gives the window new pixel storage, so a view taken before it must be fetched
// again.
PixelView getWindowPixels(WindowHandle handle) {
    Window* w = findWindow(handle);
    return w != nullptr ? w->clientView() : PixelView{};
}

// The area is in client coordinates and is cut to the client, so a caller may pass more than it
// drew.
void markWindowDrawn(WindowHandle handle, const PixelRect& area) {
    Window* w = findWindow(handle);
    if (w == nullptr || !detail::isShownOnDisplay(*w)) return;
    PixelRect c = detail::screenClientRect(*w);
    PixelRect r = intersectRects(offsetRect(area, c.left, c.top), c);
    if (!r.empty()) markDisplayChanged(r);
}

// Takes screen coordinates and hands frameHitCode the point relative to the window's outer corner.
int frameHitTest(WindowHandle handle, int x, int y) {
    Window* w = findWindow(handle);
    if (w == nullptr) return hit::Nowhere;
    PixelRect outer = detail::screenOuterRect(*w);
    if (!outer.contains(x, y)) return hit::Nowhere;
    return detail::frameHitCode(*w, x - outer.left, y - outer.top);
}

}  // namespace platform
