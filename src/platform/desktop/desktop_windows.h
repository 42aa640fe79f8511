// Platform windows inside the virtual display: the stand-in for Win32 USER windows.
//
// A window has an outer rectangle (frame and caption drawn here in the Windows 95 look) and a
// client area whose pixels it keeps itself, so that only invalidated parts are ever repainted.
// Top-level windows live in screen (display) coordinates and in one front-to-back order; child
// windows (native controls) live in their parent's client coordinates and are drawn over it.
// Handles are small integers; 0 is no window. Each window has a procedure that receives its
// messages (messages.h); defaultWindowProcedure does what DefWindowProc does.
#pragma once
#include <cstdint>
#include <string>

#include "pixels.h"
#include "rect.h"

namespace platform {

using WindowHandle = std::uint32_t;

// A window procedure: answers one message. Unhandled messages go to defaultWindowProcedure.
using WindowProcedure = std::intptr_t (*)(WindowHandle window, std::uint32_t message,
                                          std::uintptr_t wParam, std::intptr_t lParam);

// Window styles, with the numbers of Win32's WS_ constants.
namespace style {
constexpr std::uint32_t Overlapped = 0x00000000;
constexpr std::uint32_t MaximizeBox = 0x00010000;
constexpr std::uint32_t MinimizeBox = 0x00020000;
constexpr std::uint32_t SizingFrame = 0x00040000;  // WS_THICKFRAME
constexpr std::uint32_t SystemMenu = 0x00080000;   // the close box (and the icon, see below)
constexpr std::uint32_t DialogFrame = 0x00400000;
constexpr std::uint32_t Border = 0x00800000;
constexpr std::uint32_t Caption = 0x00C00000;  // title bar; includes Border and DialogFrame
constexpr std::uint32_t Disabled = 0x08000000;
constexpr std::uint32_t Visible = 0x10000000;  // create shown (without activating)
constexpr std::uint32_t Child = 0x40000000;
constexpr std::uint32_t Popup = 0x80000000;
constexpr std::uint32_t OverlappedWindow =
    Caption | SystemMenu | SizingFrame | MinimizeBox | MaximizeBox;
}  // namespace style

// Extended styles (WS_EX_).
namespace extended {
constexpr std::uint32_t ModalFrame = 0x00000001;  // WS_EX_DLGMODALFRAME: no caption icon
constexpr std::uint32_t Topmost = 0x00000008;     // above every window without it
constexpr std::uint32_t ToolWindow = 0x00000080;  // small caption
}  // namespace extended

struct WindowDescription {
    const char* title = "";
    std::uint32_t style = style::Popup;
    std::uint32_t extendedStyle = 0;
    // Outer rectangle: screen coordinates for a top-level window, the parent's client
    // coordinates for a child.
    PixelRect outer = makeRect(0, 0, 100, 100);
    WindowHandle owner = 0;               // a top-level window this one stays in front of
    WindowHandle parent = 0;              // with style::Child: the window this one lives inside
    WindowProcedure procedure = nullptr;  // null: defaultWindowProcedure
    // The class background: painted when an update asks for erasing (WM_ERASEBKGND).
    bool hasBackground = true;
    Pixel background = makePixel(0xC0, 0xC0, 0xC0);
    // Deliver double clicks in the client area (the CS_DBLCLKS class style); otherwise the second
    // press of a double click is a plain button-down.
    bool doubleClicks = false;
    int controlId = 0;  // a child's number (GetDlgCtrlID)
    void* userData = nullptr;
};

// Creates the window (sending the create message) and answers its handle, or 0 when the
// description is impossible (a child without a live parent, a negative size...). A new window
// is hidden unless style::Visible is given; it is placed in front of the other windows of its
// layer (topmost or not) and never activated by creation.
WindowHandle createWindow(const WindowDescription& description);
// Destroys the window, its children and the windows it owns (each gets the destroy message
// first). A destroyed active window hands activation to its owner or the front window.
void destroyWindow(WindowHandle window);
bool isWindow(WindowHandle window);

enum class ShowCommand {
    Hide,
    ShowNoActivate,  // SW_SHOWNOACTIVATE / SW_SHOWNA
    Show,            // shows and activates
    Minimize,        // hidden from the display, remembered as minimised
    Restore,         // back from minimised or maximised, shown
    Maximize,        // the client fills the display (top-level windows)
};
// Answers whether the window was visible before.
bool showWindow(WindowHandle window, ShowCommand command);
bool isWindowVisible(WindowHandle window);  // itself and every parent shown
bool isMinimized(WindowHandle window);
bool isMaximized(WindowHandle window);

// Geometry. Outer rectangles in screen coordinates (children: also screen coordinates here);
// the client rectangle is (0, 0, width, height).
PixelRect getWindowRect(WindowHandle window);
PixelRect getClientRect(WindowHandle window);
// Moves and sizes the outer rectangle (coordinates as in WindowDescription::outer). Sends the
// move and size messages when the client area moved or changed size. `repaint` invalidates
// the whole client area.
void moveWindow(WindowHandle window, int x, int y, int width, int height, bool repaint);
// The client point (x, y) of the window in screen coordinates, and back.
void clientToScreen(WindowHandle window, int* x, int* y);
void screenToClient(WindowHandle window, int* x, int* y);

// The outer rectangle for a client rectangle with the given styles (AdjustWindowRectEx), with a
// menu bar below the caption when `withMenu`; and the client rectangle inside an outer one.
PixelRect outerRectForClient(const PixelRect& client, std::uint32_t style,
                             std::uint32_t extendedStyle, bool withMenu);
PixelRect clientRectForOuter(const PixelRect& outer, std::uint32_t style,
                             std::uint32_t extendedStyle, bool withMenu);

void setWindowText(WindowHandle window, const std::string& text);
std::string getWindowText(WindowHandle window);
std::uint32_t getWindowStyle(WindowHandle window);
std::uint32_t getWindowExtendedStyle(WindowHandle window);
WindowHandle getParent(WindowHandle window);
WindowHandle getOwner(WindowHandle window);
void* getWindowUserData(WindowHandle window);
void setWindowProcedure(WindowHandle window, WindowProcedure procedure);

// Z-order of top-level windows (children keep their creation order). None of these activates.
// A topmost window stays in front of every other; a window stays in front of its owner.
void bringWindowToTop(WindowHandle window);
void sendWindowToBottom(WindowHandle window);
// Places `window` directly behind `behind` (both top-level).
void placeWindowBehind(WindowHandle window, WindowHandle behind);
// The front top-level window, and the one directly behind a given one (0 at the end). Hidden
// windows are in the order too.
WindowHandle getTopWindow();
WindowHandle getWindowBehind(WindowHandle window);

// The deepest visible, enabled window under a screen point (WindowFromPoint): children over
// their parents, front windows over back ones. 0 over the bare desktop.
WindowHandle windowFromPoint(int x, int y);

// Activation: one top-level window is active at a time (its caption shows so). Activating sends
// the activate message (wParam 1 active, 0 inactive; lParam the other window) to both windows
// concerned and redraws their frames. Answers the previously active window.
WindowHandle setActiveWindow(WindowHandle window);
WindowHandle getActiveWindow();

// Keyboard focus: the window that receives key and character messages (the active window when
// no other has it). Sends kill-focus and set-focus. Answers the previous focus.
WindowHandle setFocus(WindowHandle window);
WindowHandle getFocus();

// A disabled window receives no mouse or key input (clicks over it go to its parent).
bool enableWindow(WindowHandle window, bool enable);
bool isWindowEnabled(WindowHandle window);

// Mouse capture (SetCapture): while set, every mouse message goes to that window as a client
// message, wherever the pointer is. The frame's own dragging uses it too.
WindowHandle setCapture(WindowHandle window);
void releaseCapture();
WindowHandle getCapture();

// The client area's pixels (GetDC), valid until the window is resized or destroyed. Drawing
// into them outside beginPaint/endPaint must be announced with markWindowDrawn so that the
// display shows it; endPaint announces the painted area itself.
PixelView getWindowPixels(WindowHandle window);
void markWindowDrawn(WindowHandle window, const PixelRect& clientArea);

// The frame's hit code for a screen point (the default answer to the hit-test message):
// hit::Client, hit::Caption, hit::Close... (messages.h).
int frameHitTest(WindowHandle window, int x, int y);

}  // namespace platform
