// The host: one SDL2 window showing the virtual display, the source of input and the sink of
// pixels. Everything else of the platform (windows, messages, input state, reports) works
// without it; the host only connects them to a real screen, keyboard and mouse. The windows and
// messages (the desktop) take the host's input and fill its display through host_client.h.
//
// The virtual display (640 x 480 at start, changed by display.h's changeDisplayMode) is shown
// scaled by the largest whole factor that fits the host window, with black bars around.
// Alt+Enter and F11 switch the host window between desktop full screen and a window.
// With SDL_VIDEODRIVER=dummy (or when no video device opens) the host runs headless: the same
// code paths run, nothing is shown, and message boxes only write to standard error.
#pragma once
#include <string>
#include <vector>

#include "pixels.h"
#include "rect.h"

namespace platform {

// Starts SDL and the host window (hidden until something is shown, titled `applicationName`),
// and installs the host behind input.h, display.h and report.h. Starting twice does nothing.
// Always succeeds: without a usable video device it falls back to running headless.
void startHost(const char* applicationName);
// Starts the host as startHost does, but only on a display that can be reached: the one the
// environment names (an X server, a Wayland compositor) or the video driver SDL_VIDEODRIVER asks
// for (the dummy driver included, when asked for by name). With none, nothing is left running,
// `failure` says why in SDL's words, and false is answered.
bool startHostOnDisplay(const char* applicationName, std::string* failure);
// Closes the host window, destroys every platform window and empties the queue; the platform
// answers from its plain records again.
void stopHost();
bool isHostRunning();
// True when a real video device shows the display (not the dummy driver).
bool isHostInteractive();

void setHostTitle(const char* title);
// What closing the host window does (its close button, the desktop's quit). By default the
// close message goes to the active window (else the front one); with no window at all the
// process ends.
void setHostCloseHandler(void (*handler)());
void setHostFullScreen(bool fullScreen);
bool isHostFullScreen();
// The current whole-number scale of the display in the host window.
int hostScale();

// Reads pending host events into the input state (input.h) and the message queue. Called once
// per pass of the program's loop (takeMessage) and in every idle pause (clock.h); harmless to
// call at any time (not re-entered).
void pumpHostEvents();
// Composes the changed areas of the display (through the client) and shows them in the host
// window.
// Called by takeMessage when the queue is empty; tests call it directly.
void presentDisplay();

// The composed display (presentDisplay first brings it up to date).
PixelView displayPixels();
// Writes the composed display to a PNG file; false when it cannot be written.
bool writeDisplayImage(const std::string& path);
// The display rectangles that the last presentDisplay composed and showed (empty when nothing
// had changed). For tests of the changed-area bookkeeping.
const std::vector<PixelRect>& lastPresentedAreas();

// Test input. Each call turns into the SDL event a real device would give and is pushed into
// SDL's own queue, so that it goes the same way as real input (through pumpHostEvents).
// Positions are display coordinates; `button` is vk::LeftButton, RightButton or MiddleButton.
void injectKey(int virtualKey, bool down);
void injectText(const char* utf8);
void injectPointerMove(int x, int y);
void injectButton(int button, bool down, int x, int y);
// A double click: the second press carries SDL's click count 2.
void injectDoubleClick(int x, int y);
// The host window loses or regains the keyboard focus.
void injectHostFocus(bool gained);
// A key press and release with its typed text (text may be null), in one call.
void injectKeyStroke(int virtualKey, const char* text);
// Runs after every pump of the host's events (null: none): scripted input given at the moments
// the program looks at its input.
void setHostPumpHook(void (*hook)());

}  // namespace platform
