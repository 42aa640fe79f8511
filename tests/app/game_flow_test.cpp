// The game flow: into a game, from level to level and world to world, a lost piece, the last
// life, the game-over picture with and without the spoken title, the last level, and the two
// helpers between screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "FullScreenPictures.h"
#include "KolbiLevel.h"
#include "KolbiProgress.h"
#include "KolbiSprite.h"
#include "ZMouse.h"
#include "ZPath.h"
#include "ZPicture.h"
#include "ZSound.h"
#include "game_fixture.h"
#include "host.h"
#include "input.h"
#include "messages.h"
#include "synthetic_input.h"

namespace {
namespace vk = platform::vk;
using Rows = std::vector<std::string>;

// The start at (2, 6) right beside the exit at (3, 6): the piece finishes the level when it is
// sent right.
Rows exitBesideStart() {
    // Rows are indexed [row][column], so board position (2, 6) is rows[6][2]. The '#' filling the
    // board is floor the piece can roll over, not a wall: one test runs the piece down across it,
    // and another swaps the start for '#' to get a board without a start. The 'e' at (9, 9) reads
    // back as Energy.
    Rows rows(kBoardRows, std::string(kBoardColumns, '#'));
    rows[6][2] = 'S';
    rows[6][3] = 'X';
    rows[9][9] = 'e';
    return rows;
}

// The null test must come first, because there are moments without a piece. A piece that is placed
// but not yet brought in is inactive, and one still appearing cannot be steered yet, so both count
// as not ready.
bool pieceReady(KolbiWindow& window) {
    KolbiSprite* piece = window.getLevel()->getPiece();
    return piece != nullptr && piece->isActive() && !piece->isAppearing() && window.isPlaying();
}

// Needs a piece on the board, since the pointer is used without a check. Call it once pieceReady
// has held.
ZPoint piecePosition(KolbiWindow& window) {
    std::int16_t x = 0, y = 0;
    window.getLevel()->getPiece()->getPosition(x, y);
    return ZPoint(x, y);
}

// Compares the same coordinates on the display and in the picture, so it only suits pictures drawn
// with their top left corner at (0, 0). The centred game-over picture needs its own offsets.
bool showsPicture(const char* name, int x, int y) {
    return GameTest::displayPixel(x, y) == GameTest::picturePixel(name, x, y);
}

// The title picture on the whole screen (a few points of it).
bool showsTitle() {
    // One point near the top left corner, the middle, and one near the bottom right corner of the
    // 640 by 480 screen, so a picture that is shifted or only partly drawn is likely to be
    // noticed.
    return showsPicture("TITLED", 5, 5) && showsPicture("TITLED", 320, 240) &&
           showsPicture("TITLED", 634, 474);
}
}  // namespace

class GameFlow : public GameTest {};

TEST_F(GameFlow, FinishingLevelTenEntersWorldTwoWithLivesAndEnergyCarriedOver) {
    writeLevel(10, exitBesideStart());
    writeLevel(11, exitBesideStart());
    play([&](KolbiWindow& window) {
        window.setLevelNumber(10);
        window.startGame();
        EXPECT_EQ(window.getCurrentWorld(), 1);
        // Energy and lives are moved off their starting values first. With full energy and five
        // lives, a wrong reset on entering the next level would look the same as carrying them
        // over.
        window.useEnergy(50000);
        window.addLife();
        KolbiLevel& level = *window.getLevel();
        // Setting the velocity directly sends the piece right, into the exit one column over,
        // without any key being involved.
        level.getPiece()->setVelocity(ZPoint(2, 0));
        ASSERT_TRUE(runUntil([&] { return window.isLevelDonePending(); }));
        // Read while the finished level is still pending, then compared after level 11 is up, so
        // the change of level itself must neither use nor refill energy.
        const std::int32_t energy = window.getEnergy();
        ASSERT_TRUE(runUntil([&] { return window.getLevelNumber() == 11 && pieceReady(window); }));
        EXPECT_EQ(window.getCurrentWorld(), 2);
        EXPECT_EQ(window.getLives(), 6);
        EXPECT_EQ(window.getEnergy(), energy);
        EXPECT_EQ(readLevelProgress(), 10);
        // The board in the tiles of world 2.
        EXPECT_TRUE(showsPicture("Back", 0, 0));
        // Tile (5, 4) is plain floor. Tiles are 32 pixels wide and high and the board starts 48
        // pixels down, so the point is x = 160 + 9 = 169 and y = 48 + 128 + 13 = 189, which is
        // pixel (9, 13) of the tile picture.
        EXPECT_EQ(displayPixel(5 * 32 + 9, 48 + 4 * 32 + 13), picturePixel("World2/FIELD1", 9, 13));
    });
}

TEST_F(GameFlow, ALostPieceReplaysTheLevelFromItsFileWithFullEnergy) {
    writeLevel(4, exitBesideStart());
    play([&](KolbiWindow& window) {
        window.setLevelNumber(4);
        window.startGame();
        KolbiLevel& level = *window.getLevel();
        level.setObject(9, 9, Field);  // as if the pickup had been taken
        // Enough energy is used to set off the low-energy warning, so the later checks show that
        // the replay both refills the energy and clears the warning.
        window.useEnergy(170000);
        EXPECT_TRUE(window.isLowEnergyWarned());
        typeKey(vk::Escape, nullptr);
        // The life count alone is not enough to wait for: it drops before the new piece can be
        // played, so the wait also asks for a ready piece.
        ASSERT_TRUE(runUntil([&] { return window.getLives() == 4 && pieceReady(window); }));
        EXPECT_EQ(window.getLevelNumber(), 4);
        // The pickup was removed from the board in memory only, so finding it here again shows
        // that the level was read from its file.
        EXPECT_EQ(level.getObject(9, 9), Energy);
        EXPECT_EQ(window.getEnergy(), KolbiWindow::kFullEnergy);
        EXPECT_FALSE(window.isLowEnergyWarned());
        EXPECT_TRUE(window.isPlaying());
    });
}

TEST_F(GameFlow, APieceBroughtInIsSteeredOnlyByKeysStillHeldWhenItAppears) {
    // Down from the start runs into the gap two rows below.
    Rows rows = exitBesideStart();
    // The start is in row 6 and row 7 is still floor, so a piece sent down crosses one tile and is
    // lost at (2, 8).
    rows[8][2] = '.';
    writeLevel(5, rows);
    struct Case {
        bool releasedDuringTheWait;
        ZPoint velocity;  // of the new piece, half a second after it appeared
    };
    // With the key up before the new piece appears, the piece must stand still; with the key still
    // down, it must be moving down at 2.
    const Case cases[] = {{true, ZPoint(0, 0)}, {false, ZPoint(0, 2)}};
    for (const Case& c : cases) {
        play([&](KolbiWindow& window) {
            window.setLevelNumber(5);
            window.startGame();
            ASSERT_TRUE(runUntil([&] { return pieceReady(window); }));
            // The piece is lost; the new one is on the board but not yet brought in (the
            // level's two pauses): late in that wait the key goes up.
            bool released = false;
            std::uint32_t placedAt = 0;
            duringIdle([&] {
                KolbiSprite* piece = window.getLevel()->getPiece();
                // Acts only in the release case, only once, and only between the loss of the first
                // piece and the moment the second becomes active. The null test has to stand
                // before isActive.
                if (!c.releasedDuringTheWait || released || window.getLives() != 4 ||
                    piece == nullptr || piece->isActive())
                    return;
                // Zero means the waiting piece has not been seen yet. The first sighting starts
                // the 800 millisecond count, which puts the release late in the wait.
                if (placedAt == 0) placedAt = now();
                if (now() - placedAt < 800) return;
                releaseKey(vk::Down);
                released = true;
            });
            holdKey(vk::Down);
            ASSERT_TRUE(
                runUntil([&] { return window.getLives() == 4 && pieceReady(window); }, 10000));
            // Confirms that the release really fell inside the wait; otherwise the first case
            // would pass or fail for the wrong reason.
            EXPECT_EQ(released, c.releasedDuringTheWait);
            const ZPoint appearedAt = piecePosition(window);
            runFor(500);
            // The hook refers to released and placedAt by reference, so it is taken out before
            // those locals go out of scope.
            duringIdle(nullptr);
            if (!c.releasedDuringTheWait) releaseKey(vk::Down);
            KolbiSprite* piece = window.getLevel()->getPiece();
            ASSERT_NE(piece, nullptr);
            EXPECT_EQ(piece->getVelocity(), c.velocity) << "released " << c.releasedDuringTheWait;
            // Only the piece without a held key must stay where it appeared. The other one is on
            // its way to the gap, so its position and the lives are not compared.
            if (c.releasedDuringTheWait) {
                EXPECT_EQ(piecePosition(window), appearedAt);
                EXPECT_EQ(window.getLives(), 4) << "no second piece lost";
            }
        });
    }
}

TEST_F(GameFlow, TheLastLifeEndsTheGameAfterAPauseWithTheGameOverPicture) {
    writeLevel(7, exitBesideStart());
    play([&](KolbiWindow& window) {
        window.setBackgroundSounds(false);
        window.setLevelNumber(7);
        window.startGame();
        while (window.getLives() > 1) window.loseLife();
        // While the picture is up: black around it, the picture in the middle; a key ends it.
        ZPath goverPath;
        goverPath.appendFolder("Data");
        goverPath.setFileName("GOVER");
        goverPath.setExtension(ZPath::PictureFile);
        ZPicture gover;
        gover.loadFile(goverPath);
        const int goverWidth = gover.getSize().getWidth(),
                  goverHeight = gover.getSize().getHeight();
        // A picture as wide as the screen would leave no border, and the black corner points
        // checked below would mean nothing.
        ASSERT_LT(goverWidth, 640);
        // Half of the space left over goes on each side: a picture 320 wide would start at x =
        // 160.
        const int goverLeft = (640 - goverWidth) / 2, goverTop = (480 - goverHeight) / 2;
        bool blackAround = false, pictureInTheMiddle = false;
        std::uint32_t shownAt = 0, endedAt = 0;
        scriptInput({
            {[&] { return !window.isPlaying(); }, [&] { shownAt = now(); }},
            {after(1000),
             [&] {
                 blackAround = displayPixel(1, 1) == 0 && displayPixel(638, 478) == 0;
                 // Starts as true and is cleared by any mismatch. Every ninth pixel in both
                 // directions is compared, each shifted by the centring offset.
                 pictureInTheMiddle = true;
                 for (int y = 0; y < goverHeight; y += 9)
                     for (int x = 0; x < goverWidth; x += 9)
                         if (displayPixel(goverLeft + x, goverTop + y) !=
                             picturePixel("GOVER", x, y))
                             pictureInTheMiddle = false;
                 // This key ends the wait one second after play stopped. With the background
                 // sounds off, the picture would otherwise stay for five seconds.
                 platform::setKeyDown(vk::Shift, true);
             }},
            {after(0), [&] { endedAt = now(); }},
        });
        // Taken before the Escape that costs the last life, so the difference to shownAt covers
        // the whole pause.
        const std::uint32_t lost = now();
        typeKey(vk::Escape, nullptr);
        ASSERT_TRUE(runUntil([&] { return !window.isPlaying() && showsTitle(); }, 20000));
        // The key state is set directly, so it has to be put back by hand or Shift would stay down
        // for what follows.
        platform::setKeyDown(vk::Shift, false);
        EXPECT_GE(shownAt - lost, 2000u) << "the pause after the last life";
        EXPECT_EQ(endedAt - shownAt, 1000u);
        EXPECT_TRUE(blackAround);
        EXPECT_TRUE(pictureInTheMiddle);
        EXPECT_EQ(window.getLives(), 0);
        EXPECT_EQ(window.getLevelNumber(), 1);
        EXPECT_EQ(window.getLevel()->getPiece(), nullptr);
        EXPECT_TRUE(gMouse->isVisible());
        EXPECT_EQ(platform::cursorCounter(), 0);
    });
}

TEST_F(GameFlow, WithoutTheSpokenTitleTheGameOverPictureStaysFiveSeconds) {
    writeLevel(1, exitBesideStart());
    play([&](KolbiWindow& window) {
        window.setBackgroundSounds(false);
        window.startGame();
        window.signalGameOver();
        const std::uint32_t start = now();
        // The whole ending runs inside this one call: it returns only after the picture has had
        // its time and the title is back. That is why the clock is read right before and right
        // after it.
        window.doIdle();
        EXPECT_GE(now() - start, 5000u);
        EXPECT_LT(now() - start, 5100u);
        EXPECT_TRUE(showsTitle());
        EXPECT_FALSE(window.isPlaying());
    });
}

TEST_F(GameFlow, TheSpokenTitleEndsTheGameOverPictureOrAKeyStillHeldEndsItAtOnce) {
    writeLevel(1, exitBesideStart());
    play([&](KolbiWindow& window) {
        window.startGame();
        window.signalGameOver();
        std::uint32_t start = now();
        window.doIdle();
        // Spoken time must lie between the two other endings: well above the almost immediate end
        // by a held key, and no longer than the five seconds or so used without speech.
        const std::uint32_t spoken = now() - start;
        EXPECT_GT(spoken, 300u) << "the spoken title plays";
        EXPECT_LT(spoken, 5100u);
        EXPECT_TRUE(showsTitle());
        EXPECT_FALSE(window.getSound(BackgroundSound)->isPlaying());

        // A Q still held when the picture comes ends it at once.
        window.startGame();
        holdKey('Q');
        // Lets the held key reach the game's input before the game ends, so that it already counts
        // as down when the picture comes up.
        platform::pumpHostEvents();
        window.signalGameOver();
        start = now();
        window.doIdle();
        EXPECT_LT(now() - start, 50u);
        releaseKey('Q');
        EXPECT_TRUE(showsTitle());
    });
}

TEST_F(GameFlow, TheQKeyLeavesPlayForTheTitleAndLevelOne) {
    writeLevel(7, exitBesideStart());
    play([&](KolbiWindow& window) {
        window.setLevelNumber(7);
        window.startGame();
        // A key pressed while the pictures are up ends the wait and reaches nothing after it.
        scriptInput(
            {{[&] { return !window.isPlaying(); }, [] { platform::injectKeyStroke('M', "m"); }}});
        typeKey('Q', "q");
        ASSERT_TRUE(runUntil([&] { return !window.isPlaying(); }, 20000));
        platform::Message message;
        // Nothing may be left in the queue for the key message range, which shows that the M
        // pressed during the pictures was swallowed by the wait.
        EXPECT_FALSE(platform::takeMessage(&message, 0, platform::message::KeyFirst,
                                           platform::message::KeyLast));
        EXPECT_EQ(window.getLevelNumber(), 1);
        EXPECT_TRUE(showsTitle());
        EXPECT_EQ(window.getLives(), 5) << "kept until the next game";
        EXPECT_FALSE(window.isPaused());
        runFor(100);  // the idle tick does nothing now
        EXPECT_TRUE(showsTitle());
    });
}

TEST_F(GameFlow, StartGameBringsTheLevelNumberIntoTheGame) {
    writeLevel(1, exitBesideStart());
    writeLevel(100, exitBesideStart());
    play([&](KolbiWindow& window) {
        struct Case {
            std::int16_t asked, played, world;
        };
        // Numbers below 1 become 1 and numbers above 100 become 100, so only those two level files
        // are needed. A world has ten levels: level 10 is in world 1, level 11 in world 2 and
        // level 100 in world 10.
        for (const Case c :
             {Case{0, 1, 1}, Case{-5, 1, 1}, Case{250, 100, 10}, Case{100, 100, 10}}) {
            window.setLevelNumber(c.asked);
            window.startGame();
            EXPECT_EQ(window.getLevelNumber(), c.played);
            EXPECT_EQ(window.getCurrentWorld(), c.world);
            EXPECT_TRUE(window.isPlaying());
            EXPECT_FALSE(window.isPaused());
            EXPECT_EQ(window.getLives(), 5);
            EXPECT_EQ(window.getEnergy(), KolbiWindow::kFullEnergy);
            EXPECT_NE(window.getLevel()->getPiece(), nullptr);
            // Clears the board, so that the piece found in the next round must come from that
            // round's own startGame.
            window.getLevel()->unloadLevel();
        }
    });
}

TEST_F(GameFlow, AfterTheLastLevelTheGameCongratulatesAndReturnsToTheTitle) {
    writeLevel(100, exitBesideStart());
    play([&](KolbiWindow& window) {
        window.setLevelNumber(100);
        window.startGame();
        window.getLevel()->getPiece()->setVelocity(ZPoint(2, 0));
        ASSERT_TRUE(runUntil([&] { return !window.isPlaying(); }, 20000));
        EXPECT_TRUE(showsTitle());
        EXPECT_EQ(window.getLevelNumber(), 1);
        EXPECT_EQ(readLevelProgress(), 100);
        EXPECT_EQ(window.getLevel()->getPiece(), nullptr);
        EXPECT_TRUE(gMouse->isVisible());
    });
}

TEST_F(GameFlow, FullScreenPicturesCoverTheWholeWindow) {
    play([&](KolbiWindow&) {
        showFullScreenPicture("TITLED");
        EXPECT_TRUE(showsTitle());
        showFullScreenPicture("HELP1");
        EXPECT_TRUE(showsPicture("HELP1", 100, 100));
        showFullScreenPicture("NO-SUCH-PICTURE");
        EXPECT_TRUE(showsPicture("HELP1", 100, 100)) << "a missing picture draws nothing";
    });
}

TEST_F(GameFlow, WaitForClickOrKeyFirstWaitsForTheReleaseThenForAPress) {
    play([&](KolbiWindow&) {
        std::uint32_t start = now();
        // The argument is a time-out in milliseconds. Nothing is pressed here, so the time-out
        // alone ends the wait.
        waitForClickOrKey(300);
        EXPECT_GE(now() - start, 300u);
        EXPECT_LT(now() - start, 320u);

        // A key held from before does not count: its release, then a click.
        platform::setKeyDown('A', true);
        // Each delay counts from the step before it: the key goes up at 200 and the button goes
        // down at 200 + 300 = 500, which is when the wait must end. An argument of 0 means no
        // time-out.
        scriptInput({
            {after(200), [] { platform::setKeyDown('A', false); }},
            {after(300), [] { platform::setKeyDown(vk::LeftButton, true); }},
        });
        start = now();
        waitForClickOrKey(0);
        EXPECT_GE(now() - start, 500u);
        EXPECT_LT(now() - start, 520u);
        platform::setKeyDown(vk::LeftButton, false);

        // With a time-out, a key press ends the wait before it.
        scriptInput({{after(100), [] { platform::setKeyDown(vk::Space, true); }}});
        start = now();
        waitForClickOrKey(5000);
        EXPECT_LT(now() - start, 120u);
        platform::setKeyDown(vk::Space, false);
    });
}

// A level the board cannot be built from is refused where it is read: the alert names the file
// and what is wrong, the title follows, and the records stay as they were.
TEST_F(GameFlow, ALevelThatCannotBePlayedIsRefusedWithAnAlertAndTheTitle) {
    Rows holeWithoutExit = exitBesideStart();
    holeWithoutExit[3][3] = 'O';
    // The board is filled with 'E' instead of '#', because a single '#' would be a landing place.
    // Start and exit are present, so the teleporter is the only thing to refuse.
    Rows teleporterWithoutFloor(kBoardRows, std::string(kBoardColumns, 'E'));
    teleporterWithoutFloor[6][2] = 'S';
    teleporterWithoutFloor[6][3] = 'X';
    teleporterWithoutFloor[6][4] = 'T';
    Rows noStart = exitBesideStart();
    noStart[6][2] = '#';
    struct Case {
        const char* name;
        // Called after any earlier level 5 file has been removed, so the case for a missing file
        // has nothing to do.
        std::function<void()> damage;  // makes level 5's file
        const char* alert;
    };
    const Case cases[] = {
        {"hole entrance without exit", [&] { writeLevel(5, holeWithoutExit); },
         "Level5D.DAT has a hole entrance but no hole exit."},
        {"teleporter without floor", [&] { writeLevel(5, teleporterWithoutFloor); },
         "Level5D.DAT has a teleporter but no floor tile to land on."},
        {"no start", [&] { writeLevel(5, noStart); }, "Level5D.DAT has no start tile."},
        {"cut short",
         [&] {
             writeLevel(5, exitBesideStart());
             // A complete level file has 1040 bytes. A valid one is written first and then
             // shortened, so its length is the only thing wrong.
             std::filesystem::resize_file(folder.path() / "Data/Levels/Level5D.DAT", 650);
         },
         "Level5D.DAT is cut short (650 of 1040 bytes)."},
        {"empty", [&] { folder.writeBytes("Data/Levels/Level5D.DAT", ""); },
         "Level5D.DAT is cut short (0 of 1040 bytes)."},
        {"missing", [] {}, "Level5D.DAT is missing."},
        {"unreadable", [&] { folder.makeFolder("Data/Levels/Level5D.DAT"); },
         "Level5D.DAT cannot be opened."},
    };
    writeLevel(4, exitBesideStart());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all copes with a file, a folder or nothing at all at this path, so each case
        // starts from the same state.
        std::filesystem::remove_all(folder.path() / "Data/Levels/Level5D.DAT");
        c.damage();
        // Progress is put back to 3 for each case, so that finishing level 4 later shows as a step
        // to 4.
        saveLevelProgress(3);
        const std::int16_t progress = readLevelProgress();
        const std::string prefs = folder.readBytes("Data/PREFS.DAT");
        play([&](KolbiWindow& window) {
            const std::string want = std::string("KolbiLevel::readLevel: ") + c.alert;
            // Straight into the damaged level from the title.
            answeredAlerts().clear();
            window.setLevelNumber(5);
            window.startGame();
            // Comparing the whole list checks the wording and also that the alert came exactly
            // once.
            EXPECT_EQ(answeredAlerts(), std::vector<std::string>{want});
            EXPECT_FALSE(window.isPlaying());
            EXPECT_TRUE(showsTitle());
            EXPECT_TRUE(gMouse->isVisible());
            EXPECT_EQ(window.getLevel()->getPiece(), nullptr);

            // Into it from the level before (the same refusal whatever the reason: once):
            // level 4 counts as done, nothing more.
            if (&c != &cases[0]) return;
            answeredAlerts().clear();
            window.setLevelNumber(4);
            window.startGame();
            ASSERT_TRUE(runUntil([&] { return pieceReady(window); }));
            window.getLevel()->getPiece()->setVelocity(ZPoint(2, 0));
            ASSERT_TRUE(runUntil([&] { return !window.isPlaying(); }, 20000));
            EXPECT_EQ(answeredAlerts(), std::vector<std::string>{want});
            EXPECT_TRUE(showsTitle());
            EXPECT_EQ(window.getLevelNumber(), 1);
            runFor(200);  // the tick finds no game
            EXPECT_TRUE(showsTitle());
        });
        // Only the first case goes on to finish level 4, which raises progress from 3 to 4. In the
        // others the refused level must leave it at 3.
        EXPECT_EQ(readLevelProgress(), &c == &cases[0] ? 4 : progress);
        EXPECT_EQ(folder.readBytes("Data/PREFS.DAT"), prefs);
    }
}

// A level file damaged while it is played is refused when the lost piece replays it.
TEST_F(GameFlow, ALevelDamagedDuringPlayIsRefusedWhenAPieceIsLost) {
    writeLevel(8, exitBesideStart());
    play([&](KolbiWindow& window) {
        window.setLevelNumber(8);
        window.startGame();
        ASSERT_TRUE(runUntil([&] { return pieceReady(window); }));
        // The file is cut four bytes short only after the level has been loaded and is in play, so
        // the start succeeds and the damage shows at the next read.
        std::filesystem::resize_file(folder.path() / "Data/Levels/Level8D.DAT", 1036);
        answeredAlerts().clear();
        // Escape costs one piece with lives to spare, so it is the failed replay that ends the
        // game here, not the loss of the last life.
        typeKey(vk::Escape, "\x1b");
        ASSERT_TRUE(runUntil([&] { return !window.isPlaying(); }, 20000));
        EXPECT_EQ(answeredAlerts(),
                  std::vector<std::string>{"KolbiLevel::readLevel: Level8D.DAT is cut short (1036 "
                                           "of 1040 bytes)."});
        EXPECT_TRUE(showsTitle());
        EXPECT_EQ(window.getLevel()->getPiece(), nullptr);
    });
}
