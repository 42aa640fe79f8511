// Game controllers (pads): what the program sees of them is keys, pad buttons and a steering
// vector. Any number of pads may be connected and removed at any time; they act as one.
//
// The host opens every pad that SDL's game controller database knows (SDL's own mappings, plus
// those of the SDL_GAMECONTROLLERCONFIG and SDL_GAMECONTROLLERCONFIG_FILE variables) as it is
// plugged in, and closes it when it is removed; nothing else happens then (no message, no
// pause). Its buttons reach the program in three ways:
// - as keyboard keys that the pad types, through the same path as the keyboard (key table, key
//   messages, characters): which keys depends on the pad mapping below;
// - under their own virtual-key numbers in the key table (vk::PadSouth .. vk::PadRightStick,
//   the numbers Windows gives them), so that "press any key" waits also end on a pad button;
// - the left stick as a steering vector (padSteering).
// A press that arrives while the host window has no keyboard focus is ignored (its release is
// not). Removing a pad releases what it held. Under the navigation mapping a held d-pad
// direction repeats as the desktop repeats a held key (its delay, then its rate; the last
// direction pressed; never into another program); under the play mapping it does not.
//
// The pads are read at every pump of the host's events, and every 25 ms while the program waits
// for events with a pad connected: a press where nothing on screen moves is seen within 25 ms
// (while something moves, at the next frame). Each read costs a wake-up, so the interval is the
// price of a pad left plugged in; without one the waits block until input comes or work is due.
#pragma once

namespace platform {

namespace vk {
// Pad buttons in the key table, by position: south is A on most pads (cross on others).
constexpr int PadSouth = 195, PadEast = 196, PadWest = 197, PadNorth = 198;
constexpr int PadRightShoulder = 199, PadLeftShoulder = 200;
constexpr int PadUp = 203, PadDown = 204, PadLeft = 205, PadRight = 206;
constexpr int PadStart = 207, PadBack = 208, PadLeftStick = 209, PadRightStick = 210;
}  // namespace vk

// What the pad's buttons type.
// - Navigation (the default; menus, dialogs, boxes, pictures): the d-pad the arrow keys, south
//   Return, east and Back Escape, Start F10 (which opens the menu bar); west Tab and north the
//   space bar, which move between a dialog's controls and turn a check box.
// - Play: the d-pad the arrow keys, south the space bar, Start "P", Back Escape.
// Changing the mapping releases the keys typed so far; a button still held types nothing until
// it is pressed again, so the press that chose a level does not also act in the game.
enum class PadMapping { Navigation, Play };
void setPadMapping(PadMapping mapping);
PadMapping padMapping();

// How many pads are connected now.
int connectedPads();

// The left stick of the pad that is pushed furthest, as of the last pump: each axis -1000..1000
// (right and down positive), (0, 0) inside the dead zone around the stick's rest, which hides
// the drift of a worn stick. Outside it the vector grows from 0 at its edge to 1000 at the rim.
void padSteering(int* x, int* y);
constexpr int kPadSteeringRange = 1000;

}  // namespace platform
