// AboutDialog: the game's About box, a picture with an "OK" button and an "Order Form..." button
// that opens the order form over it. It opens without waiting and closes itself on "OK".
#pragma once
#include <cstdint>

#include "ZDialog.h"
#include "ZString.h"

class ZButton;
class ZPictureControl;

class AboutDialog : public ZDialog {
  public:
    static constexpr double kPricePerCopy = 20.0;

    // Builds the controls; the dialog stays closed.
    AboutDialog();
    ~AboutDialog() override;

    // With the picture Data\ABOUT and the order button.
    void open() override;
    // Clicks beside the controls do nothing.
    void doContentClick(const ZPoint& point, std::int16_t modifiers) override;
    // "OK" closes the dialog; "Order Form..." opens the order form and the dialog stays.
    void doControl(ZControl* control, std::int32_t part) override;

    // Centred on the screen, the picture at `picturePath` above the buttons; the order button is
    // shown only when `showOrder` is set. "OK" is the default button (Enter).
    virtual void openWithPicture(bool showOrder, const ZString& picturePath);

    ZButton* getOkButton() const { return okButton; }
    ZButton* getOrderButton() const { return orderButton; }
    ZPictureControl* getPictureControl() const { return picture; }

  private:
    ZButton* okButton;
    ZButton* orderButton;
    ZPictureControl* picture;
};
