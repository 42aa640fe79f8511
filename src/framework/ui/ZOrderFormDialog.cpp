// The order form: its controls laid out below the banner, the prices, the required fields, and
// the printed page (the banner at the top and the bottom, the order's text between them).
#include "ZOrderFormDialog.h"

#include "ZAlert.h"
#include "ZApplication.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZEditValueScroll.h"
#include "ZFont.h"
#include "ZLabelEditText.h"
#include "ZMenu.h"
#include "ZPath.h"
#include "ZPicture.h"
#include "ZPictureControl.h"
#include "ZPopupMenu.h"
#include "ZPrintDevice.h"
#include "ZStaticText.h"

// The vendor: a made-up mail-order address for the game (no real company).
const char* const ZOrderFormDialog::vendorName = "Kolbi Games";
// These strings go into the instruction on the form and, apart from the mail address, into the
// printed text of getOrderText, so a change here shows in both.
const char* const ZOrderFormDialog::vendorPostBox = "P.O. Box 1024";
const char* const ZOrderFormDialog::vendorTown = "10115 Sample City";
const char* const ZOrderFormDialog::vendorFax = "Fax: +00 000 000 0000";
const char* const ZOrderFormDialog::vendorMail = "orders@kolbi.example";
const char* const ZOrderFormDialog::vendorWeb = "www.kolbi.example";

namespace {

// The control comes back with one hold on it, which belongs to the form until release drops it in
// the destructor.
template <class T>
T* makeHeld(const ZRectangle& bounds) {
    T* control = ZThing::assign(new T());
    control->setBounds(bounds);
    return control;
}

template <class T>
void release(T*& held) {
    if (held != nullptr) held = ZThing::unassign(held);
}

// The label and its width must be set before the field is attached: ZLabelEditText::attach does
// the layout and shrinks the label's font to fit, while setLabelWidth only stores the number.
ZLabelEditText* makeField(const char* label, const ZRectangle& bounds, std::int16_t labelWidth) {
    ZLabelEditText* field = makeHeld<ZLabelEditText>(bounds);
    field->setLabel(label);
    field->setLabelWidth(labelWidth);
    return field;
}

// The banner picture, Data\ORDERDLG.BMP.
void loadBanner(ZPicture& picture) {
    // Used for the form and again for the printout, so both show the same picture file.
    ZPath path;
    path.appendFolder("Data");
    path.setFileName("ORDERDLG");
    path.setExtension(ZPath::PictureFile);
    picture.loadFile(path);
}

// The text font of the form and of the printout: the default font at 9 points.
void setTextFont(ZFont& font) {
    font.setToDefault();
    font.setSize(9);
}

ZString money(double value) {
    ZString text;
    text.setReal(value, 2);
    return text;
}

}  // namespace

ZOrderFormDialog::ZOrderFormDialog()
    : printButton(nullptr),
      cancelButton(nullptr),
      banner(nullptr),
      firstName(nullptr),
      lastName(nullptr),
      address(nullptr),
      zipCode(nullptr),
      cityState(nullptr),
      country(nullptr),
      copies(nullptr),
      totalText(nullptr),
      unitPriceText(nullptr),
      nameOnCard(nullptr),
      cardType(nullptr),
      cardNumber(nullptr),
      expiryDate(nullptr),
      registerMe(nullptr),
      keepUpdated(nullptr),
      email(nullptr),
      instructionHeight(0),
      wishesHeight(0),
      unitPrice(0.0) {
    // 1. The banner, whose size sets the form's width and the top of everything else.
    ZPicture picture;
    loadBanner(picture);
    const long W = picture.getSize().getWidth();
    const long H = picture.getSize().getHeight();
    banner = makeHeld<ZPictureControl>(ZRectangle(0, 0, W, H));
    banner->setPicture(picture);

    // 2. The text font and its line height.
    ZFont font;
    setTextFont(font);
    instructionText.setFont(font);
    wishesText.setFont(font);
    const long L = instructionText.getFont().getHeight();
    // Both text blocks get a box of four line heights at the chosen font, and the rows below them
    // move down with it.
    instructionHeight = static_cast<std::int16_t>(4 * L);
    wishesHeight = static_cast<std::int16_t>(4 * L);

    // 3. The instruction.
    long y = H + 4;
    ZString instruction(
        "Please complete the information below then printout and mail, fax or email ");
    instruction += vendorName;
    instruction += ", ";
    instruction += vendorPostBox;
    instruction += ", ";
    instruction += vendorTown;
    instruction += ", ";
    instruction += vendorFax;
    instruction += ", ";
    instruction += vendorMail;
    instruction += ", ";
    instruction += vendorWeb;
    instruction += ".\rPlease allow 4 weeks for delivery.";
    instructionText.setText(instruction);
    instructionRect.set(8, y, W - 16, 4 * L);
    y += 4 * L + 16;

    // 4. to 7. The name and the address.
    const long half = (W - 24) / 2;
    // The two halves share the width with 8 pixels at each side and 8 between them. For W = 500
    // half is 238: the first name runs from 8 to 246 and the last name from 254 to 492, which is W
    // - 8.
    firstName = makeField("First Name:", ZRectangle(8, y, half, 16), 80);
    lastName = makeField("Last Name:", ZRectangle(half + 16, y, half, 16), 80);
    // y is the top of the next row throughout. A row is 16 pixels high and the step of 22 leaves a
    // gap of 6, so a new row needs only its control and its own step.
    y += 22;
    address = makeField("Address:", ZRectangle(8, y, W - 16, 16), 80);
    y += 22;
    zipCode = makeField("ZIP Code:", ZRectangle(8, y, 150, 16), 80);
    // Starts 8 pixels after the ZIP code's right edge at 158, and 166 + (W - 174) ends at W - 8
    // like the other full rows. The card menu and the expiry date use the same sum with 274 and W
    // - 282.
    cityState = makeField("City/State:", ZRectangle(166, y, W - 174, 16), 80);
    y += 22;
    country = makeField("Country:", ZRectangle(8, y, W - 16, 16), 80);
    y += 22;

    // 8. The copies (changed only through the arrows) and the prices.
    copies = makeHeld<ZEditValueScroll>(ZRectangle(8, y, 128, 16));
    copies->setLabel("Copies:");
    copies->setLabelWidth(80);
    copies->setRange(1, 99);
    copies->setValue(1);
    copies->setArrowStyle(1);
    copies->setEditable(0);
    // The two price texts stay empty until open calls updatePrices.
    unitPriceText = makeHeld<ZStaticText>(ZRectangle(166, y, 128, 16));
    totalText = makeHeld<ZStaticText>(ZRectangle(302, y, 128, 16));
    y += 32;

    // 9. and 10. The card. The menu's title does not show in the pop-up: its two items do.
    nameOnCard = makeField("Name On Card:", ZRectangle(8, y, 250, 16), 96);
    ZMenu* cards = new ZMenu();
    cards->createMenu("American Express");
    cards->appendItem("VISA", 0, 0, nullptr);
    cards->appendItem("MasterCard", 0, 0, nullptr);
    cardType = makeHeld<ZPopupMenu>(ZRectangle(274, y, W - 282, 16));
    cardType->setMenu(cards);
    cardType->setLabel("Card:");
    cardType->setLabelWidth(64);
    cardType->setSelected(0);
    y += 22;
    cardNumber = makeField("Card Number:", ZRectangle(8, y, 250, 16), 96);
    expiryDate = makeField("Exp Date:", ZRectangle(274, y, W - 282, 16), 70);
    y += 26;

    // 11. The wishes.
    wishesText.setText(
        "If you like to be registered check the Register Me! checkbox.\r"
        "To receive new products information, check the Keep Me Updated! checkbox.\r"
        "Don't forget your email account!");
    wishesRect.set(8, y, W - 16, 4 * L);
    y += 4 * L;

    // 12. and 13. The two wishes and the e-mail address.
    registerMe = makeHeld<ZCheckBox>(ZRectangle(8, y, 128, 16));
    registerMe->setTitle("Register Me!");
    keepUpdated = makeHeld<ZCheckBox>(ZRectangle(144, y, 180, 16));
    keepUpdated->setTitle("Keep Me Updated!");
    y += 22;
    email = makeField("email:", ZRectangle(8, y, W - 16, 20), 80);
    y += 32;

    // 14. The buttons.
    printButton = makeHeld<ZButton>(ZRectangle(W - 96, y, 80, 20));
    printButton->setTitle("Print");
    // Cancel ends at W - 112, 16 pixels left of Print, which itself ends 16 pixels from the form's
    // right edge.
    cancelButton = makeHeld<ZButton>(ZRectangle(W - 192, y, 80, 20));
    cancelButton->setTitle("Cancel");
    y += 32;

    // 15. The form's bounds (centred on the screen when it opens).
    setBounds(ZRectangle(100, 100, W, y + 32), true);
}

// Drops the hold that makeHeld took on each control. A control added in the constructor needs its
// line here and its place in the list in open.
ZOrderFormDialog::~ZOrderFormDialog() {
    release(printButton);
    release(cancelButton);
    release(banner);
    release(firstName);
    release(lastName);
    release(address);
    release(zipCode);
    release(cityState);
    release(country);
    release(copies);
    release(totalText);
    release(unitPriceText);
    release(nameOnCard);
    release(cardType);
    release(cardNumber);
    release(expiryDate);
    release(registerMe);
    release(keepUpdated);
    release(email);
}

void ZOrderFormDialog::open() {
    centerOnScreen();
    ZDialog::open();
    // What the user fills in comes first, from the top of the form to the bottom. The first name
    // has to stay at the head, since the selection at the end of this method looks for the first
    // control that takes typing.
    ZControl* order[] = {firstName,  lastName,    address,      zipCode,  cityState,
                         country,    copies,      nameOnCard,   cardType, cardNumber,
                         expiryDate, registerMe,  keepUpdated,  email,    unitPriceText,
                         totalText,  printButton, cancelButton, banner};
    // Attaching comes after the dialog has opened, and it is here that each labelled field places
    // its label and edit field from the bounds and label width set in the constructor.
    for (ZControl* control : order) control->attach(*this);
    updatePrices();
    setDefaultButton(printButton);
    setCancelButton(cancelButton);
    // The first control that takes the typing: the first name's field, its text selected.
    if (gApplication != nullptr) gApplication->selectFirstTargetIn(this, true);
}

void ZOrderFormDialog::close() {
    ZDialog::close();
}

void ZOrderFormDialog::drawContent() {
    // The instruction and the wishes are texts, not controls, so attaching does not cover them and
    // each drawing of the content has to include them.
    instructionText.draw(*this, instructionRect);
    wishesText.draw(*this, wishesRect);
    ZDialog::drawContent();
}

bool ZOrderFormDialog::doProcessKey(std::int8_t code, std::int16_t modifiers) {
    return ZDialog::doProcessKey(code, modifiers);
}

void ZOrderFormDialog::doControl(ZControl* control, std::int32_t part) {
    if (control == nullptr) return;
    // Controls are recognised by their address. Printing and cancelling both close the form, so no
    // member is used once those branches return.
    if (control == printButton) {
        printOrder();
    } else if (control == cancelButton) {
        close();
    } else if (control == copies) {
        updatePrices();
    } else if (control == registerMe || control == keepUpdated) {
        ZCheckBox* box = static_cast<ZCheckBox*>(control);
        // The check box only reports the press; its state changes here. The cast holds because the
        // pointer has just been matched with one of the two check boxes.
        box->setChecked(box->isChecked() ? 0 : 1);
    }
    (void)part;
}

void ZOrderFormDialog::updatePrices() {
    unitPriceText->setText(ZString("Unit Price: $") + money(unitPrice));
    // For example, 3 copies at 9.95 give "Total: $29.85". getOrderText works out the billing total
    // with the same product, and the two must stay alike for the form and the printout to agree.
    totalText->setText(ZString("Total: $") + money(copies->getValue() * unitPrice));
}

bool ZOrderFormDialog::checkRequiredFields() {
    struct Required {
        ZLabelEditText* field;
        const char* message;
    };
    const Required required[] = {
        {firstName, "Your First Name Is Required!"},
        {lastName, "Your Last Name Is Required!"},
        {address, "Your Address Is Required!"},
        {zipCode, "Your ZIP Code Is Required!"},
        {cityState, "Your City/State Is Required!"},
        {country, "Your Country Is Required!"},
        {nameOnCard, "The Name On Your Credit Card Is Required!"},
        {cardNumber, "The Credit Card Number Is Required!"},
        {expiryDate, "The Credit Card Expiry Date Is Required!"},
    };
    // The table's order decides which message appears: the check stops at the first empty field,
    // so the user sees one note for each attempt to print. Only the length is tested, and the
    // e-mail address is not in the table.
    for (const Required& r : required) {
        if (r.field->getText().getLength() == 0) {
            (new ZAlert())->showNote(r.message);
            return false;
        }
    }
    return true;
}

ZString ZOrderFormDialog::getOrderText() {
    const std::int32_t count = copies->getValue();
    // Stays empty when neither box is checked. The line is still part of the text below, so the
    // page shows a blank line in its place and the rest keeps its position.
    ZString wishes;
    if (registerMe->isChecked() && keepUpdated->isChecked()) {
        wishes = ZString("You will be registered") + " and receive informations on new products.";
    } else if (registerMe->isChecked()) {
        wishes = ZString("You will be registered") + ".";
    } else if (keepUpdated->isChecked()) {
        wishes = "You will receive informations on new products.";
    }
    ZString number;
    number.setInteger(count);

    const ZString lines[] = {
        "",
        "Send/Fax This Form To:",
        vendorName,
        vendorPostBox,
        vendorTown,
        vendorFax,
        "",
        "Bill To: ",
        firstName->getText() + " " + lastName->getText(),
        address->getText(),
        zipCode->getText() + " " + cityState->getText(),
        country->getText(),
        "",
        "",
        "Card Info:",
        cardType->getSelectedText() + " #" + cardNumber->getText(),
        ZString("Exp: ") + expiryDate->getText(),
        ZString("Name On Card: ") + nameOnCard->getText(),
        "",
        "Ordering Info:",
        number + (count == 1 ? " copy of Kolbi CD-ROM" : " copies of Kolbi CD-ROM"),
        ZString("Unit Price: $") + money(unitPrice),
        ZString("Billing Total: $") + money(count * unitPrice),
        "",
        wishes,
        ZString("Your email: ") + email->getText(),
        "",
        "Please allow 4-6 weeks for delivery",
        ZString("Visit us at ") + vendorWeb + " for news and more games.",
        "",
        "Thank you for ordering!",
    };
    ZString text;
    // A flag is used rather than a test for empty text because the first line is itself empty.
    // Testing the length would leave out its return and lose the blank line under the banner. No
    // return follows the last line.
    bool first = true;
    for (const ZString& line : lines) {
        if (!first) text += '\r';
        text += line;
        first = false;
    }
    return text;
}

void ZOrderFormDialog::printPage(ZPrintDevice& printer) {
    ZPicture picture;
    loadBanner(picture);
    ZRectangle page;
    printer.getPageFrame(page);
    const long px = page.getLeft(), py = page.getTop();
    const long pw = page.getWidth(), ph = page.getHeight();
    const long W = picture.getSize().getWidth();
    // The banner keeps its proportions across the page's width.
    const long b =
        W > 0 ? static_cast<long>(picture.getSize().getHeight() * (static_cast<double>(pw) / W))
              : 0;
    // The height is scaled in floating point: a 400 x 60 picture on a page 2500 wide gives 60 *
    // 6.25 = 375, where whole numbers would give 360. The second copy ends exactly at the page's
    // bottom edge.
    picture.draw(printer, ZRectangle(px, py, pw, b));
    picture.draw(printer, ZRectangle(px, py + ph - b, pw, b));

    ZText body;
    ZFont font;
    setTextFont(font);
    body.setFont(font);
    body.setJustification(-2);
    body.setText(getOrderText());
    // The text gets what the two banners leave: on a page 3300 high with banners of 375 that is
    // 2550. Without a picture width b is 0 and the text has the whole page.
    body.draw(printer, ZRectangle(px, py + b, pw, ph - 2 * b));
}

void ZOrderFormDialog::printOrder() {
    // A missing field returns before anything is opened, and the form stays up for the user to
    // complete.
    if (!checkRequiredFields()) return;
    // Printing may close the form; it stays alive to the end of this call.
    ZThing::assign(this);
    ZPrintDevice* printer = ZThing::assign(new ZPrintDevice());
    printer->pageSetup();
    if (printer->open(true)) {
        // The page is opened, drawn and closed inside an opened printer, and the printer is closed
        // only if it did open.
        printer->openPage();
        printPage(*printer);
        printer->closePage();
        printer->close();
    }
    ZThing::unassign(printer);
    // The form closes whether or not the printer opened. Dropping the form's own hold comes last,
    // because the object may go with it and no member may be used afterwards.
    close();
    ZThing::unassign(this);
}
