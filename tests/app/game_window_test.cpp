// The game window: construction, the head-up display, input and steering, the game keys and the
// play tick.
#include <gtest/gtest.h>

#include "KolbiLevel.h"
#include "KolbiSprite.h"
#include "game_fixture.h"

class GameWindow : public GameTest {};

TEST_F(GameWindow, IsBuiltIdleWithFullEnergyAndFiveLives) {
    play([&](KolbiWindow& window) {
        EXPECT_EQ(window.getLevelNumber(), 1);
        EXPECT_EQ(window.getLives(), 5);
        EXPECT_EQ(window.getEnergy(), 200000);
        EXPECT_TRUE(window.isPaused());
        EXPECT_FALSE(window.isPlaying());
        EXPECT_EQ(window.getCurrentWorld(), -1);
        EXPECT_EQ(window.getCentre(), ZPoint(320, 240));
        EXPECT_EQ(window.getPieceTemplate()->getFrameCount(), 75);
    });
}
