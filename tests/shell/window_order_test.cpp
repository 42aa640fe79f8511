// The window manager: the order by kind, activation, modal windows blocking the windows behind
// them, the platform order, geometry changes through the platform, and misuse reports.
#include <gtest/gtest.h>

#include "ZBackDropWindow.h"
#include "ZMenuBar.h"
#include "ZMenuManager.h"
#include "ZMenuWindow.h"
#include "ZReport.h"
#include "desktop_windows.h"
#include "display.h"
#include "host_testing.h"
#include "picture.h"
#include "report_log.h"
#include "shell_fixture.h"
#include "synthetic_input.h"
#include "temp_folder.h"

using Strings = std::vector<std::string>;

namespace {
// The window is allocated here and handed on by open(), so callers delete nothing. A test that
// needs the pointer after close() must first take a reference of its own with ZThing::assign.
RecordingWindow* openWindow(const char* name, std::int32_t kind,
                            ZRectangle rect = ZRectangle(100, 100, 200, 120)) {
    auto* w = new RecordingWindow(name, kind, rect);
    w->open();
    return w;
}

// Gathers the titles of all active windows instead of stopping at the first, so two windows active
// at once would give a string such as "doc1 doc2" and fail the comparison. With none active the
// result is empty.
std::string activeWindows() {
    std::string out;
    const ZBag& windows = gWindowManager->getWindows();
    for (std::int32_t i = 0; i < windows.getCount(); ++i) {
        auto* w = static_cast<ZWindow*>(windows.getAt(i));
        if (w->isActive()) out += std::string(out.empty() ? "" : " ") + w->getTitle().getText();
    }
    return out;
}
}  // namespace

// The windows are opened in an order that differs from the expected one, so a manager that simply
// put the newest in front would fail.
TEST_F(ShellTest, NewWindowsTakeTheirPlaceByKind) {
    runApplication([&] {
        openWindow("doc1", ZWindow::Document, ZRectangle(40, 40, 200, 120));
        openWindow("palette", ZWindow::Palette, ZRectangle(300, 40, 100, 150));
        openWindow("doc2", ZWindow::Document, ZRectangle(80, 80, 200, 120));
        // doc2 is opened last, yet lands behind the palette: a new window goes in front of its own
        // kind but stays behind the kinds ranked above it.
        EXPECT_EQ(order(), (Strings{"palette", "doc2", "doc1"}));
        // The platform keeps a stacking order of its own, which has to match the manager's after
        // each insertion.
        EXPECT_EQ(platformOrder(), order());
        // Being in front is not enough to be active: the palette is ahead of doc2, but the front
        // document holds the activation.
        EXPECT_EQ(activeWindows(), "doc2");

        openWindow("alert", ZWindow::Alert, ZRectangle(150, 150, 200, 80));
        EXPECT_EQ(order(), (Strings{"alert", "palette", "doc2", "doc1"}));
        EXPECT_EQ(platformOrder(), order());
        EXPECT_EQ(activeWindows(), "alert");
        // Dialogs count as modal too, which is why this figure becomes 2 further down.
        EXPECT_EQ(gWindowManager->getModalCount(), 1);

        // A dialog goes behind the alert, in front of the palette; a second palette in front of
        // the first, behind the dialog.
        openWindow("dialog", ZWindow::Dialog, ZRectangle(200, 200, 150, 80));
        openWindow("palette2", ZWindow::Palette, ZRectangle(400, 300, 100, 100));
        EXPECT_EQ(order(), (Strings{"alert", "dialog", "palette2", "palette", "doc2", "doc1"}));
        EXPECT_EQ(platformOrder(), order());
        EXPECT_EQ(gWindowManager->getModalCount(), 2);
    });
}

TEST_F(ShellTest, ClicksBehindAnAlertBeepAndChangeNothingUntilItCloses) {
    runApplication([&] {
        RecordingWindow* doc1 = openWindow("doc1", ZWindow::Document, ZRectangle(40, 40, 200, 120));
        openWindow("doc2", ZWindow::Document, ZRectangle(300, 200, 200, 120));
        RecordingWindow* alert = openWindow("alert", ZWindow::Alert, ZRectangle(300, 40, 200, 80));
        // Whatever opening the windows left waiting is handled before the beep count is read, so
        // the difference below belongs to the click alone.
        pumpEvents();
        const int beeps = platform::beepCount();
        // doc1's client area starts at 40,40, so this is screen point 60,60. The alert and doc2
        // both start at x 300, so neither covers it and the click really falls on doc1.
        const ZPoint inDoc1 = screenPoint(*doc1, 20, 20);
        click(inDoc1.getX(), inDoc1.getY());
        EXPECT_EQ(platform::beepCount(), beeps + 1);
        EXPECT_EQ(order(), (Strings{"alert", "doc2", "doc1"}));
        EXPECT_EQ(activeWindows(), "alert");
        EXPECT_TRUE(callsOf("doc1:contentClick").empty());

        // Activation goes to doc2, the front document, and not to doc1, although doc1 was the one
        // clicked.
        alert->close();
        EXPECT_EQ(order(), (Strings{"doc2", "doc1"}));
        EXPECT_EQ(activeWindows(), "doc2");
        EXPECT_EQ(gWindowManager->getModalCount(), 0);

        // Now the click reaches doc1, which comes to the front of the documents.
        click(inDoc1.getX(), inDoc1.getY());
        EXPECT_EQ(platform::beepCount(), beeps + 1);
        // A single entry shows that the blocked click was dropped and not kept for delivery after
        // the alert closed.
        EXPECT_EQ(callsOf("doc1:contentClick"), (Strings{"doc1:contentClick 20,20 0"}));
        EXPECT_EQ(order(), (Strings{"doc1", "doc2"}));
        EXPECT_EQ(activeWindows(), "doc1");
        EXPECT_EQ(platformOrder(), order());
    });
}

TEST_F(ShellTest, ClosingTheLastDocumentInstallsTheDefaultMenuBar) {
    runApplication([&] {
        ReportLog reports;
        auto* defaultBar = new ZMenuBar();
        // The default bar has to be known before the document opens, because it is the activation
        // in open() that installs it.
        gMenuManager->setDefaultMenuBar(defaultBar);
        RecordingWindow* doc = openWindow("doc", ZWindow::Document);
        // A document without a bar of its own installs the default bar when activated.
        EXPECT_EQ(gMenuManager->getActiveMenuBar(), defaultBar);
        // Clearing the active bar makes the next check meaningful, since the default bar would
        // otherwise still be there from the document's opening. This call and the second one like
        // it account for the two reports expected at the end.
        gMenuManager->setActiveMenuBar(nullptr);
        RecordingWindow* palette = openWindow("palette", ZWindow::Palette);
        palette->close();
        EXPECT_EQ(gMenuManager->getActiveMenuBar(), defaultBar);  // the document is selected
        gMenuManager->setActiveMenuBar(nullptr);
        // No window is left to be activated, so here the default bar must come from the closing
        // itself.
        doc->close();
        EXPECT_EQ(gMenuManager->getActiveMenuBar(), defaultBar);
        // Each bar given up reported that replacing the active bar is not supported.
        EXPECT_EQ(reports.lines(),
                  (Strings(2, "Not Implemented!: ZMenuManager::resetActiveMenuBar")));
        gMenuManager->setDefaultMenuBar(nullptr);
    });
}

TEST_F(ShellTest, StylesFollowFrameTypeKindAndFlags) {
    using namespace platform::style;
    namespace ex = platform::extended;
    // The first four values are set on the window; the last two are the style bits expected from
    // them.
    struct Case {
        std::int32_t frameType, kind;
        std::int16_t flags;
        const char* title;
        std::uint32_t style, extended;
    };
    // Neighbouring rows vary little, to show what each input decides. Flag 2 adds a maximize box
    // to the document of frame type 1 but not to the palette of type 2, and a dialog of type 3
    // gets a caption only when its title is not empty.
    const Case cases[] = {
        {0, ZWindow::Document, 0, "t", Popup, 0},
        {0, ZWindow::BackDrop, 0, "t", Popup | Caption, 0},
        {1, ZWindow::Document, 1, "t", Popup | Caption | SystemMenu, 0},
        {2, ZWindow::Palette, 2, "t", Popup | Caption | SystemMenu, ex::ToolWindow},
        {1, ZWindow::Document, 2, "t", Popup | Caption | SystemMenu | MaximizeBox, 0},
        {1, ZWindow::Document, 4, "t", Popup | Caption | SizingFrame, 0},
        {3, ZWindow::Dialog, 0, "", Popup | DialogFrame, ex::ModalFrame},
        {3, ZWindow::Dialog, 0, "Options", Popup | Caption, ex::ModalFrame},
        {4, ZWindow::Alert, 0, "t", Popup | DialogFrame, 0},
        {7, ZWindow::Document, 0, "t", 0, 0},
    };
    for (const Case& c : cases) {
        // A failure is labelled like "3/0/Options"; the title is what tells the two rows of frame
        // type 3 apart.
        SCOPED_TRACE(std::to_string(c.frameType) + "/" + std::to_string(c.flags) + "/" + c.title);
        // A fresh window for each row keeps settings from carrying over. It is never opened,
        // because the frame type and kind can no longer be changed after open().
        ZWindow window;
        window.setFrameType(c.frameType);
        window.setKind(c.kind);
        window.setFrameFlags(c.flags);
        window.setTitle(c.title);
        EXPECT_EQ(window.windowStyle(), c.style);
        EXPECT_EQ(window.extendedWindowStyle(), c.extended);
    }
}

TEST_F(ShellTest, OpenWindowsPlaceTheirClientAreaOnTheBoundsAndKeepTheirKind) {
    runApplication([&] {
        RecordingWindow* dialog =
            openWindow("dialog", ZWindow::Dialog, ZRectangle(50, 60, 220, 90));
        dialog->setFrameType(3);  // after opening: changes nothing
        dialog->setKind(ZWindow::Document);
        EXPECT_EQ(dialog->getKind(), ZWindow::Dialog);
        // 1 is the frame type the window already had when it opened, as openWindow sets none.
        EXPECT_EQ(dialog->getFrameType(), 1);
        int x = 0, y = 0;
        // Client point 0,0 is turned into screen coordinates. It must equal the bounds' corner
        // 50,60, which means the frame lies outside the bounds and is not taken out of them.
        platform::clientToScreen(dialog->getNativeWindow(), &x, &y);
        const platform::PixelRect client = platform::getClientRect(dialog->getNativeWindow());
        EXPECT_EQ(x, 50);
        EXPECT_EQ(y, 60);
        EXPECT_EQ(client.width, 220);
        EXPECT_EQ(client.height, 90);
        // The outer rectangle is obtained in two ways, from getWindowRect and from getFrameRect,
        // and the two must agree.
        ZRectangle outer;
        dialog->getWindowRect(outer);
        ZRectangle computed;
        dialog->getFrameRect(computed, false);
        EXPECT_EQ(outer.getLeft(), computed.getLeft());
        EXPECT_EQ(outer.getHeight(), computed.getHeight());
    });
}

TEST_F(ShellTest, DraggingAFrameMovesOrResizesTheWindowAndSelectsIt) {
    runApplication([&] {
        // Built by hand instead of through openWindow, because the frame flags have to be set
        // before open() for the sizing frame to exist.
        RecordingWindow* doc1 =
            new RecordingWindow("doc1", ZWindow::Document, ZRectangle(40, 60, 200, 120));
        doc1->setFrameFlags(ZWindow::SystemMenu | ZWindow::Resizable);
        doc1->open();
        // doc1's client area ends at 240,180, so doc2 at 300,260 leaves its corner uncovered.
        // Opening doc2 second also puts doc1 behind, so the drag has an order to change.
        openWindow("doc2", ZWindow::Document, ZRectangle(300, 260, 200, 120));
        EXPECT_EQ(order(), (Strings{"doc2", "doc1"}));

        // The bottom-right corner of doc1's sizing frame, dragged by (30, 20).
        const platform::PixelRect outer = platform::getWindowRect(doc1->getNativeWindow());
        const int cx = outer.right() - 2, cy = outer.bottom() - 2;
        // Two pixels in from the outer edges must count as the corner. If they do not, the rest
        // would drag something else, so the assertion leaves the lambda here.
        ASSERT_EQ(platform::frameHitTest(doc1->getNativeWindow(), cx, cy),
                  platform::hit::BottomRight);
        platform::injectPointerMove(cx, cy);
        platform::injectButton(platform::vk::LeftButton, true, cx, cy);
        platform::injectPointerMove(cx + 30, cy + 20);
        platform::injectButton(platform::vk::LeftButton, false, cx + 30, cy + 20);
        pumpEvents();
        EXPECT_EQ(doc1->getBounds().getLeft(), 40);
        EXPECT_EQ(doc1->getBounds().getTop(), 60);
        // The bottom-right corner moves and the origin stays: 200 + 30 = 230 wide and 120 + 20 =
        // 140 high.
        EXPECT_EQ(doc1->getBounds().getWidth(), 230);
        EXPECT_EQ(doc1->getBounds().getHeight(), 140);
        EXPECT_EQ(order(), (Strings{"doc1", "doc2"}));
        EXPECT_TRUE(doc1->isActive());

        // The caption of doc2, dragged by (-50, 10): moved, same size, in front again.
        const platform::PixelRect outer2 =
            platform::getWindowRect(gWindowManager->getFrontWindow()->getNext()->getNativeWindow());
        // doc1 is in front by now, so the window after it is doc2. A point 40 right and 8 down
        // from its outer corner lies in the caption.
        const int tx = outer2.left + 40, ty = outer2.top + 8;
        platform::injectPointerMove(tx, ty);
        platform::injectButton(platform::vk::LeftButton, true, tx, ty);
        platform::injectPointerMove(tx - 50, ty + 10);
        platform::injectButton(platform::vk::LeftButton, false, tx - 50, ty + 10);
        pumpEvents();
        ZWindow* doc2 = gWindowManager->getFrontWindow();
        EXPECT_EQ(std::string(doc2->getTitle().getText()), "doc2");
        // Only the position changes: 300 - 50 = 250 and 260 + 10 = 270.
        EXPECT_EQ(doc2->getBounds().getLeft(), 250);
        EXPECT_EQ(doc2->getBounds().getTop(), 270);
        EXPECT_EQ(doc2->getBounds().getWidth(), 200);
        EXPECT_EQ(doc2->getBounds().getHeight(), 120);
    });
}

TEST_F(ShellTest, SendBehindAndTheWalksAlongTheOrder) {
    runApplication([&] {
        RecordingWindow* a = openWindow("a", ZWindow::Document);
        RecordingWindow* b = openWindow("b", ZWindow::Document);
        RecordingWindow* c = openWindow("c", ZWindow::Document);
        EXPECT_EQ(order(), (Strings{"c", "b", "a"}));

        gWindowManager->sendBehind(c, a);  // the front window behind the last
        EXPECT_EQ(order(), (Strings{"b", "a", "c"}));
        EXPECT_EQ(platformOrder(), order());
        // getNextWindow walks towards the front, so from c at the back it gives a, and from b at
        // the front nothing. This is the opposite way to ZWindow::getNext, which leads from the
        // front window to the one behind it.
        EXPECT_EQ(gWindowManager->getNextWindow(c), a);
        EXPECT_EQ(gWindowManager->getNextWindow(b), nullptr);
        // With several windows of a kind, getFirstWindow gives the rearmost and getFrontWindow the
        // foremost; a kind with no open window gives null.
        EXPECT_EQ(gWindowManager->getFirstWindow(ZWindow::Document), c);
        EXPECT_EQ(gWindowManager->getFrontWindow(ZWindow::Document), b);
        EXPECT_EQ(gWindowManager->getFrontWindow(ZWindow::Palette), nullptr);

        gWindowManager->sendToBack(*b);
        EXPECT_EQ(order(), (Strings{"a", "c", "b"}));
        gWindowManager->bringToFront(*b);
        EXPECT_EQ(order(), (Strings{"b", "a", "c"}));

        ReportLog reports;
        // These misuses are reported and then ignored: the program goes on and the order stays as
        // it was, unlike the misuses that end it in a later test.
        gWindowManager->sendBehind(a, a);
        gWindowManager->sendBehind(nullptr, a);
        gWindowManager->sendBehind(a, nullptr);
        const char* caption = "ZWindowManager::sendBehind(ZWindow* W1,ZWindow* W2)";
        EXPECT_EQ(reports.lines(),
                  (Strings{std::string(caption) + ": W1==W2", std::string(caption) + ": W1==0",
                           std::string(caption) + ": W2==0"}));
        EXPECT_EQ(order(), (Strings{"b", "a", "c"}));
    });
}

TEST_F(ShellTest, ABackdropStaysAtTheBackAndIsNotActivatedAmongOthers) {
    runApplication([&] {
        openWindow("doc", ZWindow::Document);
        auto* backdrop = new ZBackDropWindow();
        backdrop->setTitle("backdrop");
        // Kind and size are checked before open(), so they come from the constructor and not from
        // opening.
        EXPECT_EQ(backdrop->getKind(), ZWindow::BackDrop);
        EXPECT_EQ(backdrop->getBounds().getWidth(), platform::displayWidth());
        EXPECT_EQ(backdrop->getBounds().getHeight(), platform::displayHeight());
        // Opened last, the backdrop still goes behind the document and does not take the
        // activation from it.
        backdrop->open();
        EXPECT_EQ(order(), (Strings{"doc", "backdrop"}));
        EXPECT_EQ(activeWindows(), "doc");
        pumpEvents();
        // Its content is its colour (black) over the whole screen.
        const platform::PixelView display = platform::displayPixels();
        // Pixel 630,470 is far from the document, which starts at 100,100 and is 200 by 120, so
        // only the backdrop can have painted it. The click at 600,450 is clear of it for the same
        // reason.
        EXPECT_EQ(platform::pixelRGB(display.row(470)[630]), 0x000000u);

        // A press on the backdrop leaves it behind.
        click(600, 450);
        EXPECT_EQ(order(), (Strings{"doc", "backdrop"}));
        EXPECT_EQ(platformOrder(), order());
    });
}

TEST_F(ShellTest, ClosingTwiceOrClosingAClosedWindowDoesNothing) {
    runApplication([&] {
        RecordingWindow* doc = openWindow("doc", ZWindow::Document);
        // Without this reference the window might be gone after the first close(), and the calls
        // that follow would use a dead pointer.
        ZThing::assign(doc);  // kept past its close
        doc->close();
        EXPECT_FALSE(doc->isOpen());
        EXPECT_EQ(gWindowManager->getWindowCount(), 0);
        doc->close();
        EXPECT_EQ(gWindowManager->getWindowCount(), 0);
        ZThing::unassign(doc);
    });
}

// EXPECT_EXIT runs its statement in a child process, so each case starts from the same state and
// its exit does not end the test program. The last argument is a regular expression matched
// against standard error, hence the escaped brackets.
TEST_F(ShellTest, MisuseOfWindowsEndsTheProgramWithItsReport) {
    EXPECT_EXIT(runApplication([&] {
                    RecordingWindow* doc = openWindow("doc", ZWindow::Document);
                    doc->open();
                }),
                ::testing::ExitedWithCode(0), "error box: ZWindow::open\\(\\): Already Open\\.");
    EXPECT_EXIT(runApplication([&] {
                    RecordingWindow window("plain");
                    window.getMenuBar();
                }),
                ::testing::ExitedWithCode(0),
                "error box: ZWindow::getMenuBar\\(\\): Overload Method In SubClass!");
    EXPECT_EXIT(runApplication([&] {
                    auto* never = new RecordingWindow("never");
                    // The window was never opened, so the manager does not have it in its list.
                    gWindowManager->remove(*never);
                }),
                ::testing::ExitedWithCode(0),
                "error box: ZWindowManager::remove\\(ZWindow& Win\\): No Window!");
    EXPECT_EXIT(runApplication([&] {
                    RecordingWindow* a = openWindow("a", ZWindow::Document);
                    RecordingWindow* b = openWindow("b", ZWindow::Document);
                    a->setNext(b);  // b -> a -> b -> ...
                    // The kind asked for must be one that is not open. A search for a document
                    // would stop at b at once, while one for a palette goes round the loop until
                    // the manager gives up.
                    gWindowManager->getFrontWindow(ZWindow::Palette);
                }),
                ::testing::ExitedWithCode(0),
                "error box: ZWindowManager::getFrontWindow: dead lock");
}

TEST_F(ShellTest, AMenuWindowKeepsItsBoundsWhenThePlatformMovesIt) {
    runApplication([&] {
        auto* window = new ZMenuWindow();
        window->setTitle("menu window");
        window->setBounds(ZRectangle(60, 70, 300, 200), true);
        window->open();
        EXPECT_FALSE(window->hasMenuBar());
        EXPECT_FALSE(window->isMenuBarInside());
        const platform::PixelRect outer = platform::getWindowRect(window->getNativeWindow());
        // The native window is moved directly, without going through ZMenuWindow. An ordinary
        // window takes over such changes, as the dragging test shows, but this one must keep 60
        // and 300 instead of going to 100 and 310.
        platform::moveWindow(window->getNativeWindow(), outer.left + 40, outer.top + 30,
                             outer.width + 10, outer.height, false);
        EXPECT_EQ(window->getBounds().getLeft(), 60);
        EXPECT_EQ(window->getBounds().getWidth(), 300);
        // Its own moves reach the platform.
        window->moveTo(20, 30);
        int x = 0, y = 0;
        platform::clientToScreen(window->getNativeWindow(), &x, &y);
        EXPECT_EQ(x, 20);
        EXPECT_EQ(y, 30);
    });
}

TEST_F(ShellTest, TheBackdropShowsItsPictureCentredOnItsColour) {
    // Declared outside the application run, so the picture file exists for as long as the backdrop
    // may read it.
    TempFolder folder;
    std::vector<platform::Pixel> red(4 * 2, platform::makePixel(0xFF, 0, 0));
    const std::vector<unsigned char> bmp =
        platform::encodePictureFile(platform::PixelView{red.data(), 4, 2, 4});
    folder.writeBytes("BACK.BMP", std::string(bmp.begin(), bmp.end()));
    runApplication([&] {
        auto* backdrop = new ZBackDropWindow();
        // Colour components have 16 bits here, so 0xFFFF is full blue and appears as 0xFF in the
        // 8-bit pixels compared below.
        backdrop->setBackgroundColor(ZColor(0, 0, 0xFFFF));
        ZFile file;
        file.setName(ZString(folder.at("BACK.BMP").c_str()));
        backdrop->getBackgroundPicture().setFile(file);
        backdrop->open();
        pumpEvents();
        platform::presentDisplay();
        const platform::PixelView shown = platform::displayPixels();
        // 640 x 480 screen: the 4 x 2 picture covers x 318..321, y 239..240.
        EXPECT_EQ(platform::pixelRGB(shown.row(239)[318]), platform::makePixel(0xFF, 0, 0));
        // Opposite corners of the picture are red, while the pixel just above it and the one just
        // to its right are blue, which pins down both its place and its size.
        EXPECT_EQ(platform::pixelRGB(shown.row(240)[321]), platform::makePixel(0xFF, 0, 0));
        EXPECT_EQ(platform::pixelRGB(shown.row(238)[318]), platform::makePixel(0, 0, 0xFF));
        EXPECT_EQ(platform::pixelRGB(shown.row(239)[322]), platform::makePixel(0, 0, 0xFF));
        backdrop->close();
    });
}
