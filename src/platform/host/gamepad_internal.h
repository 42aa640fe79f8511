// The host's side of the pads (gamepad.h): started and stopped with the host, fed the SDL
// events of its pump.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "key_repeat.h"

namespace platform::detail {

// Starts SDL's game controller subsystem; pads already plugged in arrive as device events.
// Without it (no joystick support) the program simply has no pads. `keyRepeat`: how a held
// d-pad direction repeats outside play (as the desktop repeats a held key).
void startGamepads(const KeyRepeat& keyRepeat);
void stopGamepads();
// Takes a controller event (device added or removed, button, axis); false for other events.
// `focused`: whether the host window has the keyboard focus (presses are ignored without).
bool handleGamepadEvent(const SDL_Event& event, bool focused);
// Types the repeat of a held d-pad direction when it is due (before the pump reads events).
void repeatHeldPadKeys(bool focused);
// `milliseconds`, or less when a repeat is due sooner: how long a wait for events may last.
std::uint32_t padRepeatWithin(std::uint32_t milliseconds);

// SDL is told to leave reading the pads to the host: where it reads them itself, every wait for
// events while a joystick is plugged in becomes a poll each millisecond. The host reads them at
// every pump, before it takes the events (that is also where a pad plugged in is found), and
// while it waits for events.
void updateGamepads();
// While a pad is open the host waits for events in slices of at most kPadReadInterval and reads
// the pads after each, so a press where nothing on screen moves is seen within that time; only
// a slice that brings an event ends the wait. Without a pad a wait is one piece.
constexpr std::uint32_t kPadReadInterval = 25;
std::uint32_t gamepadWaitSlice(std::uint32_t milliseconds);

}  // namespace platform::detail
