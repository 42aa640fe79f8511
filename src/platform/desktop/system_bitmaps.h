// The system's small bitmaps that controls drawn by the program use (Win32's OBM_ bitmaps).
#pragma once
#include "pixels.h"

namespace platform {

// The down arrow of a drop-down box (OBM_DNARROW and, pressed, OBM_DNARROWD): 16 x 16 pixels,
// a raised (or pushed-in) button face with a black triangle, as the pop-up menu control draws
// at the right end of its box. The pixels stay valid for the whole run of the program and are
// the platform's: read them (copy, stretch), never write them.
enum class SystemBitmap { DownArrow, DownArrowPressed };
PixelView systemBitmap(SystemBitmap which);
constexpr int systemBitmapSide = 16;

}  // namespace platform
