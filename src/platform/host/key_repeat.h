// How the desktop repeats a held key, so that what the host types for other devices (a pad's
// d-pad) repeats the same way as the keyboard does.
#pragma once
#include <cstdint>

struct SDL_Window;

namespace platform::detail {

struct KeyRepeat {
    bool on = true;
    std::uint32_t delay = 660;    // from the press to the first repeat, in milliseconds
    std::uint32_t interval = 40;  // between repeats
};

// The desktop's setting for `window` where the window system tells it (X: its keyboard
// extension's auto-repeat rate, and whether auto-repeat is on at all); elsewhere, and without a
// window, the X server's own default (660 ms, then 25 a second).
KeyRepeat desktopKeyRepeat(SDL_Window* window);

}  // namespace platform::detail
