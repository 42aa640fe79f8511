// The print and page-setup dialogs driven by injected input: saving as PDF to the file typed,
// the ways to cancel, the refused folder, the paper choice, and the headless answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_testing.h"
#include "display.h"
#include "host_fixture.h"
#include "host_testing.h"
#include "message_box.h"
#include "print_dialogs.h"
#include "synthetic_input.h"
#include "temp_folder.h"

using namespace platform;

namespace {

// Drives the dialogs from inside: a run call does not return until its dialog closes, so the input
// has to be supplied by an observer that is called with the open dialog. observeDialog notes the
// title and runs the current steps, whose injected keys and clicks the dialog then reads. Message
// boxes over the dialog are answered in the same way by answerBox. Observers, steps and answers
// are global and outlast a test, so a test sets what it needs and takes its observers out at the
// end.
struct DialogScript {
    std::string title;
    int beepsAtStart = 0;
    void (*steps)(WindowHandle) = nullptr;
};
DialogScript script;

void observeDialog(WindowHandle dialog) {
    script.title = getWindowText(dialog);
    if (script.steps != nullptr) script.steps(dialog);
}

// The client point (x, y) of the dialog on the display.
void clickAt(WindowHandle dialog, int x, int y) {
    // Overwrites x and y, which are this function's own copies, because injected buttons take
    // display coordinates.
    clientToScreen(dialog, &x, &y);
    injectButton(vk::LeftButton, true, x, y);
    injectButton(vk::LeftButton, false, x, y);
}

// Handed over through a global because steps is a plain function pointer, and a lambda that
// captures does not convert to one.
std::string typedPath;

}  // namespace

TEST_F(HostTest, ThePrintDialogSavesAsPdfToTheFileTyped) {
    TempFolder folder;
    typedPath = folder.at("typed.pdf");
    setPrintDialogObserver(observeDialog);
    script.steps = [](WindowHandle) {
        injectKeyStroke(vk::Home, nullptr);  // the first entry of the list: Save as PDF
        injectKeyStroke(vk::Tab, nullptr);   // to the file name, all of it selected
        injectText(typedPath.c_str());       // typing replaces it
        injectKeyStroke(vk::Return, nullptr);
    };
    PrintSettings settings;
    EXPECT_TRUE(runPrintDialog(settings));
    EXPECT_EQ(script.title, "Print");
    EXPECT_TRUE(settings.toFile);
    EXPECT_EQ(settings.printer, "Save as PDF");
    EXPECT_EQ(settings.filePath, typedPath);
    EXPECT_EQ(getTopWindow(), 0u);  // the dialog is gone
    setPrintDialogObserver(nullptr);
}

TEST_F(HostTest, ThePrintDialogCancelsOnEscapeTheCloseBoxAndCancel) {
    setPrintDialogObserver(observeDialog);
    void (*ways[])(WindowHandle) = {
        [](WindowHandle) { injectKeyStroke(vk::Escape, nullptr); },
        [](WindowHandle d) {
            const PixelRect o = getWindowRect(d);
            // 13 pixels in from the right edge and 12 down from the top. The outer rectangle is
            // already in display coordinates, so clickAt is not used here.
            injectButton(vk::LeftButton, true, o.right() - 3 - 2 - 8, o.top + 3 + 2 + 7);
            injectButton(vk::LeftButton, false, o.right() - 3 - 2 - 8, o.top + 3 + 2 + 7);
        },
        // The Cancel button at the bottom right.
        [](WindowHandle d) {
            const PixelRect c = getClientRect(d);
            // 49 pixels from the right and 23 from the bottom, measured from the client size, so
            // the point follows the corner if the dialog grows.
            clickAt(d, c.width - 12 - 37, c.height - 12 - 11);
        },
    };
    for (auto way : ways) {
        script.steps = way;
        // Fresh in each round, so an empty printer afterwards shows that this way of cancelling
        // left the settings alone.
        PrintSettings settings;
        EXPECT_FALSE(runPrintDialog(settings));
        EXPECT_TRUE(settings.printer.empty());
    }
    setPrintDialogObserver(nullptr);
}

// The boxes the print dialog shows over itself, each answered with `boxAnswer`.
static std::vector<std::string> boxes;
static int boxAnswer = vk::Return;
static int thenInDialog = 0;  // a key for the dialog once the box is answered (0: none)
// Both keys are queued at once: the box takes the first and closes, and the second is left for the
// dialog underneath.
static void answerBox(WindowHandle box) {
    boxes.push_back(getWindowText(box));
    injectKeyStroke(boxAnswer, nullptr);
    if (thenInDialog != 0) injectKeyStroke(thenInDialog, nullptr);
}

TEST_F(HostTest, ThePrintDialogRefusesAFileItCannotSaveAndSaysWhy) {
    TempFolder folder;
    folder.makeFolder("sub");
    // A folder that does not exist, a folder given as the file, and the same folder with a slash
    // at the end.
    struct Case {
        std::string typed;
    } cases[] = {{"/no/such/folder/order.pdf"}, {folder.at("sub")}, {folder.at("sub") + "/"}};
    setPrintDialogObserver(observeDialog);
    setMessageBoxObserver(answerBox);
    for (const Case& c : cases) {
        typedPath = c.typed;
        boxes.clear();
        // beepCount keeps counting through the whole run, so each case compares with its own
        // starting value.
        script.beepsAtStart = beepCount();
        script.steps = [](WindowHandle) {
            injectKeyStroke(vk::Home, nullptr);
            injectKeyStroke(vk::Tab, nullptr);
            injectText(typedPath.c_str());
            injectKeyStroke(vk::Return, nullptr);  // refused: a box says why, the dialog stays
        };
        // The refusal leaves the dialog open with no input left, so this Escape is what lets
        // runPrintDialog return, and with false.
        thenInDialog = vk::Escape;
        PrintSettings settings;
        EXPECT_FALSE(runPrintDialog(settings)) << c.typed;
        EXPECT_EQ(beepCount(), script.beepsAtStart + 1) << c.typed;
        EXPECT_EQ(boxes, std::vector<std::string>{"Print"}) << c.typed;
    }
    thenInDialog = 0;
    setMessageBoxObserver(nullptr);
    setPrintDialogObserver(nullptr);
}

TEST_F(HostTest, ThePrintDialogReplacesAnExistingFileOnlyWhenTheUserSaysYes) {
    TempFolder folder;
    folder.writeBytes("order.pdf", "an older order");
    typedPath = folder.at("order.pdf");
    setPrintDialogObserver(observeDialog);
    setMessageBoxObserver(answerBox);
    script.steps = [](WindowHandle) {
        injectKeyStroke(vk::Home, nullptr);
        injectKeyStroke(vk::Tab, nullptr);
        injectText(typedPath.c_str());
        injectKeyStroke(vk::Return, nullptr);  // the question
    };
    thenInDialog = vk::Escape;  // after No, the dialog is there: cancelled
    // Both ways of saying no. The braces make each element an int, so that the list has one type.
    for (int answer : {int{vk::Escape}, int{'N'}}) {
        boxes.clear();
        boxAnswer = answer;
        PrintSettings settings;
        EXPECT_FALSE(runPrintDialog(settings));
        EXPECT_EQ(boxes, std::vector<std::string>{"Print"});
    }
    script.steps = [](WindowHandle) {
        injectKeyStroke(vk::Home, nullptr);
        injectKeyStroke(vk::Tab, nullptr);
        injectText(typedPath.c_str());
        injectKeyStroke(vk::Return, nullptr);
    };
    // Yes closes the dialog as well, so no key may follow: there would be no dialog left to take
    // it.
    thenInDialog = 0;
    for (int answer : {int{vk::Return}, int{'Y'}}) {
        boxes.clear();
        boxAnswer = answer;
        PrintSettings settings;
        EXPECT_TRUE(runPrintDialog(settings));
        EXPECT_EQ(settings.filePath, typedPath);
        EXPECT_EQ(boxes, std::vector<std::string>{"Print"});
    }
    EXPECT_EQ(folder.readBytes("order.pdf"), "an older order");  // the dialog writes nothing
    // Put back because the test of refused files relies on Return without setting it.
    boxAnswer = vk::Return;
    setMessageBoxObserver(nullptr);
    setPrintDialogObserver(nullptr);
}

TEST_F(HostTest, ThePageSetupDialogChoosesThePaper) {
    setPrintDialogObserver(observeDialog);
    script.steps = [](WindowHandle) {
        // The dialog starts on the paper passed in, A4, and Down moves to the next choice, Letter.
        injectKeyStroke(vk::Down, nullptr);
        injectKeyStroke(vk::Return, nullptr);
    };
    PaperSize paper = PaperSize::A4;
    EXPECT_TRUE(runPageSetupDialog(0, paper));
    EXPECT_EQ(script.title, "Page Setup");
    EXPECT_EQ(paper, PaperSize::Letter);

    // A click on the first choice, then OK.
    script.steps = [](WindowHandle d) {
        clickAt(d, 40, 38);
        const PixelRect c = getClientRect(d);
        // OK is in the same row as Cancel: 132 pixels from the right edge against 49 for Cancel in
        // the print dialog.
        clickAt(d, c.width - 20 - 75 - 37, c.height - 12 - 11);
    };
    EXPECT_TRUE(runPageSetupDialog(0, paper));
    EXPECT_EQ(paper, PaperSize::A4);

    script.steps = [](WindowHandle) {
        // Down does change the choice inside the dialog, so the A4 expected below shows that paper
        // is written on OK and not while choosing.
        injectKeyStroke(vk::Down, nullptr);
        injectKeyStroke(vk::Escape, nullptr);
    };
    EXPECT_FALSE(runPageSetupDialog(0, paper));
    EXPECT_EQ(paper, PaperSize::A4);  // a cancelled choice is not taken
    setPrintDialogObserver(nullptr);
}

TEST_F(HostTest, HeadlessDialogsAskTheResponderOrCancel) {
    PrintSettings settings;
    EXPECT_FALSE(showPrintDialog(settings));  // no interactive display, no responder
    PaperSize paper = PaperSize::A4;
    EXPECT_FALSE(showPageSetupDialog(0, paper));
    EXPECT_EQ(getTopWindow(), 0u);

    // The responder stands in for the user: it fills in the settings, and its true comes back as
    // the result of showPrintDialog. The run functions used above put up the dialog even without a
    // display.
    setPrintDialogResponder([](PrintSettings& s) {
        s.printer = saveAsPdfName;
        s.toFile = true;
        s.filePath = "/tmp/answer.pdf";
        return true;
    });
    setPageSetupResponder([](PaperSize& p) {
        p = PaperSize::Letter;
        return true;
    });
    EXPECT_TRUE(showPrintDialog(settings));
    EXPECT_EQ(settings.filePath, "/tmp/answer.pdf");
    EXPECT_TRUE(showPageSetupDialog(0, paper));
    EXPECT_EQ(paper, PaperSize::Letter);
    // Left in place, the responders would go on answering dialogs in later tests.
    setPrintDialogResponder(nullptr);
    setPageSetupResponder(nullptr);
}
