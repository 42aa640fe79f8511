// Start-up and shut-down of the whole program: the title and the About box, the menu bar on the
// game window or on a backdrop, the display's size and depth, the help screens, switching to
// another program and back, and the missing data folder.
#include <filesystem>

#include "AboutDialog.h"
#include "KolbiMenus.h"
#include "ZBackDropWindow.h"
#include "ZButton.h"
#include "ZMenu.h"
#include "ZMenuBar.h"
#include "ZMenuManager.h"
#include "ZMouse.h"
#include "ZOrderFormDialog.h"
#include "ZPictureControl.h"
#include "ZWindowManager.h"
#include "app_fixture.h"
#include "desktop_windows.h"
#include "display.h"
#include "hex_bytes.h"
#include "host.h"
#include "host_testing.h"
#include "input.h"
#include "menus.h"
#include "messages.h"
#include "report_log.h"
#include "synthetic_input.h"

using Strings = std::vector<std::string>;
namespace vk = platform::vk;

namespace {
Strings nativeItems(platform::MenuHandle menu) {
    Strings texts;
    for (int i = 0; i < platform::menuItemCount(menu); ++i)
        texts.push_back(platform::getMenuItemText(menu, i));
    return texts;
}

std::string describe(const ZRectangle& r) {
    return std::to_string(r.getLeft()) + "," + std::to_string(r.getTop()) + " " +
           std::to_string(r.getWidth()) + "x" + std::to_string(r.getHeight());
}

// A display of 800 x 600 at 32 bits that refuses 640 x 480 (and, when asked, 16 bits), standing
// in for the host's display while it lives.
struct StubbornDisplay {
    static inline int width = 800, height = 600, depth = 32;
    static inline bool refuseDepth = false;
    static inline int modeChanges = 0;
    static int getWidth() { return width; }
    static int getHeight() { return height; }
    static int getDepth() { return depth; }
    static bool change(int w, int h, int d) {
        ++modeChanges;
        if ((w == 640 && h == 480) || (refuseDepth && d == 16)) return false;
        width = w;
        height = h;
        depth = d;
        return true;
    }
    inline static const platform::DisplayBackend backend{getWidth, getHeight, getDepth, change};

    explicit StubbornDisplay(bool refuseSixteenBits) {
        width = 800;
        height = 600;
        depth = 32;
        refuseDepth = refuseSixteenBits;
        modeChanges = 0;
        // The host's own display takes that size first, so that its pixels match.
        platform::changeDisplayMode(width, height, depth);
        platform::setDisplayBackend(&backend);
    }
};
}  // namespace

class StartUp : public AppTest {};

TEST_F(StartUp, ShowsTheTitleAndTheAboutBoxOnAFullScreenGameWindow) {
    EXPECT_EQ(platform::displayDepth(), 32);
    ScriptedKolbi& app = runProgram([&] {
        ASSERT_NE(gameWindow, nullptr);
        // The display already measures 640 x 480: the game window fills it, carries the bar and
        // is the main window; the depth is 16 bits while the game runs.
        EXPECT_TRUE(application->isFullScreen());
        EXPECT_EQ(application->getBackDrop(), nullptr);
        EXPECT_EQ(platform::displayWidth(), 640);
        EXPECT_EQ(platform::displayDepth(), 16);
        EXPECT_EQ(application->getSavedDepth(), 32);
        EXPECT_EQ(gApplication->getMainWindow(), gameWindow);
        EXPECT_EQ(gameWindow->getMenuBar(), application->getMenuBar());
        EXPECT_EQ(gMenuManager->getActiveMenuBar(), application->getMenuBar());
        ZRectangle outer;
        gameWindow->getWindowRect(outer);
        EXPECT_EQ(describe(outer), "0,0 640x480");

        // The bar reads File, Help; the Help menu: the help item, a line, the About item.
        ZMenuBar* bar = application->getMenuBar();
        EXPECT_EQ(nativeItems(bar->getNativeMenuBar()), (Strings{"&File", "&Help"}));
        EXPECT_EQ(nativeItems(bar->getHelpMenu()->getNativeMenu()),
                  (Strings{"Help On Kolbi", "", "About Kolbi..."}));

        // The About box over the title, centred, with both buttons; OK is the default button.
        auto* about = dynamic_cast<AboutDialog*>(frontWindow());
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(describe(about->getBounds()).substr(describe(about->getBounds()).find(' ')),
                  " 420x340");
        ZRectangle frame;
        about->getWindowRect(frame);
        EXPECT_NEAR(frame.getLeft() + frame.getWidth() / 2, 320, 1);
        EXPECT_NEAR(frame.getTop() + frame.getHeight() / 2, 240, 1);
        EXPECT_EQ(about->getDefaultButton(), about->getOkButton());
        EXPECT_EQ(about->getOkButton()->getWindow(), about);
        EXPECT_EQ(about->getOrderButton()->getWindow(), about);
        EXPECT_EQ(about->getOkButton()->getTitle(), "OK");
        EXPECT_EQ(about->getOrderButton()->getTitle(), "Order Form...");
        // Its picture is the About picture, scaled into the top of the box.
        ZPoint corner(10, 10);
        about->localToScreen(corner);
        EXPECT_EQ(displayPixel(corner.getX(), corner.getY()), picturePixel("ABOUT", 10, 10));
        // The title is behind it, below the bar, and the cursor is shown.
        ZPoint low(5, 400);
        gameWindow->localToScreen(low);
        EXPECT_EQ(displayPixel(low.getX(), low.getY()), picturePixel("TITLED", 5, 400));
        EXPECT_TRUE(gMouse->isVisible());
        EXPECT_GE(platform::cursorCounter(), 0);

        // A first start stores the default options; the progress record waits for the menu.
        EXPECT_EQ(prefsRecord(), hexBytes("01 01 00"));
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "user/LEVL.DAT"));
        closeAboutBox();
        EXPECT_EQ(frontWindow(), gameWindow);
    });
    EXPECT_TRUE(app.shutDown);
    // The depth found at start-up is back.
    EXPECT_EQ(platform::displayDepth(), 32);
    EXPECT_EQ(platform::displayWidth(), 640);
}

TEST_F(StartUp, KeysAndClicksGivenWhileTheTitleIsPreparedAreDropped) {
    // Return and a click, given once the game window is open: had they been kept, the Return
    // would press the About box's OK as soon as the loop runs.
    bool given = false;
    scriptInput({{[] { return gameWindow != nullptr && gameWindow->isOpen(); },
                  [&] {
                      given = true;
                      platform::injectKeyStroke(vk::Return, "\r");
                      platform::injectButton(vk::LeftButton, true, 300, 300);
                      platform::injectButton(vk::LeftButton, false, 300, 300);
                  }}});
    runProgram([&] {
        ASSERT_TRUE(given);
        pumpEvents();
        EXPECT_NE(dynamic_cast<AboutDialog*>(frontWindow()), nullptr);
    });
}

TEST_F(StartUp, TheAboutBoxReadsItsPictureOnceAndKeepsItWhileOpen) {
    runProgram([&] {
        auto* about = ZThing::assign(dynamic_cast<AboutDialog*>(frontWindow()));
        ASSERT_NE(about, nullptr);
        // Gone from the disk once the box is up, the picture is still what a paint shows.
        std::filesystem::remove(folder.path() / "Data/ABOUT.BMP");
        platform::invalidateRect(about->getNativeWindow(), nullptr, true);
        pumpEvents();
        ZPoint corner(10, 10);
        about->localToScreen(corner);
        EXPECT_EQ(displayPixel(corner.getX(), corner.getY()), picturePixel("ABOUT", 10, 10));
        EXPECT_TRUE(about->getPictureControl()->getPicture().isLoaded());
        // Closed, the box holds none of it.
        closeAboutBox();
        EXPECT_FALSE(about->getPictureControl()->getPicture().isLoaded());
        ZThing::unassign(about);
    });
}

TEST_F(StartUp, StoredOptionsAreReadAtStartUp) {
    writePrefsRecord(hexBytes("00 02 02"));
    runProgram([&] {
        EXPECT_FALSE(gameWindow->getSoundEffects());
        EXPECT_TRUE(gameWindow->getBackgroundSounds());
        EXPECT_TRUE(gameWindow->getExpertMode());
        EXPECT_EQ(prefsRecord(), hexBytes("00 02 02"));
    });
}

TEST_F(StartUp, EnterInTheAboutBoxPressesOk) {
    runProgram([&] {
        auto* about = ZThing::assign(dynamic_cast<AboutDialog*>(frontWindow()));
        ASSERT_NE(about, nullptr);
        pressKey(vk::Return, "\r");
        EXPECT_FALSE(about->isOpen());
        EXPECT_EQ(frontWindow(), gameWindow);
        ZThing::unassign(about);
    });
}

TEST_F(StartUp, TheOrderFormOpensOverTheAboutBoxAndClosesAlone) {
    runProgram([&] {
        auto* about = dynamic_cast<AboutDialog*>(frontWindow());
        ASSERT_NE(about, nullptr);
        clickControl(*about, *about->getOrderButton());
        auto* form = dynamic_cast<ZOrderFormDialog*>(frontWindow());
        ASSERT_NE(form, nullptr);
        EXPECT_DOUBLE_EQ(form->getUnitPrice(), 20.0);
        EXPECT_TRUE(about->isOpen());
        // Escape is the form's Cancel; the About box stays, in front again.
        pressKey(vk::Escape, "\x1b");
        EXPECT_EQ(frontWindow(), about);
        // The About box from the Help menu is the same box.
        closeAboutBox();
        useMenu(1, {2});
        EXPECT_NE(dynamic_cast<AboutDialog*>(frontWindow()), nullptr);
        closeAboutBox();
    });
}

TEST_F(StartUp, ADisplayThatRefuses640x480GetsABackdropThatCarriesTheBar) {
    StubbornDisplay display(false);
    runProgram([&] {
        EXPECT_FALSE(application->isFullScreen());
        ZBackDropWindow* backDrop = application->getBackDrop();
        ASSERT_NE(backDrop, nullptr);
        EXPECT_EQ(describe(backDrop->getBounds()), "0,0 800x600");
        EXPECT_EQ(backDrop->getMenuBar(), application->getMenuBar());
        EXPECT_EQ(gApplication->getMainWindow(), backDrop);
        // The game window sits in the middle, without a bar of its own.
        EXPECT_FALSE(gameWindow->hasMenuBar());
        EXPECT_EQ(describe(gameWindow->getBounds()), "80,60 640x480");
        EXPECT_EQ(StubbornDisplay::depth, 16);
        closeAboutBox();
        // The menus work from the backdrop's bar.
        EXPECT_EQ(&barWindow(), backDrop);
        EXPECT_EQ(fileMenuTexts().at(1), "Enter Level (1)");
        useMenu(0, {0, 2});
        expectPlaying(21);
    });
    EXPECT_EQ(StubbornDisplay::depth, 32);
    EXPECT_EQ(StubbornDisplay::width, 800);
}

TEST_F(StartUp, SixteenBitsThatCannotBeSetAreAWarningAndTheStartGoesOn) {
    StubbornDisplay display(true);
    ReportLog reports;
    runProgram([&] {
        EXPECT_NE(dynamic_cast<AboutDialog*>(frontWindow()), nullptr);
        closeAboutBox();
    });
    ASSERT_FALSE(reports.lines().empty());
    EXPECT_EQ(reports.lines().front(),
              "Warning!: Kolbi! runs best when the screen is set to 640x480 in 16-Bit Color. "
              "Please change your screen settings if you want to achieve best results.");
}

TEST_F(StartUp, WithoutTheDataFolderTheProgramEndsWithItsBox) {
    std::filesystem::rename(folder.path() / "Data", folder.path() / "Elsewhere");
    EXPECT_EXIT(runProgram(nullptr), ::testing::ExitedWithCode(0),
                "error box: Data Folder Missing!: Re-Install Kolbi!, or move the application to "
                "the correct folder.");
    // A folder without the title picture is no data folder either.
    folder.makeFolder("Data");
    EXPECT_EXIT(runProgram(nullptr), ::testing::ExitedWithCode(0), "Data Folder Missing!");
}

TEST_F(StartUp, TheHelpShowsTwoPicturesEachUntilAKeyThenTheTitle) {
    runProgram([&] {
        closeAboutBox();
        // Each picture is looked at once its wait has begun (the bar is off the window by
        // then), then a key ends the wait.
        std::vector<platform::Pixel> shown;
        // The pictures lie in the window's client area, which the bar leaves and takes again.
        auto pixelAt = [](int x, int y) {
            ZPoint p(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
            gameWindow->localToScreen(p);
            return displayPixel(p.getX(), p.getY());
        };
        bool presented = true;
        auto look = [&] {
            shown.push_back(pixelAt(200, 300));
            // The picture reached the screen before the wait began: presenting now finds
            // nothing left to show.
            platform::presentDisplay();
            presented = presented && platform::lastPresentedAreas().empty();
            holdKey(vk::Space);
        };
        const platform::WindowHandle window = gameWindow->getNativeWindow();
        scriptInput({{[window] { return platform::getWindowMenu(window) == 0; }, [] {}},
                     {after(20), look},
                     {after(20), [] { releaseKey(vk::Space); }},
                     {after(20), look}});
        useMenu(1, {0});
        releaseKey(vk::Space);
        scriptInput({});
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0], picturePixel("HELP1", 200, 300));
        EXPECT_EQ(shown[1], picturePixel("HELP2", 200, 300));
        EXPECT_TRUE(presented);
        // The title again, with the bar.
        pumpEvents();
        EXPECT_EQ(pixelAt(200, 300), picturePixel("TITLED", 200, 300));
        EXPECT_TRUE(barWindow().hasMenuBar());
        EXPECT_EQ(fileMenuTexts().at(1), "Enter Level (1)");
    });
}

TEST_F(StartUp, SwitchingAwayPausesTheGameAndComingBackResumesIt) {
    runProgram([&] {
        closeAboutBox();
        useMenu(0, {0, 0});
        expectPlaying(1);
        EXPECT_FALSE(gameWindow->isPaused());
        for (bool pausedBefore : {false, true}) {
            if (pausedBefore) pressKey('P', "p");
            EXPECT_EQ(gameWindow->isPaused(), pausedBefore);
            platform::injectHostFocus(false);
            pumpEvents();
            EXPECT_TRUE(gameWindow->isPaused());
            EXPECT_TRUE(platform::isMinimized(gameWindow->getNativeWindow()));
            platform::injectHostFocus(true);
            pumpEvents();
            EXPECT_FALSE(platform::isMinimized(gameWindow->getNativeWindow()));
            // Play goes on, also after a pause of the player's own.
            EXPECT_FALSE(gameWindow->isPaused()) << pausedBefore;
            EXPECT_TRUE(gameWindow->isPlaying());
        }
        endGame();
        // Away from the title nothing is paused or resumed.
        platform::injectHostFocus(false);
        pumpEvents();
        platform::injectHostFocus(true);
        pumpEvents();
        EXPECT_FALSE(gameWindow->isPlaying());
    });
}

TEST_F(StartUp, SwitchingAwayMinimisesTheHostWindowWhichKeepsThePausedGameUntilItComesBack) {
    runProgram([&] {
        closeAboutBox();
        useMenu(0, {0, 0});
        expectPlaying(1);
        runFor(200);
        // A cell of the board, as shown before switching away.
        std::vector<platform::Pixel> before;
        const auto board = [] {
            std::vector<platform::Pixel> pixels;
            const platform::PixelView display = platform::displayPixels();
            for (int y = 100; y < 400; y += 7)
                for (int x = 20; x < 620; x += 11)
                    pixels.push_back(platform::pixelRGB(display.row(y)[x]));
            return pixels;
        };
        before = board();
        platform::injectHostFocus(false);
        pumpEvents();
        EXPECT_TRUE(gameWindow->isPaused());
        EXPECT_TRUE(platform::isHostMinimized());
        // Not the empty desktop: what was shown stays (where the desktop keeps the window up).
        platform::presentDisplay();
        EXPECT_EQ(board(), before);
        platform::injectHostFocus(true);
        pumpEvents();
        EXPECT_FALSE(platform::isHostMinimized());
        EXPECT_FALSE(gameWindow->isPaused());
        EXPECT_FALSE(platform::isMinimized(gameWindow->getNativeWindow()));
        endGame();
    });
}

// What the host window's close button does: a close request to the active window.
class CloseBox : public StartUp {
  protected:
    static void useCloseBox() {
        platform::postMessage(platform::getActiveWindow(), platform::message::Close, 0, 0);
        pumpEvents();
    }
};

TEST_F(CloseBox, OverTheTitleEndsTheProgramAsQuitDoes) {
    ScriptedKolbi& app = runProgram([&] {
        closeAboutBox();
        useCloseBox();
        EXPECT_TRUE(gApplication->hasQuit());
        EXPECT_EQ(gameWindow, nullptr);
    });
    EXPECT_TRUE(app.shutDown);
}

TEST_F(CloseBox, ClosesTheAboutBoxAloneAndEndsTheProgramAfterTheGameInProgress) {
    bool after = false;
    ScriptedKolbi& app = runProgram([&] {
        useCloseBox();
        EXPECT_EQ(frontWindow(), gameWindow);
        EXPECT_FALSE(gApplication->hasQuit());
        // File, Enter World, Metallic: the game ends as Q ends it, then the program ends.
        useMenu(0, {0, 0});
        expectPlaying(1);
        useCloseBox();
        ASSERT_TRUE(runUntil([] { return gApplication->hasQuit(); }));
        EXPECT_EQ(gameWindow, nullptr);
        EXPECT_EQ(progressRecord(), hexBytes("00 00"));  // level 1 was not finished
        after = true;
    });
    EXPECT_TRUE(after);
    EXPECT_TRUE(app.shutDown);
}

TEST_F(StartUp, QuitClosesTheGameWindowAndEndsTheRun) {
    bool after = false;
    ScriptedKolbi& app = runProgram([&] {
        closeAboutBox();
        useMenu(0, {7});
        EXPECT_EQ(gameWindow, nullptr);
        after = true;
    });
    EXPECT_TRUE(after);
    EXPECT_TRUE(app.shutDown);
}
