// The host's side of the pads (gamepad.h): started and stopped with the host, fed the SDL
// events of its pump.
#pragma once
#include <SDL.h>

namespace platform::detail {

// Starts SDL's game controller subsystem; pads already plugged in arrive as device events.
// Without it (no joystick support) the program simply has no pads.
void startGamepads();
void stopGamepads();
// Takes a controller event (device added or removed, button, axis); false for other events.
// `focused`: whether the host window has the keyboard focus (presses are ignored without).
bool handleGamepadEvent(const SDL_Event& event, bool focused);

}  // namespace platform::detail
