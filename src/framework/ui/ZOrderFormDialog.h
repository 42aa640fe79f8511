// ZOrderFormDialog: the form in which a customer orders copies of the game on CD-ROM (name,
// postal address, number of copies, credit card, e-mail, two wishes) and which prints the order
// as one page to be mailed or faxed to the vendor. Nothing is sent anywhere: the printed page is
// the order.
//
// The About dialog makes the form on the heap, gives it the unit price and opens it; it stays
// open (modal) until Print succeeds or is abandoned at the print dialog, or Cancel, Escape or the
// close box closes it, and the window manager lets go of it then. Field contents are not kept
// between two openings.
#pragma once
#include <cstdint>

#include "ZDialog.h"
#include "ZRectangle.h"
#include "ZString.h"
#include "ZText.h"

class ZButton;
class ZCheckBox;
class ZEditValueScroll;
class ZLabelEditText;
class ZMenu;
class ZPictureControl;
class ZPopupMenu;
class ZPrintDevice;
class ZStaticText;

class ZOrderFormDialog : public ZDialog {
  public:
    // Builds every control and both texts and lays them out by the banner picture's size;
    // nothing is attached yet.
    ZOrderFormDialog();
    ~ZOrderFormDialog() override;

    // Centres the form, opens it and attaches the controls; the first name's field becomes the
    // target with its text selected.
    void open() override;
    void close() override;
    // The instruction and the wishes texts; the controls draw themselves.
    void drawContent() override;
    // The dialog keys.
    bool doProcessKey(std::int8_t code, std::int16_t modifiers) override;
    // Print prints, Cancel closes, the copies field updates the prices, a check box toggles.
    void doControl(ZControl* control, std::int32_t part) override;

    void setUnitPrice(double price) { unitPrice = price; }
    double getUnitPrice() const { return unitPrice; }

    // The printed page's text: its 31 lines, separated by carriage returns, from the fields as
    // they are now.
    ZString getOrderText();

    // The vendor's contact block, as the instruction text names it (one line) and as the printout
    // lists it.
    static const char* const vendorName;
    static const char* const vendorPostBox;
    static const char* const vendorTown;
    static const char* const vendorFax;
    static const char* const vendorMail;
    static const char* const vendorWeb;

    // For the owner and the tests: the controls and the texts' rectangles.
    ZButton* getPrintButton() const { return printButton; }
    ZButton* getCancelButton() const { return cancelButton; }
    ZPictureControl* getBanner() const { return banner; }
    ZLabelEditText* getFirstName() const { return firstName; }
    ZLabelEditText* getLastName() const { return lastName; }
    ZLabelEditText* getAddress() const { return address; }
    ZLabelEditText* getZipCode() const { return zipCode; }
    ZLabelEditText* getCityState() const { return cityState; }
    ZLabelEditText* getCountry() const { return country; }
    ZEditValueScroll* getCopies() const { return copies; }
    ZStaticText* getTotalText() const { return totalText; }
    ZStaticText* getUnitPriceText() const { return unitPriceText; }
    ZLabelEditText* getNameOnCard() const { return nameOnCard; }
    ZPopupMenu* getCardType() const { return cardType; }
    ZLabelEditText* getCardNumber() const { return cardNumber; }
    ZLabelEditText* getExpiryDate() const { return expiryDate; }
    ZCheckBox* getRegister() const { return registerMe; }
    ZCheckBox* getKeepUpdated() const { return keepUpdated; }
    ZLabelEditText* getEmail() const { return email; }
    ZText& getInstructionText() { return instructionText; }
    ZText& getWishesText() { return wishesText; }
    const ZRectangle& getInstructionRect() const { return instructionRect; }
    const ZRectangle& getWishesRect() const { return wishesRect; }

  private:
    // "Unit Price: $" and the price, "Total: $" and copies x price, each with 2 decimals.
    void updatePrices();
    // Checks the required fields (the first empty one is named in a note), then prints the order
    // on one page and closes the form; a cancelled print dialog closes it without printing.
    void printOrder();
    // The first required field that is empty shows its note; answers whether all are filled.
    bool checkRequiredFields();
    // The banner at the top and the bottom of the page, scaled to the page's width, and the
    // order's text between them.
    void printPage(ZPrintDevice& printer);

    ZButton* printButton;
    ZButton* cancelButton;
    ZPictureControl* banner;
    ZText instructionText;
    ZRectangle instructionRect;
    ZLabelEditText* firstName;
    ZLabelEditText* lastName;
    ZLabelEditText* address;
    ZLabelEditText* zipCode;
    ZLabelEditText* cityState;
    ZLabelEditText* country;
    ZEditValueScroll* copies;
    ZStaticText* totalText;
    ZStaticText* unitPriceText;
    ZLabelEditText* nameOnCard;
    ZPopupMenu* cardType;
    ZLabelEditText* cardNumber;
    ZLabelEditText* expiryDate;
    ZText wishesText;
    ZRectangle wishesRect;
    ZCheckBox* registerMe;
    ZCheckBox* keepUpdated;
    ZLabelEditText* email;
    std::int16_t instructionHeight;
    std::int16_t wishesHeight;
    double unitPrice;
};
