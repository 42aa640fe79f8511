// The system's small bitmaps that controls drawn by the program use (Win32's OBM_ bitmaps).
#pragma once
#include "pixels.h"

namespace platform {

// The arrows of a drop-down box and of a scroll bar (OBM_DNARROW, OBM_UPARROW and, pressed,
// OBM_DNARROWD, OBM_UPARROWD): 16 x 16 pixels, a raised (or pushed-in) button face with a black
// triangle, as the pop-up menu control draws at the right end of its box and a list draws at
// the ends of its scroll bar. ScrollTrack is the 16 x 16 tile of a scroll bar's track, the
// checkered white and light grey of the Windows 95 scroll bar brush; tiles laid side by side at
// multiples of 16 continue the pattern. The pixels stay valid for the whole run of the program
// and are the platform's: read them (copy, stretch), never write them.
enum class SystemBitmap { DownArrow, DownArrowPressed, UpArrow, UpArrowPressed, ScrollTrack };
PixelView systemBitmap(SystemBitmap which);
constexpr int systemBitmapSide = 16;

}  // namespace platform
