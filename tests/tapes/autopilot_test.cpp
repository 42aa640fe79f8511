// kolbi-autopilot on a level text of the player's own (the editor's "Can it be done?"): a level it
// can finish says so, exits 0 and writes a tape that carries the board and replays to the same
// end; a level it cannot finish exits 1 with a line that says so; a text the game would refuse
// exits 2 with the level compiler's placed reason, and no game is played.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "command_run.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

CommandRun run(const char* tool, const std::string& arguments) {
    return runCommand(std::string("ASAN_OPTIONS=detect_leaks=0 '") + tool + "' " + arguments +
                      " 2>/dev/null");
}

// A floor board with the start at (2, 6), and the exit at (12, 6) beyond a gap of `gap` cells.
std::string levelText(int gap) {
    std::string text = "; Across\n; world: 3\n";
    for (int y = 0; y < 13; ++y) {
        std::string row(20, '#');
        if (y == 6) {
            row[2] = 'S';
            row[12] = 'X';
        }
        for (int x = 0; x < gap; ++x) {
            // A gap from the top of the board to the bottom: no way round it.
            row[static_cast<std::size_t>(7 + x)] = '.';
        }
        text += row + "\n";
    }
    return text;
}

void write(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

}  // namespace

TEST(AutopilotOnALevelText, ALevelItCanFinishIsDoneAndItsTapeCarriesTheBoard) {
    TempFolder temp{false};
    const fs::path level = temp.path() / "my level.txt";
    const fs::path tapes = temp.path() / "tapes";
    fs::create_directories(tapes);
    write(level, levelText(0));
    const CommandRun done =
        run(KOLBI_AUTOPILOT, "--out '" + tapes.string() + "' --level '" + level.string() + "'");
    EXPECT_EQ(done.status, 0) << done.output;
    EXPECT_EQ(done.output.rfind(level.string() + ": finished time ", 0), 0u) << done.output;
    const fs::path tape = tapes / "my level.tape";
    ASSERT_TRUE(fs::exists(tape)) << done.output;
    std::ifstream in(tape);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("level 21\nboard ####################\n"), std::string::npos) << text;

    // The tape replays without the level text, to the end it was recorded with.
    fs::remove(level);
    const CommandRun verified = run(KOLBI_VERIFY, "'" + tape.string() + "'");
    EXPECT_EQ(verified.status, 0) << verified.output;
    EXPECT_NE(verified.output.find("1 passed, 0 failed"), std::string::npos) << verified.output;
}

TEST(AutopilotOnALevelText, ALevelItCannotFinishOrTheGameWouldRefuseSaysSo) {
    TempFolder temp{false};
    const fs::path cut = temp.path() / "cut.txt";
    write(cut, levelText(3));
    const CommandRun failed = run(KOLBI_AUTOPILOT, "--level '" + cut.string() + "'");
    EXPECT_EQ(failed.status, 1) << failed.output;
    EXPECT_EQ(failed.output.rfind(cut.string() + ": unfinished ", 0), 0u) << failed.output;
    EXPECT_NE(failed.output.find("; FAILED, no way to the exit found"), std::string::npos)
        << failed.output;

    std::string noExit = levelText(0);
    noExit[noExit.find('X')] = '#';
    const fs::path bad = temp.path() / "bad.txt";
    write(bad, noExit);
    const CommandRun refused = run(KOLBI_AUTOPILOT, "--level '" + bad.string() + "'");
    EXPECT_EQ(refused.status, 2) << refused.output;
    EXPECT_NE(refused.output.find(bad.string() + ":3:1: no exit tile 'X'"), std::string::npos)
        << refused.output;
}
