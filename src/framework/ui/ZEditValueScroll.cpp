// Value fields: the layout of label, field and arrows, the arrows' images from the program's
// bitmap resources, and the stepping while an arrow is held.
#include "ZEditValueScroll.h"

#include "ZApplication.h"
#include "ZPicture.h"
#include "ZTimer.h"
#include "host.h"

namespace {
// Each pass of a held arrow waits this long at first, then less and less.
constexpr std::int32_t kFirstStepDelay = 150;
// The first of the four arrow bitmaps of each style: up, up pressed, down, down pressed.
constexpr std::int16_t kArrowResources[2] = {4096, 4100};

// A new bitmap holding the bitmap resource's picture (empty when there is no such resource).
ZBitMap* bitmapFromResource(std::int16_t id) {
    ZPicture picture;
    picture.setResource(id);
    picture.load();
    auto* bitmap = new ZBitMap();
    bitmap->setPicture(picture);
    return bitmap;
}
}  // namespace

// The four members are taken with assign from the start and held until the destructor, so they
// outlast any attach and detach. They must exist before the body runs, which already uses the
// field and both arrows.
ZEditValueScroll::ZEditValueScroll()
    : label(ZThing::assign(new ZStaticText())),
      field(ZThing::assign(new ZEditText())),
      upArrow(ZThing::assign(new ZBitMapButton())),
      downArrow(ZThing::assign(new ZBitMapButton())),
      arrowStyle(0),
      fieldEditable(1),
      stepDelay(kFirstStepDelay),
      minimum(0),
      maximum(100),
      labelWidth(80),
      arrowWidth(16),
      arrowHeight(16) {
    // Recorded in the field without a native window, so getValue has a number to read before
    // attaching.
    field->setText("0");
    setArrowStyle(0);
}

ZEditValueScroll::~ZEditValueScroll() {
    downArrow = ZThing::unassign(downArrow);
    upArrow = ZThing::unassign(upArrow);
    field = ZThing::unassign(field);
    label = ZThing::unassign(label);
}

void ZEditValueScroll::setArrowStyle(std::uint8_t style) {
    // Any nonzero style becomes 1, which keeps the index inside the two-entry table. Style 1
    // starts at 4100: up 4100, up pressed 4101, down 4102, down pressed 4103.
    arrowStyle = style == 0 ? 0 : 1;
    const std::int16_t base = kArrowResources[arrowStyle];
    upArrow->setBitMap(bitmapFromResource(base));
    upArrow->setPressedBitMap(bitmapFromResource(base + 1));
    downArrow->setBitMap(bitmapFromResource(base + 2));
    downArrow->setPressedBitMap(bitmapFromResource(base + 3));
    // Just the sizes are recorded here. The arrows take them up at the next layout, in attach,
    // moveTo or resize, so choose the style before those.
    arrowWidth = arrowStyle == 0 ? 16 : 11;
    arrowHeight = arrowStyle == 0 ? 16 : 9;
}

// The null answer covers InsideControl and unknown parts; hilite and unhilite then leave the work
// to ZControl.
ZControl* ZEditValueScroll::memberOf(std::int32_t part) const {
    switch (part) {
        case EditField:
            return field;
        case UpArrow:
            return upArrow;
        case DownArrow:
            return downArrow;
        default:
            return nullptr;
    }
}

bool ZEditValueScroll::hitTest(const ZPoint& point, std::int32_t& part) {
    // The members are tried before the control's own area, which surrounds them; the first match
    // wins. Each candidate listed has a member, so the result is used without a null test.
    for (std::int32_t candidate : {EditField, UpArrow, DownArrow}) {
        if (memberOf(candidate)->getBounds().contains(point)) {
            part = candidate;
            return true;
        }
    }
    return ZControl::hitTest(point, part);
}

bool ZEditValueScroll::isContinuous(std::int32_t part) {
    return part == UpArrow || part == DownArrow;
}

void ZEditValueScroll::hilite(std::int32_t part, const ZPoint& point) {
    if (ZControl* member = memberOf(part)) {
        // Part numbers belong to the control that defines them, so this control's part means
        // nothing to the member. The member is asked for its own part at the same point.
        std::int32_t memberPart = 0;
        member->hitTest(point, memberPart);
        member->hilite(memberPart, point);
    }
    ZControl::hilite(part, point);
}

void ZEditValueScroll::unhilite(std::int32_t part, const ZPoint& point) {
    if (ZControl* member = memberOf(part)) {
        std::int32_t memberPart = 0;
        member->hitTest(point, memberPart);
        member->unhilite(memberPart, point);
    }
    ZControl::unhilite(part, point);
}

void ZEditValueScroll::redraw() {
    field->redraw();
    upArrow->redraw();
    downArrow->redraw();
    label->redraw();
    ZControl::redraw();
}

void ZEditValueScroll::activate() {
    field->activate();
}

// One pass of a held arrow, with direction 1 for up and -1 for down. The arrow and the target are
// dealt with even when the value can go no further.
void ZEditValueScroll::step(std::int32_t direction) {
    ZBitMapButton* arrow = direction > 0 ? upArrow : downArrow;
    arrow->doControlTrack(ZPoint(), 0, InsideControl);
    if (gApplication != nullptr) gApplication->setTarget(field);
    // Read back from the field, so stepping continues from a number the user has just typed.
    const std::int32_t value = field->getText().toInteger();
    // Tests the limit in the direction of travel: with a range of 0 to 100, up stops at 100 and
    // down at 0. Such a pass returns without waiting and leaves the delay as it was.
    if (direction > 0 ? value >= maximum : value <= minimum) return;
    ZString text;
    text.setInteger(value + direction);
    field->setText(text);
    // Setting the text does not select it; this does, so typing after a step replaces the number.
    field->activate();
    field->redraw();
    // The new value is seen during the wait, which handles no events.
    platform::presentDisplay();
    ZTimer::delay(static_cast<std::uint32_t>(stepDelay));
    // The waits run 150, 140 and so on to 30, then 20, 19 and on down to 0. That is 13 cuts of 10
    // and 20 cuts of 1, so the 34th step is the first without a wait. The smaller cuts keep the
    // delay from falling below zero.
    if (stepDelay > 20)
        stepDelay -= 10;
    else if (stepDelay > 0)
        stepDelay -= 1;
}

void ZEditValueScroll::doControlTrack(const ZPoint& point, std::int16_t modifiers,
                                      std::int32_t part) {
    switch (part) {
        case EditField: {
            // The field becomes the target before it gets the press, so that the focus is there
            // when the native field handles the click.
            if (gApplication != nullptr) gApplication->setTarget(field);
            std::int32_t fieldPart = 0;
            field->hitTest(point, fieldPart);
            field->doControlTrack(point, modifiers, fieldPart);
            break;
        }
        case UpArrow:
            step(1);
            break;
        case DownArrow:
            step(-1);
            break;
        default:
            ZControl::doControlTrack(point, modifiers, part);
            break;
    }
}

void ZEditValueScroll::clicked(std::int32_t part) {
    // Without this reset the next press would begin at the speed the last one had reached.
    stepDelay = kFirstStepDelay;
    ZControl::clicked(part);
}

// The width of the bounds plays no part. With left 10, top 20, height 34, a label of 80 and 16 x
// 16 arrows, the middle is 37: label and field start at 29, the field spans 94 to 126, and the
// arrows stand at 134, which leaves a gap of 8. The up arrow starts at 20 and the down arrow at
// 37, one pixel apart.
void ZEditValueScroll::layOutCompactly(const ZRectangle& b) {
    const long top = b.getTop() + b.getHeight() / 2 - 8;
    const long arrowLeft = b.getLeft() + labelWidth + 44;
    label->setBounds(ZRectangle(b.getLeft(), top, labelWidth, 16));
    field->setBounds(ZRectangle(b.getLeft() + labelWidth + 4, top, 32, 16));
    upArrow->setBounds(ZRectangle(arrowLeft, b.getTop() + b.getHeight() / 2 - arrowHeight - 1,
                                  arrowWidth, arrowHeight));
    downArrow->setBounds(
        ZRectangle(arrowLeft, b.getTop() + b.getHeight() / 2, arrowWidth, arrowHeight));
}

void ZEditValueScroll::moveTo(std::int16_t x, std::int16_t y) {
    // Uses the new position with the present size; ZControl::moveTo records the position
    // afterwards.
    layOutCompactly(ZRectangle(x, y, getBounds().getWidth(), getBounds().getHeight()));
    ZControl::moveTo(x, y);
}

void ZEditValueScroll::resize(std::int16_t width, std::int16_t height) {
    layOutCompactly(ZRectangle(getBounds().getLeft(), getBounds().getTop(), width, height));
    ZControl::resize(width, height);
}

void ZEditValueScroll::attach(ZWindow& window) {
    ZControl::attach(window);
    // The filter is chosen once per attach from the minimum at that moment, so set the range
    // first. With a minimum of -10 the minus sign can be typed.
    field->setFilter(minimum < 0 ? "-0123456789" : "0123456789");
    const ZRectangle& b = getBounds();
    const long middle = b.getTop() + b.getHeight() / 2;
    const long arrowLeft = b.getLeft() + b.getWidth() - arrowWidth - 1;
    label->setBounds(ZRectangle(b.getLeft(), middle - 8, labelWidth, 16));
    // The field takes what the label and arrows leave: a width of 200 with the default sizes gives
    // 200 - 16 - 80 - 8 = 96. Those sizes need a width above 104 for any field to remain.
    field->setBounds(ZRectangle(b.getLeft() + labelWidth + 4, middle - 8,
                                b.getWidth() - arrowWidth - labelWidth - 8, 16));
    // The field is not attached yet, so this is recorded there and applied by its own attach.
    field->setEditable(fieldEditable);
    upArrow->setBounds(ZRectangle(arrowLeft, middle - arrowHeight - 1, arrowWidth, arrowHeight));
    downArrow->setBounds(ZRectangle(arrowLeft, middle, arrowWidth, arrowHeight));
    // The members attach after the layout, because the edit field creates its native window from
    // the bounds it has at that moment.
    label->attach(window);
    field->attach(window);
    upArrow->attach(window);
    downArrow->attach(window);
}

void ZEditValueScroll::detach() {
    // Detaching the field reads its text back first, so getValue still answers the last number
    // afterwards.
    field->detach();
    upArrow->detach();
    downArrow->detach();
    label->detach();
    ZControl::detach();
}

void ZEditValueScroll::setLabel(const ZString& text) {
    label->setText(text);
}

// Changes the limits that step tests; the number shown stays as it is.
void ZEditValueScroll::setRange(std::int32_t newMinimum, std::int32_t newMaximum) {
    minimum = newMinimum;
    maximum = newMaximum;
}

void ZEditValueScroll::setEditable(std::uint8_t flag) {
    fieldEditable = flag;
    // Before attaching, the flag is merely kept here; attach passes it to the field.
    if (getWindow() != nullptr) field->setEditable(flag);
}

// Works before attaching too, since the field records its text. The number is written as given,
// without consulting the range.
void ZEditValueScroll::setValue(std::int32_t value) {
    ZString text;
    text.setInteger(value);
    field->setText(text);
}

std::int32_t ZEditValueScroll::getValue() {
    // With a native field this reads the current text, so typed digits count at once and no change
    // event is needed.
    return field->getText().toInteger();
}
