// The facts about the display that ZMachine asks for, and the display-mode change.
//
// The display is the virtual display of the host (640 x 480 at start). Until a host exists the
// answers come from a plain 640 x 480 record whose mode change always succeeds.
#pragma once

namespace platform {

int displayWidth();
int displayHeight();
// Bits per pixel the display reports (the pixels themselves are always xRGB32).
int displayDepth();

// Resizes the virtual display (DirectDraw's SetDisplayMode). Reports success; a size below
// 1 x 1 or beyond what the host accepts fails and leaves the display as it was. The plain record
// accepts sides up to 16384 pixels and depths 1..32, and afterwards reports the depth asked for.
bool changeDisplayMode(int width, int height, int depth);

// The host installs its own display behind these calls (null returns to the plain record).
struct DisplayBackend {
    int (*width)();
    int (*height)();
    int (*depth)();
    bool (*changeMode)(int width, int height, int depth);
};
void setDisplayBackend(const DisplayBackend* backend);

// The platform's error sound (MessageBeep).
void beep();

}  // namespace platform
