// The desktop's key repeat, read from the X server when the window is on one.
#include "key_repeat.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(KOLBI_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#define KOLBI_READ_X11_REPEAT 1
#endif

namespace platform::detail {

KeyRepeat desktopKeyRepeat(SDL_Window* window) {
    // Starts with the default values, which each early return below hands back unchanged.
    KeyRepeat repeat;
#ifdef KOLBI_READ_X11_REPEAT
    SDL_SysWMinfo info;
    // SDL reads the version from the structure to know its layout, so it must be filled in before
    // the query.
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) ||
        info.subsystem != SDL_SYSWM_X11 || info.info.x11.display == nullptr)
        return repeat;
    Display* display = info.info.x11.display;
    unsigned int delay = 0, interval = 0;
    // Delay and interval are replaced together or not at all; a failed query or a zero in either
    // keeps both defaults.
    if (XkbGetAutoRepeatRate(display, XkbUseCoreKbd, &delay, &interval) && delay > 0 &&
        interval > 0) {
        repeat.delay = delay;
        repeat.interval = interval;
    }
    XKeyboardState keyboard;
    XGetKeyboardControl(display, &keyboard);
    // Whether repeat is on is a separate setting from its rate, so `on` can be false beside a
    // valid delay and interval.
    repeat.on = keyboard.global_auto_repeat == AutoRepeatModeOn;
#else
    (void)window;
#endif
    return repeat;
}

}  // namespace platform::detail
