// Push buttons and check boxes: their native child windows, the pressed state while a press is
// held, and their keys.
#include "ZApplication.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZGDevice.h"
#include "ZKeys.h"
#include "ZReport.h"
#include "ZTimer.h"
#include "ZWindow.h"
#include "ZWindowManager.h"
#include "controls.h"
#include "host.h"

namespace {
// How long Enter shows a button pressed.
constexpr std::uint32_t kFlashMilliseconds = 200;

// Tab moves the target forwards, Shift+Tab backwards, the new target's contents selected.
void tabToNextTarget(std::int16_t modifiers) {
    // With no application there is no target to move, so the key has no effect; the callers still
    // report Tab as handled.
    if (gApplication == nullptr) return;
    if (keys::hasShift(modifiers))
        gApplication->selectPreviousTarget(true);
    else
        gApplication->selectNextTarget(true);
}

// The native window of a button or check box on `window`, with the next control number; a
// failure is the error box of `caption`.
platform::WindowHandle createNativeButton(ZWindow& window, platform::ButtonKind kind,
                                          const ZRectangle& bounds, const ZString& title,
                                          const char* caption) {
    // The number is drawn before the window is created, so a failed creation uses one up too.
    // Without a window manager the id is 0.
    const int id = gWindowManager != nullptr ? gWindowManager->getNextControlID() : 0;
    const platform::WindowHandle handle = platform::createButton(
        window.getNativeWindow(), kind, ZGDevice::pixelRectOf(bounds), title.getText(), id);
    // The error box does not change the result: 0 is still returned, and a zero native window is
    // what hitTest, hilite, setTitle and the others take as "no native window yet".
    if (handle == 0) showErrorBox(caption, "Control == NULL");
    return handle;
}

// The font buttons and check boxes are drawn in: the system GUI font at 8 points.
void applyButtonFont(ZControl& control) {
    // setFont is virtual, so this reaches the button's or check box's own override, which passes
    // the font on to the native window. The native window must therefore be set before this is
    // called.
    ZFont font;
    font.setToSystemDefault();
    font.setSize(8);
    control.setFont(font);
}

void showNative(platform::WindowHandle handle) {
    platform::showWindow(handle, platform::ShowCommand::ShowNoActivate);
    platform::updateWindow(handle);
}

void realiseFont(platform::WindowHandle handle, ZFont& font) {
    // A font set before attach stays in the control only, and attach then replaces it with the
    // 8-point system font.
    if (handle != 0 && font.getNative() != nullptr)
        platform::setControlFont(handle, *font.getNative());
}
}  // namespace

// --- Push buttons ---------------------------------------------------------------------------

ZButton::ZButton() : title("OK") {}

ZButton::~ZButton() = default;

bool ZButton::hitTest(const ZPoint& point, std::int32_t& part) {
    // The base class decides whether the point hits at all; only the part it reported is refined
    // here.
    if (!ZControl::hitTest(point, part)) return false;
    if (getNativeWindow() != 0) part = ButtonBody;
    return true;
}

void ZButton::hilite(std::int32_t part, const ZPoint& point) {
    // A held press that reports the same part again stops here, so the focus is not taken a second
    // time.
    if (part == getHilitedPart()) return;
    if (getNativeWindow() != 0) {
        platform::setButtonPressed(getNativeWindow(), true);
        platform::setFocus(getNativeWindow());
    }
    ZControl::hilite(part, point);
}

void ZButton::unhilite(std::int32_t part, const ZPoint& point) {
    // The test is on the part now lit, not on the argument, so releasing a button that is not lit
    // does nothing.
    if (getHilitedPart() == NoPart) return;
    if (getNativeWindow() != 0) platform::setButtonPressed(getNativeWindow(), false);
    ZControl::unhilite(part, point);
}

bool ZButton::wantsTarget() {
    return true;
}

bool ZButton::becomeTarget() {
    if (getNativeWindow() == 0) return false;
    platform::setFocus(getNativeWindow());
    return true;
}

void ZButton::setFont(const ZFont& font) {
    // The base class goes first because controlFont() is read right after it for the native
    // window.
    ZControl::setFont(font);
    realiseFont(getNativeWindow(), controlFont());
}

bool ZButton::doProcessKey(std::int8_t character, std::int16_t modifiers) {
    if (keys::isKeyDownMessage()) {
        if (gApplication == nullptr) return false;
        if (character == keys::Left || character == keys::Down) {
            gApplication->selectNextTarget(true);
            return true;
        }
        if (character == keys::Up || character == keys::Right) {
            gApplication->selectPreviousTarget(true);
            return true;
        }
        return false;
    }
    // This stands before the Tab test, so Control+Tab is left unhandled and does not move the
    // target.
    if (character == keys::Escape || keys::hasControl(modifiers)) return false;
    if (character == keys::Tab) {
        tabToNextTarget(modifiers);
        return true;
    }
    // A disabled button stays unpressed; Enter goes on to the dialog.
    if (character == keys::Enter && isEnabled()) {
        // The button is released again before doControl runs, so the window's reaction starts with
        // no press showing. The key counts as handled even when the button has no window.
        flash();
        if (getWindow() != nullptr) getWindow()->doControl(this, ButtonBody);
        return true;
    }
    return false;
}

void ZButton::attach(ZWindow& window) {
    if (getNativeWindow() != 0) return;
    // The bounds and title are read at this moment, so values set earlier take effect here. The
    // font follows before the window is shown, so the button first appears in its final font.
    setNativeWindow(createNativeButton(window, platform::ButtonKind::Push, getBounds(), title,
                                       "ZButton::attach"));
    applyButtonFont(*this);
    showNative(getNativeWindow());
    ZControl::attach(window);
}

void ZButton::setTitle(const ZString& newTitle) {
    // The field is kept even without a native window, because attach creates the window from it.
    title = newTitle;
    if (getNativeWindow() != 0) platform::setControlText(getNativeWindow(), title.getText());
}

void ZButton::flash() {
    const ZPoint nowhere;
    hilite(ButtonBody, nowhere);
    // The wait handles no events, so the pressed look is put on the screen here.
    platform::presentDisplay();
    // A button that was never attached has no native state to show, but the caller still waits the
    // full 200 ms.
    ZTimer::delay(kFlashMilliseconds);
    unhilite(ButtonBody, nowhere);
    platform::presentDisplay();
}

// --- Check boxes ----------------------------------------------------------------------------

ZCheckBox::ZCheckBox() : title("CheckBox"), checked(0) {}

ZCheckBox::~ZCheckBox() = default;

bool ZCheckBox::hitTest(const ZPoint& point, std::int32_t& part) {
    if (!ZControl::hitTest(point, part)) return false;
    if (getNativeWindow() != 0) part = CheckBoxBody;
    return true;
}

void ZCheckBox::hilite(std::int32_t part, const ZPoint& point) {
    if (part == getHilitedPart()) return;
    if (getNativeWindow() != 0) {
        platform::setButtonPressed(getNativeWindow(), true);
        platform::setFocus(getNativeWindow());
    }
    ZControl::hilite(part, point);
}

void ZCheckBox::unhilite(std::int32_t part, const ZPoint& point) {
    if (getHilitedPart() == NoPart) return;
    if (getNativeWindow() != 0) platform::setButtonPressed(getNativeWindow(), false);
    ZControl::unhilite(part, point);
}

bool ZCheckBox::wantsTarget() {
    return true;
}

bool ZCheckBox::loseTarget() {
    return false;
}

bool ZCheckBox::becomeTarget() {
    if (getNativeWindow() == 0) return false;
    platform::setFocus(getNativeWindow());
    return true;
}

void ZCheckBox::setFont(const ZFont& font) {
    ZControl::setFont(font);
    realiseFont(getNativeWindow(), controlFont());
}

bool ZCheckBox::doProcessKey(std::int8_t character, std::int16_t modifiers) {
    // Every key-down code ends here as handled, so the arrow keys do not move the target as they
    // do from a push button.
    if (keys::isKeyDownMessage()) return true;
    if (character == keys::Enter || character == keys::Escape || keys::hasControl(modifiers))
        return false;
    if (character == keys::Tab) {
        tabToNextTarget(modifiers);
        return true;
    }
    // Any other character toggles the box; the window is not told. A disabled box stays.
    if (!isEnabled()) return false;
    // The native mark wins over the field because the two can differ: after setChecked(1) and
    // setChecked(2) the field holds 2 while the mark is still on, so the next character gives
    // setChecked(0) and clears both.
    const bool shown =
        getNativeWindow() != 0 ? platform::isButtonChecked(getNativeWindow()) : checked == 1;
    setChecked(shown ? 0 : 1);
    return true;
}

void ZCheckBox::attach(ZWindow& window) {
    if (getNativeWindow() != 0) return;
    setNativeWindow(createNativeButton(window, platform::ButtonKind::CheckBox, getBounds(), title,
                                       "ZCheckBox::attach"));
    // A state set before attach reaches the new window here; a field of 2 or more shows as
    // unchecked.
    platform::setButtonChecked(getNativeWindow(), checked == 1);
    applyButtonFont(*this);
    showNative(getNativeWindow());
    ZControl::attach(window);
}

void ZCheckBox::setTitle(const ZString& newTitle) {
    title = newTitle;
    if (getNativeWindow() != 0) platform::setControlText(getNativeWindow(), title.getText());
}

void ZCheckBox::setChecked(std::uint8_t value) {
    checked = value;
    if (getNativeWindow() != 0 && value <= 1)
        platform::setButtonChecked(getNativeWindow(), value == 1);
}
