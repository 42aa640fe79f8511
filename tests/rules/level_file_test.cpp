// Level files: the path, the byte order, the range check, missing and short files, and the
// writer the level compiler uses.
#include <gtest/gtest.h>

#include <vector>

#include "KolbiLevel.h"
#include "hex_bytes.h"
#include "report_log.h"
#include "temp_folder.h"

namespace {

// A level folder below a fresh current folder.
class LevelFile : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so the files one test writes are not
    // there for the next. The relative paths below resolve inside this folder.
    TempFolder temp{true};

    // 260 big-endian codes, cell i holding codes[i] (0 past the given ones).
    static std::string levelBytes(const std::vector<std::int32_t>& codes) {
        // The result has 1040 bytes, four for each of the 260 cells; codes past the 260th are
        // ignored. Going through an unsigned value makes the shifts well defined for negative
        // codes: -1 becomes FF FF FF FF, and 14 becomes 00 00 00 0E.
        std::string bytes;
        for (int i = 0; i < kBoardCells; ++i) {
            auto v = static_cast<std::uint32_t>(i < static_cast<int>(codes.size()) ? codes[i] : 0);
            for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(v >> shift);
        }
        return bytes;
    }
};

// The loader is a plain function without a context argument, so it leaves the level number in this
// global. A test must set it to 0 before each read it wants to observe.
int loadedWorldOf = 0;
void recordWorldLoad(std::int16_t level) {
    loadedWorldOf = level;
}

TEST_F(LevelFile, ReadsBigEndianCodesInGridOrderFromTheDataFolder) {
    // Cell i is column i % 20 of row i / 20. Index 19 therefore ends the first row, 20 is (0, 1),
    // and 259 is the last cell, (19, 12).
    std::vector<std::int32_t> codes(kBoardCells, Field);
    codes[0] = Start;
    codes[19] = End;
    codes[20] = Ice;
    codes[259] = Life;
    temp.writeBytes("Data/Levels/Level7D.DAT", levelBytes(codes));
    KolbiLevel level;
    ReportLog log;
    EXPECT_TRUE(level.readLevel(7));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(level.getReadProblem().getLength(), 0);
    EXPECT_EQ(level.getObject(0, 0), Start);
    EXPECT_EQ(level.getObject(19, 0), End);
    EXPECT_EQ(level.getObject(0, 1), Ice);
    EXPECT_EQ(level.getObject(19, 12), Life);
    EXPECT_EQ(level.getObject(5, 5), Field);
}

TEST_F(LevelFile, FirstFourBytes0000000EPutAStartAtTheFirstCell) {
    // The 4 bytes given and 1036 zeros make the full 1040, so this file is not a short one.
    temp.writeBytes("Data/Levels/Level1D.DAT", hexBytes("00 00 00 0E") + std::string(1036, '\0'));
    KolbiLevel level;
    level.readLevel(1);
    EXPECT_EQ(level.getObject(0, 0), Start);
    EXPECT_EQ(level.getObject(1, 0), Empty);
}

TEST_F(LevelFile, NamesAreMatchedWithoutRegardToCaseAndLevel100IsRead) {
    // The folder and file names differ in case from the name levelFileName() gives, so the read
    // succeeds on a case-sensitive file system only if the reader compares names itself. Level 100
    // is also the highest number accepted.
    temp.writeBytes("DATA/levels/level100d.dat", levelBytes({Pyramid}));
    KolbiLevel level;
    level.readLevel(100);
    EXPECT_EQ(level.getObject(0, 0), Pyramid);
    EXPECT_STREQ(KolbiLevel::levelFileName(100).getText(), "Level100D.DAT");
    EXPECT_STREQ(KolbiLevel::levelFileName(7).getText(), "Level7D.DAT");
}

TEST_F(LevelFile, NumbersOutsideTheRangeAreReportedAndLeaveTheGrid) {
    KolbiLevel level;
    // The marked cell shows that a refused number returns before the grid is cleared. A valid
    // number whose file is missing does empty it, as the next test checks.
    level.setObject(3, 3, Field);
    ReportLog log;
    level.readLevel(0);
    level.readLevel(101);
    level.readLevel(-5);
    EXPECT_EQ(level.getObject(3, 3), Field);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"KolbiLevel::readLevel: Invalid Level.",
                                                     "KolbiLevel::readLevel: Invalid Level.",
                                                     "KolbiLevel::readLevel: Invalid Level."}));
}

TEST_F(LevelFile, AMissingFileLeavesEveryCellEmptyWithoutAReport) {
    KolbiLevel level;
    level.setObject(3, 3, Field);
    ReportLog log;
    // A missing file is told through the return value and getReadProblem(), not through the report
    // log, which is kept for numbers out of range.
    EXPECT_FALSE(level.readLevel(12));  // the game refuses it; the rules only say why
    EXPECT_STREQ(level.getReadProblem().getText(), "Level12D.DAT is missing.");
    EXPECT_TRUE(log.empty());
    for (int i = 0; i < kBoardCells; ++i) EXPECT_EQ(level.cellAt(i), Empty) << i;
}

TEST_F(LevelFile, TheCellsPastAShortFileAreEmpty) {
    // Three whole codes and two bytes of a fourth.
    temp.writeBytes("Data/Levels/Level2D.DAT", hexBytes("00000002 00000002 00000002 0000"));
    KolbiLevel level;
    // The grid is filled beforehand so that any cell the reader failed to reset would still show
    // Field.
    for (int i = 0; i < kBoardCells; ++i) level.setCellAt(i, Field);
    level.readLevel(2);
    EXPECT_EQ(level.cellAt(2), Field);
    // The file has 14 bytes, 3 * 4 + 2, so cell 3 has only half a code and counts as past the end.
    for (int i = 3; i < kBoardCells; ++i) EXPECT_EQ(level.cellAt(i), Empty) << i;

    temp.writeBytes("Data/Levels/Level3D.DAT", "");
    level.setCellAt(0, Field);
    level.readLevel(3);
    EXPECT_EQ(level.cellAt(0), Empty);
}

TEST_F(LevelFile, CodesNoTileHasAreKeptAsRead) {
    // Read as Empty they would be gaps the piece falls into; kept, they are no tile at all.
    const std::vector<std::int32_t> codes{Life, Piece,      -1,
                                          1000, 0x7FFFFFFF, static_cast<std::int32_t>(0x80000000u)};
    temp.writeBytes("Data/Levels/Level4D.DAT", levelBytes(codes));
    KolbiLevelGrid level;
    level.readLevel(4);
    // The reader must do no clamping or mapping: -1 and the smallest and largest 32-bit values
    // come back exactly as they were stored.
    for (std::size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(level.cellAt(int(i)), codes[i]) << i;
}

TEST_F(LevelFile, TheWorldLoaderHearsOfTheLevelFirst) {
    loadedWorldOf = 0;
    KolbiLevel::setWorldLoader(&recordWorldLoad);
    KolbiLevel level;
    // No file for level 34 exists in the folder, and the loader is still told, so the call does
    // not depend on the level being readable.
    level.readLevel(34);
    EXPECT_EQ(loadedWorldOf, 34);
    loadedWorldOf = 0;
    level.readLevel(0);  // refused before anything is loaded
    EXPECT_EQ(loadedWorldOf, 0);
    // The loader is set on the class, not on one object, so it would stay in force for later tests
    // if it were not taken out here.
    KolbiLevel::setWorldLoader(nullptr);
}

TEST_F(LevelFile, TheWriterWritesWhatTheReaderReads) {
    KolbiLevel level;
    // The codes run from 0 to 20 and start again, so neighbouring cells differ and a shifted or
    // swapped cell would be noticed. Cell 20 begins at byte 20 * 4 = 80.
    for (int i = 0; i < kBoardCells; ++i) level.setCellAt(i, static_cast<ObjectCode>(i % 21));
    temp.makeFolder("Data/Levels");
    EXPECT_TRUE(level.writeLevel(9));
    std::string bytes = temp.readBytes("Data/Levels/Level9D.DAT");
    ASSERT_EQ(bytes.size(), 1040u);
    EXPECT_EQ(bytes.substr(0, 12), hexBytes("00000000 00000001 00000002"));
    EXPECT_EQ(bytes.substr(80, 4), hexBytes("00000014"));  // cell 20 holds 20

    KolbiLevel again;
    again.readLevel(9);
    for (int i = 0; i < kBoardCells; ++i) EXPECT_EQ(again.cellAt(i), level.cellAt(i)) << i;

    // Into a folder of the build tool's choosing, in either separator.
    temp.makeFolder("build/Data/Levels");
    // The folder is given once without a closing separator and once with one, and both must lead
    // to the same bytes as the default folder.
    EXPECT_TRUE(level.writeLevel(10, temp.at("build/Data/Levels").c_str()));
    EXPECT_EQ(temp.readBytes("build/Data/Levels/Level10D.DAT"), bytes);
    EXPECT_TRUE(level.writeLevel(11, "build\\Data\\Levels\\"));
    EXPECT_EQ(temp.readBytes("build/Data/Levels/Level11D.DAT"), bytes);
    // A folder that does not exist: nothing written.
    EXPECT_FALSE(level.writeLevel(12, "nowhere"));
}

TEST_F(LevelFile, TheWriterRefusesNumbersOutsideTheRange) {
    // The folder exists, so the writes can fail only because of the number. Giving a folder
    // explicitly, as for 101, does not get round the range check.
    temp.makeFolder("Data/Levels");
    KolbiLevel level;
    ReportLog log;
    EXPECT_FALSE(level.writeLevel(0));
    EXPECT_FALSE(level.writeLevel(101, "Data\\Levels"));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"KolbiLevel::writeLevel: Invalid Level.",
                                                     "KolbiLevel::writeLevel: Invalid Level."}));
    EXPECT_TRUE(temp.readBytes("Data/Levels/Level0D.DAT").empty());
}

}  // namespace
