// The autopilot's tour of an expert level: the order of the lives matters when a life can be
// left only by a current that ends on the exit; going to the nearest life first strands the
// piece there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autopilot.h"

namespace {

using tapes::PlanNode;
using tapes::Step;

int cellAt(int x, int y) {
    return x + kBoardColumns * y;
}

// A board from rows of text ('.' gap, '#' floor, 'S' start, 'X' exit, 'L' life, 'j' jump,
// '>' and 'A' sliders to the right and up), the rows from the top, the rest gaps.
std::vector<ObjectCode> board(const std::vector<std::string>& rows) {
    std::vector<ObjectCode> cells(kBoardCells, Empty);
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            const char c = rows[y][x];
            cells[std::size_t(cellAt(int(x), int(y)))] = c == '#'   ? Field
                                                         : c == 'S' ? Start
                                                         : c == 'X' ? End
                                                         : c == 'L' ? Life
                                                         : c == 'j' ? Jump
                                                         : c == '>' ? SlideRight
                                                         : c == 'A' ? SlideUp
                                                                    : Empty;
        }
    return cells;
}

std::vector<int> cellsOf(const std::vector<PlanNode>& plan) {
    std::vector<int> out;
    for (const PlanNode& node : plan) out.push_back(node.cell);
    return out;
}

TEST(AutopilotTour, TheLifeThatLeadsOnlyToTheExitIsTakenLast) {
    // The life at (1,0) is reached by the current below it and left only by the current to
    // the exit; the one at (5,2) is further, over floor.
    const std::vector<ObjectCode> cells = board({
        ".L>X",
        ".A",
        ".S###L",
    });
    const int start = cellAt(1, 2), nearLife = cellAt(1, 0), farLife = cellAt(5, 2);

    // Nearest first: up the current to the near life, and from there no way on to the other.
    const std::vector<PlanNode> nearest = tapes::planRoute(cells, start, false, true);
    ASSERT_FALSE(nearest.empty());
    EXPECT_EQ(nearest.back().cell, nearLife);
    std::vector<ObjectCode> taken = cells;
    taken[std::size_t(nearLife)] = Field;
    EXPECT_TRUE(tapes::planRoute(taken, nearLife, false, true).empty());

    // The tour: the far life, back, up the current, then the current to the exit.
    const std::vector<PlanNode> tour = tapes::planTour(cells, start, false);
    const std::vector<int> expected = {start,   cellAt(2, 2), cellAt(3, 2), cellAt(4, 2),
                                       farLife, cellAt(4, 2), cellAt(3, 2), cellAt(2, 2),
                                       start,   nearLife,     cellAt(3, 0)};
    EXPECT_EQ(cellsOf(tour), expected);
    ASSERT_EQ(tour.size(), expected.size());
    EXPECT_EQ(tour[9].step, Step::Carry);
    EXPECT_EQ(tour[10].step, Step::Carry);
    EXPECT_EQ(tour[10].via, cellAt(2, 0));
}

TEST(AutopilotTour, AJumpTakenOnTheWayIsGoneForTheRest) {
    // Three pads beyond two gaps, the life and the way to the exit on the last: one jump takes
    // the piece over the first gap only, so there is no tour (and none is made up); a second
    // jump where the first comes down (taken as it lands) carries it over the second too.
    const std::vector<std::string> rows = {
        "", "", "Sj#.##.#L", "........#", "........X",
    };
    EXPECT_TRUE(tapes::planTour(board(rows), cellAt(0, 2), false).empty());
    std::vector<std::string> twoJumps = rows;
    twoJumps[2][4] = 'j';
    const std::vector<PlanNode> tour = tapes::planTour(board(twoJumps), cellAt(0, 2), false);
    ASSERT_FALSE(tour.empty());
    EXPECT_EQ(tour.back().cell, cellAt(8, 4));
    int jumps = 0;
    for (const PlanNode& node : tour) jumps += node.step == Step::Jump ? 1 : 0;
    EXPECT_EQ(jumps, 2);
}

TEST(AutopilotTour, ABoardWithoutLivesHasNoTour) {
    EXPECT_TRUE(tapes::planTour(board({".S##X"}), cellAt(1, 0), false).empty());
}

}  // namespace
