// The print and page-setup dialogs driven by injected input: saving as PDF to the file typed,
// the ways to cancel, the refused folder, the paper choice, and the headless answers.
#include <gtest/gtest.h>

#include <string>

#include "desktop_testing.h"
#include "display.h"
#include "host_fixture.h"
#include "host_testing.h"
#include "print_dialogs.h"
#include "synthetic_input.h"
#include "temp_folder.h"

using namespace platform;

namespace {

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
    clientToScreen(dialog, &x, &y);
    injectButton(vk::LeftButton, true, x, y);
    injectButton(vk::LeftButton, false, x, y);
}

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
            injectButton(vk::LeftButton, true, o.right() - 3 - 2 - 8, o.top + 3 + 2 + 7);
            injectButton(vk::LeftButton, false, o.right() - 3 - 2 - 8, o.top + 3 + 2 + 7);
        },
        // The Cancel button at the bottom right.
        [](WindowHandle d) {
            const PixelRect c = getClientRect(d);
            clickAt(d, c.width - 12 - 37, c.height - 12 - 11);
        },
    };
    for (auto way : ways) {
        script.steps = way;
        PrintSettings settings;
        EXPECT_FALSE(runPrintDialog(settings));
        EXPECT_TRUE(settings.printer.empty());
    }
    setPrintDialogObserver(nullptr);
}

TEST_F(HostTest, ThePrintDialogRefusesAFileInAFolderThatDoesNotExist) {
    setPrintDialogObserver(observeDialog);
    script.beepsAtStart = beepCount();
    script.steps = [](WindowHandle) {
        injectKeyStroke(vk::Home, nullptr);
        injectKeyStroke(vk::Tab, nullptr);
        injectText("/no/such/folder/order.pdf");
        injectKeyStroke(vk::Return, nullptr);  // refused with a beep, the dialog stays
        injectKeyStroke(vk::Escape, nullptr);
    };
    PrintSettings settings;
    EXPECT_FALSE(runPrintDialog(settings));
    EXPECT_EQ(beepCount(), script.beepsAtStart + 1);
    setPrintDialogObserver(nullptr);
}

TEST_F(HostTest, ThePageSetupDialogChoosesThePaper) {
    setPrintDialogObserver(observeDialog);
    script.steps = [](WindowHandle) {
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
        clickAt(d, c.width - 20 - 75 - 37, c.height - 12 - 11);
    };
    EXPECT_TRUE(runPageSetupDialog(0, paper));
    EXPECT_EQ(paper, PaperSize::A4);

    script.steps = [](WindowHandle) {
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
    setPrintDialogResponder(nullptr);
    setPageSetupResponder(nullptr);
}
