// The world tile sets: which world a level loads, the frame orders of the templates, the piece's
// template, and the reports for codes and levels outside the table.
#include <gtest/gtest.h>

#include "KolbiSprite.h"
#include "ZSprite.h"
#include "ZSpriteFrame.h"
#include "game_fixture.h"
#include "report_log.h"

namespace {
// A frame's pixel, as drawn into a fresh 32 x 32 bitmap.
platform::Pixel framePixel(ZSprite& sprite, int frame, int x, int y) {
    // The index counts from 0 while the picture names count from 1, so frame 7 of End is compared
    // with END8. The pixel comes from the frame's stored image, with the mask left out of it.
    auto* bitmap = static_cast<ZSpriteFrame*>(sprite.getFrames().getAt(frame));
    return platform::pixelRGB(bitmap->getImagePixels().row(y)[x]);
}
}  // namespace

// Each test starts with no world loaded, so the tests call loadSprites themselves before they look
// at a tile template.
class TileSet : public GameTest {};

TEST_F(TileSet, ALevelLoadsTheTilesOfItsWorldOnlyWhenTheWorldChanges) {
    play([&](KolbiWindow& window) {
        // Ten levels share a world, (level - 1) / 10 + 1: levels 1 and 10 give world 1, 11 gives
        // 2, and 91 and 100 give 10. The calls sit on both sides of those borders.
        window.loadSprites(1);
        EXPECT_EQ(window.getCurrentWorld(), 1);
        ZSprite* field = window.getSprite(Field);
        ASSERT_NE(field, nullptr);
        window.loadSprites(10);
        EXPECT_EQ(window.getSprite(Field), field) << "the same world: nothing loaded";
        window.loadSprites(11);
        EXPECT_EQ(window.getCurrentWorld(), 2);
        // Compares a pixel rather than the pointer, since a different pointer would not tell which
        // world's pictures the new template holds.
        EXPECT_EQ(framePixel(*window.getSprite(Field), 0, 9, 13),
                  picturePixel("World2/FIELD1", 9, 13));
        window.loadSprites(91);
        EXPECT_EQ(window.getCurrentWorld(), 10);
        ZSprite* tenth = window.getSprite(Field);
        window.loadSprites(100);
        EXPECT_EQ(window.getSprite(Field), tenth);
        EXPECT_EQ(framePixel(*tenth, 0, 9, 13), picturePixel("World10/FIELD1", 9, 13));
    });
}

TEST_F(TileSet, TheTemplatesHoldTheirFramesInTheTablesOrder) {
    play([&](KolbiWindow& window) {
        window.loadSprites(35);  // world 4
        // Indexed by code - Field, so the entries must stay in the order of the codes from Field
        // to Life; a code inserted between them needs its count at the same place here.
        const int counts[] = {1, 1, 1, 1, 2, 1, 8, 1, 1, 1, 1, 8, 1, 15, 8, 15, 15, 1, 8};
        for (ObjectCode code = Field; code <= Life; ++code)
            EXPECT_EQ(window.getSprite(static_cast<std::int16_t>(code))->getFrameCount(),
                      counts[code - Field])
                << "code " << code;

        // End, Jump and Energy run forward, then back without repeating the first frame: the
        // frames 8..14 are the frame objects 7..1.
        for (ObjectCode code : {End, Jump, Energy}) {
            const ZBag& frames = window.getSprite(static_cast<std::int16_t>(code))->getFrames();
            // Pointers are compared, so the way back must reuse the very frame objects of the way
            // forward, not equal copies. The two indexes add up to 15: 8 pairs with 7, 14 with 1.
            for (int i = 8; i < 15; ++i) EXPECT_EQ(frames.getAt(i), frames.getAt(15 - i)) << i;
            // Without this, a bag holding one object fifteen times would pass the loop above.
            EXPECT_NE(frames.getAt(0), frames.getAt(1));
        }
        ZSprite& end = *window.getSprite(End);
        EXPECT_EQ(framePixel(end, 7, 16, 16), picturePixel("World4/END8", 16, 16));
        EXPECT_EQ(framePixel(end, 14, 16, 16), picturePixel("World4/END2", 16, 16));

        // The teleporter alternates one TELE2 frame object with TELE1, TELE3, TELE5, TELE7.
        const ZBag& tele = window.getSprite(Teleport)->getFrames();
        // Odd positions share the TELE2 object; an even position i shows TELE(i + 1), so 4 is
        // TELE5 and 6 is TELE7.
        for (int i : {3, 5, 7}) EXPECT_EQ(tele.getAt(i), tele.getAt(1));
        EXPECT_NE(tele.getAt(0), tele.getAt(1));
        ZSprite& teleport = *window.getSprite(Teleport);
        EXPECT_EQ(framePixel(teleport, 4, 16, 16), picturePixel("World4/TELE5", 16, 16));
        EXPECT_EQ(framePixel(teleport, 6, 16, 16), picturePixel("World4/TELE7", 16, 16));
        EXPECT_FALSE(static_cast<ZSpriteFrame*>(tele.getAt(0))->hasMask()) << "tiles are opaque";
    });
}

TEST_F(TileSet, ThePieceTemplateServesCodeTwentyOneInEveryWorld) {
    play([&](KolbiWindow& window) {
        EXPECT_EQ(window.getSprite(Piece), static_cast<ZSprite*>(window.getPieceTemplate()));
        // Must run before the first loadSprites, which fills this template.
        EXPECT_EQ(window.getSprite(Field), nullptr) << "no world loaded yet";
        window.loadSprites(55);
        EXPECT_EQ(window.getSprite(Piece), static_cast<ZSprite*>(window.getPieceTemplate()));
        ZSprite& piece = *window.getPieceTemplate();
        // An assertion that stops the test, because frame 74 is read below.
        ASSERT_EQ(piece.getFrameCount(), 75);
        auto* first = static_cast<ZSpriteFrame*>(piece.getFrames().getAt(0));
        EXPECT_TRUE(first->hasMask());
        EXPECT_EQ(framePixel(piece, 74, 16, 16), picturePixel("Kolbi/Kolbi75", 16, 16));
    });
}

TEST_F(TileSet, CodesWithoutATemplateAndLevelsOutsideTheGameAreReported) {
    play([&](KolbiWindow& window) {
        // A valid world is loaded first, so that the end of the test can show that the refused
        // calls left it in place.
        window.loadSprites(3);
        ZSprite* field = window.getSprite(Field);
        ReportLog log;
        EXPECT_EQ(window.getSprite(Blank), nullptr);
        EXPECT_EQ(window.getSprite(22), nullptr);
        // One below and one above the valid levels 1 to 100. Plain integer arithmetic, (0 - 1) /
        // 10 + 1, would turn level 0 into world 1, so the alert is what shows that it was refused.
        window.loadSprites(0);
        window.loadSprites(101);
        // "No Sprite!" is the framework's warning box; a bad level the game's alert.
        EXPECT_EQ(log.lines(), (std::vector<std::string>{
                                   "KolbiWindow::getSprite: No Sprite!",
                                   "KolbiWindow::getSprite: No Sprite!",
                               }));
        EXPECT_EQ(answeredAlerts(), (std::vector<std::string>{
                                        "KolbiWindow::loadSprites: Invalid Level.",
                                        "KolbiWindow::loadSprites: Invalid Level.",
                                    }));
        EXPECT_EQ(window.getCurrentWorld(), 1);
        EXPECT_EQ(window.getSprite(Field), field);
    });
}
