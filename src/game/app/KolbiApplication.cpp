// The game's application: start-up checks and set-up, shut-down, the help screens, the About box,
// and what happens when the player switches to another program and back.
#include "KolbiApplication.h"

#include "AboutDialog.h"
#include "FullScreenPictures.h"
#include "KolbiMenus.h"
#include "KolbiTape.h"
#include "KolbiTapeSession.h"
#include "KolbiWindow.h"
#include "ZBackDropWindow.h"
#include "ZFile.h"
#include "ZMachine.h"
#include "ZMenuBar.h"
#include "ZMenuManager.h"
#include "ZMouse.h"
#include "ZPath.h"
#include "ZReport.h"
#include "clock.h"
#include "display.h"
#include "process.h"

namespace {
// The picture that tells that the data folder is where it belongs.
ZString titlePicturePath() {
    ZPath path;
    path.appendFolder("Data");
    path.setFileName("TITLED");
    path.setExtension(ZPath::PictureFile);
    return path.getFullPath();
}

void showMenuBar() {
    if (gMenuManager != nullptr) gMenuManager->showActiveMenuBar();
}

bool gameInProgress() {
    return gameWindow != nullptr && gameWindow->isPlaying();
}

void hideMenuBar() {
    if (gMenuManager != nullptr) gMenuManager->hideActiveMenuBar();
}
}  // namespace

KolbiApplication::KolbiApplication()
    : savedDepth(0), fullScreen(false), menuBar(nullptr), backDrop(nullptr) {}

KolbiApplication::~KolbiApplication() {
    delete player;
    delete recorder;
}

// --- Start-up -------------------------------------------------------------------------------

void KolbiApplication::doStartup() {
    checkDataFolder();
    checkPlatform();
    setColourDepth();
    buildMenuBar();
    setDisplayMode();

    if (!fullScreen) {
        // The desktop is covered before the game window comes, and the backdrop carries the bar.
        backDrop = new ZBackDropWindow();
        ZRectangle screen;
        gMachine->getScreenRect(screen);
        backDrop->setBounds(screen, true);
        backDrop->attachMenuBar(menuBar, false);
        backDrop->open();
        setMainWindow(backDrop);
        flushUpdates();
    }

    gameWindow = new KolbiWindow();
    gMouse->hideCursor();
    // The bar lies inside the 640 x 480 window, over the top of the picture, so that the window
    // stays within the screen; while a game runs the bar is hidden and the play field is whole.
    if (fullScreen) gameWindow->attachMenuBar(menuBar, false);
    gameWindow->open();
    gameWindow->readPrefs();
    if (fullScreen) setMainWindow(gameWindow);

    // The windows' activation and first paints.
    doPendingEvents();

    if (tapeToReplay != nullptr) {
        // Straight into the tape's level: no title, no About box, no input but the tape's.
        player = new KolbiTapePlayer(*tapeToReplay);
        player->start(*gameWindow);
        return;
    }
    if (!tapePath.empty()) {
        recorder = new KolbiTapeRecorder(tapePath);
        recorder->follow(*gameWindow);
    }

    showFullScreenPicture("TITLED");
    showMenuBar();
    gMachine->randomize();
    gMouse->showCursor();
    // Clicks and keys given while the title was being prepared do not count.
    flushInput();

    if (levelFile.getLength() > 0 && gameWindow->startLevelFile(levelFile)) return;
    doAboutItem();
}

void KolbiApplication::checkDataFolder() {
    ZFile title;
    title.setName(titlePicturePath());
    if (!title.exists())
        showErrorBox("Data Folder Missing!",
                     "Re-Install Kolbi!, or move the application to the correct folder.");
}

void KolbiApplication::checkPlatform() {
    if (!ZMachine::hasFeature(2, 0) || !ZMachine::hasFeature(3, 0))
        showErrorBox("Sorry,", "Kolbi! requires Windows 95 or higher.");
}

void KolbiApplication::setColourDepth() {
    gMachine->getScreenRect(savedScreenRect);
    savedDepth = static_cast<std::int16_t>(gMachine->getScreenDepth());
    if (savedDepth == kBestDepth) return;
    // The depth is a property of the display mode: asked for at the screen's present size.
    if (!platform::changeDisplayMode(savedScreenRect.getWidth(), savedScreenRect.getHeight(),
                                     kBestDepth))
        showWarningBox("Warning!",
                       "Kolbi! runs best when the screen is set to 640x480 in 16-Bit Color. Please "
                       "change your screen settings if you want to achieve best results.");
}

void KolbiApplication::buildMenuBar() {
    menuBar = new ZMenuBar();
    menuBar->setAboutItem("About Kolbi...");
    menuBar->setHelpItem("Help On Kolbi");
    menuBar->append(new KolbiFileMenu());
}

void KolbiApplication::setDisplayMode() {
    ZRectangle screen;
    gMachine->getScreenRect(screen);
    if (screen.getWidth() == kScreenWidth && screen.getHeight() == kScreenHeight) {
        fullScreen = true;
        return;
    }
    fullScreen = gMachine->changeDisplayMode(ZRectangle(0, 0, kScreenWidth, kScreenHeight));
}

// --- Shut-down ------------------------------------------------------------------------------

void KolbiApplication::doIdle() {
    if (recorder != nullptr && recorder->isDone() && !recordingAnnounced) {
        recordingAnnounced = true;
        const std::string line = recorder->wasSaved()
                                     ? "Tape written to " + tapePath + ": level " +
                                           std::to_string(recorder->getTape().level) + " " +
                                           recorder->getTape().end.describe()
                                     : "The tape cannot be written to " + tapePath;
        platform::writeOutputLine(line.c_str());
    }
    if (player == nullptr || !player->isOver()) return;
    if (replayResult.empty()) {
        replayResult = player->result().describe();
        replayMatched = player->matchesTape();
        replayEndedAt = platform::clockMilliseconds();
    }
    // The end stays on the screen a moment before the program goes.
    if (platform::clockMilliseconds() - replayEndedAt >= 1500) quit();
}

void KolbiApplication::doShutdown() {
    if (gMachine == nullptr) return;
    // The screen first: going back to the size found at start-up brings back the mode in force
    // then; the depth found at start-up is set again on top of it.
    gMachine->changeDisplayMode(savedScreenRect);
    if (savedDepth > 0 && gMachine->getScreenDepth() != savedDepth)
        platform::changeDisplayMode(savedScreenRect.getWidth(), savedScreenRect.getHeight(),
                                    savedDepth);
}

// --- The Help menu --------------------------------------------------------------------------

void KolbiApplication::doHelpItem() {
    // The Help menu is off the screen during a game; a command queued before the game started
    // must not put the help, and then the title, over the board.
    if (gameInProgress()) return;
    hideMenuBar();
    showFullScreenPicture("HELP1");
    waitForClickOrKey(0);
    showFullScreenPicture("HELP2");
    waitForClickOrKey(0);
    showFullScreenPicture("TITLED");
    showMenuBar();
}

void KolbiApplication::doAboutItem() {
    if (gameInProgress()) return;
    ZPath path;
    path.appendFolder("Data");
    path.setFileName("ABOUT");
    path.setExtension(ZPath::PictureFile);
    auto* about = new AboutDialog();
    about->openWithPicture(true, path.getFullPath());
}

// --- Switching programs ---------------------------------------------------------------------

void KolbiApplication::doSuspend() {
    if (gameInProgress()) gameWindow->pauseGame();
    minimizeWindows();
}

void KolbiApplication::doResume() {
    restoreWindows();
    if (gameInProgress()) {
        gameWindow->resetInput();
        gameWindow->resumeGame();
    }
}
