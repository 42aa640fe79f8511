// The printer device: the order of a job and its warnings, the page frame in printer pixels,
// text sized at 600 dots per inch, and the PDF that a confirmed job leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ZFont.h"
#include "ZPrintDevice.h"
#include "ZString.h"
#include "ZText.h"
#include "pdf_tools.h"
#include "print_dialogs.h"
#include "report_log.h"
#include "temp_folder.h"

namespace {

std::string answerFile;
int dialogsShown = 0;

bool saveAsPdf(platform::PrintSettings& settings) {
    ++dialogsShown;
    settings.printer = platform::saveAsPdfName;
    settings.toFile = true;
    settings.filePath = answerFile;
    return true;
}

bool cancel(platform::PrintSettings&) {
    ++dialogsShown;
    return false;
}

// The print dialog answered by a function for the test's duration.
class PrintDeviceTest : public ::testing::Test {
  protected:
    void TearDown() override {
        platform::setPrintDialogResponder(nullptr);
        platform::setPageSetupResponder(nullptr);
    }
    void answerWith(bool (*responder)(platform::PrintSettings&)) {
        dialogsShown = 0;
        platform::setPrintDialogResponder(responder);
    }
    TempFolder folder;
    ReportLog reports;
};

}  // namespace

TEST_F(PrintDeviceTest, CancellingThePrintDialogLeavesTheDeviceClosed) {
    answerWith(cancel);
    ZPrintDevice device;
    EXPECT_FALSE(device.open(true));
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_FALSE(device.hasDeviceContext());
    device.openPage();
    device.closePage();
    device.close();
    EXPECT_EQ(reports.lines(), (std::vector<std::string>{
                                   "ZPrintDevice::openPage(): Printer Not Open!",
                                   "ZPrintDevice::closePage(): Printer Not Open!",
                                   "ZPrintDevice::close(): No Printer!",
                               }));
    ZRectangle frame(1, 2, 3, 4);
    device.getPageFrame(frame);
    EXPECT_EQ(frame.getWidth(), 0);
    EXPECT_EQ(frame.getHeight(), 0);
}

TEST_F(PrintDeviceTest, WithoutAskingNothingIsOpenedAndHeadlessDialogsCancel) {
    ZPrintDevice device;
    EXPECT_TRUE(device.open(false));  // no dialog, no job: true all the same
    EXPECT_FALSE(device.hasDeviceContext());
    // No responder and no interactive display: the dialog answers "cancelled".
    EXPECT_FALSE(device.open(true));
    EXPECT_FALSE(device.pageSetup());
    device.openPage();
    EXPECT_EQ(reports.lines(),
              (std::vector<std::string>{"ZPrintDevice::openPage(): Printer Not Open!"}));
}

TEST_F(PrintDeviceTest, AJobPrintsItsPageAtPrinterResolutionIntoThePdf) {
    answerFile = folder.at("job.pdf");
    answerWith(saveAsPdf);
    platform::setPageSetupResponder([](platform::PaperSize& paper) {
        paper = platform::PaperSize::Letter;  // not kept: the job prints on its printer's paper
        return true;
    });
    ZPrintDevice device;
    EXPECT_TRUE(device.pageSetup());
    ASSERT_TRUE(device.open(true));
    ASSERT_TRUE(device.hasDeviceContext());
    EXPECT_EQ(device.getPrinterDotsPerInchX(), 600.0);
    EXPECT_EQ(device.getPrinterDotsPerInchY(), 600.0);
    EXPECT_EQ(device.getDisplayDotsPerInchY(), 96.0);
    EXPECT_FALSE(device.open(true));
    EXPECT_EQ(dialogsShown, 1);

    // The printable area of an A4 sheet at 600 dots per inch, a quarter inch in from each edge.
    ZRectangle frame;
    device.getPageFrame(frame);
    EXPECT_EQ(frame.getLeft(), 150);
    EXPECT_EQ(frame.getTop(), 150);
    EXPECT_EQ(frame.getWidth(), 4661);
    EXPECT_EQ(frame.getHeight(), 6716);
    EXPECT_EQ(device.getDeviceRect().getWidth(), 4661);

    device.openPage();
    device.openPage();
    EXPECT_EQ(device.getPageCount(), 1);  // no second page was started

    // 9-point text is 75 pixels high on the page (9 x 600 / 72), and its font keeps that
    // height after the drawing, so it measures at the printer's size until it is set again.
    ZText text;
    ZFont font;
    font.setToDefault();
    font.setSize(9);
    text.setFont(font);
    text.setText(ZString("Thank you for ordering!"));
    const std::int32_t screenHeight = text.getFont().getHeight();
    text.draw(device, ZRectangle(150, 150, 4661, 400));
    ASSERT_NE(text.getFont().getNative(), nullptr);
    EXPECT_EQ(text.getFont().getNative()->height, -75);
    EXPECT_GT(text.getFont().getHeight(), screenHeight * 5);
    device.fillRect(ZRectangle(150, 600, 600, 600), ZColor(65535, 0, 0));

    device.closePage();
    device.closePage();
    EXPECT_FALSE(device.isPageOpen());
    device.close();
    EXPECT_FALSE(device.hasDeviceContext());
    EXPECT_EQ(reports.lines(), (std::vector<std::string>{
                                   "ZPrintDevice::open(): Printer Already Open!",
                                   "ZPrintDevice::openPage(): Page Already Open!",
                                   "ZPrintDevice::closePage(): Page Not Open!",
                               }));

    ASSERT_TRUE(std::filesystem::exists(answerFile));
    if (!havePdfTools()) GTEST_SKIP() << "poppler's tools are not installed";
    const PdfInfo info = pdfInfo(answerFile);
    EXPECT_EQ(info.pages, 1);
    EXPECT_EQ(info.title, "Untitled");
    EXPECT_NEAR(info.widthPoints, 595.3, 0.5);
    EXPECT_NE(pdfText(answerFile).find("Thank you for ordering!"), std::string::npos);
    // The red block: a quarter inch plus a little from the corner, at 60 dots per inch.
    const PdfRaster r = renderPdfPage(answerFile, 1, 60);
    ASSERT_GT(r.width, 100);
    EXPECT_EQ(r.at(45, 90), 0xFF0000u);
}

TEST_F(PrintDeviceTest, ClosingWithAPageOpenStillPrintsIt) {
    answerFile = folder.at("open-page.pdf");
    answerWith(saveAsPdf);
    ZPrintDevice device;
    ASSERT_TRUE(device.open(true));
    device.openPage();
    device.close();
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(device.isPageOpen());
    ASSERT_TRUE(std::filesystem::exists(answerFile));
    if (havePdfTools()) {
        EXPECT_EQ(pdfInfo(answerFile).pages, 1);
    }
}
