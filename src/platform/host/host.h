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

// What closing the host window does (its close button, the desktop's quit). By default the
// close message goes to the active window (else the front one); with no window at all the
// process ends.
void setHostCloseHandler(void (*handler)());
void setHostFullScreen(bool fullScreen);
bool isHostFullScreen();
// The program has minimised every window it shows (switching away): the host window is
// minimised as well. Until restoreHostWindow the display is not composed again, so where the
// desktop refuses to minimise the host window it keeps showing what it showed.
void minimizeHostWindow();
void restoreHostWindow();
bool isHostMinimized();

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

}  // namespace platform
