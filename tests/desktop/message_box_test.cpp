// Message boxes: the standard-error form of every report kind, and the modal box itself, run
// headless and driven by injected input.
#include <gtest/gtest.h>
#include <unistd.h>
#include <string>

#include "desktop_testing.h"
#include "desktop_windows.h"
#include "display.h"
#include "host_fixture.h"
#include "host_testing.h"
#include "message_box.h"
#include "messages.h"
#include "report.h"
#include "synthetic_input.h"

using namespace platform;

// Checks reports written as a line to standard error, and the modal box that runs until input
// closes it. runMessageBox returns only once the box is closed, so each modal test first installs
// an observer, which is called with the open box and injects input. The observers are plain
// functions, so they share state with the tests through globals: closeWith goes in, seen and
// paintedBehind come out. A test sets these before the run and checks them after it.
TEST(MessageBoxReports, EveryKindIsWrittenToStandardError) {
    struct Case {
        ReportKind kind;
        const char* line;
    };
    const Case cases[] = {
        {ReportKind::Warning, "warning box: ZWindowManager::sendBehind: W1==W2\n"},
        {ReportKind::NotImplemented,
         "not-implemented box: Not Implemented!: ZMenu::setItemIconSymbol\n"},
        {ReportKind::Information, "information box: message from a Control: doProcessEvent\n"},
    };
    // The arguments are cut out of the expected line: the caption lies between the first two ": ",
    // the text after them. The second case gives "Not Implemented!" and
    // "ZMenu::setItemIconSymbol"; a "::" has no space after it and does not split.
    for (const Case& c : cases) {
        std::string caption(c.line);
        std::string rest = caption.substr(caption.find(": ") + 2);
        std::string cap = rest.substr(0, rest.find(": "));
        std::string text = rest.substr(rest.find(": ") + 2);
        // Drops the newline, which showReport is expected to add itself.
        text.pop_back();
        testing::internal::CaptureStderr();
        showReport(c.kind, cap.c_str(), text.c_str());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
    }
}

TEST(MessageBoxReportsDeathTest, AnErrorBoxIsWrittenAndEndsTheProcessEvenWithAHost) {
    // The statement runs in a child process, so neither its host nor its exit touches the test
    // program. The last argument is a pattern, hence the escaped parentheses.
    EXPECT_EXIT(
        {
            startHost("Test");  // headless: the box only writes, then the process ends
            showReport(ReportKind::Error, "ZWindow::open()", "HWND==NULL.");
        },
        testing::ExitedWithCode(0), "error box: ZWindow::open\\(\\): HWND==NULL.");
}

namespace {
struct BoxSeen {
    WindowHandle window = 0;
    bool topmost = false;
    bool frontAndActive = false;
    Pixel captionPixel = 0;
    Pixel iconPixel = 0;
    std::string title;
};
BoxSeen seen;
int closeWith = 0;  // 0 Return, 1 Escape, 2 click on OK, 3 close box

void observe(WindowHandle box) {
    seen.window = box;
    seen.topmost = (getWindowExtendedStyle(box) & extended::Topmost) != 0;
    seen.frontAndActive = getTopWindow() == box && getActiveWindow() == box;
    seen.title = getWindowText(box);
    PixelRect outer = getWindowRect(box);
    PixelView display = displayPixels();
    // This point has to fall on the bare caption; a letter of the title there would give another
    // colour.
    seen.captionPixel = pixelRGB(display.row(outer.top + 8)[outer.left + 60]);
    int cx = 0, cy = 0;
    clientToScreen(box, &cx, &cy);
    // A point inside the icon's coloured body (the icon's top-left is at (12, 12)).
    int ix = closeWith == 1 ? 8 : 20, iy = closeWith == 1 ? 24 : 4;
    // Display pixels are indexed in screen coordinates, so the client origin is added. With
    // closeWith 1 the point is (cx + 20, cy + 36), otherwise (cx + 32, cy + 16). For the box
    // without an icon it shows the grey background.
    seen.iconPixel = pixelRGB(display.row(cy + 12 + iy)[cx + 12 + ix]);
    PixelRect client = getClientRect(box);
    switch (closeWith) {
        case 0:
            injectKeyStroke(vk::Return, nullptr);
            break;
        case 1:
            injectKeyStroke(vk::Escape, nullptr);
            break;
        case 2: {
            // The OK button is centred at the bottom of the client area.
            int bx = cx + client.width / 2, by = cy + client.height - 12 - 11;
            injectButton(vk::LeftButton, true, bx, by);
            injectButton(vk::LeftButton, false, bx, by);
            break;
        }
        default: {
            PixelRect o = getWindowRect(box);
            // The close box lies in the frame, so it is measured from the outer rectangle: 13
            // pixels in from the right and 12 down. A box with right() 400 and top 100 is clicked
            // at (387, 112).
            int bx = o.right() - 3 - 2 - 8, by = o.top + 3 + 2 + 7;
            injectButton(vk::LeftButton, true, bx, by);
            injectButton(vk::LeftButton, false, bx, by);
            break;
        }
    }
}
}  // namespace

TEST_F(HostTest, MessageBoxIsModalOnTopAndClosesOnEnterEscapeOkAndCloseBox) {
    WindowHandle w = makeWindow({40, 40, 300, 200}, kDocumentStyle);
    runQueue();
    setMessageBoxObserver(observe);
    const MessageBoxIcon icons[] = {MessageBoxIcon::Error, MessageBoxIcon::Warning,
                                    MessageBoxIcon::Information, MessageBoxIcon::None};
    const Pixel iconColours[] = {makePixel(0xFF, 0, 0), makePixel(0xFF, 0xFF, 0),
                                 makePixel(0xFF, 0xFF, 0xFF), makePixel(0xC0, 0xC0, 0xC0)};
    // One counter picks the icon, its expected colour and the way of closing, so the arrays must
    // keep the order observe uses: turn 1 is the warning icon closed by Escape.
    for (closeWith = 0; closeWith < 4; ++closeWith) {
        SCOPED_TRACE(closeWith);
        // Without this reset, a box whose observer never ran would pass on the values of the turn
        // before.
        seen = {};
        runMessageBox(icons[closeWith], "Caption", "The text of the box.");
        EXPECT_NE(seen.window, 0u);
        EXPECT_FALSE(isWindow(seen.window));  // closed and gone
        EXPECT_TRUE(seen.topmost);
        EXPECT_TRUE(seen.frontAndActive);
        EXPECT_EQ(seen.title, "Caption");
        EXPECT_EQ(seen.captionPixel, makePixel(0, 0, 0x80));
        EXPECT_EQ(seen.iconPixel, iconColours[closeWith]);
        EXPECT_EQ(getActiveWindow(), w);  // activation goes back
    }
    setMessageBoxObserver(nullptr);
}

namespace {
bool paintedBehind = false;
void clickBehind(WindowHandle) {
    // (100, 100) is inside the client area of the window behind, which spans 40 to 340 across and
    // 40 to 240 down. The test relies on the box not covering it.
    injectButton(vk::LeftButton, true, 100, 100);
    injectButton(vk::LeftButton, false, 100, 100);
}
// The window behind closes the box once it has been painted.
std::intptr_t paintThenClose(WindowHandle w, std::uint32_t m, std::uintptr_t wp, std::intptr_t lp) {
    if (m == message::Paint) {
        paintedBehind = true;
        injectKeyStroke(vk::Return, nullptr);
    }
    if (m == message::LButtonDown || m == message::NcLButtonDown) ADD_FAILURE() << "click behind";
    return defaultWindowProcedure(w, m, wp, lp);
}
}  // namespace

TEST_F(HostTest, WindowsBehindAMessageBoxGetNoInputButStillPaint) {
    WindowHandle w = makeWindow({40, 40, 300, 200}, kDocumentStyle);
    runQueue();
    // Replaced only after the queue has run, so the paint from the window's opening cannot set off
    // the Return.
    setWindowProcedure(w, paintThenClose);
    // Nothing runs the queue between here and the box, so this paint is left for the box's own
    // loop. Its handler injects the Return that closes the box; if windows behind were not
    // painted, nothing here would close it.
    invalidateRect(w, nullptr, true);
    // The count runs on across boxes, so only the difference is checked.
    int beeps = beepCount();
    paintedBehind = false;
    setMessageBoxObserver(clickBehind);
    runMessageBox(MessageBoxIcon::Warning, "Modal", "Nothing behind me hears a click.");
    setMessageBoxObserver(nullptr);
    EXPECT_TRUE(paintedBehind);
    EXPECT_EQ(beepCount(), beeps + 1);
}

TEST_F(HostTest, HeadlessReportsShowNoBox) {
    // Without an interactive display the presenter is not installed: the report only writes.
    testing::internal::CaptureStderr();
    showReport(ReportKind::Warning, "Caption", "Text");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning box: Caption: Text\n");
    showMessageBox(MessageBoxIcon::Warning, "Caption", "Text");  // returns at once
    // This test makes no window itself, so any top window would be a box.
    EXPECT_EQ(getTopWindow(), 0u);
}

TEST_F(HostTest, DisplayIsWrittenToAPng) {
    makeWindow({40, 40, 300, 200}, kDocumentStyle);
    runQueue();
    // Its own name: test programs of other builds may run at the same time.
    std::string path = testing::TempDir() + "display-" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(writeDisplayImage(path));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char signature[8] = {};
    EXPECT_EQ(std::fread(signature, 1, 8, f), 8u);
    std::fclose(f);
    // A PNG signature is eight bytes, with the letters in the second to fourth.
    EXPECT_EQ(signature[1], 'P');
    EXPECT_EQ(signature[2], 'N');
    EXPECT_EQ(signature[3], 'G');
    std::remove(path.c_str());
}
