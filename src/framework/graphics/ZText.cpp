// Text elements: measured in their font, drawn through the device's text drawing.
#include "ZText.h"

#include "ZGDevice.h"

ZText::ZText() : justification(-2), color(0, 0, 0) {
    // The size is set after the default font is in place, so that 11 replaces the default's size.
    // Nothing is measured until setText or setFont is called.
    font.setToDefault();
    font.setSize(11);
}

void ZText::measure() {
    setSize(font.getTextWidth(text), font.getHeight());
}

void ZText::setText(const ZString& newText) {
    text = newText;
    measure();
}

void ZText::setFont(const ZFont& newFont) {
    font.copyFrom(newFont);
    measure();
}

void ZText::draw(ZGDevice& device, const ZRectangle& rect) {
    if (text.getLength() == 0) {
        device.eraseRect(rect);
        return;
    }
    device.drawText(text, font, justification, color, device.getBackColor(), rect);
}

void ZText::drawWithMode(ZGDevice& device, const ZRectangle& rect, std::int32_t mode, bool) {
    // Tested here because draw would erase the rectangle for an empty text, which must not happen
    // when drawing over a background.
    if (text.getLength() == 0) return;
    if (mode != 0) device.setBackgroundMode(ZGDevice::BackgroundMode::Transparent);
    draw(device, rect);
}
