// The level checker's model of play on small boards: what it lets the piece cross, what it
// refuses, and the energy it counts in the worst case of the game's random throws.
#include <gtest/gtest.h>

#include <string>

#include "level_route.h"

namespace {

// A grid from the given rows, padded with gaps to 20 x 13.
leveltext::Grid gridOf(std::initializer_list<std::string> rows) {
    // Value-initialising sets each cell to code 0, so short rows and absent rows need no filling;
    // at most 13 rows of 20 characters may be passed.
    leveltext::Grid grid{};
    int y = 0;
    for (const std::string& row : rows) {
        for (std::size_t x = 0; x < row.size(); ++x)
            grid[static_cast<std::size_t>(y * kBoardColumns) + x] =
                leveltext::codeOfCharacter(row[x]);
        ++y;
    }
    return grid;
}

// Costs are never negative, so -1 cannot be mistaken for an energy.
constexpr long kNoRoute = -1;

// The rows member only refers to its strings, which live as long as the array of cases initialised
// with them; a Case must not be copied to outlive that array.
struct Case {
    const char* what;
    std::initializer_list<std::string> rows;
    long energy;             // kNoRoute when the checker must find none
    // The default differs from kNoRoute so that a case can still demand that expert mode finds no
    // route.
    long expertEnergy = -2;  // -2: as in normal play
};

void expectRoutes(const Case& c) {
    leveltext::Grid grid = gridOf(c.rows);
    levelroute::Route route = levelroute::cheapestRoute(grid, false);
    if (c.energy == kNoRoute) {
        EXPECT_FALSE(route.found) << c.what << "\n" << levelroute::drawRoute(grid, route);
    } else {
        EXPECT_TRUE(route.found) << c.what;
        EXPECT_EQ(route.energy, c.energy) << c.what << "\n" << levelroute::drawRoute(grid, route);
    }
    long expert = c.expertEnergy == -2 ? c.energy : c.expertEnergy;
    levelroute::Route expertRoute = levelroute::cheapestRoute(grid, true);
    if (expert == kNoRoute)
        EXPECT_FALSE(expertRoute.found) << c.what << " (expert)";
    else
        EXPECT_EQ(expertRoute.found ? expertRoute.energy : kNoRoute, expert)
            << c.what << " (expert)";
}

// One cell of floor costs 16 moves of 40.
constexpr long F = 640;

// Only the cells between start and exit count, so "S##X" costs 2 * 640 = 1280. In the way-round
// case the straight line costs 2 * 1600 = 3200 and the detour over four floor cells 2560, so the
// longer path must win.
TEST(LevelRoute, FloorRoughFloorEatersAndIce) {
    const Case cases[] = {
        {"floor", {"S##X"}, 2 * F},
        {"rough floor and eater", {"S%EX"}, 1600 + 3200},
        {"the cheaper way round wins", {"S%%X", "####"}, 4 * F},
        {"a gap blocks", {"S#.X"}, kNoRoute},
        {"a pyramid blocks", {"S#^X"}, kNoRoute},
        {"no diagonal steps", {"S#", "..#X"}, kNoRoute},
        {"ice in a straight run", {"S#~~~#X"}, 2 * F + 3 * 320},
        {"ice throws the piece into the gap behind it", {"S#~~~.#X"}, kNoRoute},
        {"ice against a pyramid bounces back", {"S#~~^X"}, kNoRoute},
        {"ice cannot turn", {"S#~~~~", "....X"}, kNoRoute},
        {"ice onto the exit", {"S#~~X"}, F + 2 * 320},
    };
    for (const Case& c : cases) expectRoutes(c);
}

// Sliders add no energy, and a random throw is charged at its dearest outcome. In the teleporter
// case the worst landing is column 5 of row 2: the landing cell is free, the two floor cells after
// it cost 1280, and the rough floor before it 1600.
TEST(LevelRoute, SlidersHolesAndTeleporters) {
    const Case cases[] = {
        {"a slider chain carries for nothing", {"S#>>V", "....X"}, F},
        {"a slider cannot be walked against", {"S#<X"}, kNoRoute},
        {"a slider into a gap", {"S#>.X"}, kNoRoute},
        {"a slider ring never lets go", {"S#>V.X", "..A<##"}, kNoRoute},
        {"a slider onto ice slides on", {"S#V", "..~", "..~", "..#X"}, F + 2 * 320 + F},
        {"the worst hole exit counts", {"S#O.....o#X", "", "........o####X"}, F + 4 * F},
        {"a hole exit on an island", {"S#O.....o#X", "", "o"}, kNoRoute},
        {"the worst floor tile counts for a teleporter",
         {"S%T....#X", "", ".....###X"},
         1600 + 2 * F},
        {"a teleporter's floor tile on an island", {"S%T....#X", "", "", "#"}, kNoRoute},
        {"the worst start counts", {"S#X", "", "S#####X"}, 5 * F},
    };
    for (const Case& c : cases) expectRoutes(c);
}

// The pickup cell and the landing cell each cost as much as floor, while the cell jumped over
// costs nothing: "S#j#.##X" pays for columns 1, 2, 3, 5 and 6. Landing on the exit needs no
// run-out.
TEST(LevelRoute, JumpsOverOneCellWithRunUpAndRunOut) {
    const Case cases[] = {
        {"one jump over one gap", {"S#j#.##X"}, 5 * F},
        {"no jump held", {"S###.##X"}, kNoRoute},
        {"a jump is used up", {"S#j#.###.##X"}, kNoRoute},
        {"two jumps for two gaps", {"S#j#.##j#.##X"}, 9 * F},
        {"two cells are too wide", {"S#j#..##X"}, kNoRoute},
        {"no run-up behind the jump", {".j.##X", ".S"}, kNoRoute},
        {"a slider this way is a run-up", {"...S", "..>j.##X"}, 3 * F},
        {"a slider the other way is not", {"...S", "..<j.##X"}, kNoRoute},
        {"no run-out behind the landing", {"S#j#.#.X"}, kNoRoute},
        {"landing on the exit", {"S#j#.X"}, 3 * F},
        {"over a pyramid, crushing the one it lands on", {"S#j#^^#X"}, 5 * F},
        {"another pickup takes the jump's place", {"S#j#s#.##X"}, kNoRoute},
    };
    for (const Case& c : cases) expectRoutes(c);
}

// Cells may be crossed again and are paid for each time. In the last case expert play goes down
// over one floor cell to the life, back over the same cell and the free start, then along two
// more: 5 * 640 with the life's own cell.
TEST(LevelRoute, ExpertModeCollectsEveryLifeFirst) {
    const Case cases[] = {
        {"a life on the way", {"S#L#X"}, 3 * F},
        {"a life behind the exit", {"S#X#L"}, F, kNoRoute},
        {"a life off the way", {"S##X", "#..#", "L..."}, 2 * F, 5 * F},
    };
    for (const Case& c : cases) expectRoutes(c);
}

// Expected values are cell indices, row * 20 + column, in ascending order because the vectors are
// compared whole. In the last case the ring is 2, 3, 23, 22, and slider 1 is listed because it
// feeds into it.
TEST(LevelRoute, FindsSlidersThatNeverLetThePieceGo) {
    struct Case {
        const char* what;
        std::initializer_list<std::string> rows;
        std::vector<int> endless;
    } cases[] = {
        {"a chain onto floor lets go", {"S>>#X"}, {}},
        {"a chain into a gap lets go (the piece falls)", {"S>>.X"}, {}},
        {"a ring", {"S>V", ".A<", "X"}, {1, 2, 21, 22}},
        {"into a pyramid, over ice too", {"S#>~^X"}, {2}},
        {"off the board's edge", {"S#X", "<"}, {20}},
        {"a chain that joins a ring is held too", {"S>>V", "X.A<"}, {1, 2, 3, 22, 23}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(levelroute::endlessSliders(gridOf(c.rows)), c.endless) << c.what;
}

TEST(LevelRoute, RefusesRoutesThatUseMoreThanSixtyPercent) {
    // Eaters cost 3200 a cell: a snake of 37 needs 118400 of the 200000, one of 39 needs 124800.
    const std::string eaters(19, 'E');
    // The snake has 19 eaters in the top row, one at the right edge and 17 on the way back to the
    // exit: 37 in all, under the limit of 120000.
    levelroute::Route fits = levelroute::cheapestRoute(
        gridOf({"S" + eaters, std::string(19, '.') + "E", "..X" + eaters.substr(0, 17)}), false);
    ASSERT_TRUE(fits.found);
    EXPECT_EQ(fits.energy, 37 * 3200);
    EXPECT_TRUE(levelroute::leavesEnergyToSpare(fits));
    // Moving the exit to column 0 adds two eaters. The route must still be found, since the limit
    // is applied by leavesEnergyToSpare and not by the search.
    levelroute::Route tooMuch = levelroute::cheapestRoute(
        gridOf({"S" + eaters, std::string(19, '.') + "E", "X" + eaters}), false);
    ASSERT_TRUE(tooMuch.found);
    EXPECT_EQ(tooMuch.energy, 39 * 3200);
    EXPECT_FALSE(levelroute::leavesEnergyToSpare(tooMuch));
}

}  // namespace
