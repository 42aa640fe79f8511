// What the tests read of the host that the program itself never asks: which display areas the
// last present showed and what the host window shows, how often the sound device really opened,
// how many error beeps sounded, how many memory blocks were handed out.
// Only test programs have this folder on their include path (kolbi_host_testing).
#pragma once
#include <vector>

#include "pixels.h"
#include "rect.h"

namespace platform {

// The display rectangles that the last presentDisplay composed and showed (empty when nothing
// had changed): the changed-area bookkeeping.
const std::vector<PixelRect>& lastPresentedAreas();

// The host window's size as a window system would change it (the display's scale follows), and
// the pixels the host window shows (empty without a window): what the present put on screen.
void resizeHostWindow(int width, int height);
PixelView hostWindowPixels();
// The whole-number scale at which the host window shows the display now.
int hostScale();
// How many pixels of the host window differ from what they must show: the display pixel under
// them (as the display reads now, composed) at the whole-number scale, centred, or the black
// of the bars around it. 0 when every pixel is right (and without a window).
int hostPixelsShownWrongly();

// How many times the sound device has really been opened in this process: its lifetime.
int soundDeviceOpenings();

// How many times beep (display.h) sounded in this process.
int beepCount();

// How many blocks allocateBlock (memory_blocks.h) has handed out since the program started: the
// frame path must not move it.
unsigned long long allocatedBlockCount();

}  // namespace platform
