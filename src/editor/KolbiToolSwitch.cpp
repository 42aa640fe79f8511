// The switch: a 13 x 13 sunken white box, its check mark, the label beside it.
#include "KolbiToolSwitch.h"

#include "ZFont.h"
#include "ZStandardColors.h"
#include "ZText.h"
#include "ZWindow.h"

namespace {
constexpr std::int16_t kBox = 13;
}

KolbiToolSwitch::KolbiToolSwitch() = default;
KolbiToolSwitch::~KolbiToolSwitch() = default;

bool KolbiToolSwitch::tracksItself() {
    return true;
}

// The point is ignored, so a press on the label turns the switch over just as one on the box does.
void KolbiToolSwitch::doControlTrack(const ZPoint&, std::int16_t, std::int32_t) {
    setOn(!on);
}

// The text is kept even when there is no window yet, and a later redraw shows it.
void KolbiToolSwitch::setTitle(const ZString& text) {
    title = text;
    redraw();
}

void KolbiToolSwitch::setOn(bool value) {
    on = value;
    redraw();
}

// Paints from the back forward: background, box, tick, label. Turning the switch off needs no
// erasing of its own, because the white box covers the old tick.
void KolbiToolSwitch::redraw() {
    ZWindow* window = getWindow();
    if (window == nullptr || !isVisible()) return;
    const ZRectangle& area = getBounds();
    window->fillRect(area, standardColors().lightGray);
    // Centred by whole-number division: in an area 20 high, (20 - 13) / 2 leaves 3 pixels above
    // the box and 4 below.
    const ZRectangle box(static_cast<std::int16_t>(area.getLeft() + 3),
                         static_cast<std::int16_t>(area.getTop() + (area.getHeight() - kBox) / 2),
                         kBox, kBox);
    window->fillRect(box, standardColors().white);
    window->drawSunkenFrame(box, false);
    if (on) {
        // The usual three-pixel-thick tick.
        window->setForeColor(standardColors().black);
        window->setPenWidth(1);
        const std::int16_t x = box.getLeft(), y = box.getTop();
        // The thickness comes from drawing the same one-pixel line three times, each a pixel
        // lower. The first goes from (3, 5) through (5, 7) to (10, 2) within the box, and the last
        // reaches down to row 9, still inside the 13 rows.
        for (std::int16_t t = 0; t < 3; ++t) {
            window->moveTo(
                ZPoint(static_cast<std::int16_t>(x + 3), static_cast<std::int16_t>(y + 5 + t)));
            window->lineTo(
                ZPoint(static_cast<std::int16_t>(x + 5), static_cast<std::int16_t>(y + 7 + t)));
            window->lineTo(
                ZPoint(static_cast<std::int16_t>(x + 10), static_cast<std::int16_t>(y + 2 + t)));
        }
    }
    ZFont font;
    font.setToDefault();
    font.setSize(8);
    ZText label;
    label.setFont(font);
    label.setColor(standardColors().black);
    // Font and text must both be set before getSize is asked below, since the measured height
    // centres the label beside the box.
    label.setText(title);
    const auto left = static_cast<std::int16_t>(box.getRight() + 6);
    label.drawWithMode(
        *window,
        ZRectangle(left,
                   static_cast<std::int16_t>(area.getTop() +
                                             (area.getHeight() - label.getSize().getHeight()) / 2),
                   static_cast<std::int16_t>(area.getRight() - left), label.getSize().getHeight()),
        1, false);
    ZControl::redraw();
}
