// Files under the framework's path syntax: separators, lookup without regard to case, the
// Windows error numbers, no sharing, and the directory search with wildcards.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "files.h"
#include "temp_folder.h"

namespace {

using platform::FileHandle;
namespace win32 = platform::win32;

TEST(PlatformFiles, BackslashesBecomeSlashesAndEachComponentIsFoundWithoutRegardToCase) {
    TempFolder temp(true);
    temp.writeBytes("Data/Levels/Level1D.DAT", "x");
    temp.writeBytes("Data/LEVL.DAT", "y");

    EXPECT_EQ(platform::resolvePath("Data\\Levels\\Level1D.DAT"), "Data/Levels/Level1D.DAT");
    EXPECT_EQ(platform::resolvePath("DATA\\levels\\LEVEL1D.dat"), "Data/Levels/Level1D.DAT");
    EXPECT_EQ(platform::resolvePath("data\\levl.dat"), "Data/LEVL.DAT");
    // What matches nothing is kept as given, so a new file is made with the caller's spelling.
    EXPECT_EQ(platform::resolvePath("DATA\\Prefs.DAT"), "Data/Prefs.DAT");
    EXPECT_EQ(platform::resolvePath("Nowhere\\data\\x"), "Nowhere/data/x");
    // An absolute path and a trailing separator keep their form.
    std::string absolute = temp.at("DATA") + "\\levels\\";
    EXPECT_EQ(platform::resolvePath(absolute), temp.at("Data") + "/Levels/");
}

TEST(PlatformFiles, AnExactNameWinsOverOneThatDiffersInCase) {
    TempFolder temp(true);
    temp.writeBytes("back.bmp", "lower");
    temp.writeBytes("BACK.BMP", "upper");
    EXPECT_EQ(platform::resolvePath("back.bmp"), "back.bmp");
    EXPECT_EQ(platform::resolvePath("BACK.BMP"), "BACK.BMP");
    // Neither spelling given: the smaller name, whatever order the folder lists them in.
    EXPECT_EQ(platform::resolvePath("Back.Bmp"), "BACK.BMP");
}

TEST(PlatformFiles, CreateWriteReadSeekAndSize) {
    TempFolder temp(true);
    temp.makeFolder("Data");
    FileHandle* file = nullptr;
    ASSERT_EQ(platform::createFile("data\\Out.DAT", &file), win32::Success);
    std::uint32_t done = 0;
    EXPECT_EQ(platform::writeFile(file, "abcdef", 6, &done), win32::Success);
    EXPECT_EQ(done, 6u);
    std::int64_t value = 0;
    EXPECT_EQ(platform::getFileSize(file, &value), win32::Success);
    EXPECT_EQ(value, 6);
    EXPECT_EQ(platform::setFilePosition(file, 2), win32::Success);
    char buffer[16] = {};
    EXPECT_EQ(platform::readFile(file, buffer, 16, &done), win32::Success);
    EXPECT_EQ(done, 4u);  // the end of the file is a short read, not an error
    EXPECT_EQ(std::string(buffer, done), "cdef");
    EXPECT_EQ(platform::getFilePosition(file, &value), win32::Success);
    EXPECT_EQ(value, 6);
    EXPECT_EQ(platform::setFilePosition(file, -1), win32::NegativeSeek);
    EXPECT_EQ(platform::closeFile(file), win32::Success);
    EXPECT_EQ(temp.readBytes("Data/Out.DAT"), "abcdef");

    // Creating again replaces the content.
    ASSERT_EQ(platform::createFile("Data\\OUT.dat", &file), win32::Success);
    EXPECT_EQ(platform::closeFile(file), win32::Success);
    EXPECT_EQ(temp.readBytes("Data/Out.DAT"), "");
}

TEST(PlatformFiles, FailuresAnswerWithWindowsErrorNumbers) {
    TempFolder temp(true);
    temp.makeFolder("Folder");
    temp.writeBytes("locked.dat", "z");
    FileHandle* file = reinterpret_cast<FileHandle*>(1);
    EXPECT_EQ(platform::openFile("missing.dat", &file), win32::FileNotFound);
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(platform::openFile("", &file), win32::FileNotFound);
    EXPECT_EQ(platform::createFile("NoFolder\\new.dat", &file), win32::FileNotFound);
    EXPECT_EQ(platform::openFile("Folder", &file), win32::DirectoryName);
    EXPECT_EQ(platform::createFile("folder", &file), win32::DirectoryName);

    // No sharing: a second open of a file that is open already is refused, and a refused create
    // leaves the content alone.
    FileHandle* first = nullptr;
    ASSERT_EQ(platform::openFile("LOCKED.DAT", &first), win32::Success);
    FileHandle* second = nullptr;
    EXPECT_EQ(platform::openFile("locked.dat", &second), win32::SharingViolation);
    EXPECT_EQ(platform::createFile("locked.dat", &second), win32::SharingViolation);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(platform::closeFile(first), win32::Success);
    EXPECT_EQ(temp.readBytes("locked.dat"), "z");

    if (::geteuid() != 0) {  // root may write anywhere
        ::chmod(temp.at("locked.dat").c_str(), 0444);
        EXPECT_EQ(platform::openFile("locked.dat", &file), win32::AccessDenied);
    }
}

TEST(PlatformFiles, ErrnoMapping) {
    using platform::FileOperation;
    struct Case {
        int errnoValue;
        FileOperation operation;
        std::uint32_t expected;
    } cases[] = {
        {0, FileOperation::Read, win32::Success},
        {ENOENT, FileOperation::Open, win32::FileNotFound},
        {ENOTDIR, FileOperation::Open, win32::PathNotFound},
        {EISDIR, FileOperation::Create, win32::DirectoryName},
        {EACCES, FileOperation::Open, win32::AccessDenied},
        {EROFS, FileOperation::Create, win32::AccessDenied},
        {ENOSPC, FileOperation::Write, win32::HandleDiskFull},
        {ENOSPC, FileOperation::Create, win32::DiskFull},
        {EIO, FileOperation::Read, win32::ReadFault},
        {EIO, FileOperation::Write, win32::WriteFault},
        {EIO, FileOperation::Open, win32::OpenFailed},
        {EINVAL, FileOperation::Seek, win32::NegativeSeek},
        {EWOULDBLOCK, FileOperation::Open, win32::SharingViolation},
        {ENODEV, FileOperation::Open, win32::DeviceNotExist},
        {EBADF, FileOperation::Read, win32::InvalidHandle},
        {EMFILE, FileOperation::Open, 31u},  // no row of its own: the "unknown" row
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::errorFromErrno(c.errnoValue, c.operation), c.expected) << c.errnoValue;
}

TEST(PlatformFiles, ExistsFindsFilesAndFoldersAndMatchesWildcardsInTheLastComponent) {
    TempFolder temp(true);
    temp.writeBytes("Data/World1/Field.bmp", "");
    temp.writeBytes("Data/noext", "");
    temp.makeFolder("Data/Empty");
    struct Case {
        const char* path;
        bool exists;
    } cases[] = {
        {"Data", true},
        {"DATA\\", true},
        {"data\\world1\\FIELD.BMP", true},
        {"Data\\World1\\Field.bmp\\", false},  // a trailing separator asks for a folder
        {"Data\\World2", false},
        {"Data\\World*", true},
        {"Data\\world?", true},
        {"Data\\World1\\*.BMP", true},
        {"Data\\World1\\*.wav", false},
        {"Data\\World1\\F??ld.*", true},
        {"Data\\*.*", true},
        {"Data\\Empty\\*", false},  // "." and ".." are not entries of their own
        {"Data\\Empty\\*.*", false},
        {"Data\\no*", true},
        {"Nowhere\\*", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::pathExists(c.path), c.exists) << c.path;
}

}  // namespace
