// The windowless image controls: pictures, icons and bitmap buttons drawn on their window.
#include "ZBitMapButton.h"
#include "ZIconControl.h"
#include "ZPictureControl.h"
#include "ZWindow.h"

namespace {
// The pictures and icons show a press by inverting their bounds, once per change of part.
void invertHilite(ZControl& control, std::int32_t part) {
    // Uses the window without a test, so callers go through mayHilite first. Other part codes
    // leave the pixels as they are.
    if (part == ZControl::InsideControl || part == ZControl::NoPart)
        control.getWindow()->invertRect(control.getBounds());
}

// Inverting twice restores the pixels, so a repeated call for the part already hilited would wipe
// out the press; the last test prevents that.
bool mayHilite(ZControl& control, std::int32_t part) {
    return control.getWindow() != nullptr && control.isEnabled() &&
           part != control.getHilitedPart();
}

// Without a press on show, an inversion would leave the control looking pressed, so there must be
// a hilited part to undo.
bool mayUnhilite(ZControl& control) {
    return control.getWindow() != nullptr && control.isEnabled() &&
           control.getHilitedPart() != ZControl::NoPart;
}

void replaceBitMap(ZBitMap*& held, ZBitMap* bitmap) {
    // The new bitmap gains its reference before the old one loses its own, so setting the bitmap
    // already held cannot destroy it in between. Null just drops the old one.
    if (bitmap != nullptr) ZThing::assign(bitmap);
    if (held != nullptr) ZThing::unassign(held);
    held = bitmap;
}
}  // namespace

// --- Pictures -------------------------------------------------------------------------------

ZPictureControl::ZPictureControl() {
    // While disabled, mayHilite and mayUnhilite answer false, so a press shows nothing until the
    // owner enables the picture.
    setEnabled(0);
}

ZPictureControl::~ZPictureControl() = default;

bool ZPictureControl::hitTest(const ZPoint& point, std::int32_t& part) {
    return ZControl::hitTest(point, part);
}

void ZPictureControl::hilite(std::int32_t part, const ZPoint& point) {
    if (!mayHilite(*this, part)) return;
    // Comes before the base class call, as in the icons: the pixels change first, then ZControl
    // handles the new part.
    invertHilite(*this, part);
    ZControl::hilite(part, point);
}

void ZPictureControl::unhilite(std::int32_t part, const ZPoint& point) {
    if (!mayUnhilite(*this)) return;
    // A second inversion brings back the pixels that hilite inverted, with no need to draw the
    // picture again.
    getWindow()->invertRect(getBounds());
    ZControl::unhilite(part, point);
}

void ZPictureControl::redraw() {
    // draw loads the picture unless it is loaded already.
    if (getWindow() != nullptr && isVisible()) picture.draw(*getWindow(), getBounds());
    ZControl::redraw();
}

void ZPictureControl::detach() {
    // Drops the loaded picture while the control is off a window; redraw loads it again when it is
    // next needed.
    picture.unload();
    ZControl::detach();
}

void ZPictureControl::setPicture(const ZPicture& newPicture) {
    picture = newPicture;
    // The new picture appears at once when the control is visible on a window. setIcon does not
    // redraw, so a new icon waits for the next redraw.
    redraw();
}

// --- Icons ----------------------------------------------------------------------------------

ZIconControl::ZIconControl() {
    setEnabled(0);
}

ZIconControl::~ZIconControl() = default;

bool ZIconControl::hitTest(const ZPoint& point, std::int32_t& part) {
    return ZControl::hitTest(point, part);
}

void ZIconControl::hilite(std::int32_t part, const ZPoint& point) {
    // The same guards as for pictures: a window, an enabled control and a change of part.
    if (!mayHilite(*this, part)) return;
    invertHilite(*this, part);
    ZControl::hilite(part, point);
}

void ZIconControl::unhilite(std::int32_t part, const ZPoint& point) {
    if (!mayUnhilite(*this)) return;
    getWindow()->invertRect(getBounds());
    ZControl::unhilite(part, point);
}

void ZIconControl::redraw() {
    // A hidden icon stays hidden: only a shown one is drawn.
    if (getWindow() != nullptr && isVisible()) icon.draw(*getWindow(), getBounds());
    ZControl::redraw();
}

void ZIconControl::setIcon(const ZIcon& newIcon) {
    icon = newIcon;
}

// --- Bitmap buttons -------------------------------------------------------------------------

ZBitMapButton::ZBitMapButton() : normalImage(nullptr), pressedImage(nullptr) {}

ZBitMapButton::~ZBitMapButton() {
    // Replacing with null gives back the reference taken when the bitmap was set; an image that
    // was not set is passed over.
    replaceBitMap(normalImage, nullptr);
    replaceBitMap(pressedImage, nullptr);
}

bool ZBitMapButton::hitTest(const ZPoint& point, std::int32_t& part) {
    return ZControl::hitTest(point, part);
}

void ZBitMapButton::drawImage(ZBitMap* image) {
    // A missing image or window draws nothing, so callers may pass an image that was not set.
    if (image != nullptr && getWindow() != nullptr) image->drawTo(*getWindow(), getBounds());
}

void ZBitMapButton::hilite(std::int32_t part, const ZPoint& point) {
    // Without a pressed image the base class is not told of the press, so no part is marked
    // hilited from here.
    if (part != InsideControl || getWindow() == nullptr || pressedImage == nullptr ||
        part == getHilitedPart())
        return;
    drawImage(pressedImage);
    ZControl::hilite(part, point);
}

void ZBitMapButton::unhilite(std::int32_t part, const ZPoint& point) {
    if (getHilitedPart() == NoPart) return;
    // A button hidden while pressed is not drawn, but the base class call below still ends the
    // press.
    if (isVisible()) drawImage(normalImage);
    ZControl::unhilite(part, point);
}

void ZBitMapButton::redraw() {
    // A disabled button shows its normal image too; one held down keeps showing it pressed.
    if (getWindow() != nullptr && isVisible())
        drawImage(getHilitedPart() != NoPart && pressedImage != nullptr ? pressedImage
                                                                        : normalImage);
    ZControl::redraw();
}

void ZBitMapButton::enableNative() {
    redraw();
    ZControl::enableNative();
}

void ZBitMapButton::disableNative() {
    redraw();
    ZControl::disableNative();
}

void ZBitMapButton::setBitMap(ZBitMap* bitmap) {
    // Takes a reference but draws nothing; the new image appears at the next redraw. The same
    // holds for the pressed image.
    replaceBitMap(normalImage, bitmap);
}

void ZBitMapButton::setPressedBitMap(ZBitMap* bitmap) {
    replaceBitMap(pressedImage, bitmap);
}
