// Anti-aliased circles for the few round things of the look (the radio buttons), drawn by cairo
// straight onto pixels. Centre and radius are in pixels of the view (a pixel's centre is at +0.5),
// angles in radians, clockwise from the positive x axis. The pixels' top bytes are left 0.
#pragma once
#include "pixels.h"

namespace platform {

// A one-pixel-wide arc from `fromAngle` to `toAngle`.
void strokeSmoothArc(PixelView target, double centreX, double centreY, double radius,
                     double fromAngle, double toAngle, Pixel colour);
// A filled disc.
void fillSmoothCircle(PixelView target, double centreX, double centreY, double radius,
                      Pixel colour);

}  // namespace platform
