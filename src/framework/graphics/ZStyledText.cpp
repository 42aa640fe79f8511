// Styled text elements: drawing through the device and the object stream.
#include "ZStyledText.h"

#include "ZClass.h"
#include "ZFile.h"
#include "ZGDevice.h"
#include "ZStandardColors.h"

ZStyledText::ZStyledText() : justification(-2), color(standardColors().white) {}

ZClass* ZStyledText::getClass() {
    static ZClass* record = nullptr;
    return ZClass::recordFor("ZStyledText", record);
}

// The order of the fields is the stream format, and read takes them back in the same order. The
// justification is cut to 16 bits here, which keeps small codes such as -2 intact.
void ZStyledText::write(ZFile& file) {
    ZClass::of(*this).writeClassInfo(file);
    file.writeString(text);
    style.write(file);
    file.writeShort(justification);
    color.write(file);
}

void ZStyledText::read(ZFile& file) {
    if (!ZClass::of(*this).readClassInfo(file)) return;
    ZString stored;
    file.readString(stored);
    // The text goes through a local string, so a failed read leaves the element's old text in
    // place. Parts read before a later failure stay changed.
    if (file.readWasCutShort() || file.getError() != ZFile::NoError) return;
    text = stored;
    style.read(file);
    if (file.readWasCutShort()) return;
    std::int16_t code = 0;
    if (!file.readShort(code)) return;
    justification = code;
    color.read(file);
}

void ZStyledText::draw(ZGDevice& device, const ZRectangle& rect) {
    if (text.getLength() == 0) return;
    ZColor textColor = standardColors().white;
    const NativeCharacterFormat* format = style.getCharacterFormat();
    // The mask tells whether the format's colour counts. A fresh style has mask 0xF800000F, which
    // contains the bit 0x40000000, so its own black is used instead of white.
    if (format != nullptr && (format->mask & NativeCharacterFormat::MaskColor) != 0)
        textColor.setNativeColor(format->textColor);
    device.drawText(text, style.getFont(), justification, textColor, color, rect);
}

void ZStyledText::drawWithMode(ZGDevice& device, const ZRectangle& rect, std::int32_t, bool) {
    if (text.getLength() == 0) return;
    device.drawStyledText(*this, rect);
}
