// Labelled edit fields: the layout of label and field and the press on the field.
#include "ZLabelEditText.h"

#include "ZFont.h"

#include "ZApplication.h"

ZLabelEditText::ZLabelEditText()
    : label(ZThing::assign(new ZStaticText())),
      field(ZThing::assign(new ZEditText())),
      labelWidth(80) {}

ZLabelEditText::~ZLabelEditText() {
    field = ZThing::unassign(field);
    label = ZThing::unassign(label);
}

bool ZLabelEditText::hitTest(const ZPoint& point, std::int32_t& part) {
    if (field->getBounds().contains(point)) {
        part = EditField;
        return true;
    }
    return ZControl::hitTest(point, part);
}

void ZLabelEditText::activate() {
    field->activate();
}

void ZLabelEditText::doControlTrack(const ZPoint& point, std::int16_t modifiers,
                                    std::int32_t part) {
    if (part != EditField) {
        ZControl::doControlTrack(point, modifiers, part);
        return;
    }
    if (gApplication != nullptr) gApplication->setTarget(field);
    std::int32_t fieldPart = 0;
    field->hitTest(point, fieldPart);
    field->doControlTrack(point, modifiers, fieldPart);
}

void ZLabelEditText::attach(ZWindow& window) {
    ZControl::attach(window);
    const ZRectangle& b = getBounds();
    const long top = b.getTop() + b.getHeight() / 2 - 8;
    label->setBounds(ZRectangle(b.getLeft(), top, labelWidth, 16));
    // A label wider than its width would wrap and lose its second line to the 16-pixel box: it
    // takes the largest size, down to 8 points, at which it stays on one line.
    ZText& labelText = label->getTextElement();
    ZFont fitted;
    fitted.copyFrom(labelText.getFont());
    while (fitted.getSize() > 8 && fitted.getTextWidth(labelText.getText()) > labelWidth)
        fitted.setSize(static_cast<std::int16_t>(fitted.getSize() - 1));
    if (fitted.getSize() != labelText.getFont().getSize()) labelText.setFont(fitted);
    field->setBounds(
        ZRectangle(b.getLeft() + labelWidth + 4, top, b.getWidth() - labelWidth - 4, 16));
    label->attach(window);
    field->attach(window);
}

void ZLabelEditText::detach() {
    field->detach();
    label->detach();
    ZControl::detach();
}

void ZLabelEditText::setLabel(const ZString& text) {
    label->setText(text);
}
