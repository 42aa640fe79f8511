// Input that the program makes itself and that goes the way of the real keyboard and mouse: a
// recorded session played back, a demo's self-test driving its own dialogs, the tests.
#pragma once

namespace platform {

// Each call turns into the SDL event a real device would give and is pushed into SDL's own
// queue, so that it goes the same way as real input (through pumpHostEvents). Positions are
// display coordinates; `button` is vk::LeftButton, RightButton or MiddleButton. Nothing happens
// while the host is not running.
void injectKey(int virtualKey, bool down);
void injectText(const char* utf8);
void injectPointerMove(int x, int y);
void injectButton(int button, bool down, int x, int y);
// A double click: the second press carries SDL's click count 2.
void injectDoubleClick(int x, int y);
// The mouse wheel turned `notches` (positive away from the user) where the pointer is.
void injectWheel(int notches);
// The host window loses or regains the keyboard focus.
void injectHostFocus(bool gained);
// A key press and release with its typed text (text may be null), in one call.
void injectKeyStroke(int virtualKey, const char* text);
// Runs after every pump of the host's events (null: none): a source of input that gives its
// events at the moments the program looks at its input.
void setHostPumpHook(void (*hook)());

}  // namespace platform
