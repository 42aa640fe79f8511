// ZFile's big-endian primitives against the bytes on disk, its error codes and refusals, and
// ZPath's paths and file kinds.
#include <gtest/gtest.h>

#include <cmath>

#include "ZFile.h"
#include "ZPath.h"
#include "hex_bytes.h"
#include "report_log.h"
#include "temp_folder.h"

namespace {

// A file in a fresh temporary folder that is also the current folder.
class ZFileTest : public ::testing::Test {
  protected:
    // Each test gets its own fixture and so its own folder, and plain file names land in it. The
    // fixture outlives the test body, so a ZFile declared there is gone before the folder is.
    TempFolder temp{true};

    // Opens `name` after writing `bytes` into it.
    void openWith(ZFile& file, const char* name, const std::string& bytes) {
        temp.writeBytes(name, bytes);
        file.setName(name);
        file.open();
        // A failed ASSERT in a helper leaves only the helper; the calling test carries on.
        ASSERT_TRUE(file.isOpen());
    }
};

TEST_F(ZFileTest, PrimitivesWriteBigEndian) {
    ZFile file;
    file.setName("out.dat");
    file.create();
    ASSERT_TRUE(file.isOpen());
    EXPECT_TRUE(file.writeLong(1));
    file.writeShort(258);
    file.writeShort(0x12345);  // the low 16 bits
    file.writeChar(0x1FF);     // the low 8 bits
    // Negative numbers go out in two's complement, so -2 becomes FF FF FF FE.
    file.writeLong(-2);
    // Doubles are written as their eight IEEE 754 bytes, highest first: 1.0 is 3F F0 and six
    // zeros, -2.5 is C0 04 and six zeros.
    file.writeDouble(1.0);
    file.writeDouble(-2.5);
    // A string is a 16-bit count followed by its characters, with no terminator. "abc" takes five
    // bytes and the empty string two.
    file.writeString("abc");
    file.writeString("");
    // The file is closed before its bytes are compared, so nothing written can still be on its way
    // to the disk.
    file.close();
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(temp.readBytes("out.dat"), hexBytes("00 00 00 01  01 02  23 45  FF  FF FF FF FE"
                                                  "3F F0 00 00 00 00 00 00  C0 04 00 00 00 00 00 00"
                                                  "00 03 61 62 63  00 00"));
}

TEST_F(ZFileTest, PrimitivesReadBigEndian) {
    ZFile file;
    openWith(file, "in.dat",
             hexBytes("FF FE  80 00 00 01  C8  3F F0 00 00 00 00 00 00  00 02 68 69"
                      "00 04 61 00 62 63"));
    std::int16_t s = 0;
    std::int32_t l = 0;
    std::uint8_t c = 0;
    double d = 0;
    ZString text;
    EXPECT_TRUE(file.readShort(s));
    // The value is signed, so FF FE reads as -2 and not 65534.
    EXPECT_EQ(s, -2);
    file.readLong(l);
    EXPECT_EQ(l, static_cast<std::int32_t>(0x80000001u));
    file.readChar(c);
    // A char is unsigned: C8 stays 200.
    EXPECT_EQ(c, 0xC8);
    file.readDouble(d);
    EXPECT_EQ(d, 1.0);
    file.readString(text);
    EXPECT_STREQ(text.getText(), "hi");
    file.readString(text);
    EXPECT_STREQ(text.getText(), "a");  // a zero byte ends the string
    // The position is the sum of all reads: 2 + 4 + 1 + 8, then 4 for "hi" and 6 for the second
    // string.
    EXPECT_EQ(file.getPosition(), 25);  // but all four characters were read
    EXPECT_EQ(file.getSize(), 25);
    EXPECT_EQ(file.getError(), 0);
}

TEST_F(ZFileTest, StringsWithNoOrNegativeCountReadEmptyAndReadNoCharacters) {
    ZFile file;
    openWith(file, "s.dat", hexBytes("00 00  FF FF  41 42"));
    // The old text shows that the read really empties the string and does not merely leave it
    // alone.
    ZString text("old");
    file.readString(text);
    EXPECT_EQ(text.getLength(), 0);
    EXPECT_EQ(file.getPosition(), 2);
    text = "old";
    file.readString(text);
    // The count is signed, so FF FF is -1. Only the two count bytes are consumed, and 41 42 remain
    // unread without an error.
    EXPECT_EQ(text.getLength(), 0);
    EXPECT_EQ(file.getPosition(), 4);
    EXPECT_EQ(file.getError(), 0);
}

TEST_F(ZFileTest, AReadCutShortLeavesTheValueAndSaysEndOfFile) {
    ZFile file;
    // Three bytes, one too few for a long.
    openWith(file, "short.dat", hexBytes("00 00 01"));
    std::int32_t value = 77;
    EXPECT_FALSE(file.readLong(value));
    EXPECT_EQ(value, 77);
    EXPECT_EQ(file.getError(), ZFile::EndOfFile);
    EXPECT_TRUE(file.readWasCutShort());
    // setPosition clears the error and the mark.
    file.setPosition(1);
    EXPECT_EQ(file.getError(), 0);
    EXPECT_FALSE(file.readWasCutShort());
    std::int16_t s = 0;
    EXPECT_TRUE(file.readShort(s));
    // From position 1 the remaining bytes are 00 01, which make a whole short.
    EXPECT_EQ(s, 1);

    ZFile text;
    openWith(text, "text.dat", hexBytes("00 05 61 62"));
    ZString string("old");
    text.readString(string);
    // The count promises five characters and two are there. The partial text is not kept and the
    // string ends up empty, whereas a number cut short keeps its old value.
    EXPECT_EQ(string.getLength(), 0);
    EXPECT_EQ(text.getError(), ZFile::EndOfFile);
}

TEST_F(ZFileTest, AMissingFileFailsToOpenAndLaterOperationsDoNothing) {
    ZFile file;
    file.setName("missing.dat");
    EXPECT_FALSE(file.exists());
    file.open();
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.getError(), ZFile::FileNotFound);
    std::int32_t value = 5;
    EXPECT_FALSE(file.readLong(value));
    EXPECT_EQ(value, 5);
    // The error is still the one from the failed open; calls on a closed file do not replace it.
    EXPECT_EQ(file.getError(), ZFile::FileNotFound);  // not open: a silent no-op
    EXPECT_EQ(file.getSize(), 0);
    // Without an open file the position is -1, while the size above is 0.
    EXPECT_EQ(file.getPosition(), -1);
    EXPECT_EQ(file.readBytes(&value, 4), 0);
    EXPECT_EQ(file.writeBytes(&value, 4), 0);
    ZString untouched("keep");
    file.readString(untouched);
    // On a closed file the string is left as it was. It is emptied only when a read from an open
    // file finds no text.
    EXPECT_STREQ(untouched.getText(), "keep");
    file.reset();
    // Only the error is cleared; the name stays, so the same object can try again.
    EXPECT_EQ(file.getError(), 0);
    EXPECT_STREQ(file.getName().getText(), "missing.dat");
}

TEST_F(ZFileTest, ExistsFindsFilesAndFoldersWithoutRegardToCase) {
    temp.writeBytes("Data/LEVL.DAT", "");
    ZFile file;
    struct Case {
        const char* name;
        bool exists;
    } cases[] = {{"Data", true},         {"DATA\\levl.dat", true},
                 {"data\\*.DAT", true},  {"Data\\PREFS.DAT", false},
                 {"Data\\L?VL.*", true}, {"", false}};
    for (const auto& c : cases) {
        // The cases cover folders, both letter cases, backslashes, wildcards in the last part, and
        // the empty name, which matches nothing.
        file.setName(c.name);
        EXPECT_EQ(file.exists(), c.exists) << c.name;
    }
    // The framework's names reach a file whatever case it was made in.
    file.setName("data\\Levl.Dat");
    file.open();
    EXPECT_TRUE(file.isOpen());
}

TEST_F(ZFileTest, CreateReplacesAndOpenKeepsTheContent) {
    temp.writeBytes("f.dat", "old content");
    ZFile file;
    file.setName("F.DAT");
    file.open();
    ASSERT_TRUE(file.isOpen());
    // "old content" is 11 bytes, so opening has not truncated the file.
    EXPECT_EQ(file.getSize(), 11);
    file.open();  // already open: nothing
    EXPECT_TRUE(file.isOpen());
    file.create();  // closes first, then replaces
    EXPECT_TRUE(file.isOpen());
    EXPECT_EQ(file.getSize(), 0);
    file.writeShort(1);
    file.close();
    // The bytes are read under the lower-case name, which shows that creating F.DAT replaced f.dat
    // and did not put a second file beside it.
    EXPECT_EQ(temp.readBytes("f.dat"), hexBytes("00 01"));

    ZFile prefs;
    prefs.setName("prefs.dat");
    prefs.create("????", "pref");
    EXPECT_TRUE(prefs.isOpen());
    prefs.close();
    EXPECT_TRUE(prefs.exists());

    ZFile unnamed;
    unnamed.create("????", "pref");  // an empty name fails quietly
    EXPECT_FALSE(unnamed.isOpen());
    // This form of create records an error for the empty name, while the one without arguments
    // also raises a warning, as the next test shows.
    EXPECT_EQ(unnamed.getError(), ZFile::FileNotFound);
}

TEST_F(ZFileTest, CreateWithoutANameWarns) {
    // The log is set up before the call so that it can catch the warning.
    ReportLog log;
    ZFile file;
    file.create();
    EXPECT_FALSE(file.isOpen());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "ZFile::create: no file name");
    EXPECT_EQ(log.entries()[0].kind, platform::ReportKind::Warning);
}

TEST_F(ZFileTest, AFileOpenElsewhereIsNotShared) {
    temp.writeBytes("busy.dat", "x");
    ZFile first, second;
    first.setName("busy.dat");
    second.setName("busy.dat");
    first.open();
    second.open();
    EXPECT_TRUE(first.isOpen());
    EXPECT_FALSE(second.isOpen());
    // 32 is the Windows sharing violation. It has no code of its own in ZFile, so it becomes
    // UnknownError, and the platform's number is kept for the message.
    EXPECT_EQ(second.getError(), ZFile::UnknownError);
    EXPECT_EQ(second.getPlatformError(), 32u);
    EXPECT_STREQ(ZFile::getErrorMessage(second.getError(), second.getPlatformError()).getText(),
                 "Error Code: 32");
}

TEST_F(ZFileTest, CopiesTakeTheNameAndNeverAHandle) {
    ZFile source;
    source.setName("a.dat");
    source.setTag(7);
    ZFile copy(source);
    EXPECT_STREQ(copy.getName().getText(), "a.dat");
    // The tag travels with the name when a file is copied.
    EXPECT_EQ(copy.getTag(), 7u);
    ZFile target;
    // Both files are closed here, which assignment requires.
    target = source;
    EXPECT_STREQ(target.getName().getText(), "a.dat");
    EXPECT_FALSE(target.isOpen());
}

TEST(ZFileDeathTest, AssigningWhileOpenEndsTheProgram) {
    TempFolder temp(true);
    ZFile open, other;
    open.setName("x.dat");
    open.create();
    // One open side is enough: first the source is open, then the target. Each attempt runs in a
    // child process, so the file is still open here for the second.
    EXPECT_EXIT(other = open, ::testing::ExitedWithCode(0),
                "error box: operator= \\(const ZFile& F\\): File Open!");
    EXPECT_EXIT(open = other, ::testing::ExitedWithCode(0),
                "error box: operator= \\(const ZFile& F\\): File Open!");
}

TEST(ZFile, ErrorTable) {
    // Several platform errors share one ZFile code: 2, 3, 55 and 267 all mean not found. A number
    // without a code of its own, such as 5, becomes 9, and its message shows that number.
    struct Case {
        std::uint32_t platformError;
        std::int32_t code;
        const char* message;
    } cases[] = {
        {0, 0, ""},
        {2, 1, "File not found."},
        {3, 1, "File not found."},
        {55, 1, "File not found."},
        {267, 1, "File not found."},
        {39, 4, "The disk is full."},
        {112, 4, "The disk is full."},
        {29, 5, "Error writing file."},
        {30, 6, "Error reading file."},
        {110, 7, "Error opening file."},
        {38, 8, "Unexpected end of file."},
        {5, 9, "Error Code: 5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZFile::errorCodeFor(c.platformError), c.code) << c.platformError;
        EXPECT_STREQ(ZFile::getErrorMessage(c.code, c.platformError).getText(), c.message);
    }
    // Codes 2 and 3 are not reached from any platform error in the table, so their texts are
    // checked on their own.
    EXPECT_STREQ(ZFile::getErrorMessage(2, 0).getText(), "File already open.");
    EXPECT_STREQ(ZFile::getErrorMessage(3, 0).getText(), "File not open.");
    EXPECT_STREQ(ZFile::getErrorHeading(1), "Sorry, an error occured:");
    EXPECT_STREQ(ZFile::getErrorHeading(9), "Sorry, an unknown error occured:");
}

TEST(ZFile, SetNativeFileOtherThanNullIsNotImplemented) {
    ReportLog log;
    ZFile file;
    file.setNativeFile(nullptr);
    EXPECT_TRUE(log.empty());
    int record = 0;
    // Any address that is not null will do; it only has to trigger the report.
    file.setNativeFile(&record);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "Not Implemented!: ZFile::setNativeFile(void* F)");
}

TEST(ZPath, FullPaths) {
    ZPath path;
    path.setFileName("PREFS");
    path.setExtension(ZString("DAT"));
    // The dot between name and extension is added by the path.
    EXPECT_STREQ(path.getFullPath().getText(), "PREFS.DAT");

    path.clear();
    path.appendFolder("Data");
    // Clearing dropped the name and the extension as well as the folders. Each folder is followed
    // by a backslash, even when no name comes after it.
    EXPECT_STREQ(path.getFullPath().getText(), "Data\\");

    path.appendFolder("Levels");
    path.setFileName("Level1D.DAT");
    // No extension has been set since the clear, so the one inside the name stands by itself.
    EXPECT_STREQ(path.getFullPath().getText(), "Data\\Levels\\Level1D.DAT");

    path.clear();
    path.appendFolder("Data");
    path.setFileName("Back");
    path.setExtension(ZPath::PictureFile);
    EXPECT_STREQ(path.getFullPath().getText(), "Data\\Back.BMP");
    path.setExtension(ZPath::SoundFile);
    EXPECT_STREQ(path.getFullPath().getText(), "Data\\Back.WAV");
    path.setExtension(ZPath::MovieFile);
    EXPECT_STREQ(path.getFullPath().getText(), "Data\\Back.MOV");
    // One past the last of these kinds has no extension. The earlier MOV is dropped and no dot is
    // left behind.
    path.setExtension(ZPath::MovieFile + 1);
    EXPECT_STREQ(path.getFullPath().getText(), "Data\\Back");
}

// A folder name whose end the test can see.
struct CountedString : ZString {
    CountedString(const char* text, int* deaths) : ZString(text), deaths(deaths) {}
    // Counts only the test's own objects; the copy the path makes of a local folder does not show
    // up here.
    ~CountedString() override { ++*deaths; }
    int* deaths;
};

TEST(ZPath, HeapFoldersAreHandedToThePathOthersCopied) {
    int deaths = 0;
    {
        ZPath path;
        auto* folder = new CountedString("World1", &deaths);
        path.appendFolder(*folder);
        // A heap string is held directly: one for the new object and one for the path. The local
        // string's count stays at 1 because the path keeps a copy of it.
        EXPECT_EQ(folder->getRefCount(), 2);
        CountedString local("Data", &deaths);
        path.appendFolder(local);
        EXPECT_EQ(local.getRefCount(), 1);
        EXPECT_STREQ(path.getFullPath().getText(), "World1\\Data\\");
        path.clear();
        EXPECT_EQ(deaths, 1);  // the list was the heap string's only holder
    }
    // The second end is the local string leaving its scope, not anything the path released.
    EXPECT_EQ(deaths, 2);
}

TEST(ZPath, FileKindsAreNumberedFromZero) {
    // The list of kinds is shared by the whole program and may already hold some, so the test
    // counts from whatever is there.
    std::int32_t base = ZPath::getFileKindCount();
    EXPECT_EQ(ZPath::registerFileKind("BMP", "PIC", "ttxt", "PICT"), base + 0);
    EXPECT_EQ(ZPath::registerFileKind("WAV", "AIF", "sSnd", "AIFF"), base + 1);
    EXPECT_EQ(ZPath::registerFileKind("MOV", "MOV", "TVOD", "MooV"), base + 2);
    // Fields are numbered from 0 in the order registerFileKind takes them, so 3 is the last
    // argument.
    EXPECT_STREQ(ZPath::getFileKindField(base + 1, 3)->getText(), "AIFF");
    EXPECT_STREQ(ZPath::getFileKindField(base + 2, 2)->getText(), "TVOD");
    // One past the last registered kind gives null, not an empty string.
    EXPECT_EQ(ZPath::getFileKindField(base + 3, 0), nullptr);
}

}  // namespace
