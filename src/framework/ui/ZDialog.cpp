// Dialogs: opening and closing in the dialog layer, the blocking wait, the default and cancel
// buttons and the keys that press them.
#include "ZDialog.h"

#include "ZApplication.h"
#include "ZButton.h"
#include "ZKeys.h"
#include "ZMachine.h"
#include "ZReport.h"
#include "display.h"

namespace {
// The platform's light-grey brush, 0xC0 in each 8-bit channel, as 16-bit channels (c x 256).
constexpr std::uint16_t kLightGreyBrush = 0xC0 * 256;

ZColor machineLightGray() {
    return gMachine != nullptr ? gMachine->lightGray : ZColor(49152, 49152, 49152);
}

// Replaces a held button: the new one is taken before the old one is let go, so that setting
// the same button again keeps it.
void replaceButton(ZButton*& held, ZButton* button) {
    if (button != nullptr) ZThing::assign(button);
    if (held != nullptr) ZThing::unassign(held);
    held = button;
}
}  // namespace

ZDialog::ZDialog()
    : defaultButton(nullptr),
      cancelButton(nullptr),
      result(0),
      waiting(0),
      dialogOpen(0),
      savedTarget(false) {
    setFrameFlags(0);
    setKind(Dialog);
    setFrameType(3);
    setBackColor(machineLightGray());
}

ZDialog::~ZDialog() {
    replaceButton(defaultButton, nullptr);
    replaceButton(cancelButton, nullptr);
}

void ZDialog::open() {
    if (isOpen()) showErrorBox("ZDialog::open()", "Dialog Already Open.");
    ZWindow::open();
    setBackColor(ZColor(kLightGreyBrush, kLightGreyBrush, kLightGreyBrush));
    // The application saves a target only when there is one; the close restores only what
    // this open saved, so that the saved targets of other windows stay in order.
    savedTarget = gApplication != nullptr && gApplication->getTarget() != nullptr;
    if (savedTarget) gApplication->pushTarget();
    dialogOpen = 1;
    result = 0;
}

void ZDialog::close() {
    if (waiting != 0) {
        waiting = 0;
        return;
    }
    if (dialogOpen != 0 && savedTarget && gApplication != nullptr) gApplication->popTarget();
    dialogOpen = 0;
    savedTarget = false;
    // The window manager may hold the last reference to this dialog: nothing may follow.
    ZWindow::close();
}

std::uint8_t ZDialog::wait() {
    if (dialogOpen == 0) showErrorBox("ZDialog::wait()", "Dialog Not Open.");
    // The close at the end may let go of the last other reference.
    ZThing::assign(this);
    waiting = 1;
    while (waiting != 0 && gApplication != nullptr) gApplication->doOneEvent();
    waiting = 0;
    const std::uint8_t answer = result;
    close();
    ZThing::unassign(this);
    return answer;
}

void ZDialog::drawContent() {}

bool ZDialog::doProcessKey(std::int8_t code, std::int16_t modifiers) {
    // Return and Escape arrive twice, as the key-down and as the character: the character
    // presses the button, the key-down is only kept from the windows behind.
    if (keys::isKeyDownMessage() && (code == keys::Enter || code == keys::Escape)) return true;
    // Pressing a button may close this dialog and let go of its last reference.
    ZThing::assign(this);
    if (code == keys::Enter && defaultButton != nullptr && defaultButton->isEnabled())
        flashButton(defaultButton);
    else if (code == keys::Escape && cancelButton != nullptr && cancelButton->isEnabled())
        flashButton(cancelButton);
    else
        ZWindow::doProcessKey(code, modifiers);
    ZThing::unassign(this);
    return true;
}

void ZDialog::doContentClick(const ZPoint&, std::int16_t) {}

void ZDialog::doControl(ZControl* control, std::int32_t) {
    if (control == nullptr) return;
    if (control == defaultButton)
        result = 1;
    else if (control == cancelButton)
        result = 0;
}

void ZDialog::doControlMouseDown(ZControl*, const ZPoint&, std::int16_t, std::int32_t) {}

void ZDialog::setDefaultButton(ZButton* button) {
    replaceButton(defaultButton, button);
}

void ZDialog::setCancelButton(ZButton* button) {
    replaceButton(cancelButton, button);
}

void ZDialog::flashButton(ZButton* button) {
    if (button == nullptr) return;
    ZThing::assign(button);
    button->flash();
    ZWindow* owner = button->getWindow() != nullptr ? button->getWindow() : this;
    owner->doControl(button, ZControl::ButtonBody);
    ZThing::unassign(button);
}

void ZDialog::centerOnScreen() {
    ZRectangle outer;
    getWindowRect(outer);
    const long screenWidth = platform::displayWidth();
    const long screenHeight = platform::displayHeight();
    const long dx = (screenWidth - outer.getWidth()) / 2 - outer.getLeft();
    const long dy = (screenHeight - outer.getHeight()) / 2 - outer.getTop();
    moveTo(static_cast<std::int16_t>(bounds.getLeft() + dx),
           static_cast<std::int16_t>(bounds.getTop() + dy));
}
