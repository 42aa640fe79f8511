// The platform windows' own records, shared by the window, frame, message and menu code inside
// the desktop (not for use above it). Also the seam through which the native menus draw
// a menu bar inside a window's frame.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "desktop_windows.h"
#include "host_client.h"
#include "input.h"
#include "pixel_store.h"
#include "pixels.h"
#include "rect.h"

namespace platform::detail {

// What a native control keeps beside its window (controls.cpp); it goes with the window.
struct NativeState {
    virtual ~NativeState() = default;
};

struct Window {
    WindowHandle handle = 0;
    std::string title;
    std::uint32_t style = 0;
    std::uint32_t extendedStyle = 0;
    PixelRect outer;  // screen coordinates (top-level) or the parent's client coordinates (child)
    WindowHandle owner = 0;
    WindowHandle parent = 0;
    WindowProcedure procedure = nullptr;
    bool hasBackground = true;
    Pixel background = 0;
    bool doubleClicks = false;
    int controlId = 0;
    void* userData = nullptr;

    bool visible = false;
    bool enabled = true;
    bool minimized = false;
    bool maximized = false;
    PixelRect restoreOuter;  // the outer rectangle before maximising

    // The pixels of the whole outer rectangle: frame, caption, menu bar and client area.
    PixelVector pixels;
    int pixelWidth = 0;
    int pixelHeight = 0;
    PixelRect client;  // the client area inside the outer rectangle (origin = outer's top-left)

    PixelRect update;  // client coordinates; empty when valid
    bool erase = false;

    std::vector<WindowHandle> children;  // back to front (creation order)
    int pressedFramePart = 0;            // frame button drawn pressed (a hit code), 0 none
    int menuBarHeight = 0;               // set by the menus; part of the frame below the caption
    std::uint32_t menuBar = 0;           // the menu bar on the window (menus.h), 0 none
    std::unique_ptr<NativeState> nativeState;  // a native control's own state
    bool destroying = false;

    PixelView outerView() { return {pixels.data(), pixelWidth, pixelHeight, pixelWidth}; }
    PixelView clientView() {
        if (client.empty()) return {};
        return {pixels.data() + static_cast<long>(client.top) * pixelWidth + client.left,
                client.width, client.height, pixelWidth};
    }
};

Window* findWindow(WindowHandle handle);
// Top-level windows, front first.
const std::vector<WindowHandle>& windowOrder();
// Every live window handle (creation order).
std::vector<WindowHandle> allWindows();
// The highest handle given out so far: handles 1..this, some of them dead, walk every window
// without allocating (for the polls of an idle program).
WindowHandle lastHandle();

// The window's outer and client rectangles in screen coordinates.
PixelRect screenOuterRect(const Window& window);
PixelRect screenClientRect(const Window& window);
// Shown on the display: visible, not minimised, and so is every parent.
bool isShownOnDisplay(const Window& window);

// Where the parts of a frame lie, relative to the outer rectangle's top-left.
struct FrameLayout {
    int border = 0;     // width of the frame on each side
    PixelRect caption;  // the caption band (empty without a caption), including its bottom line
    PixelRect closeBox, maximizeBox, minimizeBox, iconBox;  // empty when absent
    PixelRect menuBar;                                      // empty without a menu bar
    PixelRect client;
};
FrameLayout frameLayout(std::uint32_t style, std::uint32_t extendedStyle, int outerWidth,
                        int outerHeight, int menuBarHeight);
int frameHitCode(const Window& window, int outerX, int outerY);
// Draws frame and caption into the window's pixels and marks them changed on the display.
void paintFrame(Window& window);
// Active and the host window has the keyboard focus: the caption shows the active colours.
bool isWindowShownActive(const Window& window);

// The seam of the native menus: when set, a window whose menuBarHeight is not 0 gets its menu
// band drawn by `paint` (the band's pixels, active state), and a press in it (hit::Menu) goes to
// `press` with the screen point.
struct MenuBarHooks {
    void (*paint)(WindowHandle window, PixelView band, bool active) = nullptr;
    void (*press)(WindowHandle window, int screenX, int screenY) = nullptr;
    // Opening the bar from the keyboard (sysCommand::KeyMenu): `key` 0 for Alt released alone or
    // F10 (the first title is selected), else the upper-case mnemonic typed with Alt.
    void (*keyboard)(WindowHandle window, int key) = nullptr;
};
void setMenuBarHooks(const MenuBarHooks* hooks);
const MenuBarHooks* menuBarHooks();
// The standard menu bar height (SM_CYMENU), for outer rectangles computed with a menu.
constexpr int kMenuBarHeight = 19;

// The cursor the pointer shows: the program's shape, but an I-beam over an edit field while the
// program shows the arrow (edit_field.cpp).
CursorShape shownCursorShape();

// The application's small icon (16 x 16), drawn in captions with a system menu; null when none.
const PixelView* captionIcon();

// Called by destroyWindow and the host shutdown: drops every window without messages.
void forgetAllWindows();

}  // namespace platform::detail
