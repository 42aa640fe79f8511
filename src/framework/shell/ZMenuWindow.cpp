// Menu windows: the menu bar counted inside or outside the requested size.
#include "ZMenuWindow.h"

#include "messages.h"
#include "rect.h"

namespace {
// Seams of the menus: the bar is held while attached and learns which window carries it.
void holdMenuBar(ZMenuBar*) {}
void releaseMenuBar(ZMenuBar*) {}
void tellMenuBarItsWindow(ZMenuBar*, ZMenuWindow*) {}
}  // namespace

ZMenuWindow::ZMenuWindow() : menuBar(nullptr), keepClientSize(true), menuBarInstalled(false) {}

ZMenuWindow::~ZMenuWindow() {
    if (menuBar != nullptr) {
        tellMenuBarItsWindow(menuBar, nullptr);
        releaseMenuBar(menuBar);
        menuBar = nullptr;
    }
}

int ZMenuWindow::menuBarHeight() const {
    const platform::PixelRect client = platform::makeRect(0, 0, 100, 100);
    const platform::PixelRect plain =
        platform::outerRectForClient(client, windowStyle(), extendedWindowStyle(), false);
    const platform::PixelRect menu =
        platform::outerRectForClient(client, windowStyle(), extendedWindowStyle(), true);
    return menu.height - plain.height;
}

void ZMenuWindow::installNativeMenuBar() {
    // Menus: attach the bar's native menu to the platform window and redraw the bar.
    menuBarInstalled = false;
    if (isOpen()) platform::updateWindow(getNativeWindow());
}

void ZMenuWindow::removeNativeMenuBar() {
    // Menus: take the native menu off the platform window.
    menuBarInstalled = false;
    if (isOpen()) platform::updateWindow(getNativeWindow());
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
    if (!isOpen() || menuBar == nullptr || !menuBarInstalled || keepClientSize) {
        ZWindow::setSize(width, height);
        return;
    }
    // The bar counts inside the requested size.
    bounds.setSize(width, height);
    const platform::PixelRect client = platform::getClientRect(getNativeWindow());
    const int dw = width - client.width;
    const int dh = height - menuBarHeight() - client.height;
    if (dw == 0 && dh == 0) return;
    const platform::PixelRect outer = platform::getWindowRect(getNativeWindow());
    platform::moveWindow(getNativeWindow(), outer.left, outer.top, outer.width + dw,
                         outer.height + dh, true);
}

void ZMenuWindow::moveTo(std::int16_t left, std::int16_t top) {
    if (!isOpen() || menuBar == nullptr || !menuBarInstalled || keepClientSize) {
        ZWindow::moveTo(left, top);
        return;
    }
    bounds.moveTo(left, top);
    int clientLeft = 0, clientTop = 0;
    platform::clientToScreen(getNativeWindow(), &clientLeft, &clientTop);
    const int dx = left - clientLeft;
    const int dy = top - menuBarHeight() - clientTop;
    if (dx == 0 && dy == 0) return;
    const platform::PixelRect outer = platform::getWindowRect(getNativeWindow());
    platform::moveWindow(getNativeWindow(), outer.left + dx, outer.top + dy, outer.width,
                         outer.height, true);
}

void ZMenuWindow::attachMenuBar(ZMenuBar* bar, bool keepSize) {
    removeMenuBar();
    if (bar == nullptr) return;
    holdMenuBar(bar);
    menuBar = bar;
    tellMenuBarItsWindow(bar, this);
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
    tellMenuBarItsWindow(menuBar, nullptr);
    releaseMenuBar(menuBar);
    menuBar = nullptr;
    removeNativeMenuBar();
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
        bounds = rect;
    }
}

void ZMenuWindow::setMenuBarInside(bool inside) {
    keepClientSize = !inside;
    setBounds(bounds, true);
}

bool ZMenuWindow::isMenuBarInside() {
    return !keepClientSize;
}
