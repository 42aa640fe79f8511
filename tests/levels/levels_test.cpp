// The game's hundred levels: all there, all keeping the game's rules, all finishable on one
// piece with energy to spare, each world bringing in its own tiles, and the compiled files the
// build made from them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "KolbiLevelGrid.h"
#include "level_file.h"
#include "level_route.h"
#include "level_source.h"

namespace fs = std::filesystem;

namespace {

// The number is padded to three digits, so 7 gives "007.txt" and 100 gives "100.txt".
std::string levelFile(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.txt", number);
    return std::string(KOLBI_LEVELS_DIR) + "/" + name;
}

// The hundred levels, loaded once for all the tests.
const std::vector<leveltext::Level>& levels() {
    // Built at the first call and shared afterwards. A level is added even when its file fails to
    // load, so index n - 1 always belongs to file n; the problems are left to the next test, which
    // loads the same files and reports them.
    static const std::vector<leveltext::Level> all = [] {
        std::vector<leveltext::Level> loaded;
        for (int n = 1; n <= 100; ++n) {
            leveltext::Level level;
            std::vector<leveltext::Problem> problems;
            leveltext::loadLevel(levelFile(n), level, problems);
            loaded.push_back(level);
        }
        return loaded;
    }();
    return all;
}

TEST(Levels, AllHundredAreThereAndKeepTheGamesRules) {
    std::vector<std::string> files;
    for (int n = 1; n <= 100; ++n) files.push_back(levelFile(n));
    std::vector<leveltext::Level> loaded;
    std::vector<leveltext::Problem> problems;
    EXPECT_TRUE(leveltext::loadLevels(files, loaded, problems));
    for (const leveltext::Problem& p : problems) ADD_FAILURE() << p.describe();
    // Must stop the test on a wrong count, because the loop below indexes up to 99.
    ASSERT_EQ(loaded.size(), 100u);
    for (int n = 1; n <= 100; ++n) {
        EXPECT_EQ(loaded[static_cast<std::size_t>(n - 1)].number, n);
        EXPECT_FALSE(loaded[static_cast<std::size_t>(n - 1)].title.empty()) << "level " << n;
    }
    // Nothing else in the folder looks like a level.
    int texts = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(KOLBI_LEVELS_DIR))
        if (e.path().extension() == ".txt") ++texts;
    // With all hundred numbered files loaded above, a count of exactly 100 leaves no room for a
    // stray text file.
    EXPECT_EQ(texts, 100);
}

TEST(Levels, EachCanBeFinishedOnOnePieceWithEnergyToSpareAndHoldsThePieceNowhere) {
    for (const leveltext::Level& level : levels()) {
        levelroute::Route route = levelroute::cheapestRoute(level.cells, false);
        EXPECT_TRUE(levelroute::leavesEnergyToSpare(route))
            << level.file << ": " << (route.found ? route.energy : -1) << " " << route.problem;
        EXPECT_TRUE(levelroute::endlessSliders(level.cells).empty()) << level.file;
        // Expert mode differs in having to collect the lives first, so the second search is made
        // only for levels that hold one.
        bool lives = false;
        for (ObjectCode c : level.cells) lives = lives || c == Life;
        if (!lives) continue;
        levelroute::Route expert = levelroute::cheapestRoute(level.cells, true);
        EXPECT_TRUE(levelroute::leavesEnergyToSpare(expert))
            << level.file << " in expert mode: " << (expert.found ? expert.energy : -1) << " "
            << expert.problem;
    }
}

// Compares each of the 4950 pairs once, cell by cell at the same position; two levels must differ
// in at least 10 of the 260 cells.
TEST(Levels, NoTwoAreAlike) {
    const auto& all = levels();
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            int differ = 0;
            for (int c = 0; c < kBoardCells; ++c)
                differ += all[i].cells[static_cast<std::size_t>(c)] !=
                          all[j].cells[static_cast<std::size_t>(c)];
            EXPECT_GE(differ, 10) << "levels " << i + 1 << " and " << j + 1;
        }
}

TEST(Levels, EachWorldBringsInItsOwnTiles) {
    // The first world in which each kind of tile may appear, and the world that brings it in.
    struct Kind {
        ObjectCode code;
        int world;
    } kinds[] = {
        {Field, 1},     {Start, 1},   {End, 1},       {HField, 2},   {Eater, 2},
        {Ice, 3},       {Pyramid, 4}, {HoleIn, 5},    {HoleOut, 5},  {SlideRight, 6},
        {SlideLeft, 6}, {SlideUp, 6}, {SlideDown, 6}, {Teleport, 7}, {Jump, 8},
        {Energy, 8},    {Stop, 8},    {Speed, 8},     {Life, 9},
    };
    for (const Kind& k : kinds) {
        int first = 0;
        // The levels come in ascending order, so the first hit is the lowest level with the tile.
        for (const leveltext::Level& level : levels()) {
            bool has = false;
            for (ObjectCode c : level.cells) has = has || c == k.code;
            if (has) {
                first = level.number;
                break;
            }
        }
        // Needed before the division: with first at 0, (0 - 1) / 10 + 1 truncates to 1, and a tile
        // found nowhere would pass as one of world 1.
        ASSERT_GT(first, 0) << "no level has code " << k.code;
        // Ten levels make a world: level 10 gives 9 / 10 + 1 = 1 and level 11 gives 10 / 10 + 1 =
        // 2.
        EXPECT_EQ((first - 1) / 10 + 1, k.world)
            << "code " << k.code << " first in level " << first;
    }
}

TEST(Levels, TheBuildCompiledEachIntoAFileTheGameReadsBack) {
    // The game reads Data/Levels below the current folder: the build folder here.
    const fs::path previous = fs::current_path();
    // Going up twice strips the two folders that readLevel adds itself. Both directory macros can
    // be used after this change, as levels() may first be called below, so they have to be
    // absolute paths.
    fs::current_path(fs::path(KOLBI_LEVEL_FILES_DIR).parent_path().parent_path());
    for (const leveltext::Level& level : levels()) {
        fs::path file =
            fs::path(KOLBI_LEVEL_FILES_DIR) / leveltext::compiledLevelName(level.number);
        // Checked first because file_size throws for a file that does not exist.
        ASSERT_TRUE(fs::exists(file)) << file;
        // 260 cells of 4 bytes each.
        EXPECT_EQ(fs::file_size(file), 1040u) << file;
        KolbiLevelGrid read;
        read.readLevel(static_cast<std::int16_t>(level.number));
        for (int i = 0; i < kBoardCells; ++i)
            ASSERT_EQ(read.cellAt(i), level.cells[static_cast<std::size_t>(i)])
                << file << " cell " << i;
    }
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
    fs::current_path(previous);
}

}  // namespace
