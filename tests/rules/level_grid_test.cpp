// The level grid: cells, index and pixel conversions, and the reports on bad coordinates.
#include <gtest/gtest.h>

#include "KolbiLevel.h"
#include "report_log.h"

namespace {

TEST(KolbiLevelGrid, StartsEmptyWithTheBoardBelowTheStatusBand) {
    KolbiLevel level;
    for (std::int16_t y = 0; y < kBoardRows; ++y)
        for (std::int16_t x = 0; x < kBoardColumns; ++x) EXPECT_EQ(level.getObject(x, y), Empty);
    // Cells are 32 pixels square, so 20 columns make a width of 640 and 13 rows a height of 416.
    // The top, 48, is the offset that the vertical pixel conversions below have to include.
    ZRectangle board = level.getBoardRect();
    EXPECT_EQ(board.getLeft(), 0);
    EXPECT_EQ(board.getTop(), 48);
    EXPECT_EQ(board.getWidth(), 640);
    EXPECT_EQ(board.getHeight(), 416);
    EXPECT_EQ(level.getLivesToCollect(), 0);
}

TEST(KolbiLevelGrid, IndexAndPixelConversions) {
    KolbiLevel level;
    std::int16_t x = -1, y = -1;
    // Cells are numbered row by row, index = x + 20 * y: 259 = 19 + 20 * 12 is the last cell, and
    // 21 = 1 + 20 * 1.
    level.getXYFromIndex(259, x, y);
    EXPECT_EQ(x, 19);
    EXPECT_EQ(y, 12);
    level.getXYFromIndex(21, x, y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(level.getIndexFromXY(19, 12), 259);
    EXPECT_EQ(level.getIndexFromXY(0, 0), 0);
    std::int16_t px = 0, py = 0;
    level.getPixelLocation(19, 12, px, py);
    EXPECT_EQ(px, 608);
    EXPECT_EQ(py, 432);
    level.getPixelLocation(0, 0, px, py);
    EXPECT_EQ(px, 0);
    EXPECT_EQ(py, 48);
}

TEST(KolbiLevelGrid, PixelToCellTruncatesTowardZeroAndClamps) {
    KolbiLevel level;
    struct Case {
        std::int16_t px, py, x, y;
    } cases[] = {
        {-10, 30, 0, 0},  // -10/32 and (30-48)/32 both truncate to 0
        {700, 500, 19, 12}, {31, 79, 0, 0}, {32, 80, 1, 1}, {-40, -100, 0, 0}, {639, 463, 19, 12},
    };
    // By hand: 700 / 32 = 21 is clamped to 19 and (500 - 48) / 32 = 14 to 12. The pairs 31, 79 and
    // 32, 80 lie on the two sides of a cell border, 31 / 32 = 0 against 32 / 32 = 1.
    for (const auto& c : cases) {
        std::int16_t x = -1, y = -1;
        level.getXYFromPixel(c.px, c.py, x, y);
        EXPECT_EQ(x, c.x) << c.px << "," << c.py;
        EXPECT_EQ(y, c.y) << c.px << "," << c.py;
    }
}

TEST(KolbiLevelGrid, BadCoordinatesAreReportedAndChangeNothing) {
    KolbiLevel level;
    ReportLog log;
    level.setObject(3, 4, Field);
    EXPECT_EQ(level.getObject(3, 4), Field);
    EXPECT_TRUE(log.empty());

    EXPECT_EQ(level.getObject(20, 0), 0);
    level.setObject(0, 13, Field);
    level.getIndexFromXY(-1, 0);
    std::int16_t x = 7, y = 8;
    // 260 is one past the last index. The odd starting values 7 and 8 show that a rejected
    // conversion leaves its output arguments untouched, so a caller must not take them for a
    // result.
    level.getXYFromIndex(260, x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
    std::int16_t px = 5, py = 6;
    level.getPixelLocation(0, -1, px, py);
    EXPECT_EQ(px, 5);
    EXPECT_EQ(py, 6);

    std::vector<std::string> expected = {
        "KolbiLevel::getObject: Invalid Coordinates.",
        "KolbiLevel::setObject: Invalid Coordinates.",
        "KolbiLevel::getIndexFromXY: Invalid Coordinates.",
        "KolbiLevel::getXYFromIndex: Invalid Index.",
        "KolbiLevel::getPixelLocation: Invalid Coordinates.",
    };
    // Comparing the whole list checks that each bad call reports exactly once and in call order.
    EXPECT_EQ(log.lines(), expected);
    for (int i = 0; i < kBoardCells; ++i)
        EXPECT_EQ(level.cellAt(i), i == 3 + 20 * 4 ? Field : Empty);
}

TEST(KolbiLevelGrid, LifeCollectedNeverGoesBelowZeroAndClearEmpties) {
    KolbiLevel level;
    // The board holds no life, so the count is already 0 and a plain decrement would give -1.
    level.lifeCollected();
    EXPECT_EQ(level.getLivesToCollect(), 0);
    level.setObject(5, 5, Life);
    level.clearLevel();
    EXPECT_EQ(level.getObject(5, 5), Empty);
}

}  // namespace
