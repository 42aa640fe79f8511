// Static text: drawing the text element on the window and inverting the bounds while pressed.
#include "ZStaticText.h"

#include "ZWindow.h"

// Keeps a control's press feedback and text in step with its window. Inverting a rectangle twice
// restores it, so hilite and unhilite first compare with the part already hilited, to avoid
// inverting again for the same press, and then hand the part on to ZControl. Without a window, or
// while disabled, neither does anything.
ZStaticText::ZStaticText() {
    setEnabled(0);
}

ZStaticText::~ZStaticText() = default;

bool ZStaticText::hitTest(const ZPoint& point, std::int32_t& part) {
    return ZControl::hitTest(point, part);
}

void ZStaticText::hilite(std::int32_t part, const ZPoint& point) {
    if (getWindow() == nullptr || !isEnabled() || part == getHilitedPart()) return;
    if (part == InsideControl || part == NoPart) getWindow()->invertRect(getBounds());
    ZControl::hilite(part, point);
}

void ZStaticText::unhilite(std::int32_t part, const ZPoint& point) {
    if (getWindow() == nullptr || !isEnabled() || getHilitedPart() == NoPart) return;
    getWindow()->invertRect(getBounds());
    ZControl::unhilite(part, point);
}

void ZStaticText::redraw() {
    if (getWindow() != nullptr && isVisible()) text.draw(*getWindow(), getBounds());
    ZControl::redraw();
}

void ZStaticText::setJustification(std::int32_t justification) {
    text.setJustification(justification);
}

std::int32_t ZStaticText::getJustification() {
    return text.getJustification();
}

void ZStaticText::setText(const ZString& newText) {
    text.setText(newText);
    redraw();
}
