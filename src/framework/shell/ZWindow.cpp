// Framework windows: opening and closing the platform window, geometry, activation, controls,
// and painting through the drawing device.
#include "ZWindow.h"

#include "ZApplication.h"
#include "ZControl.h"
#include "ZMachine.h"
#include "ZMenuManager.h"
#include "ZReport.h"
#include "ZWindowManager.h"
#include "messages.h"
#include "rect.h"

namespace {
platform::PixelRect pixelRect(const ZRectangle& r) {
    return platform::makeRect(r.getLeft(), r.getTop(), r.getWidth(), r.getHeight());
}

ZRectangle zRect(const platform::PixelRect& r) {
    return ZRectangle(r.left, r.top, r.width, r.height);
}

// The unchecked cast holds because addControl, the one place that fills this private bag, accepts
// nothing but a ZControl pointer.
ZControl* controlAt(const ZBag& controls, std::int32_t index) {
    return static_cast<ZControl*>(controls.getAt(index));
}
}  // namespace

ZWindow::ZWindow()
    : handle(0),
      floating(true),
      active(false),
      kind(Document),
      frameFlags(SystemMenu),
      frameType(1),
      next(nullptr),
      closing(false),
      painting(false) {
    // With handle still 0, setSize and moveTo record the default 400 x 250 at 64, 64 in bounds and
    // return before any platform call. Virtual calls made here reach ZWindow's own versions, not a
    // subclass's.
    setBounds(ZRectangle(64, 64, 400, 250), true);
}

ZWindow::~ZWindow() {
    // Normally closed before it goes (the manager's list holds an open window); a window that
    // is destroyed open still lets go of its platform window.
    clearDeviceContext();
    // The context draws into the platform window's pixels, so it lets go of them before the window
    // is destroyed; close() keeps the same order.
    context.release();
    if (handle != 0) platform::destroyWindow(handle);
}

void ZWindow::prepareDrawing() {
    refreshContext();
}

ZRectangle ZWindow::getDeviceRect() {
    return bounds;
}

// Runs ahead of drawing, from prepareDrawing and paint. The context is attached again only when
// the buffer, size or stride differs; without this, drawing after a resize would go to the old
// pixels. Does nothing while no platform window exists.
void ZWindow::refreshContext() {
    if (handle == 0) return;
    const platform::PixelView pixels = platform::getWindowPixels(handle);
    const platform::PixelView& current = context.pixels();
    if (pixels.pixels != current.pixels || pixels.width != current.width ||
        pixels.height != current.height || pixels.stride != current.stride)
        context.attach(pixels);
    // Drawing outside a paint reaches the display only when announced: the context tells of
    // each area it changes, so only those reach the display (a paint announces its own area).
    context.setDamageListener(&ZWindow::announceDrawing, this);
}

// A static callback: user is the window that registered itself as listener. The painting flag
// holds back announcements during a paint, whose session already covers its area.
void ZWindow::announceDrawing(void* user, const platform::PixelRect& area) {
    auto* window = static_cast<ZWindow*>(user);
    if (!window->painting && window->handle != 0) platform::markWindowDrawn(window->handle, area);
}

void ZWindow::draw() {
    if ((frameFlags & Resizable) != 0) {
        // The size grip: three bevelled diagonal ridges in the bottom-right 14 x 14 corner.
        ZRectangle local;
        getLocalRect(local);
        const long right = local.getWidth(), bottom = local.getHeight();
        const ZColor previous = getForeColor();
        const ZColor white = gMachine != nullptr ? gMachine->white : ZColor(65535, 65535, 65535);
        const ZColor shadow =
            gMachine != nullptr ? gMachine->shadowGray : ZColor(35072, 35072, 35072);
        // start runs 12, 8, 4. For 12, the white line joins (right - 14, bottom) to (right, bottom
        // - 14) and the two shadow lines lie 13 and 12 from the corner. The next ridge uses 10, 9
        // and 8, which leaves distance 11 as the gap.
        for (long ridge = 0; ridge < 3; ++ridge) {
            const long start = 12 - 4 * ridge;
            setForeColor(white);
            moveTo(ZPoint(right - start - 2, bottom));
            lineTo(ZPoint(right, bottom - start - 2));
            setForeColor(shadow);
            for (long line = 0; line < 2; ++line) {
                moveTo(ZPoint(right - start - 1 + line, bottom));
                lineTo(ZPoint(right, bottom - start - 1 + line));
            }
        }
        setForeColor(previous);
    }
    for (std::int32_t i = 0; i < controls.getCount(); ++i) controlAt(controls, i)->redraw();
}

// Both open() and getFrameRect take their styles from here. If they differed, the outer rectangle
// worked out for the bounds would not fit the window that is created.
std::uint32_t ZWindow::windowStyle() const {
    using namespace platform::style;
    std::uint32_t style = 0;
    switch (frameType) {
        case 0:
            style = Popup | (kind == BackDrop ? Caption : 0);
            break;
        case 1:
        case 2:
            style = Popup | Caption;
            break;
        case 3:
            // An empty title selects the dialog frame and any text selects a caption, so for this
            // frame type the title set before open() matters.
            style = Popup | (title.getLength() > 0 ? Caption : DialogFrame);
            break;
        case 4:
            style = Popup | DialogFrame;
            break;
        default:
            break;
    }
    if ((frameFlags & SystemMenu) != 0) style |= platform::style::SystemMenu;
    if ((frameFlags & ZoomBox) != 0) {
        // A zoom box brings the system menu along even when the SystemMenu flag is clear. Frame
        // type 1 with only ZoomBox set gives Popup, Caption, SystemMenu and MaximizeBox; frame
        // type 2 gives the same without MaximizeBox.
        style |= platform::style::SystemMenu;
        if (frameType != 2) style |= MaximizeBox;
    }
    if ((frameFlags & Resizable) != 0) style |= SizingFrame;
    return style;
}

std::uint32_t ZWindow::extendedWindowStyle() const {
    if (frameType == 2) return platform::extended::ToolWindow;
    if (frameType == 3) return platform::extended::ModalFrame;
    return 0;
}

// Creates the platform window, corrects its geometry, shows it, and only then stores the handle
// and joins the manager. Until that last step findWindow cannot find this window, so messages
// raised during creation are not routed to it. showErrorBox does not return, so a failed check
// ends the call there.
void ZWindow::open() {
    if (handle != 0) showErrorBox("ZWindow::open()", "Already Open.");
    ZRectangle rect;
    getFrameRect(rect, false);

    platform::WindowHandle owner = 0;
    if (kind != BackDrop && gApplication != nullptr) {
        ZWindow* mainWindow = gApplication->getMainWindow();
        // Until the main window is open, and while it is being opened itself, the application's
        // system window serves as owner. A backdrop keeps owner 0.
        owner = mainWindow != nullptr && mainWindow->getNativeWindow() != 0
                    ? mainWindow->getNativeWindow()
                    : gApplication->getSystemWindow();
    }

    // A kind without a window class cannot be created, as the platform refuses an unknown class.
    const ZWindowManager::WindowClass* windowClass = ZWindowManager::windowClassOf(kind);
    if (windowClass == nullptr) showErrorBox("ZWindow::open()", "HWND==NULL.");
    platform::WindowDescription description;
    description.title = title.getText();
    description.style = windowStyle();
    description.extendedStyle = extendedWindowStyle();
    description.outer = pixelRect(rect);
    description.owner = owner;
    description.procedure = windowClass->procedure;
    description.background = windowClass->background;
    const platform::WindowHandle created = platform::createWindow(description);
    if (created == 0) showErrorBox("ZWindow::open()", "HWND==NULL.");

    // The platform may place the client area differently (frames it draws itself); move the
    // window by the differences so that the client area is exactly the bounds.
    int clientLeft = 0, clientTop = 0;
    platform::clientToScreen(created, &clientLeft, &clientTop);
    const platform::PixelRect client = platform::getClientRect(created);
    // With bounds at 64, 64 and the client area found at 68, 90, dx is -4 and dy is -26; a client
    // width of 392 against 400 makes dw 8. The differences are added to the outer rectangle
    // because moveWindow works on the frame, not the client area.
    const int dx = bounds.getLeft() - clientLeft, dy = bounds.getTop() - clientTop;
    const int dw = bounds.getWidth() - client.width, dh = bounds.getHeight() - client.height;
    if (dx != 0 || dy != 0 || dw != 0 || dh != 0) {
        const platform::PixelRect outer = platform::getWindowRect(created);
        platform::moveWindow(created, outer.left + dx, outer.top + dy, outer.width + dw,
                             outer.height + dh, false);
    }

    const platform::PixelView pixels = platform::getWindowPixels(created);
    if (pixels.empty()) showErrorBox("ZWindow::open()", "HDC==NULL");

    platform::showWindow(created, platform::ShowCommand::ShowNoActivate);
    platform::updateWindow(created);
    // A paint raised by updateWindow cannot reach paint() yet, so the whole client area is marked
    // again for a paint after the window has joined the manager.
    platform::invalidateRect(created, nullptr, false);

    handle = created;
    context.attach(pixels);
    context.setDamageListener(&ZWindow::announceDrawing, this);
    // With a device context set, setKind, setFrameFlags and setFrameType ignore changes. The
    // manager's stacking order and modal count depend on the kind staying fixed while the window
    // is listed.
    setDeviceContext(&context);
    // append selects and activates the window, which uses the handle and the context, so both must
    // be in place first.
    gWindowManager->append(*this);
}

// The closing flag turns away a nested close() raised while controls detach or the window is
// destroyed. The control loop works on index 0 each time, so detach() must take the control out of
// the list for it to end. A window that is not open is left alone and does not reach the manager.
void ZWindow::close() {
    if (closing) return;
    closing = true;
    if (handle == 0) {
        closing = false;
        return;
    }
    while (controls.getCount() > 0) controlAt(controls, 0)->detach();
    clearDeviceContext();
    context.release();
    platform::destroyWindow(handle);
    handle = 0;
    closing = false;
    // The manager's list may hold the last reference to this window: nothing may follow.
    gWindowManager->remove(*this);
}

void ZWindow::boundsChanged(const ZRectangle& rect) {
    bounds = rect;
}

void ZWindow::getLocalRect(ZRectangle& rect) {
    rect.set(0, 0, bounds.getWidth(), bounds.getHeight());
}

void ZWindow::getWindowRect(ZRectangle& rect) {
    if (handle == 0) {
        getFrameRect(rect, false);
        return;
    }
    rect = zRect(platform::getWindowRect(handle));
}

void ZWindow::getFrameRect(ZRectangle& rect, bool withMenu) {
    const bool menu = withMenu && handle != 0 && hasMenuBar();
    rect = zRect(platform::outerRectForClient(pixelRect(bounds), windowStyle(),
                                              extendedWindowStyle(), menu));
}

// The outer size changes by the gap between the wanted and the actual client size, so the frame
// thickness need not be known. For a wanted width of 400, a client width of 380 and an outer width
// of 388, the new outer width is 408.
void ZWindow::setSize(std::int16_t width, std::int16_t height) {
    bounds.setSize(width, height);
    if (handle == 0) return;
    const platform::PixelRect client = platform::getClientRect(handle);
    const int dw = width - client.width, dh = height - client.height;
    if (dw == 0 && dh == 0) return;
    const platform::PixelRect outer = platform::getWindowRect(handle);
    platform::moveWindow(handle, outer.left, outer.top, outer.width + dw, outer.height + dh, true);
}

// left and top are the wanted client origin on the screen, not the frame's corner, so the outer
// rectangle is shifted by the difference between the two origins.
void ZWindow::moveTo(std::int16_t left, std::int16_t top) {
    bounds.moveTo(left, top);
    if (handle == 0) return;
    int clientLeft = 0, clientTop = 0;
    platform::clientToScreen(handle, &clientLeft, &clientTop);
    const int dx = left - clientLeft, dy = top - clientTop;
    if (dx == 0 && dy == 0) return;
    const platform::PixelRect outer = platform::getWindowRect(handle);
    platform::moveWindow(handle, outer.left + dx, outer.top + dy, outer.width, outer.height, true);
}

void ZWindow::drawContent() {}

// Keeps the active flag, controls, menu bar and target in step. Activation first deactivates the
// other listed windows through this same method; those calls take the false path and spread no
// further. Asking for the state already held does nothing.
void ZWindow::doProcessActivate(bool becomeActive) {
    if (becomeActive == active) return;
    if (becomeActive) {
        if (gWindowManager != nullptr && gWindowManager->getWindowCount() > 2 && kind == BackDrop)
            showWarningBox("ZWindow::doProcessActivate", "backdrop");
        if (handle != 0 && (gApplication == nullptr || !gApplication->isSuspended()))
            platform::setActiveWindow(handle);
        if (gWindowManager != nullptr) {
            const ZBag& windows = gWindowManager->getWindows();
            for (std::int32_t i = 0; i < windows.getCount(); ++i) {
                auto* other = static_cast<ZWindow*>(windows.getAt(i));
                if (other != this) other->doProcessActivate(false);
            }
        }
        // Set before the menu and target work, so a nested request to activate this window returns
        // at once. The other windows were deactivated earlier because each of them clears the
        // application's target, which would undo the choice made below.
        active = true;
        if ((kind == Document || kind == BackDrop) && gMenuManager != nullptr) {
            if (hasMenuBar())
                gMenuManager->setActiveMenuBar(getMenuBar());
            else
                gMenuManager->installDefaultMenuBar();
        }
    }
    // Activation consults isEnabled, so a control the program has switched off is not enabled
    // again merely because its window became active.
    for (std::int32_t i = 0; i < controls.getCount(); ++i) {
        ZControl* control = controlAt(controls, i);
        if (!becomeActive)
            control->disableNative();
        else if (control->isEnabled())
            control->enableNative();
    }
    if (gApplication != nullptr) {
        // The target comes from this window's own controls: at this point the window may not
        // be at the front of the order yet.
        if (becomeActive)
            gApplication->selectFirstTargetIn(this, false);
        else
            gApplication->clearTarget();
    }
    active = becomeActive;
}

bool ZWindow::doProcessKey(std::int8_t, std::int16_t) {
    return false;
}
void ZWindow::doContentClick(const ZPoint&, std::int16_t) {}
void ZWindow::doContentRightClick(const ZPoint&, std::int16_t) {}
void ZWindow::doIdle() {}
void ZWindow::doControl(ZControl*, std::int32_t) {}
void ZWindow::doControlMouseDown(ZControl*, const ZPoint&, std::int16_t, std::int32_t) {}

void ZWindow::setMenuBar(ZMenuBar*) {
    showErrorBox("ZWindow::setMenuBar()", "Overload Method In SubClass!");
}

void ZWindow::removeMenuBar() {}

ZMenuBar* ZWindow::getMenuBar() {
    showErrorBox("ZWindow::getMenuBar()", "Overload Method In SubClass!");
}

bool ZWindow::hasMenuBar() {
    return false;
}

void ZWindow::screenToLocal(ZPoint& point) {
    if (handle == 0) return;
    int x = point.getX(), y = point.getY();
    platform::screenToClient(handle, &x, &y);
    point.set(x, y);
}

void ZWindow::localToScreen(ZPoint& point) {
    if (handle == 0) return;
    int x = point.getX(), y = point.getY();
    platform::clientToScreen(handle, &x, &y);
    point.set(x, y);
}

void ZWindow::setTitle(const ZString& newTitle) {
    title = newTitle;
    if (handle != 0) platform::setWindowText(handle, title.getText());
}

void ZWindow::addControl(ZControl* control) {
    controls.append(control);
}

void ZWindow::removeControl(ZControl* control) {
    controls.remove(control);
}

ZControl* ZWindow::findControl(const ZPoint& point, std::int32_t& part) {
    for (std::int32_t i = 0; i < controls.getCount(); ++i) {
        ZControl* control = controlAt(controls, i);
        // A disabled control is passed over, so an enabled one later in the list can still be
        // found at the same point.
        if (control->getBounds().contains(point) && control->isEnabled()) {
            control->hitTest(point, part);
            return control;
        }
    }
    part = 0;
    return nullptr;
}

ZControl* ZWindow::findControlByHandle(platform::WindowHandle native) {
    for (std::int32_t i = 0; i < controls.getCount(); ++i) {
        ZControl* control = controlAt(controls, i);
        if (control->getNativeWindow() == native) return control;
    }
    return nullptr;
}

void ZWindow::invalidate(const ZRectangle& rect) {
    if (handle == 0) return;
    prepareDrawing();
    const platform::PixelRect area = pixelRect(rect);
    platform::invalidateRect(handle, &area, true);
}

void ZWindow::setBounds(const ZRectangle& rect, bool adjust) {
    if (adjust) {
        // Goes through setSize and moveTo so that an open platform window follows. Without adjust
        // only the record changes and the platform window stays put.
        setSize(rect.getWidth(), rect.getHeight());
        moveTo(rect.getLeft(), rect.getTop());
    } else {
        bounds = rect;
    }
}

void ZWindow::setKind(std::int32_t newKind) {
    if (!hasDeviceContext()) kind = newKind;
}

void ZWindow::setFrameFlags(std::int16_t flags) {
    if (!hasDeviceContext()) frameFlags = flags;
}

void ZWindow::setFrameType(std::int32_t type) {
    if (!hasDeviceContext()) frameType = type;
}

// drawContent comes first, so the grip and the controls lie on top of the content. The clip is
// lifted before the session ends; otherwise later drawing outside a paint would stay confined to
// this session's area.
void ZWindow::paint() {
    if (handle == 0) return;
    const platform::PaintSession session = platform::beginPaint(handle);
    painting = true;
    refreshContext();
    context.setClip(session.area);
    drawContent();
    draw();
    context.resetClip();
    painting = false;
    platform::endPaint(session);
    platform::validateRect(handle, nullptr);
}
