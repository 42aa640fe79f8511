// kolbi-verify itself: a tape that still finishes its level passes; the same tape on a copy of the
// level whose route is cut fails with a line that says what happened and what was expected, the
// last line counts both, and the exit status says it failed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "KolbiLevelGrid.h"
#include "command_run.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

CommandRun verify(const std::string& arguments) {
    return runCommand(std::string("ASAN_OPTIONS=detect_leaks=0 '") + KOLBI_VERIFY + "' " +
                      arguments + " 2>&1");
}

std::string lastLine(const std::string& text) {
    std::string t = text;
    while (!t.empty() && t.back() == '\n') t.pop_back();
    const std::size_t at = t.rfind('\n');
    return at == std::string::npos ? t : t.substr(at + 1);
}

TEST(Verifier, ACutRouteFailsTheLevelsTapeWithAClearLine) {
    TempFolder temp{false};
    const fs::path tapes = temp.path() / "tapes";
    const fs::path levels = temp.path() / "levels";
    fs::create_directories(tapes);
    fs::create_directories(levels);
    fs::copy_file(fs::path(KOLBI_SOLUTIONS_DIR) / "001.tape", tapes / "001.tape");
    fs::copy_file(fs::path(KOLBI_LEVEL_FILES_DIR) / "Level1D.DAT", levels / "Level1D.DAT");

    const CommandRun whole = verify("--levels '" + levels.string() + "' '" + tapes.string() + "'");
    EXPECT_EQ(whole.status, 0) << whole.output;
    EXPECT_EQ(lastLine(whole.output), "1 passed, 0 failed") << whole.output;
    EXPECT_NE(whole.output.find("001.tape: level 1, finished"), std::string::npos) << whole.output;

    // A gap from the top of the board to the bottom, between the start and the exit.
    KolbiLevelGrid grid;
    grid.setLevelFolder(ZString(levels.string().c_str()));
    grid.readLevel(1);
    grid.setLevelFolder(ZString());
    for (std::int16_t y = 0; y < kBoardRows; ++y) grid.setCellAt(10 + kBoardColumns * y, Empty);
    ASSERT_TRUE(grid.writeLevel(1, ZString(levels.string().c_str())));

    const CommandRun cut = verify("--levels '" + levels.string() + "' '" + tapes.string() + "'");
    EXPECT_EQ(cut.status, 1) << cut.output;
    EXPECT_EQ(lastLine(cut.output), "0 passed, 1 failed") << cut.output;
    EXPECT_NE(cut.output.find("001.tape: level 1, not finished"), std::string::npos) << cut.output;
    EXPECT_NE(cut.output.find("FAILED, the tape ends finished"), std::string::npos) << cut.output;
}

TEST(Verifier, AFileThatIsNoTapeFailsWithItsReason) {
    TempFolder temp{false};
    const fs::path file = temp.path() / "broken.tape";
    FILE* out = std::fopen(file.string().c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::fputs("kolbi-tape 1\nlevel 1\nseed 1\n10 warp 3 4\n", out);
    std::fclose(out);
    const CommandRun run = verify("'" + file.string() + "'");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("broken.tape: FAILED, not a tape: line 4"), std::string::npos)
        << run.output;
    EXPECT_EQ(lastLine(run.output), "0 passed, 1 failed");
}

}  // namespace
