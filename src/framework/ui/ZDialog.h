// ZDialog: a modal window made of controls. It lives in the dialog layer of the window manager
// (windows behind it cannot be activated while it is open), knows its default button (Enter) and
// its cancel button (Escape), and records a result: 1 after the default button, 0 after the
// cancel button. Subclasses build and attach their controls around ZDialog::open, react in
// doControl and close themselves; a caller that wants to block uses wait.
//
// Dialogs live on the heap: the window manager holds an open dialog and lets go of it when it
// closes, so a dialog that nobody else holds is gone after its close. wait and the dialog keys
// keep the dialog alive until they return.
#pragma once
#include <cstdint>

#include "ZWindow.h"

class ZButton;

class ZDialog : public ZWindow {
  public:
    ZDialog();
    ~ZDialog() override;

    // "Dialog Already Open." (an error box, the process ends) when it is open. Opens the window,
    // makes the back colour the platform's light grey, saves the application's target; the
    // result starts at 0.
    void open() override;
    // During a wait only ends the wait (which then closes the dialog); otherwise restores the
    // saved target and closes the window.
    void close() override;
    // Draws nothing: dialogs are their controls.
    void drawContent() override;
    // Enter presses an enabled default button, Escape an enabled cancel button, other keys go to
    // the window's own handling. Every key counts as handled, so none reaches a window behind.
    bool doProcessKey(std::int8_t code, std::int16_t modifiers) override;
    // Clicks that hit no control are ignored.
    void doContentClick(const ZPoint& point, std::int16_t modifiers) override;
    // The default button gives result 1, the cancel button result 0.
    void doControl(ZControl* control, std::int32_t part) override;
    void doControlMouseDown(ZControl* control, const ZPoint& point, std::int16_t modifiers,
                            std::int32_t part) override;

    // "Dialog Not Open." (an error box, the process ends) when it is not open. Runs the
    // application's event loop, one pass at a time, until close is called; then closes the
    // dialog and answers the result.
    virtual std::uint8_t wait();
    // Each replaces the held button (null for none).
    virtual void setDefaultButton(ZButton* button);
    virtual void setCancelButton(ZButton* button);

    // The button shown pressed for 200 ms (a busy wait: no events are handled meanwhile), then
    // released, then its window's doControl(button, ButtonBody); a button on no window reports to
    // this dialog.
    void flashButton(ZButton* button);
    // Places the dialog so that its outer frame is centred on the screen.
    void centerOnScreen();

    ZButton* getDefaultButton() const { return defaultButton; }
    ZButton* getCancelButton() const { return cancelButton; }
    std::uint8_t getResult() const { return result; }
    bool isDialogOpen() const { return dialogOpen != 0; }
    bool isWaiting() const { return waiting != 0; }

  protected:
    void setResult(std::uint8_t value) { result = value; }

  private:
    ZButton* defaultButton;
    ZButton* cancelButton;
    std::uint8_t result;
    std::uint8_t waiting;
    std::uint8_t dialogOpen;
    // This open saved the application's target (there was one to save).
    bool savedTarget;
};
