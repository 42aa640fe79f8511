// The push button and the automatic check box: drawing in the Windows 95 look, the pressed,
// checked and default states, and their own mouse and space-bar handling.
#include <algorithm>

#include "controls.h"
#include "controls_internal.h"
#include "messages.h"
#include "ui_drawing.h"

namespace platform {
namespace detail {
namespace {

// What the button shows and why it shows it are kept apart: pressed is the look alone, while
// tracking and spaceHeld tell whether the mouse or the space bar is holding it in.
// setButtonPressed changes the look without starting either.
struct ButtonState : ControlState {
    ButtonState() : ControlState(ControlKind::Button) {}
    ButtonKind kind = ButtonKind::Push;
    bool pressed = false;
    bool checked = false;
    bool tracking = false;   // a press of the left button is being followed
    bool spaceHeld = false;  // the space bar pushed it in
};

// Null means that the window is not a button; the public functions below rely on this to ignore or
// answer false for other windows.
ButtonState* buttonState(WindowHandle w) {
    return stateOf<ButtonState>(w, ControlKind::Button);
}

constexpr int kCheckSide = 13;  // the check box's square
constexpr int kCheckGap = 4;    // between the square and the title
const char* const kCheckMark[] = {"......#", ".....##", "#...###", "##.###.",
                                  "#####..", ".###...", "..#...."};

// The parent's answer to the control-colour message (the defaults when it gives none).
ControlColours askColours(WindowHandle button, std::uint32_t number) {
    // The parent receives the address of this local and may fill it in. An answer of 0 discards
    // whatever was written there.
    ControlColours colours;
    colours.transparent = false;
    if (sendMessage(getParent(button), number, reinterpret_cast<std::uintptr_t>(&colours),
                    static_cast<std::intptr_t>(button)) == 0)
        colours = ControlColours{};
    return colours;
}

void paintPushButton(WindowHandle window, const ButtonState& s, PixelView v) {
    PixelRect r = makeRect(0, 0, v.width, v.height);
    bool isDefault = s.kind == ButtonKind::DefaultPush;
    bool enabled = isWindowEnabled(window);
    ControlColours colours = askColours(window, message::ControlColourButton);
    fillArea(v, r, colour::Face);
    PixelRect e = r;
    // The default button's extra black ring takes one pixel on each side, so the bevel moves
    // inward by one.
    if (isDefault) {
        edgeRing(v, e, colour::Black, colour::Black);
        e = insetRect(e, 1);
    }
    if (s.pressed && isDefault) {
        edgeRing(v, e, colour::Shadow, colour::Shadow);  // flat, as a pushed default button
    } else if (s.pressed) {
        // The raised button's outer White and Black change places, which makes it look sunken.
        edgeRing(v, e, colour::Black, colour::White);
        edgeRing(v, insetRect(e, 1), colour::Shadow, colour::Face);
    } else {
        edgeRing(v, e, colour::White, colour::Black);
        edgeRing(v, insetRect(e, 1), colour::Face, colour::Shadow);
    }
    // A pressed button shifts its label and focus rectangle one pixel right and down, so they move
    // with the surface.
    int push = s.pressed ? 1 : 0;
    PixelRect label = offsetRect(insetRect(r, 2), push, push);
    drawLabel(v, label, parseMnemonic(getWindowText(window)), s.font, colours.text,
              TextAlignment::Centre, !enabled);
    if (getFocus() == window && enabled)
        focusRectangle(v, offsetRect(insetRect(r, isDefault ? 4 : 3), push, push));
}

void paintCheckBox(WindowHandle window, const ButtonState& s, PixelView v) {
    PixelRect r = makeRect(0, 0, v.width, v.height);
    bool enabled = isWindowEnabled(window);
    ControlColours colours = askColours(window, message::ControlColourStatic);
    // The parent's pixels are used only when their size matches exactly, since the loop copies
    // v.width pixels for every row of v. Otherwise the background colour fills the box.
    PixelView under = parentPixelsUnder(window);
    if (colours.transparent && under.width == v.width && under.height == v.height) {
        for (int y = 0; y < v.height; ++y)
            std::copy(under.row(y), under.row(y) + v.width, v.row(y));
    } else {
        fillArea(v, r, colours.background);
    }
    // The sunken square: white inside, grey while pushed or disabled.
    PixelRect box = makeRect(0, (v.height - kCheckSide) / 2, kCheckSide, kCheckSide);
    edgeRing(v, box, colour::Shadow, colour::White);
    edgeRing(v, insetRect(box, 1), colour::Black, colour::Face);
    fillArea(v, insetRect(box, 2), s.pressed || !enabled ? colour::Face : colour::White);
    // The two rings and one pixel of margin take 3 pixels on each side, leaving 13 - 6 = 7 for the
    // 7 x 7 mark.
    if (s.checked)
        drawGlyph(v, box.left + 3, box.top + 3, kCheckMark,
                  enabled ? colour::Black : colour::Shadow);
    MnemonicLabel label = parseMnemonic(getWindowText(window));
    int textLeft = kCheckSide + kCheckGap;
    int textWidth = labelWidth(label.shown, s.font);
    FontMetrics metrics = measureFont(s.font);
    PixelRect text = edgesRect(textLeft, 0, v.width, v.height);
    drawLabel(v, text, label, s.font, colours.text, TextAlignment::Left, !enabled);
    // The focus rectangle surrounds the text, not the square, so a check box without a title shows
    // none. With a height of 20 and a font height of 14, top is 3 and the rectangle runs from y 2
    // to 18; the intersection keeps a long title's rectangle inside the control.
    if (getFocus() == window && enabled && !label.shown.empty()) {
        int top = (v.height - metrics.height) / 2;
        focusRectangle(
            v,
            intersectRects(makeRect(textLeft - 1, top - 1, textWidth + 3, metrics.height + 2), r));
    }
}

// Push buttons pass through unchanged, so the mouse and space-bar releases can call this for
// either kind.
void toggle(ButtonState& s) {
    if (s.kind == ButtonKind::CheckBox) s.checked = !s.checked;
}

// Capture is released only while this window still holds it, so another window's capture is left
// alone. The pressed look is left for the caller to settle.
void endTracking(WindowHandle window, ButtonState& s) {
    s.tracking = false;
    if (getCapture() == window) releaseCapture();
}

std::intptr_t buttonProcedure(WindowHandle window, std::uint32_t number, std::uintptr_t wParam,
                              std::intptr_t lParam) {
    ButtonState* s = buttonState(window);
    if (s == nullptr) return defaultWindowProcedure(window, number, wParam, lParam);
    switch (number) {
        case message::Paint: {
            PaintSession p = beginPaint(window);
            if (s->kind == ButtonKind::CheckBox)
                paintCheckBox(window, *s, p.pixels);
            else
                paintPushButton(window, *s, p.pixels);
            // Both painters redraw the whole control, so the area is set to the full view before
            // the painting ends.
            p.area = makeRect(0, 0, p.pixels.width, p.pixels.height);
            endPaint(p);
            return 0;
        }
        case message::EraseBackground:
            return 1;  // the painting covers everything
        case message::Size:
            // The label and the square are placed from the window's size, so a new size needs the
            // whole control painted again.
            invalidateRect(window, nullptr, false);
            return 0;
        case message::Enable:
        case message::SetFocus:
            redrawControl(window);
            return 0;
        case message::KillFocus:
            // Losing the focus cancels a press in progress without toggling the check box. A look
            // set through setButtonPressed is kept, as neither flag is set then.
            if (s->spaceHeld || s->tracking) {
                s->spaceHeld = false;
                endTracking(window, *s);
                s->pressed = false;
            }
            redrawControl(window);
            return 0;
        // The second press of a double click arrives as its own message; handling it as a plain
        // press makes two quick clicks toggle a check box twice.
        case message::LButtonDown:
        case message::LButtonDoubleClick:
            setFocus(window);
            // Moving the focus can run other window code that destroys this button, so the state
            // is fetched again before it is touched.
            s = buttonState(window);
            if (s == nullptr) return 0;
            s->tracking = s->pressed = true;
            // Capture brings the moves and the release here even when the pointer has left the
            // button.
            setCapture(window);
            redrawControl(window);
            return 0;
        case message::MouseMove:
            if (s->tracking) {
                // While the press is followed, the button pops out when the pointer leaves and
                // sinks again when it returns. A move without the left button counts as not over,
                // so the button comes up and nothing toggles.
                bool over = (wParam & buttonFlag::Left) != 0 &&
                            getClientRect(window).contains(pointX(lParam), pointY(lParam));
                // The release happened where nobody saw it: the press is over.
                if ((wParam & buttonFlag::Left) == 0) endTracking(window, *s);
                if (over != s->pressed) {
                    s->pressed = over;
                    redrawControl(window);
                }
            }
            return 0;
        case message::LButtonUp:
            if (s->tracking) {
                endTracking(window, *s);
                // Only a release inside the button toggles, so dragging off before letting go
                // cancels the click.
                if (getClientRect(window).contains(pointX(lParam), pointY(lParam))) toggle(*s);
                s->pressed = false;
                redrawControl(window);
            }
            return 0;
        case message::KeyDown:
            // The space bar is not taken while the mouse holds the button. Repeated key-down
            // messages only set the same flags again; the toggle waits for the key-up.
            if (wParam == static_cast<std::uintptr_t>(vk::Space) && !s->tracking) {
                s->spaceHeld = s->pressed = true;
                redrawControl(window);
                return 0;
            }
            return defaultWindowProcedure(window, number, wParam, lParam);
        case message::KeyUp:
            // The key-up counts only if this button saw the key go down and has kept the focus
            // since, because KillFocus clears spaceHeld.
            if (wParam == static_cast<std::uintptr_t>(vk::Space) && s->spaceHeld) {
                s->spaceHeld = s->pressed = false;
                toggle(*s);
                redrawControl(window);
                return 0;
            }
            return defaultWindowProcedure(window, number, wParam, lParam);
        case message::Char:
            if (wParam == static_cast<std::uintptr_t>(' ')) return 0;  // the space bar's own
            return defaultWindowProcedure(window, number, wParam, lParam);
        default:
            return defaultWindowProcedure(window, number, wParam, lParam);
    }
}

}  // namespace
}  // namespace detail

WindowHandle createButton(WindowHandle parent, ButtonKind kind, const PixelRect& bounds,
                          const char* title, int controlId) {
    // The kind is set before the window is created, so the procedure never sees a check box as a
    // push button. Ownership of the state passes to createControlWindow.
    auto state = std::make_unique<detail::ButtonState>();
    state->kind = kind;
    return detail::createControlWindow(parent, bounds, title, controlId, detail::buttonProcedure,
                                       std::move(state), false);
}

bool isButton(WindowHandle window) {
    return detail::buttonState(window) != nullptr;
}

void setButtonPressed(WindowHandle button, bool pressed) {
    detail::ButtonState* s = detail::buttonState(button);
    // An unchanged look returns early and spares a redraw.
    if (s == nullptr || s->pressed == pressed) return;
    s->pressed = pressed;
    detail::redrawControl(button);
}

bool isButtonPressed(WindowHandle button) {
    detail::ButtonState* s = detail::buttonState(button);
    return s != nullptr && s->pressed;
}

void setButtonChecked(WindowHandle checkBox, bool checked) {
    detail::ButtonState* s = detail::buttonState(checkBox);
    // Only check boxes can become checked, here as in toggle, so isButtonChecked needs no test of
    // the kind.
    if (s == nullptr || s->kind != ButtonKind::CheckBox || s->checked == checked) return;
    s->checked = checked;
    detail::redrawControl(checkBox);
}

bool isButtonChecked(WindowHandle checkBox) {
    detail::ButtonState* s = detail::buttonState(checkBox);
    return s != nullptr && s->checked;
}

void setButtonDefault(WindowHandle button, bool isDefault) {
    detail::ButtonState* s = detail::buttonState(button);
    // A check box is left alone, because storing either push kind would turn it into a push
    // button.
    if (s == nullptr || s->kind == ButtonKind::CheckBox) return;
    ButtonKind kind = isDefault ? ButtonKind::DefaultPush : ButtonKind::Push;
    if (s->kind == kind) return;
    s->kind = kind;
    detail::redrawControl(button);
}

bool isButtonDefault(WindowHandle button) {
    detail::ButtonState* s = detail::buttonState(button);
    return s != nullptr && s->kind == ButtonKind::DefaultPush;
}

}  // namespace platform
