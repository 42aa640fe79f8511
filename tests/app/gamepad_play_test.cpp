// The whole program played with a pad alone, through SDL's virtual joystick: the About box, the
// menu bar, a level steered to the exit with the d-pad and with the stick, pause, giving up
// the piece, the game-over picture, a held d-pad going down a menu, and a pad plugged in and out
// during play.
#include <cstdlib>
#include <string>
#include <vector>

#include "AboutDialog.h"
#include "KolbiLevel.h"
#include "KolbiSprite.h"
#include "PrefsDialog.h"
#include "ZCheckBox.h"
#include "app_fixture.h"
#include "gamepad.h"
#include "host.h"
#include "input.h"
#include "key_repeat.h"
#include "virtual_pads.h"

namespace vk = platform::vk;

namespace {

using Rows = std::vector<std::string>;

// A road of floor from the start at (2, 6) to the exit `length` cells to the right, or below.
Rows road(int length, bool down) {
    Rows rows(kBoardRows, std::string(kBoardColumns, '.'));
    for (int i = 0; i <= length; ++i) {
        if (down)
            rows[static_cast<std::size_t>(2 + i)][2] = '#';
        else
            rows[6][static_cast<std::size_t>(2 + i)] = '#';
    }
    if (down) {
        rows[2][2] = 'S';
        rows[static_cast<std::size_t>(2 + length)][2] = 'X';
    } else {
        rows[6][2] = 'S';
        rows[6][static_cast<std::size_t>(2 + length)] = 'X';
    }
    return rows;
}

bool pieceReady() {
    KolbiSprite* piece = gameWindow->getLevel()->getPiece();
    return gameWindow->isPlaying() && piece != nullptr && piece->isActive() &&
           !piece->isAppearing() && piece->isSteerable();
}

class PadPlay : public AppTest {
  protected:
    // A press and a release of a button, each taken in by the program's loop.
    void tap(int button) {
        platform::setVirtualPadButton(pad, button, true);
        pumpEvents();
        platform::setVirtualPadButton(pad, button, false);
        pumpEvents();
    }
    // The same from inside a wait of the program (the menu loop, a picture): script steps.
    void tapLater(std::vector<ScriptStep>& steps, int button) {
        steps.push_back(
            {after(30), [this, button] { platform::setVirtualPadButton(pad, button, true); }});
        steps.push_back(
            {after(30), [this, button] { platform::setVirtualPadButton(pad, button, false); }});
    }

    int pad = -1;
};

TEST_F(PadPlay, APadAloneStartsTheGameFromTheMenusAndPlaysItToTheEnd) {
    writeLevel(1, road(6, false));
    writeLevel(2, road(6, true));
    writeLevel(3, road(6, false));
    runProgram([&] {
        pad = platform::attachVirtualPad();
        ASSERT_GE(pad, 0);
        pumpEvents();
        // South presses the About box's OK.
        ASSERT_NE(dynamic_cast<AboutDialog*>(frontWindow()), nullptr);
        tap(vk::PadSouth);
        ASSERT_EQ(dynamic_cast<AboutDialog*>(frontWindow()), nullptr);

        // Start opens the menu bar; the d-pad goes down the File menu to "Enter Level (1)", south
        // chooses it.
        std::vector<ScriptStep> steps;
        tapLater(steps, vk::PadStart);
        tapLater(steps, vk::PadDown);  // opens the File menu
        tapLater(steps, vk::PadDown);  // "Enter Level (1)"
        tapLater(steps, vk::PadSouth);
        scriptInput(std::move(steps));
        ASSERT_TRUE(runUntil([] { return gameWindow->isPlaying(); }, 10000));
        expectPlaying(1);
        EXPECT_EQ(platform::padMapping(), platform::PadMapping::Play);

        // The d-pad steers the piece right to the exit.
        ASSERT_TRUE(runUntil(pieceReady));
        platform::setVirtualPadButton(pad, vk::PadRight, true);
        ASSERT_TRUE(runUntil([] { return gameWindow->isLevelDonePending(); }, 20000));
        platform::setVirtualPadButton(pad, vk::PadRight, false);
        ASSERT_TRUE(runUntil([] { return gameWindow->getLevelNumber() == 2; }));
        EXPECT_EQ(gameWindow->getLives(), 5);

        // The stick steers it down to the next exit; Start pauses and resumes on the way.
        ASSERT_TRUE(runUntil(pieceReady));
        platform::setVirtualPadStick(pad, 0, 30000);
        runFor(300);
        if (const char* shot = std::getenv("KOLBI_PAD_PICTURE")) platform::writeDisplayImage(shot);
        tap(vk::PadStart);
        EXPECT_TRUE(gameWindow->isPaused());
        tap(vk::PadStart);
        EXPECT_FALSE(gameWindow->isPaused());
        ASSERT_TRUE(runUntil([] { return gameWindow->isLevelDonePending(); }, 20000));
        platform::setVirtualPadStick(pad, 0, 0);
        ASSERT_TRUE(runUntil([] { return gameWindow->getLevelNumber() == 3; }));
        EXPECT_EQ(gameWindow->getLives(), 5);

        // Back gives up the piece, life by life, to the game-over picture, which a press ends.
        for (int lives = 5; lives >= 1; --lives) {
            ASSERT_TRUE(runUntil(pieceReady)) << lives;
            EXPECT_EQ(gameWindow->getLives(), lives);
            tap(vk::PadBack);
            ASSERT_TRUE(runUntil([lives] {
                return gameWindow->getLives() == lives - 1 || !gameWindow->isPlaying();
            }));
        }
        std::vector<ScriptStep> overSteps;
        tapLater(overSteps, vk::PadSouth);
        scriptInput(std::move(overSteps));
        ASSERT_TRUE(runUntil([] { return !gameWindow->isPlaying(); }, 20000));
        pumpEvents();
        EXPECT_EQ(gameWindow->getLevelNumber(), 1);
        EXPECT_EQ(platform::padMapping(), platform::PadMapping::Navigation);
    });
}

TEST_F(PadPlay, APadPluggedInOrPulledOutDuringPlayPausesNothing) {
    writeLevel(1, road(8, false));
    runProgram([&] {
        closeAboutBox();
        gameWindow->setLevelNumber(1);
        gameWindow->startGame();
        ASSERT_TRUE(runUntil(pieceReady));
        pad = platform::attachVirtualPad();
        pumpEvents();
        platform::setVirtualPadButton(pad, vk::PadRight, true);
        runFor(400);
        KolbiSprite* piece = gameWindow->getLevel()->getPiece();
        ASSERT_NE(piece, nullptr);
        EXPECT_GT(piece->getVelocity().getX(), 0);
        // Pulled out while steering: the d-pad is let go of, the game runs on.
        platform::detachVirtualPad(pad);
        pumpEvents();
        EXPECT_FALSE(platform::isKeyDown(vk::Right));
        EXPECT_FALSE(gameWindow->isPaused());
        EXPECT_TRUE(gameWindow->isPlaying());
        // A new pad takes over at once.
        pad = platform::attachVirtualPad();
        pumpEvents();
        EXPECT_FALSE(gameWindow->isPaused());
        platform::setVirtualPadButton(pad, vk::PadRight, true);
        ASSERT_TRUE(runUntil([] { return gameWindow->getLevelNumber() == 2; }, 20000));
        platform::setVirtualPadButton(pad, vk::PadRight, false);
    });
}

// A d-pad held down in a menu goes on down it as a held arrow key does: one press that opens
// the File menu, then its repeats, each a step; let go, it stops where it is.
TEST_F(PadPlay, AHeldDPadRepeatsInTheMenus) {
    const platform::detail::KeyRepeat timing = platform::detail::desktopKeyRepeat(nullptr);
    runProgram([&] {
        pad = platform::attachVirtualPad();
        ASSERT_GE(pad, 0);
        pumpEvents();
        tap(vk::PadSouth);  // the About box
        // Held past the delay and two repeats more: three repeats, "Preferences..." (the fourth
        // step down the menu, as in the test below), and no further however long south waits.
        std::vector<ScriptStep> steps;
        tapLater(steps, vk::PadStart);
        steps.push_back(
            {after(30), [this] { platform::setVirtualPadButton(pad, vk::PadDown, true); }});
        steps.push_back({after(timing.delay + 2 * timing.interval + timing.interval / 2),
                         [this] { platform::setVirtualPadButton(pad, vk::PadDown, false); }});
        steps.push_back({after(2 * timing.delay), [] {}});
        tapLater(steps, vk::PadSouth);
        scriptInput(std::move(steps));
        ASSERT_TRUE(
            runUntil([] { return dynamic_cast<PrefsDialog*>(frontWindow()) != nullptr; }, 10000));
        EXPECT_FALSE(gameWindow->isPlaying());
        ASSERT_TRUE(runUntil([] { return !platform::isKeyDown(vk::PadSouth); }));
        tap(vk::PadEast);  // Cancel
        EXPECT_EQ(dynamic_cast<PrefsDialog*>(frontWindow()), nullptr);
    });
}

TEST_F(PadPlay, APadReachesAndTurnsTheCheckBoxesOfTheDialogs) {
    runProgram([&] {
        pad = platform::attachVirtualPad();
        ASSERT_GE(pad, 0);
        pumpEvents();
        tap(vk::PadSouth);  // the About box
        // "Preferences...": Start, down into the File menu and on to it (the separator is
        // passed over), south.
        std::vector<ScriptStep> steps;
        tapLater(steps, vk::PadStart);
        for (int i = 0; i < 4; ++i) tapLater(steps, vk::PadDown);
        tapLater(steps, vk::PadSouth);
        scriptInput(std::move(steps));
        ASSERT_TRUE(
            runUntil([] { return dynamic_cast<PrefsDialog*>(frontWindow()) != nullptr; }, 10000));
        // The script's last step (south let go) still to come.
        ASSERT_TRUE(runUntil([] { return !platform::isKeyDown(vk::PadSouth); }));
        auto* prefs = dynamic_cast<PrefsDialog*>(frontWindow());
        EXPECT_FALSE(gameWindow->getExpertMode());
        // West moves on from OK to Cancel, Sound Effects and Expert Mode; north turns it.
        for (int i = 0; i < 3; ++i) tap(vk::PadWest);
        tap(vk::PadNorth);
        EXPECT_NE(prefs->getExpertBox()->isChecked(), 0);
        tap(vk::PadSouth);  // OK
        EXPECT_EQ(dynamic_cast<PrefsDialog*>(frontWindow()), nullptr);
        EXPECT_TRUE(gameWindow->getExpertMode());
    });
}

}  // namespace
