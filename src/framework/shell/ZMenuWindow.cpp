// Menu windows: the menu bar counted inside or outside the requested size.
#include "ZMenuWindow.h"

#include "ZMenuBar.h"
#include "menus.h"
#include "messages.h"
#include "rect.h"

// Keeps a menu bar on a window and fits the window around it. Attaching before the window is open
// only records the bar, and open() installs its native menu later. Size and position requests go
// through setBounds to setSize and moveTo, which leave the work to ZWindow unless an installed bar
// counts inside the requested rectangle. The stored bounds are applied again when the bar or its
// counting changes.
ZMenuWindow::ZMenuWindow() : menuBar(nullptr), keepClientSize(true) {}

ZMenuWindow::~ZMenuWindow() {
    if (menuBar != nullptr) {
        // The bar must forget this window before the hold on it ends, since others may still hold
        // the bar.
        menuBar->setWindow(nullptr);
        menuBar = ZThing::unassign(menuBar);
    }
}

bool ZMenuWindow::isMenuBarInstalled() const {
    // The test against 0 matters: a window without a menu would otherwise match a bar that has no
    // native menu yet.
    return menuBar != nullptr && isOpen() && menuBar->getNativeMenuBar() != 0 &&
           platform::getWindowMenu(getNativeWindow()) == menuBar->getNativeMenuBar();
}

// Measures the same client area with and without a menu, so frame and caption cancel out: outer
// heights of 130 and 150 give 20.
int ZMenuWindow::menuBarHeight() const {
    const platform::PixelRect client = platform::makeRect(0, 0, 100, 100);
    const platform::PixelRect plain =
        platform::outerRectForClient(client, windowStyle(), extendedWindowStyle(), false);
    const platform::PixelRect menu =
        platform::outerRectForClient(client, windowStyle(), extendedWindowStyle(), true);
    return menu.height - plain.height;
}

void ZMenuWindow::installNativeMenuBar() {
    // The bar must be set once the window is open, because it is used unchecked below.
    if (!isOpen()) return;
    platform::setWindowMenu(getNativeWindow(), menuBar->getNativeMenuBar());
    platform::drawMenuBar(getNativeWindow());
    platform::updateWindow(getNativeWindow());
}

void ZMenuWindow::removeNativeMenuBar() {
    if (!isOpen()) return;
    platform::setWindowMenu(getNativeWindow(), 0);
    platform::updateWindow(getNativeWindow());
}

void ZMenuWindow::open() {
    ZWindow::open();
    if (menuBar != nullptr) {
        installNativeMenuBar();
        setBounds(bounds, true);
    }
}

void ZMenuWindow::boundsChanged(const ZRectangle&) {}

void ZMenuWindow::setSize(std::int16_t width, std::int16_t height) {
    if (!isOpen() || menuBar == nullptr || !isMenuBarInstalled() || keepClientSize) {
        ZWindow::setSize(width, height);
        return;
    }
    // The bar counts inside the requested size.
    bounds.setSize(width, height);
    const platform::PixelRect client = platform::getClientRect(getNativeWindow());
    const int dw = width - client.width;
    // With a client area of 640 by 480, a request for 640 by 480 and a bar of 20, dh is -20: the
    // window shrinks so that bar and client together fill 480.
    const int dh = height - menuBarHeight() - client.height;
    if (dw == 0 && dh == 0) return;
    const platform::PixelRect outer = platform::getWindowRect(getNativeWindow());
    platform::moveWindow(getNativeWindow(), outer.left, outer.top, outer.width + dw,
                         outer.height + dh, true);
}

void ZMenuWindow::moveTo(std::int16_t left, std::int16_t top) {
    if (!isOpen() || menuBar == nullptr || !isMenuBarInstalled() || keepClientSize) {
        ZWindow::moveTo(left, top);
        return;
    }
    bounds.moveTo(left, top);
    int clientLeft = 0, clientTop = 0;
    platform::clientToScreen(getNativeWindow(), &clientLeft, &clientTop);
    const int dx = left - clientLeft;
    // The bar takes the top of the requested rectangle; the client area starts below it.
    const int dy = top + menuBarHeight() - clientTop;
    if (dx == 0 && dy == 0) return;
    const platform::PixelRect outer = platform::getWindowRect(getNativeWindow());
    platform::moveWindow(getNativeWindow(), outer.left + dx, outer.top + dy, outer.width,
                         outer.height, true);
}

void ZMenuWindow::attachMenuBar(ZMenuBar* bar, bool keepSize) {
    // Runs before keepClientSize changes, so the old bar leaves under its own setting; a null bar
    // therefore just removes.
    removeMenuBar();
    if (bar == nullptr) return;
    menuBar = ZThing::assign(bar);
    bar->setWindow(this);
    keepClientSize = keepSize;
    if (isOpen()) {
        installNativeMenuBar();
        // The client area keeps its size below the new bar.
        if (keepClientSize) setBounds(bounds, true);
        platform::updateWindow(getNativeWindow());
    }
}

void ZMenuWindow::removeMenuBar() {
    if (menuBar == nullptr) return;
    // Off the platform window first: the bar may go with the window's hold.
    removeNativeMenuBar();
    menuBar->setWindow(nullptr);
    menuBar = ZThing::unassign(menuBar);
    // Runs after menuBar is cleared, so setSize and moveTo take the ZWindow path.
    if (keepClientSize) setBounds(bounds, true);
}

ZMenuBar* ZMenuWindow::getMenuBar() {
    return menuBar;
}

bool ZMenuWindow::hasMenuBar() {
    return menuBar != nullptr;
}

void ZMenuWindow::setBounds(const ZRectangle& rect, bool adjust) {
    if (adjust) {
        setSize(rect.getWidth(), rect.getHeight());
        moveTo(rect.getLeft(), rect.getTop());
    } else {
        // Only records the rectangle; the platform window stays as it is.
        bounds = rect;
    }
}

void ZMenuWindow::setMenuBarInside(bool inside) {
    keepClientSize = !inside;
    // The same bounds now mean a different outer size, so they are applied again.
    setBounds(bounds, true);
}

bool ZMenuWindow::isMenuBarInside() {
    return !keepClientSize;
}
