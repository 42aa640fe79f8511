// The message queue of the platform windows: the stand-in for Win32's PeekMessage,
// TranslateMessage, DispatchMessage, SendMessage, PostMessage and painting.
//
// Message numbers, hit codes and parameter layouts are Win32's, so that the framework's message
// ranges and classification tables apply one to one. Host input (keys, mouse, focus) enters the
// queue when the host pumps its events (host.h); mouse messages are hit-tested when they are
// taken, against the windows as they are then, as Win32 does. Paint messages are made for
// windows with an invalid area whenever the queue holds nothing else that matches.
#pragma once
#include <cstdint>

#include "desktop_windows.h"
#include "pixels.h"
#include "rect.h"

namespace platform {

// Message numbers (WM_).
namespace message {
constexpr std::uint32_t Null = 0x0000;
constexpr std::uint32_t Create = 0x0001;
constexpr std::uint32_t Destroy = 0x0002;
constexpr std::uint32_t Move = 0x0003;  // lParam: client top-left (screen or parent client)
constexpr std::uint32_t Size = 0x0005;  // wParam: size kind; lParam: client width, height
constexpr std::uint32_t Activate = 0x0006;
constexpr std::uint32_t SetFocus = 0x0007;
constexpr std::uint32_t KillFocus = 0x0008;
constexpr std::uint32_t Enable = 0x000A;
constexpr std::uint32_t SetText = 0x000C;
constexpr std::uint32_t Paint = 0x000F;
constexpr std::uint32_t Close = 0x0010;
constexpr std::uint32_t Quit = 0x0012;
constexpr std::uint32_t EraseBackground = 0x0014;  // wParam: a PaintSession*
constexpr std::uint32_t ShowWindow = 0x0018;
constexpr std::uint32_t ActivateApp = 0x001C;  // wParam: 1 the application became active, 0 not
constexpr std::uint32_t SetCursor = 0x0020;
constexpr std::uint32_t MouseActivate = 0x0021;
constexpr std::uint32_t DrawItem = 0x002B;
constexpr std::uint32_t MeasureItem = 0x002C;
constexpr std::uint32_t NcCreate = 0x0081;
constexpr std::uint32_t NcDestroy = 0x0082;
constexpr std::uint32_t NcHitTest = 0x0084;  // lParam: screen point; answer: a hit code
constexpr std::uint32_t NcPaint = 0x0085;
constexpr std::uint32_t NcActivate = 0x0086;
// Mouse in the frame: wParam the hit code, lParam the screen point.
constexpr std::uint32_t NcMouseMove = 0x00A0;
constexpr std::uint32_t NcLButtonDown = 0x00A1;
constexpr std::uint32_t NcLButtonUp = 0x00A2;
constexpr std::uint32_t NcLButtonDoubleClick = 0x00A3;
constexpr std::uint32_t NcRButtonDown = 0x00A4;
constexpr std::uint32_t NcRButtonUp = 0x00A5;
constexpr std::uint32_t NcRButtonDoubleClick = 0x00A6;
constexpr std::uint32_t NcMButtonDown = 0x00A7;
constexpr std::uint32_t NcMButtonUp = 0x00A8;
constexpr std::uint32_t NcMButtonDoubleClick = 0x00A9;
// Keyboard: wParam the virtual key (or the character), lParam Win32's repeat/scan/flags word.
constexpr std::uint32_t KeyFirst = 0x0100;
constexpr std::uint32_t KeyDown = 0x0100;
constexpr std::uint32_t KeyUp = 0x0101;
constexpr std::uint32_t Char = 0x0102;  // wParam: the character (Latin-1)
constexpr std::uint32_t DeadChar = 0x0103;
constexpr std::uint32_t SysKeyDown = 0x0104;  // with Alt held, and F10
constexpr std::uint32_t SysKeyUp = 0x0105;
constexpr std::uint32_t SysChar = 0x0106;
constexpr std::uint32_t SysDeadChar = 0x0107;
constexpr std::uint32_t KeyLast = 0x0108;
constexpr std::uint32_t Command = 0x0111;     // wParam: command (low 16) and source (high 16)
constexpr std::uint32_t SysCommand = 0x0112;  // wParam: one of sysCommand below
constexpr std::uint32_t Timer = 0x0113;
constexpr std::uint32_t InitMenu = 0x0116;  // sent before a menu bar's menu opens
constexpr std::uint32_t InitMenuPopup = 0x0117;
constexpr std::uint32_t MenuSelect = 0x011F;
// Control colours: sent to a control's parent before the control paints. wParam: a
// ControlColours* the parent may fill; lParam: the control. Answer: nonzero to use the colours.
constexpr std::uint32_t ControlColourEdit = 0x0133;
constexpr std::uint32_t ControlColourButton = 0x0135;
constexpr std::uint32_t ControlColourDialog = 0x0136;
constexpr std::uint32_t ControlColourStatic = 0x0138;
// Mouse in the client area: wParam the button flags (buttonFlag), lParam the client point.
constexpr std::uint32_t MouseFirst = 0x0200;
constexpr std::uint32_t MouseMove = 0x0200;
constexpr std::uint32_t LButtonDown = 0x0201;
constexpr std::uint32_t LButtonUp = 0x0202;
constexpr std::uint32_t LButtonDoubleClick = 0x0203;
constexpr std::uint32_t RButtonDown = 0x0204;
constexpr std::uint32_t RButtonUp = 0x0205;
constexpr std::uint32_t RButtonDoubleClick = 0x0206;
constexpr std::uint32_t MButtonDown = 0x0207;
constexpr std::uint32_t MButtonUp = 0x0208;
constexpr std::uint32_t MButtonDoubleClick = 0x0209;
constexpr std::uint32_t MouseLast = 0x0209;
// The wheel turned: wParam's high word the signed distance in 120ths of a notch (positive away
// from the user), its low word the button and modifier flags; lParam the pointer's screen point.
constexpr std::uint32_t MouseWheel = 0x020A;
constexpr std::uint32_t HotKey = 0x0312;  // wParam: the hot key's number
constexpr std::uint32_t User = 0x0400;
}  // namespace message

// Hit codes (HT), answers to message::NcHitTest.
namespace hit {
constexpr int Error = -2;
constexpr int Transparent = -1;
constexpr int Nowhere = 0;
constexpr int Client = 1;
constexpr int Caption = 2;
constexpr int SystemMenu = 3;
constexpr int Menu = 5;
constexpr int MinimizeButton = 8;
constexpr int MaximizeButton = 9;
constexpr int Left = 10, Right = 11, Top = 12, TopLeft = 13, TopRight = 14;
constexpr int Bottom = 15, BottomLeft = 16, BottomRight = 17;
constexpr int Border = 18;
constexpr int Close = 20;
}  // namespace hit

// wParam of the client mouse messages (MK_).
namespace buttonFlag {
constexpr std::uintptr_t Left = 0x0001, Right = 0x0002, Shift = 0x0004, Control = 0x0008;
constexpr std::uintptr_t Middle = 0x0010;
}  // namespace buttonFlag

// wParam of message::Size (SIZE_).
namespace sizeKind {
constexpr std::uintptr_t Restored = 0, Minimized = 1, Maximized = 2;
}

// wParam of message::SysCommand (SC_).
namespace sysCommand {
constexpr std::uintptr_t Minimize = 0xF020, Maximize = 0xF030, Close = 0xF060;
constexpr std::uintptr_t KeyMenu = 0xF100, Restore = 0xF120;
}  // namespace sysCommand

// Modifiers of a hot key (MOD_).
namespace hotKeyModifier {
constexpr unsigned Alt = 1, Control = 2, Shift = 4;
}

// Packing of points into lParam (MAKELPARAM, GET_X_LPARAM, GET_Y_LPARAM): signed 16-bit each.
constexpr std::intptr_t packPoint(int x, int y) {
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) |
                                      static_cast<std::uint32_t>(x & 0xFFFF));
}
constexpr int pointX(std::intptr_t lParam) {
    return static_cast<std::int16_t>(lParam & 0xFFFF);
}
constexpr int pointY(std::intptr_t lParam) {
    return static_cast<std::int16_t>((lParam >> 16) & 0xFFFF);
}

struct Message {
    WindowHandle window = 0;  // 0: a message to the program itself (PostThreadMessage)
    std::uint32_t message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
    std::uint32_t time = 0;  // the platform clock when the message was made
    int x = 0, y = 0;        // the pointer in screen coordinates then
    // The character typed with a key press (from the host's text input), for translateMessage;
    // 0 when none.
    int character = 0;
};

// Takes the next message without waiting (PeekMessage). `window` 0 takes any window's and the
// program's own; otherwise only that window's (and its children's). `first`..`last` filters the
// message number (both 0: any). `remove` false leaves it in the queue. The host's events are
// pumped first. When nothing matches the display is presented and platform::idlePause() runs
// (a millisecond's sleep, or a step of the simulated clock), and the answer is false.
bool takeMessage(Message* out, WindowHandle window = 0, std::uint32_t first = 0,
                 std::uint32_t last = 0, bool remove = true);
// True when a message is waiting (no pause, nothing taken).
bool hasPendingMessage();

// Posts the character message for a key-down that typed one (TranslateMessage): char for a
// key-down, sys-char for a sys-key-down; also Return, Escape, Backspace, Tab and Ctrl+letter
// (1..26), as Win32 makes them. Answers whether one was posted.
bool translateMessage(const Message& message);
// Whether Shift, Control or Alt (vk::Menu) was down when the input message last taken was made:
// Win32's GetKeyState, which follows the messages the program takes rather than the keyboard of
// this instant, so that a key handled late still sees its own modifiers. Other keys, and any
// key before the first input message, answer the current state (isKeyDown).
bool isKeyDownAtMessage(int virtualKey);

// Calls the procedure of the message's window (nothing for the program's own messages).
std::intptr_t dispatchMessage(const Message& message);

// Queues a message (to the window, or with window 0 to the program). False for a dead window.
bool postMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam = 0,
                 std::intptr_t lParam = 0);
void postQuitMessage(int exitCode);
// Calls the window's procedure at once and answers what it answers (0 for a dead window).
std::intptr_t sendMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam = 0,
                          std::intptr_t lParam = 0);

// What Win32's DefWindowProc does for the messages this system uses: the frame's hit codes,
// dragging the caption and the sizing frame, the close, minimise and maximise boxes, close
// destroys, erasing with the window's background, painting validates, Alt+F4 closes.
std::intptr_t defaultWindowProcedure(WindowHandle window, std::uint32_t message,
                                     std::uintptr_t wParam, std::intptr_t lParam);

// The update area. `area` null means the whole client area; `erase` asks for the erase message
// when the window is painted.
void invalidateRect(WindowHandle window, const PixelRect* area, bool erase);
void validateRect(WindowHandle window, const PixelRect* area);
// The window's update area in client coordinates; false when it has none.
bool getUpdateRect(WindowHandle window, PixelRect* area);
// Paints the window at once when it has an update area (UpdateWindow).
void updateWindow(WindowHandle window);

// Painting. beginPaint erases when asked (the erase message), validates the window and answers
// its client pixels with the area to paint; endPaint shows what was painted.
struct PaintSession {
    WindowHandle window = 0;
    PixelView pixels;  // the whole client area
    PixelRect area;    // the update area, client coordinates (clip to it)
    bool erase = false;
};
PaintSession beginPaint(WindowHandle window);
void endPaint(const PaintSession& session);

// The colours a control's parent may choose in answer to a control-colour message.
struct ControlColours {
    Pixel text = makePixel(0, 0, 0);
    Pixel background = makePixel(0xC0, 0xC0, 0xC0);
    bool transparent = false;  // text drawn without filling its background
};

// Program-wide hot keys (RegisterHotKey): a key press with exactly these modifiers becomes a
// hot-key message with the number, to the program (window 0), instead of the key-down.
// Registering a taken number or a taken combination fails.
bool registerHotKey(int id, unsigned modifiers, int virtualKey);
bool unregisterHotKey(int id);

}  // namespace platform
