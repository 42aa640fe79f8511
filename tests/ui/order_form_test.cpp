// The order form through the real event loop over the built Data folder: its layout by the
// banner, the prices, the required fields in order, the text of the printed page, the page in
// a real PDF, the copies' range, the check boxes, and the ways out of the form.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ZAlert.h"
#include "ZCheckBox.h"
#include "ZEditText.h"
#include "ZEditValueScroll.h"
#include "ZFont.h"
#include "ZLabelEditText.h"
#include "ZMenu.h"
#include "ZOrderFormDialog.h"
#include "ZPictureControl.h"
#include "ZPopupMenu.h"
#include "ZStaticText.h"
#include "display.h"
#include "game_resources.h"
#include "host_testing.h"
#include "pdf_tools.h"
#include "print_dialogs.h"
#include "temp_folder.h"
#include "ui_fixture.h"

#ifndef KOLBI_DATA_DIR
#error "KOLBI_DATA_DIR names the built Data folder"
#endif

namespace vk = platform::vk;

namespace {

// Where saveAsPdf tells the printer to write. It lives at namespace scope because the responder is
// a plain function with no link to the fixture; SetUp points it into the test's own folder before
// a form can print.
std::string answerFile;
// Counts the calls of whichever responder is installed, accepted or cancelled. SetUp sets it back
// to 0, so a test can compare it with an exact number.
int printDialogs = 0;

// Stands in for a user who picks the PDF printer and a file name and confirms: it fills in the
// settings and returns true, so printing goes ahead into answerFile.
bool saveAsPdf(platform::PrintSettings& settings) {
    ++printDialogs;
    settings.printer = platform::saveAsPdfName;
    settings.toFile = true;
    settings.filePath = answerFile;
    return true;
}

// The user who backs out: the settings stay untouched and false is returned. The call still
// counts, so a test can tell a cancelled dialog from one that never came up.
bool cancelPrinting(platform::PrintSettings&) {
    ++printDialogs;
    return false;
}

// The program's folder for the test: the built Data folder seen through a link.
class OrderFormTest : public ShellTest {
  protected:
    // The link, the resources and the print responder are in place before the base class sets up.
    // The folder member already exists here, since the fixture's members are constructed before
    // SetUp runs.
    void SetUp() override {
        std::filesystem::create_directory_symlink(KOLBI_DATA_DIR, folder.path() / "Data");
        registerGameResources();  // the value field's arrows
        printDialogs = 0;
        answerFile = folder.at("order.pdf");
        platform::setPrintDialogResponder(saveAsPdf);
        ShellTest::SetUp();
    }
    // The base class is torn down first, while a responder is still installed. Clearing it
    // afterwards also removes cancelPrinting when a test has swapped that in.
    void TearDown() override {
        ShellTest::TearDown();
        platform::setPrintDialogResponder(nullptr);
    }
    // googletest builds a new fixture object for each test, so the link and the PDF's path belong
    // to one test and the folder object goes away with it.
    TempFolder folder{true};
};

// An open form at the game's price, held by the test.
ZOrderFormDialog* openForm() {
    // The assign here is matched by a ZThing::unassign in the calling test. Holding the form lets
    // a test ask isDialogOpen() after Print, Escape or Cancel has already closed it.
    auto* form = ZThing::assign(new ZOrderFormDialog());
    form->setUnitPrice(20.0);
    form->open();
    ShellTest::pumpEvents();
    return form;
}

// Sets the inner edit field's text directly, with no key events, so it can also fill a field that
// is not the target.
void setField(ZLabelEditText* field, const char* text) {
    field->getField()->setText(text);
}

// Every required field filled, in the order they are checked.
std::vector<ZLabelEditText*> requiredFields(ZOrderFormDialog& form) {
    // This order has to match the messages in the empty-fields test, which pairs the two lists by
    // index.
    return {form.getFirstName(),  form.getLastName(),   form.getAddress(),
            form.getZipCode(),    form.getCityState(),  form.getCountry(),
            form.getNameOnCard(), form.getCardNumber(), form.getExpiryDate()};
}

// Fills the nine required fields and the optional e-mail. The card type, the copies and the check
// boxes keep their opening values, so the order text then shows one copy, no card name and neither
// wish.
void fillIn(ZOrderFormDialog& form) {
    setField(form.getFirstName(), "Ada");
    setField(form.getLastName(), "Lovelace");
    setField(form.getAddress(), "12 Example Road");
    setField(form.getZipCode(), "12345");
    setField(form.getCityState(), "Testville");
    setField(form.getCountry(), "Nowhere");
    setField(form.getNameOnCard(), "A. Lovelace");
    setField(form.getCardNumber(), "4111 1111 1111 1111");
    setField(form.getExpiryDate(), "12/99");
    setField(form.getEmail(), "ada@example.org");
}

// Presses Print with Enter and answers every note it shows with OK; the notes' texts.
Strings pressPrintAndReadNotes() {
    // Static so that the lambda can reach it without a capture. It points at the local list below
    // only while the key press is being handled.
    static Strings* notes = nullptr;
    Strings seen;
    notes = &seen;
    auto answerNote = [] {
        // Idle passes also come while no note is in front; those must do nothing.
        auto* alert = frontWindowAs<ZAlert>();
        if (alert == nullptr) return;
        // The text is taken before Enter is queued, because answering closes the note. The key is
        // queued so that the note's own loop picks it up once this idle pass has returned.
        notes->push_back(alert->getTextControl()->getText().getText());
        queueKey(vk::Return);
    };
    // Each note runs its own loop; its first idle pass reads and answers it.
    auto& app = *static_cast<ScenarioApplication*>(gApplication);
    // Has to be set before the key is typed: a note's loop runs inside typeKey, which comes back
    // only when the notes are answered. The cast holds only inside runApplication, where
    // gApplication is the scenario's application.
    app.onIdle = [answerNote] { answerNote(); };
    typeKey(vk::Return);
    // Removed again so that a later note is not answered unseen, and so that nothing writes
    // through the pointer to the local list after the return.
    app.onIdle = nullptr;
    notes = nullptr;
    return seen;
}

// The bounds as "left,top,width,height", so a failed comparison shows all four numbers at once.
std::string rectOf(ZControl* control) {
    return rectText(control->getBounds());
}

}  // namespace

// Follows the form from top to bottom with a running y, so a change in one row's spacing shifts
// the expectations of the rows below it. With a line height of 11, for example, the names would be
// at 88, the address at 110, the buttons at 354, and the form would be 418 high.
TEST_F(OrderFormTest, TheFormIsLaidOutBelowTheBannerWithThePricesAndTheFirstNameAsTarget) {
    runApplication([] {
        ZOrderFormDialog* form = openForm();
        ZFont font;
        font.setToDefault();
        font.setSize(9);
        // The instructions and the wishes are four lines high in this font, so the expected
        // positions are computed from the measured height instead of being written as fixed
        // numbers.
        const int L = font.getHeight();
        ASSERT_GT(L, 8);
        // The banner of the Data folder is 480 x 24.
        EXPECT_EQ(rectOf(form->getBanner()), "0,0,480,24");
        EXPECT_EQ(rectText(form->getInstructionRect()), "8,28,464," + std::to_string(4 * L));
        int y = 28 + 4 * L + 16;
        // Captures y by reference: the same call gives the next row's rectangle after y has been
        // raised.
        auto at = [&](int left, int width, int height = 16) {
            return std::to_string(left) + "," + std::to_string(y) + "," + std::to_string(width) +
                   "," + std::to_string(height);
        };
        // The two names share the row with a gap of 8: 8 + 228 = 236, then 244 + 228 = 472, which
        // leaves 8 of the form's 480 at the right.
        EXPECT_EQ(rectOf(form->getFirstName()), at(8, 228));
        EXPECT_EQ(rectOf(form->getLastName()), at(244, 228));
        y += 22;
        EXPECT_EQ(rectOf(form->getAddress()), at(8, 464));
        y += 22;
        EXPECT_EQ(rectOf(form->getZipCode()), at(8, 150));
        EXPECT_EQ(rectOf(form->getCityState()), at(166, 306));
        y += 44;
        EXPECT_EQ(rectOf(form->getCopies()), at(8, 128));
        EXPECT_EQ(rectOf(form->getUnitPriceText()), at(166, 128));
        EXPECT_EQ(rectOf(form->getTotalText()), at(302, 128));
        y += 32;
        EXPECT_EQ(rectOf(form->getNameOnCard()), at(8, 250));
        EXPECT_EQ(rectOf(form->getCardType()), at(274, 198));
        y += 48;
        EXPECT_EQ(rectText(form->getWishesRect()), at(8, 464, 4 * L));
        y += 4 * L;
        EXPECT_EQ(rectOf(form->getRegister()), at(8, 128));
        EXPECT_EQ(rectOf(form->getKeepUpdated()), at(144, 180));
        y += 22;
        EXPECT_EQ(rectOf(form->getEmail()), at(8, 464, 20));
        y += 32;
        // Here the right margin is 16 (384 + 80 = 464), and Cancel ends 16 before Print begins.
        EXPECT_EQ(rectOf(form->getPrintButton()), at(384, 80, 20));
        EXPECT_EQ(rectOf(form->getCancelButton()), at(288, 80, 20));
        EXPECT_EQ(form->getBounds().getWidth(), 480);
        EXPECT_EQ(form->getBounds().getHeight(), y + 64);

        EXPECT_EQ(form->getUnitPriceText()->getText(), ZString("Unit Price: $20.00"));
        EXPECT_EQ(form->getTotalText()->getText(), ZString("Total: $20.00"));
        EXPECT_EQ(form->getCopies()->getValue(), 1);
        // No card is chosen at first; the order text then has nothing in front of the card number.
        EXPECT_EQ(form->getCardType()->getSelectedText(), ZString(""));
        // The card menu's title does not show in the pop-up: its two items do.
        ZMenu* cards = form->getCardType()->getMenu();
        ASSERT_NE(cards, nullptr);
        EXPECT_EQ(cards->getTitle(), ZString("American Express"));
        // Items are numbered from 1, and the same numbers select a card in the order text test: 1
        // is VISA, 2 MasterCard, 0 none.
        EXPECT_EQ(cards->getItemCount(), 2);
        ZString item;
        cards->getItemText(1, item);
        EXPECT_EQ(item, ZString("VISA"));
        cards->getItemText(2, item);
        EXPECT_EQ(item, ZString("MasterCard"));
        EXPECT_EQ(std::string(form->getInstructionText().getText().getText()),
                  "Please complete the information below then printout and mail, fax or email "
                  "Kolbi Games, P.O. Box 1024, 10115 Sample City, Fax: +00 000 000 0000, "
                  "orders@kolbi.example, www.kolbi.example.\rPlease allow 4 weeks for delivery.");
        EXPECT_EQ(form->getDefaultButton(), form->getPrintButton());
        EXPECT_EQ(form->getCancelButton(), form->getCancelButton());
        // The target is the edit field inside the labelled control, not the labelled control
        // itself.
        EXPECT_EQ(gApplication->getTarget(), form->getFirstName()->getField());
        form->close();
        ZThing::unassign(form);
    });
}

TEST_F(OrderFormTest, PrintWithEmptyFieldsNamesOnlyTheFirstOneAndPrintsNothing) {
    runApplication([] {
        ZOrderFormDialog* form = openForm();
        // Comparing the whole list also proves that just one note appeared, although nine fields
        // are empty.
        EXPECT_EQ(pressPrintAndReadNotes(), (Strings{"Your First Name Is Required!"}));
        EXPECT_TRUE(form->isDialogOpen());
        EXPECT_EQ(printDialogs, 0);

        // The fields are checked in order; a blank counts as text; card type, e-mail and the
        // check boxes are not required.
        const Strings messages = {
            "Your Last Name Is Required!",         "Your Address Is Required!",
            "Your ZIP Code Is Required!",          "Your City/State Is Required!",
            "Your Country Is Required!",           "The Name On Your Credit Card Is Required!",
            "The Credit Card Number Is Required!", "The Credit Card Expiry Date Is Required!"};
        const std::vector<ZLabelEditText*> fields = requiredFields(*form);
        // Filling field i moves the complaint on to field i + 1, so messages[0] is about the last
        // name. There are nine fields but eight messages: the loop leaves the expiry date empty,
        // and the form never gets as far as printing.
        for (std::size_t i = 0; i < messages.size(); ++i) {
            setField(fields[i], " ");
            EXPECT_EQ(pressPrintAndReadNotes(), (Strings{messages[i]}));
        }
        EXPECT_EQ(printDialogs, 0);
        EXPECT_FALSE(std::filesystem::exists(answerFile));
        form->close();
        ZThing::unassign(form);
    });
}

TEST_F(OrderFormTest, ThePrintedTextListsTheOrderLineByLine) {
    runApplication([] {
        ZOrderFormDialog* form = openForm();
        fillIn(*form);
        const ZString text = form->getOrderText();
        Strings lines;
        std::string current;
        // Lines are separated by carriage returns. The text begins with one, which gives the empty
        // first entry.
        for (char c : std::string(text.getText())) {
            if (c == '\r') {
                lines.push_back(current);
                current.clear();
            } else {
                current += c;
            }
        }
        // The last line has no carriage return after it, so it is still waiting in current.
        lines.push_back(current);
        const Strings expected = {
            "",
            "Send/Fax This Form To:",
            "Kolbi Games",
            "P.O. Box 1024",
            "10115 Sample City",
            "Fax: +00 000 000 0000",
            "",
            "Bill To: ",
            "Ada Lovelace",
            "12 Example Road",
            "12345 Testville",
            "Nowhere",
            "",
            "",
            "Card Info:",
            " #4111 1111 1111 1111",  // no card type chosen
            "Exp: 12/99",
            "Name On Card: A. Lovelace",
            "",
            "Ordering Info:",
            "1 copy of Kolbi CD-ROM",
            "Unit Price: $20.00",
            "Billing Total: $20.00",
            "",
            "",  // neither wish
            "Your email: ada@example.org",
            "",
            "Please allow 4-6 weeks for delivery",
            "Visit us at www.kolbi.example for news and more games.",
            "",
            "Thank you for ordering!",
        };
        EXPECT_EQ(lines, expected);

        // The copies, the card and the wishes as they change.
        struct Case {
            std::int32_t copies;
            std::int16_t card;
            std::uint8_t registerMe, keepUpdated;
            const char* copiesLine;
            const char* cardLine;
            const char* totalLine;
            const char* wishesLine;
        };
        const Case cases[] = {
            {2, 1, 1, 1, "2 copies of Kolbi CD-ROM", "VISA #4111 1111 1111 1111",
             "Billing Total: $40.00",
             "You will be registered and receive informations on new products."},
            {3, 2, 1, 0, "3 copies of Kolbi CD-ROM", "MasterCard #4111 1111 1111 1111",
             "Billing Total: $60.00", "You will be registered."},
            {99, 0, 0, 1, "99 copies of Kolbi CD-ROM", " #4111 1111 1111 1111",
             "Billing Total: $1980.00", "You will receive informations on new products."},
        };
        // The form is reused from case to case, so each case sets all four controls; the last one
        // has to take the card back to none. The total follows the copies at the time of the call:
        // 99 x 20.00 gives $1980.00, with no thousands separator.
        for (const Case& c : cases) {
            form->getCopies()->setValue(c.copies);
            form->getCardType()->setSelected(c.card);
            form->getRegister()->setChecked(c.registerMe);
            form->getKeepUpdated()->setChecked(c.keepUpdated);
            const std::string t = form->getOrderText().getText();
            // The carriage returns on both sides demand a whole line. Without them " #4111 1111
            // 1111 1111" would also be found behind "VISA", and the case without a card would
            // prove nothing.
            for (const char* line : {c.copiesLine, c.cardLine, c.totalLine, c.wishesLine})
                EXPECT_NE(t.find(std::string("\r") + line + "\r"), std::string::npos) << line;
        }
        form->close();
        ZThing::unassign(form);
    });
}

TEST_F(OrderFormTest, PrintPutsTheOrderOnOnePdfPageAndClosesTheForm) {
    // Skipping before runApplication leaves the whole test out, since the checks on the page need
    // the tools.
    if (!havePdfTools()) GTEST_SKIP() << "poppler's tools are not installed";
    runApplication([] {
        ZOrderFormDialog* form = openForm();
        fillIn(*form);
        form->getCopies()->setValue(3);
        // The value was set from code, so the test sends the notification itself; the form answers
        // it by rewriting the total, 3 x 20.00.
        form->doControl(form->getCopies(), ZControl::UpArrow);  // as after a step of its arrows
        EXPECT_EQ(form->getTotalText()->getText(), ZString("Total: $60.00"));
        form->getRegister()->setChecked(1);
        // An empty list means no required field was missed. The form closes itself during this
        // call, which is why only the unassign follows.
        EXPECT_TRUE(pressPrintAndReadNotes().empty());
        EXPECT_EQ(printDialogs, 1);
        EXPECT_FALSE(form->isDialogOpen());
        ZThing::unassign(form);
    });
    // Checked after the application has ended, and as an assertion because the steps below all
    // read the file.
    ASSERT_TRUE(std::filesystem::exists(answerFile));
    const PdfInfo info = pdfInfo(answerFile);
    EXPECT_EQ(info.pages, 1);
    EXPECT_EQ(info.title, "Untitled");
    // The lines in their order on the page.
    const Strings wanted = {"Send/Fax This Form To:",
                            "Kolbi Games",
                            "Bill To:",
                            "Ada Lovelace",
                            "12345 Testville",
                            "Card Info:",
                            "#4111 1111 1111 1111",
                            "Exp: 12/99",
                            "Ordering Info:",
                            "3 copies of Kolbi CD-ROM",
                            "Unit Price: $20.00",
                            "Billing Total: $60.00",
                            "You will be registered.",
                            "Your email: ada@example.org",
                            "Thank you for ordering!"};
    const std::vector<std::string> lines = pdfTextLines(answerFile);
    // Only moves forward, which is what checks the order. A text that is missing runs it to the
    // end, so the ones after it are reported too.
    std::size_t at = 0;
    for (const std::string& want : wanted) {
        while (at < lines.size() && lines[at].find(want) == std::string::npos) ++at;
        EXPECT_LT(at, lines.size()) << "not found in order: " << want;
    }
    // The banner spans the printable width at the top and the bottom of the page: at 60 dots
    // per inch the page is 10 times smaller, the printable area starts at 15.
    const PdfRaster page = renderPdfPage(answerFile, 1, 60);
    // The lowest row sampled below is 15 + 671 - 8 = 678, so this height keeps the reads inside
    // the picture.
    ASSERT_GT(page.height, 690);
    // Counts the pixels of one row that are not pure white, leaving out 15 at either side.
    auto inked = [&](int y) {
        int count = 0;
        for (int x = 15; x < page.width - 15; ++x) count += page.at(x, y) != 0xFFFFFFu;
        return count;
    };
    EXPECT_GT(inked(20), 300);               // the top banner
    EXPECT_GT(inked(15 + 671 - 8), 300);     // the bottom banner
    // Row 15 + 335 + 40 = 390, where not a single pixel may be inked.
    EXPECT_EQ(inked(15 + 671 / 2 + 40), 0);  // white below the text
}

TEST_F(OrderFormTest, CancellingThePrintDialogClosesTheFormWithoutPrinting) {
    // Replaces the responder that SetUp installed, before a form can ask for it.
    platform::setPrintDialogResponder(cancelPrinting);
    runApplication([] {
        ZOrderFormDialog* form = openForm();
        // With a required field empty, a note would come up and the print dialog would not be
        // reached.
        fillIn(*form);
        EXPECT_TRUE(pressPrintAndReadNotes().empty());
        EXPECT_EQ(printDialogs, 1);
        EXPECT_FALSE(form->isDialogOpen());
        ZThing::unassign(form);

        // Escape and Cancel close it too, with nothing asked.
        for (int way = 0; way < 2; ++way) {
            form = openForm();
            if (way == 0) {
                typeKey(vk::Escape);
            } else {
                // The middle of the 80 by 20 Cancel button, in the form's own coordinates.
                clickAt(*form, 288 + 40, form->getCancelButton()->getBounds().getTop() + 10);
            }
            EXPECT_FALSE(form->isDialogOpen());
            ZThing::unassign(form);
        }
        // Still the one call from the cancelled print above: neither way out opened the print
        // dialog.
        EXPECT_EQ(printDialogs, 1);
    });
    EXPECT_FALSE(std::filesystem::exists(answerFile));
}

TEST_F(OrderFormTest, TheCopiesStayWithin1And99AndChangeOnlyThroughTheArrows) {
    runApplication([] {
        ZOrderFormDialog* form = openForm();
        ZEditValueScroll* copies = form->getCopies();
        // The middle of a control in screen coordinates, which pressAndDrag expects; clickAt takes
        // the form's own.
        auto middle = [&](ZControl* c) {
            ZPoint p(c->getBounds().getLeft() + c->getBounds().getWidth() / 2,
                     c->getBounds().getTop() + c->getBounds().getHeight() / 2);
            form->localToScreen(p);
            return p;
        };
        // Held for three passes without moving. The value already stands at its lower limit, so
        // neither it nor the total may change.
        pressAndDrag(middle(copies->getDownArrow()), {}, 3);
        EXPECT_EQ(copies->getValue(), 1);
        EXPECT_EQ(form->getTotalText()->getText(), ZString("Total: $20.00"));
        // One step below the upper limit: the press takes the value to 99 and holding on must not
        // take it further. The total of 99 x 20.00 shows that the arrow also told the form.
        copies->setValue(98);
        pressAndDrag(middle(copies->getUpArrow()), {}, 3);
        EXPECT_EQ(copies->getValue(), 99);
        EXPECT_EQ(form->getTotalText()->getText(), ZString("Total: $1980.00"));

        // Typing into the field only beeps.
        gApplication->setTarget(copies->getField());
        // Earlier steps may have beeped, so only the difference counts.
        const int beeps = platform::beepCount();
        typeKey('5', "5");
        EXPECT_EQ(copies->getValue(), 99);
        EXPECT_EQ(platform::beepCount(), beeps + 1);
        form->close();
        ZThing::unassign(form);
    });
}

TEST_F(OrderFormTest, TheCheckBoxesToggleWhenClickedOrTypedOn) {
    runApplication([] {
        ZOrderFormDialog* form = openForm();
        ZCheckBox* box = form->getRegister();
        const ZRectangle& b = box->getBounds();
        // Eight in from the left and top of the 16-high control; the second click on the same spot
        // has to undo the first.
        clickAt(*form, b.getLeft() + 8, b.getTop() + 8);
        EXPECT_EQ(box->isChecked(), 1);
        clickAt(*form, b.getLeft() + 8, b.getTop() + 8);
        EXPECT_EQ(box->isChecked(), 0);
        ZCheckBox* other = form->getKeepUpdated();
        // Typed keys go to the target, so the box has to be made the target before the letter is
        // sent.
        gApplication->setTarget(other);
        typeKey('x', "x");
        EXPECT_EQ(other->isChecked(), 1);
        form->close();
        ZThing::unassign(form);
    });
}
