// The level compiler: the format and the game's rules refused with file, line and column, both
// through the parser and through the compiler program itself; the files it writes.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "KolbiLevelGrid.h"
#include "command_run.h"
#include "level_file.h"
#include "level_source.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A level text: the given rows, each padded with gaps to 20 cells, and gap rows below to 13.
std::string levelText(std::initializer_list<std::string> rows, const std::string& head = "") {
    std::string text = head;
    int n = 0;
    for (const std::string& row : rows) {
        text += row + std::string(row.size() < 20 ? 20 - row.size() : 0, '.') + "\n";
        ++n;
    }
    for (; n < 13; ++n) text += std::string(20, '.') + "\n";
    return text;
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Runs the compiler program from `dir`, so that file names stay as short as given; standard
// error and standard output together.
CommandRun runCompiler(const fs::path& dir, const std::string& args) {
    return runCommand("cd '" + dir.string() + "' && '" KOLBI_LEVELC "' " + args + " 2>&1");
}

TEST(LevelCompiler, RefusesEachKindOfBadLevelAtItsPlace) {
    const std::string good = "S##X";
    std::string tooLong = levelText({good});
    tooLong.insert(tooLong.find('\n', 21 * 3), "..");  // row 4 gets 22 cells
    std::string tooManyRows = levelText({good}) + std::string(20, '.') + "\n";
    std::string tooFewRows =
        "; two rows only\n" + std::string(20, '#') + "\n" + "S##X" + std::string(16, '#') + "\n";
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"unknown character", levelText({good, "", "", "################q"}),
         "bad.txt:4:17: unknown character 'q'"},
        {"unknown character after a comment", levelText({good, "#\t#"}, "; title\n; more\n"),
         "bad.txt:4:2: unknown character byte 0x9"},
        {"row too long", tooLong, "bad.txt:4:21: grid row has 22 cells, a row has 20"},
        {"row too short", levelText({good, "#####"}).erase(21 + 5, 15),
         "bad.txt:2:6: grid row has 5 cells, a row has 20"},
        {"too many rows", tooManyRows, "bad.txt:14:1: more than 13 grid rows"},
        {"too few rows", tooFewRows, "bad.txt:4:1: only 2 grid rows, a level has 13"},
        {"no start", levelText({"", "###X"}, "; no start\n"), "bad.txt:2:1: no start tile 'S'"},
        {"no exit", levelText({"S###"}), "bad.txt:1:1: no exit tile 'X'"},
        {"hole entrance without exit", levelText({"S#O#X", "##O"}),
         "bad.txt:1:3: hole entrance 'O' without any hole exit 'o'"},
        {"teleporter without floor", levelText({"S%%X", "%%%%%%%%T%T"}),
         "bad.txt:2:9: teleporter 'T' without any floor tile '#'"},
    };
    for (const Case& c : cases) {
        leveltext::Level level;
        std::vector<leveltext::Problem> problems;
        TempFolder temp;
        const fs::path& dir = temp.path();
        writeFile(dir / "bad.txt", c.text);
        EXPECT_FALSE(leveltext::loadLevel((dir / "bad.txt").string(), level, problems)) << c.what;
        ASSERT_FALSE(problems.empty()) << c.what;
        std::string first = problems[0].describe();
        first = first.substr(first.find("bad.txt"));
        EXPECT_EQ(first.rfind(c.message, 0), 0u) << c.what << ": " << first;
    }
}

TEST(LevelCompiler, TheProgramNamesTheFileLineAndColumnAndWritesNothing) {
    TempFolder temp;
    const fs::path& dir = temp.path();
    fs::create_directories(dir / "levels");
    fs::create_directories(dir / "out");
    writeFile(dir / "levels" / "011.txt", levelText({"S##X"}));
    writeFile(dir / "levels" / "012.txt", levelText({"S##X", "", "", "################q"}));
    CommandRun run = runCompiler(dir, "--out out levels/011.txt levels/012.txt");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("levels/012.txt:4:17: unknown character 'q'"), std::string::npos)
        << run.output;
    // One bad level stops the whole set: the good one is not written either.
    EXPECT_FALSE(fs::exists(dir / "out" / "Level11D.DAT"));

    // Two problems in one file are both reported.
    writeFile(dir / "levels" / "012.txt", levelText({"S##", "#O#"}));
    run = runCompiler(dir, "--out out levels/012.txt");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("levels/012.txt:1:1: no exit tile"), std::string::npos);
    EXPECT_NE(run.output.find("levels/012.txt:2:2: hole entrance"), std::string::npos);
}

TEST(LevelCompiler, RefusesFileNamesThatAreNoLevelNumber) {
    TempFolder temp;
    const fs::path& dir = temp.path();
    fs::create_directories(dir / "out");
    for (const char* name : {"000.txt", "101.txt", "first.txt", "12.txt", "012.txt"})
        writeFile(dir / name, levelText({"S##X"}));
    CommandRun run = runCompiler(dir, "--out out 000.txt 101.txt first.txt 12.txt 012.txt");
    EXPECT_EQ(run.status, 1);
    for (const char* message :
         {"000.txt:1:1: a level file is named by its number", "101.txt:1:1: a level file",
          "first.txt:1:1: a level file", "012.txt:1:1: level 12 is also 12.txt"})
        EXPECT_NE(run.output.find(message), std::string::npos) << message << "\n" << run.output;
}

TEST(LevelCompiler, WritesAFileTheGameReadsBackToTheSameGrid) {
    TempFolder temp(true);  // the game reads Data/Levels below the current folder
    const fs::path& dir = temp.path();
    fs::create_directories(dir / "Data" / "Levels");
    // Every character of the legend once, from cell 0 on; row 12 ends with a second exit.
    std::string all;
    for (const leveltext::LegendEntry& e : leveltext::legend()) all += e.character;
    std::string text = levelText({all.substr(0, 20), all.substr(20)});
    text[12 * 21 + 19] = 'X';
    writeFile(dir / "007.txt", text);
    CommandRun run = runCompiler(dir, "--out Data/Levels 007.txt");
    ASSERT_EQ(run.status, 0) << run.output;

    fs::path file = dir / "Data" / "Levels" / "Level7D.DAT";
    ASSERT_EQ(fs::file_size(file), 1040u);
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Big-endian codes in row order: the exit (15) is the file's last word.
    EXPECT_EQ(bytes.substr(0, 8), std::string("\0\0\0\0\0\0\0\x01", 8));
    EXPECT_EQ(bytes.substr(259 * 4), std::string("\0\0\0\x0f", 4));

    KolbiLevelGrid level;
    level.readLevel(7);
    for (std::size_t i = 0; i < leveltext::legend().size(); ++i)
        EXPECT_EQ(level.cellAt(static_cast<int>(i)), leveltext::legend()[i].code) << i;
    for (int i = static_cast<int>(leveltext::legend().size()); i < kBoardCells - 1; ++i)
        EXPECT_EQ(level.cellAt(i), Empty) << i;
    EXPECT_EQ(level.cellAt(kBoardCells - 1), End);
}

}  // namespace
