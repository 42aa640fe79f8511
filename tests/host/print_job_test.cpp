// Printing: a page drawn through a recording context becomes a real PDF page (text as text,
// fills, lines, inversion and pictures where they were drawn), the job's order and its failures.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include "display.h"
#include "drawing.h"
#include "files_testing.h"
#include "fonts.h"
#include "pdf_tools.h"
#include "printing.h"
#include "report_log.h"
#include "temp_folder.h"
#include "text.h"

using namespace platform;

namespace {

// The default paper is A4. The file is only a name here; the tests below show that a path that
// cannot be written is reported when the document ends, not when the job opens.
PrintDestination pdfTo(const std::string& path, PaperSize paper = PaperSize::A4) {
    PrintDestination s;
    s.printer = saveAsPdfName;
    s.toFile = true;
    s.filePath = path;
    s.paper = paper;
    return s;
}

// Each channel is either full or empty, so a sample taken well inside a drawn area can be compared
// exactly after the PDF has been rendered back to pixels.
constexpr Pixel kRed = makePixel(0xFF, 0, 0);
constexpr Pixel kGreen = makePixel(0, 0xFF, 0);
constexpr Pixel kBlue = makePixel(0, 0, 0xFF);
constexpr Pixel kCyan = makePixel(0, 0xFF, 0xFF);
constexpr Pixel kBlackPixel = makePixel(0, 0, 0);
constexpr Pixel kWhitePixel = makePixel(0xFF, 0xFF, 0xFF);

}  // namespace

// A sheet is its paper size in inches times 600: Letter is 8.5 x 11 inches, so 5100 x 6600. The
// printable area leaves 150 pixels, a quarter inch, free on each of the four sides, which is why
// width and height are the sheet's less 300: A4 gives 4961 - 300 = 4661 across.
TEST(PrintPage, PaperSizesAndTheirPrintableAreaAt600DotsPerInch) {
    struct Case {
        PaperSize paper;
        int sheetWidth, sheetHeight;
    };
    for (const Case& c : {Case{PaperSize::A4, 4961, 7016}, Case{PaperSize::Letter, 5100, 6600}}) {
        const PaperPixels sheet = paperPixels(c.paper);
        EXPECT_EQ(sheet.width, c.sheetWidth);
        EXPECT_EQ(sheet.height, c.sheetHeight);
        const DeviceFacts f = pageFacts(c.paper);
        EXPECT_EQ(f.dotsPerInchX, 600);
        EXPECT_EQ(f.dotsPerInchY, 600);
        EXPECT_EQ(f.offsetX, 150);
        EXPECT_EQ(f.offsetY, 150);
        EXPECT_EQ(f.width, c.sheetWidth - 300);
        EXPECT_EQ(f.height, c.sheetHeight - 300);
    }
}

// Drawing is done in 600-dpi page pixels, then the finished file is read back with outside tools
// and sampled at 60 dpi. A sample at (x, y) therefore looks at page pixel (10x, 10y), and each
// sample point lies well away from the edges of what was drawn so that smoothing cannot change its
// colour.
TEST(PrintPage, DrawingOnThePageBecomesARealPdfPage) {
    if (!havePdfTools()) GTEST_SKIP() << "poppler's tools are not installed";
    TempFolder folder;
    const std::string file = folder.at("page.pdf");
    PrintJob job;
    ASSERT_TRUE(job.open(pdfTo(file)));
    // The context belongs to the job; this reference is used again after close() to see that the
    // context has lost its target, so the job must outlive it.
    DrawingContext& page = job.page();
    EXPECT_TRUE(page.isRecording());
    EXPECT_TRUE(page.hasTarget());
    EXPECT_TRUE(page.pixels().empty());  // no 600-dpi pixel block behind the page
    // Drawing coordinates cover the whole sheet, 4961 wide, while the device facts give only the
    // printable width, 4661. Code that lays out a page has to keep the two apart.
    EXPECT_EQ(page.width(), 4961);
    EXPECT_EQ(page.deviceFacts().width, 4661);
    ASSERT_TRUE(job.startDocument("Untitled"));
    ASSERT_TRUE(job.startPage());

    // A red block, its right half inverted to cyan.
    page.fillRect(PixelRect{600, 600, 1200, 600}, kRed);
    // Inversion flips every channel, so red FF0000 becomes cyan 00FFFF. It depends on what was
    // drawn before it, so the fill has to come first.
    page.invertRect(PixelRect{1200, 600, 600, 600});
    // A 9-point line of text, a blue band 24 pixels thick.
    TextStyle style;
    style.font = systemGuiFont();
    // 9 points at 600 dots per inch are 9 * 600 / 72 = 75 pixels; the minus sign marks a size
    // measured per em and not per whole line cell.
    style.font.height = fontHeightForPoints(9, 600);
    EXPECT_EQ(style.font.height, -75);
    const std::string line = "Billing Total: $60.00";
    drawText(page, line.data(), line.size(), PixelRect{600, 1500, 3000, 200}, style);
    page.moveTo(600, 2000);
    page.lineTo(3000, 2000, kBlue, 24);
    // A 2 x 2 checker stretched to 1200 x 1200: black, white over white, black.
    Pixel checker[4] = {kBlackPixel, kWhitePixel, kWhitePixel, kBlackPixel};
    const PixelView checkerView{checker, 2, 2, 2};
    // Each of the four source pixels becomes a 600 x 600 square. The first covers 600..1200 across
    // and 2400..3000 down, so its middle (900, 2700) is read below at (90, 270).
    page.stretch(PixelRect{600, 2400, 1200, 1200}, checkerView, PixelRect{0, 0, 2, 2});
    // Through a mask (left half black, right half white) onto red: green left, red right.
    page.fillRect(PixelRect{2400, 2400, 1200, 600}, kRed);
    Pixel image[2] = {kGreen, kWhitePixel};
    Pixel mask[2] = {kBlackPixel, kWhitePixel};
    // Black in the mask lets the picture through and white keeps the page. The picture's right
    // pixel is white on purpose: red found there later can only come from the page beneath it.
    page.stretchMasked(PixelRect{2400, 2400, 1200, 600}, PixelView{image, 2, 1, 2},
                       PixelView{mask, 2, 1, 2}, PixelRect{0, 0, 2, 1});
    // Origin and clip apply as on pixels: only the rows above the clip's bottom are filled.
    page.setOrigin(100, 0);
    page.setClip(PixelRect{0, 0, 4961, 3900});
    // The origin moves the left edge from -100 to 0. The fill would reach down to 4200, but the
    // clip ends it at 3900, so the sample at row 385 (page row 3850) is green and the one at row
    // 395 (3950) is still paper.
    page.fillRect(PixelRect{-100, 3800, 4961, 400}, kGreen);
    page.resetClip();
    page.setOrigin(0, 0);

    // The page must be ended before the document for pageCount() to be checked in between;
    // endDocument is the step after which the file can be read.
    ASSERT_TRUE(job.endPage());
    EXPECT_EQ(job.pageCount(), 1);
    ASSERT_TRUE(job.endDocument());
    job.close();
    EXPECT_FALSE(page.hasTarget());

    const PdfInfo info = pdfInfo(file);
    EXPECT_EQ(info.pages, 1);
    // A PDF point is 1/72 inch: 210 mm / 25.4 * 72 is 595.3, and 297 mm gives 841.9.
    EXPECT_NEAR(info.widthPoints, 595.3, 0.5);  // A4
    EXPECT_NEAR(info.heightPoints, 841.9, 0.5);
    EXPECT_EQ(info.title, "Untitled");
    EXPECT_NE(pdfText(file).find("Billing Total: $60.00"), std::string::npos);

    // At 60 dots per inch every page pixel is a tenth.
    const PdfRaster r = renderPdfPage(file, 1, 60);
    // 4961 page pixels at a tenth are 496.1, and the renderer may round that either way up. The
    // check also guards the samples that follow against reading outside the picture.
    ASSERT_GE(r.width, 496);
    EXPECT_EQ(r.at(90, 90), kRed);
    EXPECT_EQ(r.at(150, 90), kCyan);
    EXPECT_EQ(r.at(150, 200), kBlue);
    EXPECT_EQ(r.at(150, 205), kWhitePixel);
    EXPECT_EQ(r.at(90, 270), kBlackPixel);
    EXPECT_EQ(r.at(150, 270), kWhitePixel);
    EXPECT_EQ(r.at(90, 330), kWhitePixel);
    EXPECT_EQ(r.at(150, 330), kBlackPixel);
    EXPECT_EQ(r.at(270, 270), kGreen);
    EXPECT_EQ(r.at(330, 270), kRed);
    EXPECT_EQ(r.at(20, 385), kGreen);
    EXPECT_EQ(r.at(20, 395), kWhitePixel);
    // The text is black and lies where it was drawn (its first capital within 60..90, 150..160).
    bool inkFound = false;
    // Small text is smoothed at this scale, so no pixel need be fully black. On white paper one
    // channel below half is enough to show ink, and the lowest byte is the one looked at.
    for (int y = 150; y < 160 && !inkFound; ++y)
        for (int x = 60; x < 90 && !inkFound; ++x) inkFound = (r.at(x, y) & 0xFF) < 0x80;
    EXPECT_TRUE(inkFound);
}

// Each call made out of turn must answer false and leave the job usable: after every refused call
// the next proper step still succeeds.
TEST(PrintPage, TheJobKeepsItsOrderAndAnEmptyDocumentWritesNothing) {
    TempFolder folder;
    const std::string file = folder.at("empty.pdf");
    PrintJob job;
    EXPECT_FALSE(job.startDocument("Untitled"));  // not open
    ASSERT_TRUE(job.open(pdfTo(file)));
    EXPECT_FALSE(job.open(pdfTo(file)));  // open already
    EXPECT_FALSE(job.startPage());        // no document
    ASSERT_TRUE(job.startDocument("Untitled"));
    EXPECT_FALSE(job.startDocument("Untitled"));
    EXPECT_FALSE(job.endPage());  // no page
    ASSERT_TRUE(job.startPage());
    EXPECT_FALSE(job.startPage());  // a page is open
    EXPECT_TRUE(job.endPage());
    job.close();  // abandoned: nothing written
    EXPECT_FALSE(std::filesystem::exists(file));

    PrintJob none;
    // A document with no pages ends successfully, yet no file appears. A caller therefore cannot
    // take true from endDocument as proof that the file exists.
    ASSERT_TRUE(none.open(pdfTo(file)));
    ASSERT_TRUE(none.startDocument("Untitled"));
    EXPECT_TRUE(none.endDocument());
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(PrintPage, AnOpenPageIsEndedWithTheDocumentAndDrawingBeforeItIsDropped) {
    if (!havePdfTools()) GTEST_SKIP() << "poppler's tools are not installed";
    TempFolder folder;
    const std::string file = folder.at("two.pdf");
    PrintJob job;
    ASSERT_TRUE(job.open(pdfTo(file, PaperSize::Letter)));
    ASSERT_TRUE(job.startDocument("Two pages"));
    // This would cover the whole Letter sheet. If it were kept and put on the next page, the
    // sample on page 1 would be red instead of white.
    job.page().fillRect(PixelRect{0, 0, 5100, 6600}, kRed);  // outside a page: dropped
    ASSERT_TRUE(job.startPage());
    ASSERT_TRUE(job.endPage());
    ASSERT_TRUE(job.startPage());
    job.page().fillRect(PixelRect{0, 0, 600, 600}, kBlue);
    ASSERT_TRUE(job.endDocument());
    const PdfInfo info = pdfInfo(file);
    EXPECT_EQ(info.pages, 2);
    EXPECT_NEAR(info.widthPoints, 612, 0.5);  // Letter
    EXPECT_NEAR(info.heightPoints, 792, 0.5);
    // At 30 dpi one sample pixel stands for 20 page pixels, so (10, 10) is page pixel (200, 200),
    // inside both the dropped red fill and the blue square that spans 0..600.
    EXPECT_EQ(renderPdfPage(file, 1, 30).at(10, 10), kWhitePixel);
    EXPECT_EQ(renderPdfPage(file, 2, 30).at(10, 10), kBlue);
}

TEST(PrintPage, AFileThatCannotBeWrittenIsReported) {
    TempFolder folder;
    const std::string file = folder.at("no-such-folder/order.pdf");
    ReportLog reports;
    // The missing folder goes unnoticed through open, startDocument and startPage; the failure
    // shows only at endDocument, as its result and as exactly one warning that names the path.
    PrintJob job;
    ASSERT_TRUE(job.open(pdfTo(file)));
    ASSERT_TRUE(job.startDocument("Untitled"));
    ASSERT_TRUE(job.startPage());
    EXPECT_FALSE(job.endDocument());
    ASSERT_EQ(reports.entries().size(), 1u);
    EXPECT_EQ(reports.entries()[0].kind, ReportKind::Warning);
    EXPECT_EQ(reports.entries()[0].caption, "Printing");
    EXPECT_NE(reports.entries()[0].text.find(file), std::string::npos);
}

// A page with a little drawing, ended into `file`: what endDocument answers.
bool printOnePage(const std::string& file) {
    PrintJob job;
    // The steps run left to right and stop at the first that fails, since each one needs the one
    // before it. The page is left open because endDocument ends it.
    if (!job.open(pdfTo(file)) || !job.startDocument("Untitled") || !job.startPage()) return false;
    job.page().fillRect(PixelRect{600, 600, 600, 600}, makePixel(0, 0, 0xFF));
    return job.endDocument();
}

// The older file is made readable by everyone first, so finding 0600 afterwards shows that the
// mode belongs to the new document and is not carried over from the one it replaces.
TEST(PrintPage, TheSavedDocumentIsTheUsersAloneAndReplacesAnOlderOneWhole) {
    TempFolder folder;
    const std::string file = folder.at("order.pdf");
    folder.writeBytes("order.pdf", "an older order");
    ::chmod(file.c_str(), 0644);
    ReportLog reports;
    ASSERT_TRUE(printOnePage(file));
    EXPECT_TRUE(reports.empty());
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the file begins with this mark and nothing of the older text precedes it.
    EXPECT_EQ(folder.readBytes("order.pdf").rfind("%PDF-", 0), 0u);
    EXPECT_EQ(pdfInfo(file).pages, 1);
    struct stat info;
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);  // it holds a card number
    // The folder held one file before and must hold one after: a helper file used for the
    // replacement would make the count 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// One step of replacing the file is made to fail in each round. Whichever step it is, the caller
// must see false, the older bytes unchanged and one message naming the step and the system's
// reason.
TEST(PrintPage, ASaveThatFailsLeavesTheOlderDocumentAndSaysWhy) {
    struct Case {
        ReplaceStep step;
        int error;
        const char* reason;
    } cases[] = {
        {ReplaceStep::Open, EACCES, "creating: Permission denied"},
        {ReplaceStep::Write, ENOSPC, "writing: No space left on device"},
        {ReplaceStep::Sync, EIO, "syncing: Input/output error"},
        {ReplaceStep::Rename, EROFS, "renaming: Read-only file system"},
    };
    TempFolder folder;
    const std::string file = folder.at("order.pdf");
    for (const Case& c : cases) {
        folder.writeBytes("order.pdf", "an older order");
        // A new log for each round keeps the count at one; a shared log would still hold the
        // messages of earlier rounds.
        ReportLog reports;
        platform::testing::failReplaceStep(c.step, c.error);
        EXPECT_FALSE(printOnePage(file)) << c.reason;
        EXPECT_EQ(folder.readBytes("order.pdf"), "an older order") << c.reason;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
            << c.reason;  // no half-written file beside it
        ASSERT_EQ(reports.entries().size(), 1u);
        EXPECT_EQ(reports.entries()[0].caption, "Printing");
        EXPECT_EQ(reports.entries()[0].text, "The document could not be saved as " + file + " (" +
                                                 c.reason + "). Nothing was written.");
    }
    // The faults are set outside the job, so they are cleared here to let later saves in this
    // process run normally.
    platform::testing::clearFileFaults();
}

TEST(PrintPage, APrinterThatRefusesTheJobIsReportedAndTheSpoolFileGoes) {
    TempFolder spool;
    const char* previous = std::getenv("TMPDIR");
    // The value is copied because a later setenv may change or free the text that getenv pointed
    // to. After that, the pointer serves only to tell whether the variable was set at all.
    const std::string saved = previous != nullptr ? previous : "";
    // Temporary files now go to a folder of the test's own, so whatever the job leaves behind can
    // be seen there.
    setenv("TMPDIR", spool.path().c_str(), 1);
    ReportLog reports;
    PrintDestination settings;
    settings.printer = "kolbi-no-such-printer";
    PrintJob job;
    ASSERT_TRUE(job.open(settings));
    ASSERT_TRUE(job.startDocument("Untitled"));
    ASSERT_TRUE(job.startPage());
    EXPECT_FALSE(job.endDocument());
    // A variable that was unset must be removed again; setting it to an empty text would be a
    // different state.
    if (previous != nullptr) {
        setenv("TMPDIR", saved.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
    ASSERT_EQ(reports.entries().size(), 1u);
    EXPECT_EQ(reports.entries()[0].caption, "Printing");
    // Only the beginning is compared, because the reason after the colon comes from the machine's
    // print system and can differ.
    EXPECT_EQ(reports.entries()[0].text.rfind("The printer kolbi-no-such-printer did not take "
                                              "the document: ",
                                              0),
              0u);
    EXPECT_TRUE(std::filesystem::is_empty(spool.path()));
}

// Only a tilde at the very start stands for the home folder; one in the middle of a path is kept.
// The PDF entry heads the printer list, so the list has an entry even on a machine with no
// printer.
TEST(PrintPage, TheHomeFolderIsWhereTheDocumentGoesFirst) {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') GTEST_SKIP() << "no HOME";
    EXPECT_EQ(defaultDocumentPath(), std::string(home) + "/Kolbi-Order.pdf");
    EXPECT_EQ(expandHomeFolder("~/x.pdf"), std::string(home) + "/x.pdf");
    EXPECT_EQ(expandHomeFolder("/tmp/~/x.pdf"), "/tmp/~/x.pdf");
    const std::vector<PrinterInfo> printers = listPrinters();
    ASSERT_FALSE(printers.empty());
    EXPECT_EQ(printers[0].name, "Save as PDF");
    EXPECT_TRUE(printers[0].isFile);
}
