// The game flow: into a game, from level to level, through a lost piece, and back to the title
// (through the game-over picture, or after the last level through a word of congratulation).
#include "FullScreenPictures.h"
#include "GameAlert.h"
#include "KolbiLevel.h"
#include "KolbiOwnLevels.h"
#include "KolbiProgress.h"
#include "KolbiWindow.h"
#include "ZAlert.h"
#include "ZApplication.h"
#include "ZFont.h"
#include "ZGamepad.h"
#include "ZKeyboard.h"
#include "ZMenuManager.h"
#include "ZMouse.h"
#include "ZPath.h"
#include "ZPicture.h"
#include "ZReport.h"
#include "ZSound.h"
#include "ZSoundManager.h"
#include "ZStandardColors.h"
#include "ZText.h"
#include "ZTimer.h"
#include "clock.h"
#include "host.h"
#include "input.h"

namespace {
constexpr std::int16_t kFirstLevel = 1;
constexpr std::uint32_t kLastLifePause = 2000;
constexpr std::int32_t kGameOverPictureTime = 5000;

// The menu bar is hidden while a game is in progress.
void hideMenuBar() {
    if (gMenuManager != nullptr) gMenuManager->hideActiveMenuBar();
}

void showMenuBar() {
    if (gMenuManager != nullptr) gMenuManager->showActiveMenuBar();
}

bool clickOrKeyDown() {
    return ZKeyboard::isKeyPressed(platform::vk::LeftButton) || ZKeyboard::isAnyKeyPressed();
}

void dataFile(ZPath& path, const char* name, std::int32_t kind) {
    path.appendFolder("Data");
    path.setFileName(name);
    path.setExtension(kind);
}
}  // namespace

void KolbiWindow::setPlaying(bool flag) {
    playing = flag;
    ZGamepad::setPlayMapping(flag);
}

void KolbiWindow::startGame() {
    if (watcher != nullptr) watcher->gameStarting(*this);
    // The game's frames start with the game, not with whatever the window animated before.
    restartFrames();
    levelDonePending = false;
    lifeLostPending = false;
    leavePending = false;
    if (levelNumber < kFirstLevel) levelNumber = kFirstLevel;
    if (levelNumber > kLastLevel) levelNumber = kLastLevel;
    // Read first: a level that is refused leaves the title as it is under its alert.
    if (!readPlayableLevel()) return;
    paused = false;
    hideMouse();
    setPlaying(true);
    refillEnergy();
    lives = kStartLives;
    hideMenuBar();
    bestResults.read();
    if (playingLevelFile && chainRecorded) ownBests.read();
    newBestShown = false;
    level->buildLevel();
    startLevelClock();
    inputTimer.start(kInputInterval);
    resetInput();
}

bool KolbiWindow::startLevelFile(const ZString& path) {
    if (playing) return false;
    levelChain.assign(1, path.getText());
    chainIndex = 0;
    chainRecorded = false;
    playingLevelFile = readPlayableLevelText();
    if (!playingLevelFile) return false;
    levelNumber = levelFile.artLevel;
    startGame();
    return true;
}

bool KolbiWindow::startLevelText(const KolbiLevelText& text) {
    if (playing) return false;
    levelChain.clear();
    chainIndex = 0;
    chainRecorded = false;
    levelFile = text;
    playingLevelFile = true;
    levelNumber = levelFile.artLevel;
    startGame();
    return true;
}

bool KolbiWindow::startOwnLevels() {
    if (playing) return false;
    levelChain = KolbiOwnLevels::levelFiles();
    if (levelChain.empty()) {
        const std::string folder = KolbiOwnLevels::levelsFolder();
        const std::string text = "No levels of your own yet. Level texts (.txt, as the game's " +
                                 std::string("levels) put in ") +
                                 (folder.empty() ? std::string("your data folder") : folder) +
                                 " are played here in the order of their names.";
        (new ZAlert())->showNote(text.c_str());
        return false;
    }
    chainIndex = KolbiOwnLevels::firstToPlay(levelChain);
    chainRecorded = true;
    playingLevelFile = readPlayableLevelText();
    if (!playingLevelFile) return false;
    levelNumber = levelFile.artLevel;
    startGame();
    return true;
}

bool KolbiWindow::readPlayableLevelText() {
    for (; chainIndex < levelChain.size(); ++chainIndex) {
        ZString problem;
        if (readLevelText(levelChain[chainIndex].c_str(), levelFile, problem)) return true;
        showWarningBox("KolbiWindow::startLevelFile", problem.getText());
    }
    return false;
}

void KolbiWindow::doLifeLost() {
    level->unloadLevel();
    loseLife();
    if (lives == 0) {
        waitRunningIdle(kLastLifePause);
        signalGameOver();  // the next tick shows the game-over picture
        return;
    }
    // The same level again, from its file: everything the piece changed is back.
    if (!readPlayableLevel()) return;
    refillEnergy();
    level->buildLevel();
    startLevelClock();
}

void KolbiWindow::doLevelDone() {
    keepResult();
    level->unloadLevel();
    if (playingLevelFile) {
        // The player's own levels: the next one, lives and energy carried over, or the title
        // after the last. The records of the game's levels are not touched.
        if (chainRecorded)
            KolbiOwnLevels::saveFinished(KolbiOwnLevels::fileNameOf(levelChain[chainIndex]));
        ++chainIndex;
        if (readPlayableLevelText()) {
            levelNumber = levelFile.artLevel;
            readPlayableLevel();  // from memory: the text was checked when it was read
            level->buildLevel();
            startLevelClock();
            resetInput();
            return;
        }
        endWithWords(chainRecorded ? "All your levels done!" : "Level done!");
        return;
    }
    if (levelNumber < kLastLevel) {
        saveLevelProgress(levelNumber);
        ++levelNumber;
        // Lives and energy carry over; a new world's tiles come with the read.
        if (!readPlayableLevel()) return;
        level->buildLevel();
        startLevelClock();
        resetInput();
        return;
    }
    // The last level is done: no level follows. A word of congratulation over the board's
    // background, then back to the title as after a game over, without the game-over picture.
    saveLevelProgress(levelNumber);
    endWithWords("Congratulations! All 100 levels done.");
}

void KolbiWindow::endWithWords(const char* words) {
    inputTimer.stop();
    setPlaying(false);
    {
        ZPath backPath;
        dataFile(backPath, "Back", ZPath::PictureFile);
        ZPicture back;
        back.loadFile(backPath);
        back.draw(getBackground(), ZRectangle(0, 0, 640, 480));
        back.unload();
        ZFont font;
        font.setToDefault();
        font.setSize(20);
        font.setStyle(ZFont::Bold);
        ZText text;
        text.setFont(font);
        text.setColor(standardColors().yellow);
        text.setJustification(1);
        text.setText(words);
        text.drawWithMode(getBackground(), ZRectangle(0, 220, 640, 40), 1, false);
        redrawAll();
    }
    waitRunningIdle(kLastLifePause);
    waitForClickOrKey(kGameOverPictureTime);
    returnToTitle();
}

void KolbiWindow::doGameOver() {
    inputTimer.stop();
    setPlaying(false);
    newBestShown = false;
    level->unloadLevel();
    showGameOverScreen();
    returnToTitle();
}

void KolbiWindow::returnToTitle() {
    if (gSoundManager != nullptr) gSoundManager->stopAll();
    showFullScreenPicture("TITLED");
    showMenuBar();
    showMouse();
    // Clicks and keys given during the pictures must not reach the menus.
    if (gApplication != nullptr) gApplication->flushInput();
    levelNumber = kFirstLevel;
    playingLevelFile = false;
}

bool KolbiWindow::readPlayableLevel() {
    if (playingLevelFile) {
        // The text was read and checked when it was reached; every replay starts from it again.
        loadSprites(levelFile.artLevel);
        level->clearLevel();
        for (int i = 0; i < kBoardCells; ++i) level->setCellAt(i, levelFile.cells[i]);
        return true;
    }
    if (level->readLevel(levelNumber)) return true;
    // A damaged or missing level file: no board is built on it. The player hears what is wrong
    // and is back on the title; the progress and the options stay as they are.
    inputTimer.stop();
    setPlaying(false);
    level->unloadLevel();
    if (gSoundManager != nullptr) gSoundManager->stopAll();
    showMouse();
    if (level->getReadProblem().getLength() > 0)
        showGameAlert("KolbiLevel::readLevel", level->getReadProblem().getText());
    returnToTitle();
    return false;
}

void KolbiWindow::showGameOverScreen() {
    // Straight onto the screen: black, and the picture at its own size in the middle.
    const ZRectangle area(0, 0, 640, 480);
    fillRect(area, standardColors().black);
    {
        ZPath picturePath;
        dataFile(picturePath, "GOVER", ZPath::PictureFile);
        ZPicture picture;
        picture.loadFile(picturePath);
        ZRectangle place(0, 0, picture.getSize().getWidth(), picture.getSize().getHeight());
        place.centerIn(area);
        picture.draw(*this, place);
        picture.unload();
    }
    // The waits below take no messages: the picture is shown now.
    platform::presentDisplay();
    sounds[0]->stop(false);

    if (!backgroundSounds) {
        waitForClickOrKey(kGameOverPictureTime);
        return;
    }
    // The spoken title: until it ends, or a click or a key (one still held ends it at once).
    ZPath soundPath;
    dataFile(soundPath, "GAMEOVER", ZPath::SoundFile);
    auto* spoken = assign(new ZSound());
    spoken->setFile(soundPath.getFullPath());
    spoken->play();
    for (;;) {
        if (gSoundManager != nullptr) gSoundManager->update();
        if (clickOrKeyDown() || spoken->hasComplete()) break;
        platform::idlePause();
    }
    spoken->stop(true);
    unassign(spoken);
}
