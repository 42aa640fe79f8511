// The two helpers the game uses between screens: a picture of the data folder over the whole game
// window, and the wait for a click or a key press.
#pragma once
#include <cstdint>

#include "ZString.h"

// Draws the picture Data\<name>.BMP into the game window's background, scaled to 640 x 480, and
// brings it to the screen. Nothing without a game window; a missing picture draws nothing.
void showFullScreenPicture(const ZString& name);
// Waits until the left mouse button and every key are up, then until one is down, or, with a
// time-out of 1 ms or more, until that time has passed. It processes no events (nothing is
// repainted, nothing moves), but it keeps the platform's input fresh and pauses on each pass.
void waitForClickOrKey(std::int32_t timeout);
