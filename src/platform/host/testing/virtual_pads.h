// Virtual pads, for the tests: each is a pad plugged in as far as the program can tell, made with
// SDL's virtual joystick, so its buttons and stick take the real path (SDL's controller events,
// read by the host's pump) and the program meets them as it meets a real pad. Needs the host
// running (host.h); a change arrives at the next pump. Only test programs see this header.
#pragma once

namespace platform {

// Plugs in a new pad; answers its number for the calls below, or -1 when SDL has no virtual
// joysticks (the pad's arrival is announced at the next pump).
int attachVirtualPad();
// Presses or releases a button, named by its key-table number (vk::PadSouth .. vk::PadRight).
void setVirtualPadButton(int pad, int padKey, bool down);
// Moves the left stick: each axis -32768..32767, right and down positive.
void setVirtualPadStick(int pad, int x, int y);
// Pulls the pad out.
void detachVirtualPad(int pad);

}  // namespace platform
