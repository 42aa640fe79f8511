// The state of the keyboard and the mouse, as the framework asks for it: a key table in Windows
// virtual-key numbers, the pointer in display coordinates, the cursor's show counter and shape.
//
// The platform keeps this state itself. The host feeds it from SDL events whenever it pumps them:
// once per pass of the program's loop (takeMessage) and in every idle pause (clock.h), so every
// loop and every wait of the program sees the keys as they are. Queries only read the table:
// asking for a key costs nothing and never goes to the window system. Tests feed the state
// directly (or through the host's injected events).
#pragma once

namespace platform {

// Virtual-key numbers used by the framework and the game.
namespace vk {
constexpr int LeftButton = 1, RightButton = 2, MiddleButton = 4;
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18;  // Menu = Alt
constexpr int Pause = 19, Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35;
constexpr int Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46;
constexpr int F1 = 112, F10 = 121, F11 = 122;
}  // namespace vk

// Key and button table (0..255). Numbers outside it read as up and are ignored when set.
bool isKeyDown(int virtualKey);
void setKeyDown(int virtualKey, bool down);
void releaseAllKeys();
// The lowest number in the table that is down, or -1.
int firstKeyDown();

// Pointer position in display coordinates.
void getPointerPosition(int* x, int* y);
// Records where the pointer is (the host, from motion events).
void setPointerPosition(int x, int y);
// The program moves the pointer (SetCursorPos). The host moves the real pointer too, or, while
// the cursor is hidden, keeps it in relative mode so that motion keeps arriving.
void warpPointer(int x, int y);

// The cursor's show counter (ShowCursor): +1 or -1, returns the new value. The cursor is shown
// while the counter is 0 or more. Starts at 0.
int changeCursorCounter(bool show);
int cursorCounter();

enum class CursorShape { Arrow, Wait, IBeam, Cross };
void setCursorShape(CursorShape shape);
CursorShape cursorShape();

// Hook for the host: `warper` runs after warpPointer records a programmatic move.
void setPointerWarper(void (*warper)(int x, int y));

}  // namespace platform
