// Waiting for the window system in one sleep, to the microsecond. SDL's own wait takes whole
// milliseconds (a frame due within a millisecond then needs a second sleep for the rest) and
// reads the connection to the X server three more times around its sleep: on this machine
// every wake-up and every read of the connection costs processor time whatever it brings.
#pragma once
#include <cstdint>

struct SDL_Window;

namespace platform::detail {

// Prepares the wait on the connection `window` was made on. Where there is none to wait on (a
// video driver other than X11, no window, built without X11) the wait is not available and the
// host waits in SDL.
void startWindowSystemWait(SDL_Window* window);
void stopWindowSystemWait();
bool canWaitOnWindowSystem();

// Wakes the wait from any thread; the host calls it after putting an event into SDL's queue.
void wakeWindowSystemWait();

// Sleeps until the window system sends something, a wake comes or `microseconds` pass; true
// unless the time passed and nothing came (a signal also ends the wait: then true). Answers true
// at once when SDL's queue holds an event or the connection holds events already read from the
// server (a reply waited for reads the events that came before it), and sends what was still
// to be sent before it sleeps.
bool waitOnWindowSystem(std::uint32_t microseconds);

}  // namespace platform::detail
