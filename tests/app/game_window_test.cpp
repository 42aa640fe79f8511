// The game window: construction, the head-up display (lives, energy bar, warning, effect icon),
// keyboard and mouse steering, the held effect, the game keys and the play tick.
#include <gtest/gtest.h>

#include "KolbiLevel.h"
#include "KolbiSprite.h"
#include "ZBitMap.h"
#include "ZMouse.h"
#include "ZSound.h"
#include "ZSoundManager.h"
#include "ZSprite.h"
#include "ZSpriteLayer.h"
#include "allocation_counter.h"
#include "game_fixture.h"
#include "host_testing.h"
#include "input.h"
#include "memory_blocks.h"

namespace {
namespace vk = platform::vk;
using Rows = std::vector<std::string>;

// Builds a board of floor with the start and the exit both in row 6, at columns 2 and 17. Rows
// come first in the indexing, so rows[y][x] is the cell at (x, y).
Rows plainFloor() {
    Rows rows(kBoardRows, std::string(kBoardColumns, '#'));
    rows[6][2] = 'S';
    rows[6][17] = 'X';
    return rows;
}

// Turns the two output parameters into one ZPoint, so that a test can compare the pointer's place
// in a single expectation.
ZPoint pointerPosition() {
    int x = 0, y = 0;
    platform::getPointerPosition(&x, &y);
    return ZPoint(x, y);
}
}  // namespace

// Fixture for tests that need a running game. Tests of the window before a game starts call play()
// directly instead of playGame().
class GameWindow : public GameTest {
  protected:
    // A game on a plain floor; the scenario gets the window and the live piece.
    void playGame(const std::function<void(KolbiWindow&, KolbiSprite&)>& scenario) {
        // The level has to be in place before startGame(), which plays level 1 because a new
        // window stands at that number.
        writeLevel(1, plainFloor());
        play([&](KolbiWindow& window) {
            window.startGame();
            KolbiSprite* piece = window.getLevel()->getPiece();
            // A failed ASSERT returns from this lambda, so the scenario is skipped and the null
            // pointer is not dereferenced below.
            ASSERT_NE(piece, nullptr);
            scenario(window, *piece);
        });
    }
};

// Uses play() without startGame(), since the values checked here are those of a window in which no
// game has begun.
TEST_F(GameWindow, IsBuiltIdleWithFullEnergyAndFiveLives) {
    play([&](KolbiWindow& window) {
        EXPECT_EQ(window.getLevelNumber(), 1);
        EXPECT_EQ(window.getLives(), 5);
        EXPECT_EQ(window.getEnergy(), 200000);
        // Paused and playing are separate states: before the first game the window counts as
        // paused although nothing is being played.
        EXPECT_TRUE(window.isPaused());
        EXPECT_FALSE(window.isPlaying());
        EXPECT_EQ(window.getCurrentWorld(), -1);
        EXPECT_EQ(window.getCentre(), ZPoint(320, 240));
        EXPECT_EQ(window.getBounds().getWidth(), 640);
        EXPECT_EQ(window.getBounds().getHeight(), 480);
        EXPECT_EQ(window.getTitle(), ZString("Kolbi"));
        EXPECT_EQ(window.getPieceTemplate()->getFrameCount(), 75);
        EXPECT_EQ(window.getLayers().getAt(0), window.getEffectLayer());
        EXPECT_EQ(window.getLayers().getAt(1), window.getPieceLayer());
        // Full energy is 200000 and the bar shows one pixel per thousand, so it needs at least 200
        // pixels.
        EXPECT_GE(window.getEnergyBar()->getBounds().getWidth(), 200);
        EXPECT_EQ(window.getSound(BackgroundSound)->getResourceID(), 16384);
        EXPECT_TRUE(window.getSound(BackgroundSound)->isLooping());
        EXPECT_EQ(window.getSound(LowEnergySound)->getResourceID(), 16398);
        EXPECT_FALSE(window.getSound(IceSound)->isLooping());
        // An ID without a sound gives null, so the result must be checked when the ID may be
        // unknown.
        EXPECT_EQ(window.getSound(16399), nullptr);
        EXPECT_TRUE(window.getSoundEffects());
        EXPECT_TRUE(window.getBackgroundSounds());
        EXPECT_FALSE(window.getExpertMode());
        EXPECT_EQ(playWindow, &window);
    });
}

// Checks the icons by comparing single display pixels with the icon picture or with the
// background. Icons are 16 pixels apart and grow leftwards from 600, so four of them stand at 600,
// 584, 568 and 552.
TEST_F(GameWindow, LivesAreShownFromTheRightWithoutTheLifeInPlay) {
    playGame([&](KolbiWindow& window, KolbiSprite&) {
        // Were the icon transparent at this point, the display would show the background there and
        // the comparisons below would tell nothing.
        ASSERT_EQ(picturePixel("LIFEITM", 8, 8), 0u) << "the icon is opaque at its centre";
        const platform::Pixel life = picturePixel("LIFEIT", 8, 8);
        // Samples the point (8, 8) inside an icon: 8 pixels from its left edge, and row 24 because
        // the icons start at row 16.
        auto iconAt = [&](int left) { return displayPixel(left + 8, 24) == life; };
        auto backAt = [&](int left) {
            return displayPixel(left + 8, 24) == picturePixel("Back", left + 8, 24);
        };
        EXPECT_TRUE(iconAt(600));
        EXPECT_TRUE(iconAt(552));
        EXPECT_TRUE(backAt(536)) << "four icons for five lives";
        // Ten more lives would make 15, but the count stops at 13. Less the life in play that is
        // twelve icons, the leftmost at 600 - 11 * 16 = 424.
        for (int i = 0; i < 10; ++i) window.addLife();
        EXPECT_EQ(window.getLives(), 13);
        EXPECT_TRUE(iconAt(424)) << "twelve icons, the leftmost at 424";
        EXPECT_TRUE(backAt(408));
        while (window.getLives() > 1) window.loseLife();
        // The loop above stops at one life. This call takes the last one and the next must leave
        // the count at 0, not below it.
        window.loseLife();
        window.loseLife();
        EXPECT_EQ(window.getLives(), 0);
        window.addLife();
        window.drawContent();  // a full redraw removes the icons no longer due
        EXPECT_TRUE(backAt(600)) << "one life: no icon";
    });
}

// Sets the energy to values around the rounding limits and compares the bar with its picture,
// pixel by pixel, at a sample of columns.
TEST_F(GameWindow, TheEnergyBarShowsThousandsFromTheLeftAndBlackForTheRest) {
    playGame([&](KolbiWindow& window, KolbiSprite&) {
        for (std::int32_t energy : {0, 999, 1000, 123456, 200000}) {
            // Filling up first gives a known starting point, as the energy saturates at full. For
            // 123456 the next line then takes away 76544.
            window.addEnergy(KolbiWindow::kFullEnergy);
            window.useEnergy(KolbiWindow::kFullEnergy - energy);
            ASSERT_EQ(window.getEnergy(), energy);
            // Integer division drops the part below a thousand: 999 gives no column, 1000 gives
            // one and 123456 gives 123.
            const int w = energy / 1000;
            // Every seventh column is enough to find a wrong fill; the exact edge of the fill is
            // checked separately below.
            for (int x = 0; x < 200; x += 7) {
                const platform::Pixel expected =
                    x < w ? picturePixel("ENBAR", x, 8) : platform::Pixel{0};
                ASSERT_EQ(displayPixel(16 + x, 24), expected) << "energy " << energy << " x " << x;
            }
            if (w > 0) {
                // The last filled column, taken at the bottom row of the bar: display row 31 is
                // row 15 of the picture, because the bar starts at row 16.
                EXPECT_EQ(displayPixel(16 + w - 1, 31), picturePixel("ENBAR", w - 1, 15));
            }
            if (w < 200) {
                // The first column after the fill must be black already. With a full bar that
                // column would lie outside the bar, hence the condition.
                EXPECT_EQ(displayPixel(16 + w, 16), 0u);
            }
        }
        window.useEnergy(300000);
        EXPECT_EQ(window.getEnergy(), 0) << "energy saturates";
        window.addEnergy(300000);
        EXPECT_EQ(window.getEnergy(), 200000);
    });
}

// Walks the energy back and forth across 50000. The warned flag is set below the limit and cleared
// above it, and exactly 50000 changes it in neither direction.
TEST_F(GameWindow, TheLowEnergyWarningSoundsOnceAndIsReArmedOnlyAboveTheLimit) {
    playGame([&](KolbiWindow& window, KolbiSprite&) {
        ZSound& warning = *window.getSound(LowEnergySound);
        window.setSoundEffects(false);  // the warning sounds whatever the options say
        // 200000 - 150000 leaves exactly 50000, the highest value that could be mistaken for low.
        window.useEnergy(150000);
        EXPECT_FALSE(window.isLowEnergyWarned()) << "exactly 50000 is not low";
        window.useEnergy(1);
        EXPECT_TRUE(window.isLowEnergyWarned());
        EXPECT_TRUE(warning.isPlaying());
        // Silences the warning by hand, so that a later isPlaying() can only mean that it was
        // started again.
        warning.stop(false);
        window.useEnergy(1000);
        EXPECT_FALSE(warning.isPlaying()) << "once";
        // The energy was 49999 - 1000 = 48999, so adding 1001 brings it to exactly 50000.
        window.addEnergy(1001);
        EXPECT_EQ(window.getEnergy(), 50000);
        EXPECT_TRUE(window.isLowEnergyWarned()) << "back to exactly 50000 does not re-arm";
        // Below the limit again, at 49999, but the flag is still set from before and so the sound
        // stays silent.
        window.useEnergy(1);
        EXPECT_FALSE(warning.isPlaying());
        window.addEnergy(2);
        EXPECT_FALSE(window.isLowEnergyWarned()) << "above 50000 re-arms";
        // From 50001 down to 49999 with the flag cleared: this crossing sounds the warning a
        // second time.
        window.useEnergy(2);
        EXPECT_TRUE(warning.isPlaying());
        window.refillEnergy();
        EXPECT_FALSE(window.isLowEnergyWarned());
    });
}

// Each case holds a set of keys and runs one input step. For opposite keys left wins over right
// and up over down, while keys of different axes combine.
TEST_F(GameWindow, ArrowKeysSteerLeftBeforeRightAndUpBeforeDown) {
    struct Case {
        std::vector<int> keys;
        ZPoint velocity;
    };
    const Case cases[] = {
        {{vk::Left, vk::Right}, ZPoint(-1, 0)},
        {{vk::Up, vk::Down}, ZPoint(0, -1)},
        {{vk::Right, vk::Down}, ZPoint(1, 1)},
        {{vk::Left}, ZPoint(-1, 0)},
        {{vk::Down}, ZPoint(0, 1)},
    };
    playGame([&](KolbiWindow& window, KolbiSprite& piece) {
        for (const Case& c : cases) {
            // Steering adds to the present velocity, so each case must start from rest to show its
            // own step alone.
            piece.setVelocity(ZPoint(0, 0));
            for (int key : c.keys) holdKey(key);
            // With an arrow key down the mouse is neither read nor brought back.
            movePointer(400, 250);
            // The order matters: this call collects the held keys and steerPiece() then uses them
            // up, which is why getArrowKeys() is 0 afterwards.
            window.readArrowKeys();
            window.steerPiece();
            EXPECT_EQ(piece.getVelocity(), c.velocity) << "keys " << c.keys.size();
            // The pointer staying at (400, 250) shows that the mouse path was not taken, as that
            // path would have put it back at (320, 240).
            EXPECT_EQ(pointerPosition(), ZPoint(400, 250));
            EXPECT_EQ(window.getArrowKeys(), 0);
            for (int key : c.keys) releaseKey(key);
        }
        // Held keys accumulate up to the limit, one step per input step.
        piece.setVelocity(ZPoint(0, 0));
        holdKey(vk::Right);
        // Four steps of one each would reach 4, but the velocity stops at 2.
        for (int i = 0; i < 4; ++i) {
            window.readArrowKeys();
            window.steerPiece();
        }
        EXPECT_EQ(piece.getVelocity(), ZPoint(2, 0));
        releaseKey(vk::Right);
    });
}

// Each case gives the pointer's distance from the centre. A movement of 7 on both axes is too
// small to steer. A movement of 9 counts on both axes in (-9, -9) but is dropped beside 20, so a
// clearly larger axis wins alone. The distance does not scale the result: 40 changes the velocity
// by one, just as 9 does.
TEST_F(GameWindow, TheMouseSteersByItsMovementOnOneAxisOrBoth) {
    struct Case {
        int dx, dy;
        ZPoint velocity;
    };
    const Case cases[] = {
        {20, 9, ZPoint(1, 0)},   {10, 10, ZPoint(1, 1)},   {7, 30, ZPoint(0, 1)},
        {7, 7, ZPoint(0, 0)},    {-20, 9, ZPoint(-1, 0)},  {-9, -9, ZPoint(-1, -1)},
        {0, -16, ZPoint(0, -1)}, {-7, -40, ZPoint(0, -1)},
    };
    playGame([&](KolbiWindow& window, KolbiSprite& piece) {
        for (const Case& c : cases) {
            piece.setVelocity(ZPoint(0, 0));
            window.resetInput();
            window.steerPiece();  // the two input steps after resetInput are skipped
            window.steerPiece();
            // Movement is measured from the centre (320, 240), where the preceding step left the
            // pointer.
            movePointer(320 + c.dx, 240 + c.dy);
            window.steerPiece();
            EXPECT_EQ(piece.getVelocity(), c.velocity) << c.dx << "," << c.dy;
            EXPECT_EQ(pointerPosition(), ZPoint(320, 240)) << "back to the centre";
        }
    });
}

// Starts partly from velocities beyond the limit of 2. One unit is added first and the result is
// then limited: -3 steered right gives -2, while 3 steered right would give 4 and becomes 2.
TEST_F(GameWindow, MouseSteeringKeepsTheVelocityWithinTheLimit) {
    struct Case {
        ZPoint before;
        int dx, dy;
        ZPoint after;
    };
    const Case cases[] = {
        {ZPoint(-3, 0), 20, 0, ZPoint(-2, 0)},  {ZPoint(3, 0), 20, 0, ZPoint(2, 0)},
        {ZPoint(-3, 0), -20, 0, ZPoint(-2, 0)}, {ZPoint(2, -2), 10, -10, ZPoint(2, -2)},
        {ZPoint(0, 3), 0, -20, ZPoint(0, 2)},
    };
    playGame([&](KolbiWindow& window, KolbiSprite& piece) {
        for (const Case& c : cases) {
            window.resetInput();
            window.steerPiece();
            window.steerPiece();
            // Set after the two skipped steps, so that only the step being measured works on this
            // velocity.
            piece.setVelocity(c.before);
            movePointer(320 + c.dx, 240 + c.dy);
            window.steerPiece();
            EXPECT_EQ(piece.getVelocity(), c.after);
        }
    });
}

// Follows the skip counter: two steps after a reset and one after the piece has been steered to
// rest. A skipped step ignores the movement but still brings the pointer back, so the movement is
// not saved up for later.
TEST_F(GameWindow, MouseSteeringIsSkippedAfterAResetAndAfterComingToRest) {
    playGame([&](KolbiWindow& window, KolbiSprite& piece) {
        piece.setVelocity(ZPoint(0, 0));
        window.resetInput();
        EXPECT_EQ(window.getSteerSkip(), 2);
        for (int step = 0; step < 2; ++step) {
            movePointer(340, 240);
            window.steerPiece();
            EXPECT_EQ(piece.getVelocity(), ZPoint(0, 0)) << "skipped step " << step;
            EXPECT_EQ(pointerPosition(), ZPoint(320, 240));
        }
        movePointer(340, 240);
        window.steerPiece();
        EXPECT_EQ(piece.getVelocity(), ZPoint(1, 0));
        // Steering the piece to rest skips the next step.
        movePointer(300, 240);
        // The velocity goes from 1 to 0 here, which sets the counter to 1. The same movement is
        // then ignored once and gives -1 on the step after that.
        window.steerPiece();
        EXPECT_EQ(piece.getVelocity(), ZPoint(0, 0));
        EXPECT_EQ(window.getSteerSkip(), 1);
        movePointer(300, 240);
        window.steerPiece();
        EXPECT_EQ(piece.getVelocity(), ZPoint(0, 0));
        movePointer(300, 240);
        window.steerPiece();
        EXPECT_EQ(piece.getVelocity(), ZPoint(-1, 0));
    });
}

TEST_F(GameWindow, ThePlayTickSteersEveryHundredMillisecondsWhileThePieceIsSteerable) {
    playGame([&](KolbiWindow& window, KolbiSprite& piece) {
        holdKey(vk::Down);
        // 150 ms lies midway between the first input step at 100 ms and the second at 200 ms, so
        // small shifts in timing do not change the count.
        runFor(150);
        const int afterOneStep = piece.getVelocity().getY();
        EXPECT_EQ(afterOneStep, 1);
        runFor(100);
        EXPECT_EQ(piece.getVelocity().getY(), 2);
        releaseKey(vk::Down);
        // In the air the piece cannot be steered: its input is thrown away.
        piece.setEffect(JumpEffect);
        piece.useEffect();
        EXPECT_FALSE(piece.isSteerable());
        holdKey(vk::Up);
        movePointer(400, 300);
        // Slightly longer than the 100 ms input period, so an input step falls within this time
        // while the piece is still in the air.
        runFor(105);
        EXPECT_TRUE(piece.isJumping());
        // Still 2 from before the jump: neither the held up key nor the moved pointer had an
        // effect.
        EXPECT_EQ(piece.getVelocity().getY(), 2);
        EXPECT_EQ(window.getArrowKeys(), 0);
        // The pointer is brought back even though the piece cannot be steered, so its movement in
        // the air does not steer the piece on landing.
        EXPECT_EQ(pointerPosition(), ZPoint(320, 240));
        releaseKey(vk::Up);
    });
}

TEST_F(GameWindow, HoldingTheButtonOrTheSpaceBarUsesTheEffectOnEveryPass) {
    playGame([&](KolbiWindow& window, KolbiSprite& piece) {
        piece.setVelocity(ZPoint(2, 0));
        piece.setEffect(StopEffect);
        // The button is pressed at the centre, so the press brings no mouse movement that could
        // steer the piece as well.
        holdButton(320, 240);
        window.doIdle();
        EXPECT_EQ(piece.getVelocity(), ZPoint(0, 0));
        EXPECT_EQ(piece.getHeldEffect(), NoEffect);
        // The very next pass, long before the next input step, uses the next effect.
        window.useEnergy(50000);
        piece.setEffect(EnergyEffect);
        window.doIdle();
        // 200000 - 50000 leaves 150000, and the effect adds 20000.
        EXPECT_EQ(window.getEnergy(), 170000);
        releaseButton(320, 240);
        // A pass with nothing held separates the two inputs, so the next effect can only be used
        // through the space bar.
        window.doIdle();
        piece.setEffect(SpeedEffect);
        holdKey(vk::Space);
        window.doIdle();
        EXPECT_EQ(piece.getMaxSpeed(), 3);
        releaseKey(vk::Space);
        piece.setEffect(JumpEffect);
        window.doIdle();
        EXPECT_EQ(piece.getHeldEffect(), JumpEffect) << "nothing down: kept";
    });
}

TEST_F(GameWindow, TheEffectIconIsTheWorldsTileSpriteAtTheTop) {
    playGame([&](KolbiWindow& window, KolbiSprite&) {
        window.showEffectIcon(JumpEffect);
        ZSprite* icon = window.getEffectIcon();
        ASSERT_EQ(icon, window.getSprite(Jump));
        EXPECT_EQ(window.getEffectIconType(), JumpEffect);
        // 304 is 320 - 16, which centres the 32 pixel wide icon in the window of 640.
        EXPECT_EQ(icon->getRect().getLeft(), 304);
        EXPECT_EQ(icon->getRect().getTop(), 8);
        EXPECT_EQ(icon->getRect().getWidth(), 32);
        EXPECT_EQ(icon->getFramePeriod(), 10);
        EXPECT_EQ(window.getEffectLayer()->getCount(), 1);
        runFor(30);
        // The icon is animated and may have moved on to another frame, so the expected pixel comes
        // from the frame it shows now.
        auto* frame = static_cast<ZBitMap*>(icon->getFrames().getAt(icon->getFrame()));
        EXPECT_EQ(displayPixel(320, 24), platform::pixelRGB(frame->getImagePixels().row(16)[16]));

        window.showEffectIcon(JumpEffect);  // the type shown already: nothing changes
        EXPECT_EQ(window.getEffectLayer()->getCount(), 1);
        window.showEffectIcon(StopEffect);
        EXPECT_EQ(window.getEffectIcon(), window.getSprite(Stop));
        // Still one: the new icon takes the place of the old one instead of being added to it.
        EXPECT_EQ(window.getEffectLayer()->getCount(), 1);
        runFor(30);
        EXPECT_EQ(displayPixel(320, 24), picturePixel("World1/STOP1", 16, 16));

        window.showEffectIcon(7);  // no such effect: the icon only goes
        EXPECT_EQ(window.getEffectIcon(), nullptr);
        EXPECT_EQ(window.getEffectIconType(), NoEffect);
        EXPECT_EQ(window.getEffectLayer()->getCount(), 0);
        // The background is back at once, before any tick has run. The same check after 30 ms
        // shows that no later drawing brings the icon back.
        EXPECT_EQ(displayPixel(320, 24), picturePixel("Back", 320, 24));
        runFor(30);
        EXPECT_EQ(displayPixel(320, 24), picturePixel("Back", 320, 24));
    });
}

TEST_F(GameWindow, PauseStopsEverythingAndShowsTheCursor) {
    playGame([&](KolbiWindow& window, KolbiSprite& piece) {
        EXPECT_FALSE(gMouse->isVisible());
        // The counter is -1 while the cursor is hidden and 0 while it is shown.
        EXPECT_EQ(platform::cursorCounter(), -1);
        piece.setVelocity(ZPoint(2, 0));
        typeKey('P', "p");
        runFor(20);
        EXPECT_TRUE(window.isPaused());
        EXPECT_EQ(platform::cursorCounter(), 0);
        std::int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        piece.getPosition(x0, y0);
        const std::int16_t frame = piece.getFrame();
        typeKey('Q', "q");  // does nothing while paused
        typeKey(vk::Escape, nullptr);
        // Long enough for several input steps, so a pause that still let the piece move would show
        // in its position.
        runFor(500);
        piece.getPosition(x1, y1);
        EXPECT_EQ(x1, x0);
        EXPECT_EQ(piece.getFrame(), frame);
        EXPECT_FALSE(window.isLeavePending());
        EXPECT_FALSE(window.isLifeLostPending());
        EXPECT_TRUE(window.isPlaying());
        // Pausing again from outside (the application losing activation) keeps one count.
        window.pauseGame();
        window.resumeGame();
        EXPECT_FALSE(window.isPaused());
        // Had the second pause counted again, the counter would have gone to 1 and the one resume
        // would leave it at 0, with the cursor still visible.
        EXPECT_EQ(platform::cursorCounter(), -1);
        runFor(100);
        piece.getPosition(x1, y1);
        // The piece moves right without new input, so its velocity has outlived the pause.
        EXPECT_GT(x1, x0);
    });
}

TEST_F(GameWindow, TheSKeySwitchesBothSoundOptionsAlsoWhilePaused) {
    playGame([&](KolbiWindow& window, KolbiSprite&) {
        EXPECT_TRUE(window.getSound(BackgroundSound)->isPlaying());
        typeKey('S', "s");
        runFor(20);
        EXPECT_FALSE(window.getSoundEffects());
        EXPECT_FALSE(window.getBackgroundSounds());
        EXPECT_EQ(gSoundManager->getPlayingCount(), 0);
        typeKey('P', "p");
        // The capital letter works as well. With both options off the key switches both on, and
        // the background sound starts although the game is paused.
        typeKey('S', "S");
        runFor(20);
        EXPECT_TRUE(window.isPaused());
        EXPECT_TRUE(window.getSoundEffects());
        EXPECT_TRUE(window.getBackgroundSounds());
        EXPECT_TRUE(window.getSound(BackgroundSound)->isPlaying());
        // One option on is enough for S to switch both off.
        window.setBackgroundSounds(false);
        typeKey('S', "s");
        runFor(20);
        EXPECT_FALSE(window.getSoundEffects());
        EXPECT_FALSE(window.getBackgroundSounds());
    });
}

TEST_F(GameWindow, OutsideAGameTheKeysArePassedOn) {
    play([&](KolbiWindow& window) {
        // A result of false means that the window did not use the key. 27 is the code of Escape.
        for (int key : {int('p'), int('P'), int('s'), int('q'), 27, int('x')})
            EXPECT_FALSE(window.doProcessKey(static_cast<std::int8_t>(key), 0)) << key;
        typeKey('S', "s");
        runFor(20);
        EXPECT_TRUE(window.getSoundEffects());
        window.doIdle();  // the idle tick does nothing
        EXPECT_FALSE(window.isPlaying());
    });
}

TEST_F(GameWindow, EscapeGivesUpThePieceAndCostsALife) {
    playGame([&](KolbiWindow& window, KolbiSprite& piece) {
        // True means the key was used. The piece is given up at once, but the life is only marked
        // as lost and is taken off by a later tick.
        EXPECT_TRUE(window.doProcessKey(27, 0));
        EXPECT_FALSE(piece.isActive());
        EXPECT_TRUE(window.isLifeLostPending());
        ASSERT_TRUE(runUntil([&] { return window.getLives() == 4; }));
        // Waits for the next piece to be in place and to have finished appearing, so that the
        // second Escape has a live piece to give up.
        ASSERT_TRUE(runUntil([&] {
            KolbiSprite* next = window.getLevel()->getPiece();
            return next != nullptr && next->isActive() && !next->isAppearing();
        }));
        typeKey(vk::Escape, nullptr);
        ASSERT_TRUE(runUntil([&] { return window.getLives() == 3; }));
    });
}

// Makes three requests in a row without a tick between them. Only the newest stays pending, so a
// single doIdle() ends the game.
TEST_F(GameWindow, ARequestIsHandledByTheNextTickOneAtATime) {
    playGame([&](KolbiWindow& window, KolbiSprite&) {
        window.signalLifeLost();
        window.signalLevelDone();
        EXPECT_TRUE(window.isLevelDonePending());
        EXPECT_FALSE(window.isLifeLostPending()) << "each request clears the others";
        window.signalGameOver();
        EXPECT_TRUE(window.isLeavePending());
        EXPECT_FALSE(window.isLevelDonePending());
        window.doIdle();
        EXPECT_FALSE(window.isLeavePending());
        EXPECT_FALSE(window.isPlaying());
        // Still level 1, so the replaced level-done request has not moved the game on.
        EXPECT_EQ(window.getLevelNumber(), 1);
    });
}

TEST_F(GameWindow, ThePlayTickAllocatesNothing) {
    // The piece's path from the start crosses a checkerboard of ice and floor, so the ice sound
    // plays, ends (stopped and unloaded by the sound manager) and plays again all the time, and
    // takes a pickup before counting starts and another one while counting.
    Rows rows = plainFloor();
    // Cells with an even sum of coordinates become ice, so neighbouring cells in a row or column
    // differ.
    for (int y = 2; y <= 10; ++y)
        for (int x = 4; x <= 16; ++x)
            if ((x + y) % 2 == 0) rows[y][x] = '~';
    rows[7][3] = 's';
    // With a velocity of (2, 1) the piece goes two cells right for each one down, and so from the
    // start at (2, 6) to this pickup at (8, 9).
    rows[9][8] = 'j';
    writeLevel(1, rows);
    play([&](KolbiWindow& window) {
        window.startGame();
        KolbiSprite& piece = *window.getLevel()->getPiece();
        piece.setVelocity(ZPoint(2, 1));
        movePointer(330, 250);
        ZSound* ice = window.getSound(IceSound);
        ZSound* pickup = window.getSound(PickupSound);
        int iceStarts = 0;
        bool icePlaying = false;
        bool pickupPlayed = false;
        // Looks at the sounds every 10 ms and counts a start when the ice sound goes from silent
        // to playing. The last state is kept between calls, so a sound that runs on from the first
        // part is not counted again.
        const auto runWatching = [&](int steps) {
            for (int i = 0; i < steps; ++i) {
                runFor(10);
                if (ice->isPlaying() && !icePlaying) ++iceStarts;
                icePlaying = ice->isPlaying();
                pickupPlayed = pickupPlayed || pickup->isPlaying();
            }
        };
        runWatching(100);  // everything that is made once is made, each sound played once
        // Checks that the first part did its work. If a sound had not been played yet, its first
        // use would fall into the counted part.
        ASSERT_GT(iceStarts, 0);
        ASSERT_TRUE(pickupPlayed);
        ASSERT_EQ(piece.getHeldEffect(), SpeedEffect);
        // Cleared so that the checks at the end speak for the counted part alone.
        iceStarts = 0;
        pickupPlayed = false;
        const unsigned long long blocks = platform::allocatedBlockCount();
        startCountingAllocations();
        runWatching(200);  // some 90 moves and 20 input steps, the bar redrawn at every move
        // Counting stops before the other expectations run, so that their own work cannot add to
        // the number.
        EXPECT_EQ(stopCountingAllocations(), 0);
        EXPECT_EQ(platform::allocatedBlockCount(), blocks);
        EXPECT_GT(iceStarts, 10);
        EXPECT_TRUE(pickupPlayed);
        EXPECT_EQ(piece.getHeldEffect(), JumpEffect);
        // The piece survived the whole run, so the zero comes from continuous play and not from a
        // game that had stopped.
        EXPECT_TRUE(piece.isActive());
        // More than 2000 energy was used, so the bar did change its length while allocations were
        // counted.
        EXPECT_LT(window.getEnergy(), KolbiWindow::kFullEnergy - 2000);
    });
}
