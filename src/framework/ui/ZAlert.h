// ZAlert: the framework's message box, a fixed 400 x 150 dialog above every other window with an
// icon, a text and one or two buttons, centred on the screen. Each of the three forms runs the
// alert's own event loop until a button is chosen and answers which one.
//
// An alert is made for one message: create it on the heap, call one of showError, showNote or
// confirm, and let it go. It keeps itself alive while it is shown and lets go of itself at the
// end, so `(new ZAlert)->showNote(...)` is complete; a caller that wants to look at the alert
// afterwards holds its own reference (ZThing::assign) and drops it when done.
#pragma once
#include <cstdint>

#include "ZDialog.h"
#include "ZString.h"

class ZButton;
class ZIconControl;
class ZStaticText;

class ZAlert : public ZDialog {
  public:
    // The answers of the alerts: the rightmost button, the middle button, the third button.
    enum Choice : std::int32_t { FirstButton = 0, SecondButton = 1, ThirdButton = 2 };

    ZAlert();
    ~ZAlert() override;

    // Also ends the alert's own loop when it runs (the alert then closes itself).
    void close() override;
    // The third button's mnemonic (its title's first letter, any case) chooses it; then the
    // dialog keys.
    bool doProcessKey(std::int8_t code, std::int16_t modifiers) override;
    // The three buttons end the alert with their choice; other controls change nothing.
    void doControl(ZControl* control, std::int32_t part) override;

    // One button, "Abort" when fatal, else "OK", and the error icon. The application's idle
    // processing is off while it is shown. After a fatal alert the process ends.
    void showError(const ZString& message, bool fatal);
    // One button "OK" and the information icon.
    void showNote(const ZString& message);
    // "OK" (Enter) and "Cancel" (Escape) and the information icon: 0 for OK, 1 for Cancel (also
    // when the alert is closed without a button), 2 for the third button's mnemonic. Only 0 is
    // consent.
    std::int32_t confirm(const ZString& message);
    // One button "OK" and the warning icon: something the user asked for cannot be done as asked.
    void showWarning(const ZString& message);
    // "Yes" (Enter) and "No" (Escape) and the warning icon, for a question whose "Yes" cannot be
    // taken back (replacing a file): 0 for Yes, 1 for No (also when the alert is closed without
    // a button), 2 for the third button's mnemonic. Only 0 is consent.
    std::int32_t ask(const ZString& message);
    // Whether the next alert beeps when it is shown (true after construction).
    void setBeep(bool flag) { beep = flag; }

    std::int32_t getChoice() const { return choice; }
    bool isAlertWaiting() const { return alertWaiting; }
    ZButton* getButton(int number) const;
    ZStaticText* getTextControl() const { return text; }
    ZIconControl* getIconControl() const { return icon; }

  private:
    // Builds, shows and runs the alert; answers the choice.
    std::int32_t show(const ZString& message, const char* firstTitle, const char* secondTitle,
                      std::int16_t iconId, bool twoButtons);

    ZButton* button1;
    ZButton* button2;
    ZButton* button3;
    ZIconControl* icon;
    ZStaticText* text;
    std::int32_t choice;
    std::int16_t width;
    std::int16_t height;
    bool beep;
    bool alertWaiting;
};
