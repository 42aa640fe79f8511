// The playing piece on real boards: the board's edges, pyramids and the corner rule, jumps, ice,
// sliders, the exit in expert mode, pickups and their effects, running out of energy.
#include <gtest/gtest.h>

#include "KolbiLevel.h"
#include "KolbiSprite.h"
#include "ZSound.h"
#include "ZSprite.h"
#include "ZSpriteLayer.h"
#include "game_fixture.h"
#include "input.h"

namespace {
using Rows = std::vector<std::string>;
namespace vk = platform::vk;

// Floor, the start at the bottom left, the exit at the top, then `cells`.
Rows floorWith(std::vector<BoardCell> cells) {
    cells.insert(cells.begin(), {{0, 12, 'S'}, {10, 0, 'X'}});
    return boardOf('#', cells);
}

ZPoint positionOf(const KolbiSprite& piece) {
    std::int16_t x = 0, y = 0;
    piece.getPosition(x, y);
    return ZPoint(x, y);
}

// The centre's cell.
ZPoint cellOf(const KolbiSprite& piece) {
    const ZPoint p = positionOf(piece);
    return ZPoint((p.getX() + 16) / 32, (p.getY() + 16 - 48) / 32);
}

// Puts the piece at a pixel position with a velocity, as if it had moved there.
void place(KolbiSprite& piece, int x, int y, int vx, int vy) {
    piece.moveTo(x, y);
    piece.setVelocity(ZPoint(vx, vy));
}
}  // namespace

class Piece : public GameTest {
  protected:
    // Starts a game on level 1 (written from `rows`) and runs the scenario with the live piece.
    void playOn(const Rows& rows, const std::function<void(KolbiWindow&, KolbiSprite&)>& scenario) {
        writeLevel(1, rows);
        play([&](KolbiWindow& window) {
            window.setLevelNumber(1);
            window.startGame();
            KolbiSprite* piece = window.getLevel()->getPiece();
            ASSERT_NE(piece, nullptr);
            scenario(window, *piece);
        });
    }
};

TEST_F(Piece, TheCentreStaysOnTheBoardAndTheVelocityTurnsAtTheEdge) {
    struct Case {
        int x, y, vx, vy;      // before the step
        int nx, ny, nvx, nvy;  // after it
    };
    const Case cases[] = {
        {620, 200, 2, 0, 622, 200, 2, 0},   // centre at 638: still on the board
        {624, 200, 2, 0, 624, 200, -2, 0},  // 626 would put the centre past 640
        {-14, 200, -2, 0, -16, 200, -2, 0}, {-16, 200, -2, 0, -16, 200, 2, 0},
        {300, 32, 0, -2, 300, 32, 0, 2},    // board top 48: the centre may reach it
        {300, 448, 0, 2, 300, 448, 0, -2},  // board bottom 464
        {624, 448, 2, 2, 624, 448, -2, -2},
    };
    playOn(floorWith({}), [&](KolbiWindow&, KolbiSprite& piece) {
        for (const Case& c : cases) {
            place(piece, c.x, c.y, c.vx, c.vy);
            piece.move();
            EXPECT_EQ(positionOf(piece), ZPoint(c.nx, c.ny)) << "from " << c.x << "," << c.y;
            EXPECT_EQ(piece.getVelocity(), ZPoint(c.nvx, c.nvy)) << "from " << c.x << "," << c.y;
        }
    });
}

TEST_F(Piece, CannotPassDiagonallyBetweenTwoPyramids) {
    // Pyramids right of and below cell (5, 5); the cell across the corner is free floor.
    playOn(floorWith({{6, 5, '^'}, {5, 6, '^'}}), [&](KolbiWindow& window, KolbiSprite& piece) {
        // The centre at the bottom-right corner of cell (5, 5); the step crosses into (6, 6).
        place(piece, 5 * 32 + 15, 48 + 5 * 32 + 15, 2, 2);
        piece.move();
        EXPECT_EQ(positionOf(piece), ZPoint(5 * 32 + 13, 48 + 5 * 32 + 13));
        EXPECT_EQ(piece.getVelocity(), ZPoint(-2, -2));
        EXPECT_TRUE(window.getSound(BounceSound)->isPlaying());
        EXPECT_FALSE(piece.isSteerable());
        EXPECT_EQ(window.getLevel()->getObject(6, 6), Field);
    });
}

TEST_F(Piece, PassesACornerWithOnePyramidBesideIt) {
    playOn(floorWith({{6, 5, '^'}}), [&](KolbiWindow& window, KolbiSprite& piece) {
        place(piece, 5 * 32 + 15, 48 + 5 * 32 + 15, 2, 2);
        piece.move();
        EXPECT_EQ(positionOf(piece), ZPoint(5 * 32 + 17, 48 + 5 * 32 + 17));
        EXPECT_EQ(piece.getVelocity(), ZPoint(2, 2));
        EXPECT_FALSE(window.getSound(BounceSound)->isPlaying());
    });
}

TEST_F(Piece, BouncesStraightBackFromAPyramidAhead) {
    playOn(floorWith({{6, 5, '^'}}), [&](KolbiWindow&, KolbiSprite& piece) {
        place(piece, 5 * 32 + 15, 48 + 5 * 32, 2, 0);
        piece.move();
        EXPECT_EQ(positionOf(piece), ZPoint(5 * 32 + 13, 48 + 5 * 32));
        EXPECT_EQ(piece.getVelocity(), ZPoint(-2, 0));
    });
}

TEST_F(Piece, AJumpThatEndsOnAPyramidCrushesItAtTheNextMove) {
    playOn(floorWith({{8, 6, '^'}}), [&](KolbiWindow& window, KolbiSprite& piece) {
        KolbiLevel& level = *window.getLevel();
        // In the air over the pyramid, where only a jump can take the piece.
        place(piece, 8 * 32, 48 + 6 * 32, 0, 0);
        piece.setEffect(JumpEffect);
        piece.useEffect();
        EXPECT_TRUE(piece.isJumping());
        ASSERT_TRUE(runUntil([&] { return !piece.isJumping(); }));
        EXPECT_EQ(piece.getFrame() / KolbiSprite::kTurnSteps, 0) << "back on the ground";
        // Nothing acted on the piece in the air; the step after the landing crushes the pyramid.
        ASSERT_TRUE(runUntil([&] { return level.getObject(8, 6) == Field; }, 200));
        EXPECT_EQ(piece.getVelocity(), ZPoint(0, 0));
        EXPECT_EQ(piece.getLastTile(), Field);
        EXPECT_TRUE(window.getSound(CrushSound)->isPlaying());
        EXPECT_EQ(positionOf(piece), ZPoint(8 * 32, 48 + 6 * 32));
    });
}

TEST_F(Piece, AJumpCarriesThePieceOverAGapButNotOverAWideOne) {
    // Row 6: a one-cell gap at column 6; row 8: a gap from column 6 to the edge.
    Rows rows = floorWith({{6, 6, '.'}});
    for (int x = 6; x < 20; ++x) rows[8][x] = '.';
    struct Case {
        int row;
        bool survives;
    };
    for (const Case c : {Case{6, true}, Case{8, false}}) {
        playOn(rows, [&](KolbiWindow& window, KolbiSprite& piece) {
            place(piece, 4 * 32 + 8, 48 + c.row * 32, 2, 0);
            piece.setEffect(JumpEffect);
            piece.useEffect();
            ASSERT_TRUE(runUntil([&] { return !piece.isJumping(); }));
            runFor(300);
            if (c.survives) {
                EXPECT_EQ(window.getLives(), 5);
                EXPECT_TRUE(piece.isActive());
                EXPECT_GT(cellOf(piece).getX(), 6);
                EXPECT_EQ(window.getLevel()->getPiece(), &piece);
            } else {
                // The piece fell where the jump ended: one life less, the level rebuilt.
                ASSERT_TRUE(runUntil([&] { return window.getLives() == 4; }));
                EXPECT_NE(window.getLevel()->getPiece(), nullptr);
            }
        });
    }
}

TEST_F(Piece, KeepsItsVelocityOnIceUntilTheStepThatLeavesIt) {
    Rows rows = floorWith({});
    for (int x = 5; x <= 10; ++x) rows[6][x] = '~';
    playOn(rows, [&](KolbiWindow& window, KolbiSprite& piece) {
        place(piece, 6 * 32, 48 + 6 * 32, 2, 0);
        runFor(30);
        holdKey(vk::Up);
        bool steeredOnIce = false;
        ASSERT_TRUE(runUntil([&] {
            if (cellOf(piece).getX() <= 10 && piece.getVelocity().getY() != 0) steeredOnIce = true;
            return cellOf(piece).getX() > 10;
        }));
        EXPECT_FALSE(steeredOnIce);
        EXPECT_EQ(piece.getVelocity(), ZPoint(2, 0));
        EXPECT_TRUE(window.getSound(IceSound)->isPlaying());
        // Off the ice, the next input step steers.
        EXPECT_TRUE(runUntil([&] { return piece.getVelocity().getY() < 0; }, 250));
        releaseKey(vk::Up);
    });
}

TEST_F(Piece, ASliderFirstGlidesThePieceOntoItsCellThenCarriesIt) {
    Rows rows = floorWith({});
    for (int x = 5; x <= 9; ++x) rows[6][x] = '>';
    playOn(rows, [&](KolbiWindow&, KolbiSprite& piece) {
        // Coming down into the first slider, 6 pixels right of its cell.
        place(piece, 5 * 32 + 6, 48 + 5 * 32, 0, 2);
        ASSERT_TRUE(runUntil([&] { return piece.getLastTile() == SlideRight; }));
        EXPECT_EQ(positionOf(piece), ZPoint(5 * 32, 48 + 6 * 32)) << "snapped onto the slider";
        EXPECT_EQ(piece.getVelocity(), ZPoint(2, 0));
        // Along the chain the piece is not snapped again: it moves 2 pixels per move, level.
        int lastX = 5 * 32;
        bool straight = true;
        ASSERT_TRUE(runUntil([&] {
            const ZPoint p = positionOf(piece);
            if (p.getY() != 48 + 6 * 32 || p.getX() < lastX || p.getX() > lastX + 2)
                straight = false;
            if (piece.isSnapping()) straight = false;
            lastX = p.getX();
            return cellOf(piece).getX() > 9;
        }));
        EXPECT_TRUE(straight);
        EXPECT_EQ(piece.getVelocity(), ZPoint(2, 0)) << "off the chain at the slider's speed";
    });
}

TEST_F(Piece, InExpertModeTheExitSendsThePieceBackUntilEveryLifeIsCollected) {
    // Start at the bottom left; a life at (3, 3); the exit at (10, 3).
    Rows rows = floorWith({{3, 3, 'L'}, {10, 3, 'X'}});
    rows[0][10] = '#';
    writeLevel(2, floorWith({}));
    playOn(rows, [&](KolbiWindow& window, KolbiSprite& piece) {
        KolbiLevel& level = *window.getLevel();
        window.setExpertMode(true);
        EXPECT_EQ(level.getLivesToCollect(), 1);
        place(piece, 9 * 32, 48 + 3 * 32, 2, 0);
        ASSERT_TRUE(runUntil([&] { return cellOf(piece) == ZPoint(0, 12); }));
        EXPECT_TRUE(runUntil([&] { return piece.isActive() && !piece.isAppearing(); }));
        EXPECT_FALSE(window.isLevelDonePending());
        EXPECT_EQ(window.getLives(), 5) << "no life is lost";
        EXPECT_EQ(level.getObject(10, 3), End);

        // The life first, then the exit wins.
        place(piece, 2 * 32, 48 + 3 * 32, 2, 0);
        ASSERT_TRUE(runUntil([&] { return level.getObject(3, 3) == Field; }));
        EXPECT_EQ(level.getLivesToCollect(), 0);
        EXPECT_EQ(window.getLives(), 6);
        ASSERT_TRUE(runUntil([&] { return window.getLevelNumber() == 2; }));
    });
}

TEST_F(Piece, APickupReplacesTheHeldEffectAndItsIcon) {
    playOn(floorWith({{5, 6, 's'}, {8, 6, 'j'}}), [&](KolbiWindow& window, KolbiSprite& piece) {
        place(piece, 3 * 32, 48 + 6 * 32, 2, 0);
        ASSERT_TRUE(runUntil([&] { return piece.getHeldEffect() == SpeedEffect; }));
        EXPECT_EQ(window.getEffectIconType(), SpeedEffect);
        EXPECT_EQ(window.getEffectIcon(), window.getSprite(Speed));
        EXPECT_EQ(window.getLevel()->getObject(5, 6), Field);
        EXPECT_EQ(window.getLevel()->getCellSprite(5 + 20 * 6), nullptr);
        ASSERT_TRUE(runUntil([&] { return piece.getHeldEffect() == JumpEffect; }));
        EXPECT_EQ(window.getEffectIconType(), JumpEffect);
        EXPECT_EQ(window.getEffectIcon(), window.getSprite(Jump));
        EXPECT_EQ(window.getEffectLayer()->getCount(), 1);
        EXPECT_TRUE(window.getSound(PickupSound)->isPlaying());
    });
}

TEST_F(Piece, TheSpeedEffectRaisesTheLimitToThreeForThisPieceOnly) {
    writeLevel(2, floorWith({}));
    playOn(floorWith({{19, 12, '#'}, {19, 11, 'X'}}), [&](KolbiWindow& window, KolbiSprite& piece) {
        piece.setEffect(SpeedEffect);
        piece.useEffect();
        EXPECT_EQ(piece.getMaxSpeed(), 3);
        EXPECT_EQ(window.getEffectIconType(), NoEffect);
        for (int i = 0; i < 5; ++i) piece.accelerateRight();
        EXPECT_EQ(piece.getVelocity().getX(), 3);
        // The next level makes a new piece, with the limit 2 again.
        place(piece, 19 * 32, 48 + 12 * 32, 0, -2);
        ASSERT_TRUE(runUntil([&] { return window.getLevelNumber() == 2; }));
        KolbiSprite* next = window.getLevel()->getPiece();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->getMaxSpeed(), 2);
        for (int i = 0; i < 5; ++i) next->accelerateRight();
        EXPECT_EQ(next->getVelocity().getX(), 2);
    });
}

TEST_F(Piece, UsingAnEffectAppliesItOnce) {
    playOn(floorWith({}), [&](KolbiWindow& window, KolbiSprite& piece) {
        piece.setVelocity(ZPoint(2, 1));
        piece.setEffect(StopEffect);
        piece.useEffect();
        EXPECT_EQ(piece.getVelocity(), ZPoint(0, 0));
        EXPECT_EQ(piece.getHeldEffect(), NoEffect);

        window.useEnergy(100000);
        piece.setEffect(EnergyEffect);
        piece.useEffect();
        EXPECT_EQ(window.getEnergy(), 120000);
        piece.useEffect();  // nothing held: nothing more
        EXPECT_EQ(window.getEnergy(), 120000);
    });
}

TEST_F(Piece, WithoutEnergyTheNextMoveKillsThePieceWhereItStands) {
    playOn(floorWith({{6, 6, 'E'}}), [&](KolbiWindow& window, KolbiSprite& piece) {
        KolbiLevel& level = *window.getLevel();
        place(piece, 6 * 32, 48 + 6 * 32, 0, 0);
        window.useEnergy(KolbiWindow::kFullEnergy);
        EXPECT_EQ(window.getEnergy(), 0);
        ZSprite* eater = level.getCellSprite(6 + 20 * 6);
        ASSERT_NE(eater, nullptr);
        piece.move();
        EXPECT_FALSE(piece.isActive());
        EXPECT_TRUE(window.isLifeLostPending());
        // The tile under the piece is back, with an animated sprite of its own again.
        EXPECT_EQ(level.getObject(6, 6), Eater);
        EXPECT_NE(level.getCellSprite(6 + 20 * 6), nullptr);
        ASSERT_TRUE(runUntil([&] { return window.getLives() == 4; }));
        EXPECT_EQ(window.getEnergy(), KolbiWindow::kFullEnergy);
    });
}

TEST_F(Piece, FallingIntoAGapCostsALifeAndTheLevelIsReadAgain) {
    playOn(floorWith({{6, 6, '.'}, {8, 8, 'e'}}), [&](KolbiWindow& window, KolbiSprite& piece) {
        KolbiLevel& level = *window.getLevel();
        // Take the pickup first: the board changes.
        place(piece, 7 * 32, 48 + 8 * 32, 2, 0);
        ASSERT_TRUE(runUntil([&] { return level.getObject(8, 8) == Field; }));
        place(piece, 4 * 32, 48 + 6 * 32, 2, 0);
        ASSERT_TRUE(runUntil([&] { return window.isLifeLostPending(); }));
        EXPECT_EQ(piece.getLastTile(), Empty);
        EXPECT_FALSE(piece.isActive());
        ASSERT_TRUE(
            runUntil([&] { return window.getLives() == 4 && level.getPiece() != nullptr; }));
        EXPECT_EQ(level.getObject(8, 8), Energy) << "the board as the file has it";
        EXPECT_EQ(level.getObject(6, 6), Empty);
        EXPECT_EQ(window.getEffectIconType(), NoEffect);
    });
}

TEST_F(Piece, HolesAndTeleportersMoveThePieceElsewhere) {
    // A hole entrance with one exit; a teleporter on a board whose only field is (15, 2).
    const Rows rows = boardOf(
        'E', {{0, 12, 'S'}, {19, 12, 'X'}, {5, 5, 'O'}, {12, 10, 'o'}, {3, 7, 'T'}, {15, 2, '#'}});
    playOn(rows, [&](KolbiWindow& window, KolbiSprite& piece) {
        place(piece, 4 * 32, 48 + 5 * 32, 2, 0);
        ASSERT_TRUE(runUntil([&] { return piece.getLastTile() == HoleIn; }));
        EXPECT_EQ(positionOf(piece), ZPoint(12 * 32, 48 + 10 * 32));
        EXPECT_TRUE(piece.isActive());
        EXPECT_EQ(piece.getVelocity(), ZPoint(0, 0));

        place(piece, 2 * 32, 48 + 7 * 32, 2, 0);
        ASSERT_TRUE(runUntil([&] { return piece.getLastTile() == Teleport; }));
        EXPECT_EQ(positionOf(piece), ZPoint(15 * 32, 48 + 2 * 32));
        EXPECT_EQ(window.getLevel()->getObject(15, 2), Field);
        EXPECT_EQ(window.getLives(), 5);
    });
}

TEST_F(Piece, APickupTakenAtTheCellsEdgeIsRepaintedWholeAtTheNextFrame) {
    playOn(floorWith({{8, 6, 'e'}}), [&](KolbiWindow& window, KolbiSprite& piece) {
        runFor(100);
        // The centre just inside the pickup's top-left corner: the piece covers little of it.
        place(piece, 8 * 32 - 15, 48 + 6 * 32 - 15, 0, 0);
        runFor(30);
        piece.move();
        EXPECT_EQ(window.getLevel()->getObject(8, 6), Field);
        piece.moveTo(0, 48);  // away at once
        runFor(30);
        // The far corner of the cell shows the floor now, not the pickup.
        EXPECT_EQ(displayPixel(8 * 32 + 29, 48 + 6 * 32 + 29),
                  picturePixel("World1/FIELD1", 29, 29));
    });
}

TEST_F(Piece, SnappingAPieceThatIsOnItsCellOnlyMakesItSteerable) {
    playOn(floorWith({}), [&](KolbiWindow&, KolbiSprite& piece) {
        place(piece, 5 * 32, 48 + 5 * 32, 0, 0);
        piece.setSteerable(false);
        const std::uint32_t start = now();
        piece.snapToCell();
        EXPECT_EQ(now(), start);
        EXPECT_TRUE(piece.isSteerable());
        EXPECT_EQ(positionOf(piece), ZPoint(5 * 32, 48 + 5 * 32));
        // Off the cell: a glide of one point per 10 ms along the line to the cell.
        place(piece, 5 * 32 + 7, 48 + 5 * 32 - 4, 0, 0);
        piece.snapToCell();
        EXPECT_EQ(positionOf(piece), ZPoint(5 * 32, 48 + 5 * 32));
        EXPECT_GE(now() - start, 70u);
        EXPECT_LT(now() - start, 100u);
    });
}

TEST_F(Piece, TheJumpRisesThroughTheHeightTableWhileTheTurnGoesOn) {
    const int heights[KolbiSprite::kJumpSteps] = {0, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3,
                                                  3, 3, 3, 3, 2, 2, 2, 2, 2, 1, 1, 1, 0};
    playOn(floorWith({}), [&](KolbiWindow&, KolbiSprite& piece) {
        piece.setFrame(13);
        piece.setEffect(JumpEffect);
        piece.useEffect();
        int turn = 13;
        for (int step = 0; step < KolbiSprite::kJumpSteps; ++step) {
            EXPECT_TRUE(piece.isJumping());
            piece.nextFrame();
            turn = turn == 14 ? 0 : turn + 1;
            EXPECT_EQ(piece.getFrame(), 15 * heights[step] + turn) << "step " << step;
        }
        EXPECT_FALSE(piece.isJumping());
        EXPECT_TRUE(piece.isSteerable());
        piece.nextFrame();
        EXPECT_EQ(piece.getFrame(), turn == 14 ? 0 : turn + 1) << "on the ground again";
    });
}

// The numbers of the game itself: a changed tile cost or steering rule must fail here, not only
// in the level tools, which read the same table.
TEST_F(Piece, EachMoveChargesTheEnergyOfTheTileUnderThePiece) {
    const struct {
        char tile;
        std::int32_t cost;
    } cases[] = {{'#', 40}, {'%', 100}, {'~', 20}, {'E', 200}, {'S', 0}, {'o', 0}, {'>', 0}};
    Rows rows = floorWith({});
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) rows[2][2 + 2 * i] = cases[i].tile;
    playOn(rows, [&](KolbiWindow& window, KolbiSprite& piece) {
        for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
            place(piece, (2 + 2 * i) * 32, 48 + 2 * 32, 0, 0);
            const std::int32_t before = window.getEnergy();
            piece.move();
            EXPECT_EQ(before - window.getEnergy(), cases[i].cost) << "on '" << cases[i].tile << "'";
        }
    });
}

TEST_F(Piece, TheTileAheadDecidesWhetherThePlayerSteersAndSlidersSetTheirPush) {
    const struct {
        char ahead;
        bool steerable;
    } steering[] = {{'#', true}, {'%', true}, {'E', true}, {'~', false}, {'^', false}};
    const struct {
        char slider;
        int vx, vy;
    } pushes[] = {{'>', 2, 0}, {'<', -2, 0}, {'A', 0, -2}, {'V', 0, 2}};
    Rows rows = floorWith({});
    for (int i = 0; i < static_cast<int>(std::size(steering)); ++i)
        rows[4][3 + 3 * i] = steering[i].ahead;
    for (int i = 0; i < static_cast<int>(std::size(pushes)); ++i)
        rows[8][3 + 3 * i] = pushes[i].slider;
    playOn(rows, [&](KolbiWindow&, KolbiSprite& piece) {
        for (int i = 0; i < static_cast<int>(std::size(steering)); ++i) {
            // On the floor just left of the tile, the step takes the centre onto it.
            place(piece, (3 + 3 * i) * 32 - 18, 48 + 4 * 32, 2, 0);
            piece.move();
            EXPECT_EQ(piece.isSteerable(), steering[i].steerable)
                << "ahead '" << steering[i].ahead << "'";
        }
        for (int i = 0; i < static_cast<int>(std::size(pushes)); ++i) {
            place(piece, (3 + 3 * i) * 32, 48 + 8 * 32, 0, 0);
            piece.move();
            EXPECT_EQ(piece.getVelocity(), ZPoint(pushes[i].vx, pushes[i].vy))
                << "on '" << pushes[i].slider << "'";
        }
    });
}
