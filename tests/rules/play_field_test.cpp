// The play field: building a level (tiles drawn, animated cells, the piece brought in on a start
// tile), erasing and showing cells, random locations, killing and restarting the piece, tearing
// the board down.
#include <gtest/gtest.h>

#include "KolbiLevel.h"
#include "KolbiSprite.h"
#include "ZSprite.h"
#include "game_fixture.h"

namespace {
using Rows = std::vector<std::string>;

// A plain floor with a start on the left and an exit on the right.
Rows plainFloor() {
    Rows rows(kBoardRows, std::string(kBoardColumns, '#'));
    rows[6][2] = 'S';
    rows[6][17] = 'X';
    return rows;
}
}  // namespace

class PlayField : public GameTest {};

TEST_F(PlayField, BuildingALevelBringsThePieceInOnTheStartTile) {
    writeLevel(1, plainFloor());
    play([&](KolbiWindow& window) {
        window.setLevelNumber(1);
        window.startGame();
        KolbiLevel& level = *window.getLevel();
        KolbiSprite* piece = level.getPiece();
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(piece->isActive());
        EXPECT_TRUE(piece->isSteerable());
        EXPECT_EQ(piece->getFrame(), 0);
        std::int16_t x = 0, y = 0;
        piece->getPosition(x, y);
        EXPECT_EQ(x, 64);
        EXPECT_EQ(y, 48 + 6 * 32);
        EXPECT_EQ(level.getObject(2, 6), Start);
        EXPECT_EQ(window.getCurrentWorld(), 1);
    });
}
