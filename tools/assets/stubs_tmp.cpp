/*
 * Supplies fixed-size images for the title, help, dialog and icon pictures; the help page number
 * is ignored, and both icon functions share one result.
 */
#include "pictures.h"
#include "sounds.h"
#include "sound_review.h"
namespace art {
Image drawTitle() { return Image(640,480); }
Image drawHelpPage(int) { return Image(640,480); }
Image drawGameOver() { return Image(400,200); }
Image drawAbout() { return Image(420,280); }
Image drawPrefsHeader() { return Image(300,50); }
Image drawOrderBanner() { return Image(480,24); }
Image drawValueArrow(int s, int) { return s ? Image(11,9) : Image(16,16); }
// The pixel array must match the side: 16 * 16 = 256.
std::vector<IconImage> drawGameIcon() { IconImage i; i.size=16; i.argb.assign(256,0); return {i}; }
std::vector<IconImage> drawFrameworkIcon() { return drawGameIcon(); }
}
