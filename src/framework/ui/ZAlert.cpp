// Alerts: the three forms, their controls and layout, their own event loop, and the keys that
// answer them.
#include "ZAlert.h"

#include "ZApplication.h"
#include "ZButton.h"
#include "ZIcon.h"
#include "ZIconControl.h"
#include "ZKeys.h"
#include "ZMachine.h"
#include "ZMouse.h"
#include "ZStaticText.h"
#include "process.h"

namespace {
template <class T>
void release(T*& held) {
    if (held != nullptr) held = ZThing::unassign(held);
}

template <class T>
T* makeHeld(const ZRectangle& bounds) {
    T* control = ZThing::assign(new T());
    control->setBounds(bounds);
    return control;
}

char upperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
}  // namespace

ZAlert::ZAlert()
    : button1(nullptr),
      button2(nullptr),
      button3(nullptr),
      icon(nullptr),
      text(nullptr),
      choice(FirstButton),
      width(400),
      height(150),
      beep(true),
      alertWaiting(false) {
    setBounds(ZRectangle(0, 0, width, height), true);
    setFrameFlags(0);
    setKind(Alert);
    setFrameType(4);
}

ZAlert::~ZAlert() {
    release(button1);
    release(button2);
    release(button3);
    release(icon);
    release(text);
}

ZButton* ZAlert::getButton(int number) const {
    switch (number) {
        case 1:
            return button1;
        case 2:
            return button2;
        case 3:
            return button3;
        default:
            return nullptr;
    }
}

void ZAlert::close() {
    // A close from outside (the application quitting) ends the alert's loop; the loop then
    // closes the alert itself.
    if (alertWaiting) {
        alertWaiting = false;
        return;
    }
    ZDialog::close();
}

bool ZAlert::doProcessKey(std::int8_t code, std::int16_t modifiers) {
    ZThing::assign(this);
    // The mnemonic is a typed character; key-down codes (the keypad's among them) are not.
    if (!keys::isKeyDownMessage() && button3 != nullptr && button3->getTitle().getLength() > 0 &&
        upperLetter(button3->getTitle().charAt(0)) == upperLetter(static_cast<char>(code)))
        flashButton(button3);
    ZDialog::doProcessKey(code, modifiers);
    ZThing::unassign(this);
    return true;
}

void ZAlert::doControl(ZControl* control, std::int32_t) {
    if (control == nullptr) return;
    if (control == button1)
        choice = FirstButton;
    else if (control == button2)
        choice = SecondButton;
    else if (control == button3)
        choice = ThirdButton;
    else
        return;
    alertWaiting = false;
}

std::int32_t ZAlert::show(const ZString& message, const char* firstTitle, const char* secondTitle,
                          std::int16_t iconId, bool twoButtons) {
    // Closing lets the window manager go of the alert; it stays alive to the end of this call.
    ZThing::assign(this);
    if (beep && gMachine != nullptr) gMachine->beep();

    release(button1);
    release(button2);
    release(button3);
    release(icon);
    release(text);
    button1 = makeHeld<ZButton>(ZRectangle(width - 96, height - 36, 80, 20));
    button1->setTitle(firstTitle);
    button2 = makeHeld<ZButton>(ZRectangle(width - 192, height - 36, 80, 20));
    button2->setTitle(secondTitle);
    // The third button keeps its standard title "OK" and is never attached: only its mnemonic
    // answers.
    button3 = makeHeld<ZButton>(ZRectangle(width - 328, height - 36, 80, 20));
    icon = makeHeld<ZIconControl>(ZRectangle(16, 16, 32, 32));
    text = makeHeld<ZStaticText>(ZRectangle(64, 16, width - 80, height - 68));

    centerOnScreen();
    ZDialog::open();

    ZIcon image;
    image.setIconId(iconId);
    icon->setIcon(image);
    icon->attach(*this);
    button1->attach(*this);
    setDefaultButton(button1);
    if (twoButtons) {
        button2->attach(*this);
        setCancelButton(button2);
    }
    text->attach(*this);
    text->setText(message);

    // An alert closed without a button (the application quitting) answers as Cancel would.
    choice = SecondButton;
    alertWaiting = true;
    if (gMouse != nullptr) gMouse->setCursor(ZMouse::Arrow);
    while (alertWaiting && gApplication != nullptr) gApplication->doOneEvent();
    alertWaiting = false;

    const std::int32_t answer = choice;
    close();
    release(icon);
    ZThing::unassign(this);
    return answer;
}

void ZAlert::showError(const ZString& message, bool fatal) {
    const bool idle = gApplication != nullptr && gApplication->isIdleEnabled();
    if (gApplication != nullptr) gApplication->setIdleEnabled(false);
    const char* title = fatal ? "Abort" : "OK";
    // The alert may be gone after show: only the local flags are used afterwards.
    show(message, title, title, ZIcon::ErrorIcon, false);
    if (gApplication != nullptr) gApplication->setIdleEnabled(idle);
    if (fatal) platform::endProcess(0);
}

void ZAlert::showNote(const ZString& message) {
    show(message, "OK", "OK", ZIcon::InformationIcon, false);
}

std::int32_t ZAlert::confirm(const ZString& message) {
    return show(message, "OK", "Cancel", ZIcon::InformationIcon, true);
}

void ZAlert::showWarning(const ZString& message) {
    show(message, "OK", "OK", ZIcon::WarningIcon, false);
}

std::int32_t ZAlert::ask(const ZString& message) {
    return show(message, "Yes", "No", ZIcon::WarningIcon, true);
}
