// The play field: building a level (tiles drawn, animated cells, the piece brought in on a start
// tile), cells shown and erased, random locations, killing and restarting the piece, tearing the
// board down.
#include <gtest/gtest.h>

#include <set>

#include "KolbiLevel.h"
#include "KolbiSprite.h"
#include "ZMachine.h"
#include "ZSprite.h"
#include "ZSpriteLayer.h"
#include "game_fixture.h"
#include "host.h"
#include "input.h"

namespace {
using Rows = std::vector<std::string>;

// Floor, the start and the exit across the middle row, then `cells`.
Rows floorWith(std::vector<BoardCell> cells) {
    // The start is needed because readLevel refuses a board without one. Both tiles lie on row 6,
    // so a test can put tiles between them and reach them just by giving the piece a velocity to
    // the right.
    cells.insert(cells.begin(), {{2, 6, 'S'}, {17, 6, 'X'}});
    return boardOf('#', cells);
}

int index(int x, int y) {
    // The same numbering as the level's own: index(7, 2) is 7 + 20 * 2 = 47.
    return x + kBoardColumns * y;
}

bool isYellow(platform::Pixel p) {
    // Red is in bits 16 to 23, green in bits 8 to 15 and blue in the lowest 8. Bounds are used
    // instead of one exact colour, so nearby shades of yellow count too.
    return ((p >> 16) & 0xFF) > 0xC0 && ((p >> 8) & 0xFF) > 0xC0 && (p & 0xFF) < 0x60;
}

// Whether the box of the display holds a yellow pixel that the background picture does not.
bool drewYellowIn(int left, int top, int width, int height) {
    const platform::PixelView display = platform::displayPixels();
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            const platform::Pixel shown = platform::pixelRGB(display.row(y)[x]);
            if (isYellow(shown) && shown != GameTest::picturePixel("Back", x, y)) return true;
        }
    return false;
}
}  // namespace

class PlayField : public GameTest {
  protected:
    void playLevel(const Rows& rows,
                   const std::function<void(KolbiWindow&, KolbiLevel&)>& scenario) {
        // The level file must be there before startGame, which builds the board from it. The
        // scenario therefore begins with level 1 built and the piece on its start tile.
        writeLevel(1, rows);
        play([&](KolbiWindow& window) {
            window.setLevelNumber(1);
            window.startGame();
            scenario(window, *window.getLevel());
        });
    }
};

TEST_F(PlayField, BuildingALevelBringsThePieceInOnTheStartTile) {
    playLevel(floorWith({}), [&](KolbiWindow& window, KolbiLevel& level) {
        KolbiSprite* piece = level.getPiece();
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(piece->isActive());
        EXPECT_TRUE(piece->isSteerable());
        EXPECT_EQ(piece->getFrame(), 0);
        EXPECT_EQ(piece->getMovePeriod(), 2);
        EXPECT_EQ(piece->getFramePeriod(), 3);
        // The frames are five runs of 15 turn steps. A jump shows frame 15 * height + turn with
        // heights 0 to 3, so ground and jump together use frames 0 to 59.
        EXPECT_EQ(piece->getFrameCount(), 75);
        std::int16_t x = 0, y = 0;
        piece->getPosition(x, y);
        EXPECT_EQ(x, 2 * 32);
        EXPECT_EQ(y, 48 + 6 * 32);
        // The piece is a sprite on a layer of its own and not a cell code, so the start cell keeps
        // its code while the piece stands on it.
        EXPECT_EQ(level.getObject(2, 6), Start);
        EXPECT_EQ(window.getPieceLayer()->getCount(), 1);
        EXPECT_EQ(window.getCurrentWorld(), 1);
        EXPECT_EQ(piece->getHeldEffect(), NoEffect);
    });
}

TEST_F(PlayField, StillTilesAreDrawnAndAnimatedTilesGetSpritesOfTheirOwn) {
    // A gap, a pyramid, an eater, two teleporters, a life, two jumps and a stop.
    const Rows rows = floorWith({{5, 2, '.'},
                                 {6, 2, '^'},
                                 {7, 2, 'E'},
                                 {8, 2, 'T'},
                                 {9, 2, 'T'},
                                 {10, 2, 'L'},
                                 {11, 2, 'j'},
                                 {12, 2, 'j'},
                                 {13, 2, 'p'},
                                 {14, 2, 'L'}});
    playLevel(rows, [&](KolbiWindow& window, KolbiLevel& level) {
        // Counted from the board while it is built: the two L tiles in columns 10 and 14.
        EXPECT_EQ(level.getLivesToCollect(), 2);
        for (int x : {7, 8, 9, 10, 11, 12, 14}) {
            ZSprite* sprite = level.getCellSprite(index(x, 2));
            ASSERT_NE(sprite, nullptr) << x;
            EXPECT_EQ(sprite->getFramePeriod(), 10);
            EXPECT_EQ(sprite->getMovePeriod(), 0);
        }
        // The gap, the pyramid, the stop and the floor are still tiles. Code that asks for a
        // cell's sprite must expect null for them.
        for (int x : {5, 6, 13, 4}) EXPECT_EQ(level.getCellSprite(index(x, 2)), nullptr) << x;
        // Every animated cell shares its template's frames.
        EXPECT_EQ(level.getCellSprite(index(8, 2))->getFrames().getAt(1),
                  window.getSprite(Teleport)->getFrames().getAt(1));
        // Seven animated cells from the list above and the exit at (17, 6) make 8; the start tile
        // adds none.
        EXPECT_EQ(window.getBackSprites().getCount(), 8) << "with the exit's";

        // Floor and pyramid show their pictures; the gap shows the background picture.
        auto cellPixel = [](int x, int y) { return displayPixel(x * 32 + 9, 48 + y * 32 + 13); };
        EXPECT_EQ(cellPixel(4, 2), picturePixel("World1/FIELD1", 9, 13));
        EXPECT_EQ(cellPixel(6, 2), picturePixel("World1/PYRAMID1", 9, 13));
        EXPECT_EQ(cellPixel(13, 2), picturePixel("World1/STOP1", 9, 13));
        // The background is one picture for the whole display, so it is sampled at display
        // coordinates, here (169, 125), while a tile picture is sampled at (9, 13) within the
        // cell.
        EXPECT_EQ(cellPixel(5, 2), picturePixel("Back", 5 * 32 + 9, 48 + 2 * 32 + 13));
        // The status line: the level number in yellow at the bottom right, nothing at the left.
        EXPECT_TRUE(drewYellowIn(620, 468, 20, 12));
        // This is the box where the expert mode text appears in the next test, so an empty box
        // here shows that the text depends on the mode.
        EXPECT_FALSE(drewYellowIn(16, 468, 100, 12));
    });
}

TEST_F(PlayField, TheStatusLineSaysExpertModeWhenItIsOn) {
    writeLevel(1, floorWith({}));
    play([&](KolbiWindow& window) {
        // Set before startGame, because the status line is drawn along with the level.
        window.setExpertMode(true);
        window.startGame();
        EXPECT_TRUE(drewYellowIn(16, 468, 100, 12));
    });
}

TEST_F(PlayField, SettingAnAnimatedCodeOnACellWithASpriteKeepsTheSprite) {
    playLevel(floorWith({{7, 3, 'E'}}), [&](KolbiWindow& window, KolbiLevel& level) {
        ZSprite* eater = level.getCellSprite(index(7, 3));
        ASSERT_NE(eater, nullptr);
        // The code in the grid and the sprite on the cell are separate: setObject changes the
        // first and leaves an existing sprite alone. To give the cell the new tile's own
        // animation, erase it first with hideObject and then call showObject, as the end of this
        // test does.
        level.setObject(7, 3, Jump);
        EXPECT_EQ(level.getObject(7, 3), Jump);
        EXPECT_EQ(level.getCellSprite(index(7, 3)), eater);
        EXPECT_EQ(eater->getFrameCount(), 8) << "still the eater's frames";
        // A still code on the cell draws its picture; the sprite stays until the cell is erased.
        level.setObject(7, 3, Field);
        EXPECT_EQ(level.getCellSprite(index(7, 3)), eater);
        level.hideObject(7, 3);
        EXPECT_EQ(level.getCellSprite(index(7, 3)), nullptr);
        // The count was 2, the eater's and the exit's. Erasing a cell must also take its sprite
        // off the window's list, not just clear the cell's pointer.
        EXPECT_EQ(window.getBackSprites().getCount(), 1) << "the exit's";
        EXPECT_EQ(displayPixel(7 * 32 + 5, 48 + 3 * 32 + 5),
                  picturePixel("Back", 7 * 32 + 5, 48 + 3 * 32 + 5));
        level.showObject(7, 3, Life);
        EXPECT_NE(level.getCellSprite(index(7, 3)), nullptr);
        // No time is run between showObject and this check, so showObject itself has to paint the
        // first frame.
        EXPECT_EQ(displayPixel(7 * 32 + 16, 48 + 3 * 32 + 16),
                  picturePixel("World1/LIFE1", 16, 16));
    });
}

TEST_F(PlayField, EachLifeTakenLowersTheCountToCollect) {
    playLevel(floorWith({{4, 6, 'L'}, {6, 6, 'L'}}), [&](KolbiWindow& window, KolbiLevel& level) {
        KolbiSprite& piece = *level.getPiece();
        EXPECT_EQ(level.getLivesToCollect(), 2);
        // Both lives lie on the start's row, so this one push takes the piece over them in turn.
        // Each one becomes floor, lowers the level's count by one and raises the player's lives by
        // one, from 5 to 6 and then 7.
        piece.setVelocity(ZPoint(2, 0));
        ASSERT_TRUE(runUntil([&] { return level.getObject(4, 6) == Field; }));
        EXPECT_EQ(level.getLivesToCollect(), 1);
        EXPECT_EQ(window.getLives(), 6);
        ASSERT_TRUE(runUntil([&] { return level.getObject(6, 6) == Field; }));
        EXPECT_EQ(level.getLivesToCollect(), 0);
        EXPECT_EQ(window.getLives(), 7);
        level.lifeCollected();
        EXPECT_EQ(level.getLivesToCollect(), 0);
    });
}

TEST_F(PlayField, ThePieceStartsOnARandomStartTileAndRestartsOnARandomOne) {
    Rows rows = floorWith({{15, 10, 'S'}});
    // The x position alone tells the two starts apart: column 2 gives 64 and column 15 gives 480.
    std::set<int> builtOn;
    std::set<int> restartedOn;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        writeLevel(1, rows);
        // The seed has to be set before the game starts, since building the level already draws a
        // start tile at random.
        ZMachine::setRandomSeed(seed * 7919u);
        play([&](KolbiWindow& window) {
            window.startGame();
            KolbiLevel& level = *window.getLevel();
            std::int16_t x = 0, y = 0;
            level.getPiece()->getPosition(x, y);
            builtOn.insert(x);
            level.restartPiece();
            // The piece is fetched from the level again, so the test does not rely on restartPiece
            // keeping the same object.
            level.getPiece()->getPosition(x, y);
            restartedOn.insert(x);
            EXPECT_EQ(window.getLives(), 5) << "a restart takes no life";
            EXPECT_TRUE(level.getPiece()->isActive());
            EXPECT_EQ(level.getObject(2, 6), Start);
            EXPECT_EQ(level.getObject(15, 10), Start);
        });
    }
    // Six seeds have to produce both starts, for the build and for the restart. A change in the
    // generator, or in how many numbers are drawn before the choice, can make a set come up short
    // although the choice still works; other seeds or more of them are then needed.
    EXPECT_EQ(builtOn, (std::set<int>{2 * 32, 15 * 32}));
    EXPECT_EQ(restartedOn, (std::set<int>{2 * 32, 15 * 32}));
}

TEST_F(PlayField, ABoardWithoutAStartGetsNoPiece) {
    // The game refuses such a level when it reads it; the board itself is built without a piece.
    Rows rows = floorWith({});
    rows[6][2] = '#';
    writeLevel(1, rows);
    play([&](KolbiWindow& window) {
        KolbiLevel& level = *window.getLevel();
        // The read is refused, yet the exit found at (17, 6) after buildLevel shows that the cells
        // were filled in all the same. The return value is what tells a caller not to go on, and
        // getPiece can be null on a built board.
        EXPECT_FALSE(level.readLevel(1));
        EXPECT_STREQ(level.getReadProblem().getText(), "Level1D.DAT has no start tile.");
        level.buildLevel();
        EXPECT_EQ(level.getPiece(), nullptr);
        EXPECT_EQ(level.getObject(17, 6), End);
        level.unloadLevel();
    });
}

TEST_F(PlayField, KillingThePieceRestoresTheTileUnderIt) {
    playLevel(floorWith({{5, 6, 'E'}}), [&](KolbiWindow& window, KolbiLevel& level) {
        KolbiSprite& piece = *level.getPiece();
        // Off the exact cell position: killPiece glides it onto the cell first.
        piece.moveTo(5 * 32 + 5, 48 + 6 * 32 - 3);
        ZSprite* before = level.getCellSprite(index(5, 6));
        level.killPiece();
        EXPECT_FALSE(piece.isActive());
        std::int16_t x = 0, y = 0;
        piece.getPosition(x, y);
        // The piece was put 5 pixels right of and 3 above the cell. Its centre, (181, 253), still
        // lies in cell (5, 6), since 181 / 32 = 5 and (253 - 48) / 32 = 6, so that is the cell it
        // glides to.
        EXPECT_EQ(x, 5 * 32);
        EXPECT_EQ(y, 48 + 6 * 32);
        EXPECT_EQ(level.getObject(5, 6), Eater);
        EXPECT_NE(level.getCellSprite(index(5, 6)), nullptr);
        EXPECT_NE(level.getCellSprite(index(5, 6)), before) << "a new sprite for the tile";
        EXPECT_EQ(window.getLives(), 5) << "killing alone takes no life";
        level.killPiece();  // an inactive piece: nothing
        EXPECT_FALSE(piece.isActive());
    });
}

TEST_F(PlayField, UnloadingEmptiesTheBoardTheLayersAndTheBackgroundSprites) {
    playLevel(floorWith({{5, 6, 'E'}, {9, 9, 'j'}}), [&](KolbiWindow& window, KolbiLevel& level) {
        // Holding an effect puts its icon on the effect layer, which gives unloadLevel something
        // to remove there.
        level.getPiece()->setEffect(JumpEffect);
        EXPECT_EQ(window.getEffectLayer()->getCount(), 1);
        level.unloadLevel();
        // After unloadLevel the level has no piece, so a pointer taken from getPiece earlier must
        // not be used any more.
        EXPECT_EQ(level.getPiece(), nullptr);
        EXPECT_EQ(level.getBackPicture(), nullptr);
        EXPECT_EQ(window.getBackSprites().getCount(), 0);
        EXPECT_EQ(window.getPieceLayer()->getCount(), 0);
        EXPECT_EQ(window.getEffectLayer()->getCount(), 0);
        EXPECT_EQ(window.getEffectIconType(), NoEffect);
        for (int i = 0; i < kBoardCells; ++i) {
            EXPECT_EQ(level.cellAt(i), Empty);
            EXPECT_EQ(level.getCellSprite(i), nullptr);
        }
    });
}

TEST_F(PlayField, RandomLocationsAreCellsHoldingTheCode) {
    playLevel(floorWith({{3, 3, 'o'}, {12, 9, 'o'}}), [&](KolbiWindow&, KolbiLevel& level) {
        std::set<std::pair<int, int>> seen;
        // Forty draws make it very unlikely that one of two cells is missed. The exact comparison
        // below also fails if a cell with another code is ever returned. Results are the cell's
        // top-left pixel: (12, 9) gives (384, 336).
        for (int i = 0; i < 40; ++i) {
            std::int16_t px = 0, py = 0;
            level.getRandomLocation(HoleOut, px, py);
            seen.insert({px, py});
        }
        EXPECT_EQ(seen,
                  (std::set<std::pair<int, int>>{{3 * 32, 48 + 3 * 32}, {12 * 32, 48 + 9 * 32}}));
    });
}

using PlayFieldDeathTest = PlayField;

// The suite has its own name ending in DeathTest because googletest runs suites named so before
// the others.
TEST_F(PlayFieldDeathTest, ARandomLocationOfACodeNoCellHoldsEndsTheProgram) {
    // Only a board the level check would refuse gets here: a teleporter without any field.
    const Rows rows = boardOf('E', {{2, 6, 'S'}, {17, 6, 'X'}, {4, 6, 'T'}, {10, 10, '#'}});
    writeLevel(1, rows);
    // The statement runs in a child process, which must end with exit code 0 and write the
    // expected text to its error output. If play returns normally, the test fails.
    EXPECT_EXIT(play([&](KolbiWindow& window) {
                    window.startGame();
                    KolbiLevel& level = *window.getLevel();
                    // The field at (10, 10) is there to get the board past the level check, so it
                    // can only be removed once the game has started. It is cell 210.
                    level.setCellAt(10 + kBoardColumns * 10, Eater);  // the one field gone
                    // From the start at (2, 6) the piece crosses one eater cell and reaches the
                    // teleporter at (4, 6), which looks for a random field to send it to and finds
                    // none. The 5000 below is just an upper limit for the run.
                    level.getPiece()->setVelocity(ZPoint(2, 0));
                    runFor(5000);
                }),
                ::testing::ExitedWithCode(0), "error box: internal error: getRandomNumber");
}
