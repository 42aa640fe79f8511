// Files under the framework's path syntax: separators, lookup without regard to case, the
// Windows error numbers, no sharing, and the directory search with wildcards.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "files.h"
#include "files_testing.h"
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
}

TEST(PlatformFiles, AFileThatMayOnlyBeReadIsOpenedForReading) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    TempFolder temp(true);
    temp.writeBytes("Data/TITLED.BMP", "picture");
    ::chmod(temp.at("Data/TITLED.BMP").c_str(), 0444);
    ::chmod(temp.at("Data").c_str(), 0555);
    FileHandle* file = nullptr;
    ASSERT_EQ(platform::openFile("DATA\\TITLED.BMP", &file), win32::Success);
    char buffer[16] = {};
    std::uint32_t done = 0;
    EXPECT_EQ(platform::readFile(file, buffer, sizeof buffer, &done), win32::Success);
    EXPECT_EQ(std::string(buffer, done), "picture");
    EXPECT_EQ(platform::writeFile(file, "x", 1, &done), win32::AccessDenied);
    EXPECT_EQ(platform::closeFile(file), win32::Success);
    EXPECT_EQ(platform::createFile("Data\\TITLED.BMP", &file), win32::AccessDenied);
    EXPECT_EQ(temp.readBytes("Data/TITLED.BMP"), "picture");
    ::chmod(temp.at("Data").c_str(), 0755);
}

TEST(PlatformFiles, TheDataFolderAndVolumesLeadWhereTheyAreSet) {
    TempFolder temp(true);
    temp.writeBytes("share/kolbi/Levels/Level1D.DAT", "level");
    temp.writeBytes("home/kolbi/LEVL.DAT", "progress");
    platform::setDataFolder(temp.at("share/kolbi"));
    platform::setVolumeFolder("user", temp.at("home/kolbi"));
    struct Case {
        const char* path;
        std::string resolved;
    } cases[] = {
        {"Data\\Levels\\LEVEL1D.DAT", temp.at("share/kolbi/Levels/Level1D.DAT")},
        {"DATA\\", temp.at("share/kolbi") + "/"},
        {"Other\\Data\\x", "Other/Data/x"},  // only a first folder named Data
        {"USER:\\levl.dat", temp.at("home/kolbi/LEVL.DAT")},
        {"User:\\PREFS.DAT", temp.at("home/kolbi/PREFS.DAT")},
        {"NOWHERE:\\LEVL.DAT", ""},  // a volume without a folder names nothing
    };
    for (const Case& c : cases) EXPECT_EQ(platform::resolvePath(c.path), c.resolved) << c.path;
    EXPECT_TRUE(platform::pathExists("data\\levels\\level1d.dat"));
    EXPECT_TRUE(platform::pathExists("USER:\\LEVL.DAT"));
    EXPECT_FALSE(platform::pathExists("NOWHERE:\\LEVL.DAT"));
    FileHandle* file = nullptr;
    EXPECT_EQ(platform::createFile("NOWHERE:\\LEVL.DAT", &file), win32::PathNotFound);
    EXPECT_EQ(platform::saveFile("nowhere:\\x", "y", 1, {}), win32::PathNotFound);
    platform::setDataFolder("");
    platform::setVolumeFolder("USER", "");
    EXPECT_EQ(platform::resolvePath("Data\\x"), "Data/x");
    EXPECT_EQ(platform::resolvePath("USER:\\LEVL.DAT"), "");
}

TEST(PlatformFiles, TheUserDataFolderFollowsTheBaseDirectoryRules) {
    const char* savedData = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    const std::string keptData = savedData != nullptr ? savedData : "";
    const std::string keptHome = savedHome != nullptr ? savedHome : "";
    struct Case {
        const char* dataHome;  // null: unset
        const char* home;
        const char* folder;
    } cases[] = {
        {"/var/xdg", "/home/ann", "/var/xdg/kolbi"},
        {"/var/xdg/", "/home/ann", "/var/xdg/kolbi"},
        {"relative/xdg", "/home/ann", "/home/ann/.local/share/kolbi"},  // not absolute: ignored
        {"", "/home/ann", "/home/ann/.local/share/kolbi"},
        {nullptr, "/home/bob", "/home/bob/.local/share/kolbi"},
    };
    for (const Case& c : cases) {
        if (c.dataHome != nullptr)
            ::setenv("XDG_DATA_HOME", c.dataHome, 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        ::setenv("HOME", c.home, 1);
        EXPECT_EQ(platform::userDataFolder("kolbi"), c.folder) << (c.dataHome ? c.dataHome : "-");
    }
    // Without HOME, the user database names the home folder.
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    const std::string fromDatabase = platform::userDataFolder("kolbi");
    EXPECT_EQ(fromDatabase.substr(fromDatabase.size() - 19), "/.local/share/kolbi");
    if (savedData != nullptr) ::setenv("XDG_DATA_HOME", keptData.c_str(), 1);
    if (savedHome != nullptr) ::setenv("HOME", keptHome.c_str(), 1);
}

// The folder's names besides `keep`: what a replacement left behind.
std::vector<std::string> namesBesides(const std::string& folder, const std::string& keep) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename() != keep) names.push_back(entry.path().filename().string());
    return names;
}

TEST(PlatformFiles, AReplacementIsPutInPlaceWhole) {
    TempFolder temp(true);
    temp.writeBytes("Out/Record.DAT", "old content");
    FileHandle* file = nullptr;
    ASSERT_EQ(platform::createReplacement("OUT\\record.dat", {}, &file), win32::Success);
    std::uint32_t done = 0;
    EXPECT_EQ(platform::writeFile(file, "new", 3, &done), win32::Success);
    // Until it is closed, the old content is what the file holds.
    EXPECT_EQ(temp.readBytes("Out/Record.DAT"), "old content");
    EXPECT_EQ(platform::closeFile(file), win32::Success);
    EXPECT_EQ(temp.readBytes("Out/Record.DAT"), "new");  // the existing name, whatever its case
    EXPECT_EQ(namesBesides(temp.at("Out"), "Record.DAT"), std::vector<std::string>{});

    // A private file, in folders made for it; the mode stands whatever the old file's was.
    platform::ReplaceOptions options;
    options.mode = 0600;
    options.makeFolders = true;
    EXPECT_EQ(platform::saveFile("Deep\\Er\\Order.pdf", "%PDF", 4, options), win32::Success);
    EXPECT_EQ(temp.readBytes("Deep/Er/Order.pdf"), "%PDF");
    struct stat info;
    ASSERT_EQ(::stat(temp.at("Deep/Er/Order.pdf").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(temp.at("Deep/Er").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(platform::saveFile("Missing\\Order.pdf", "%PDF", 4, {}), win32::FileNotFound);

    // Discarded: nothing changes, nothing is left.
    ASSERT_EQ(platform::createReplacement("Out\\Record.DAT", {}, &file), win32::Success);
    EXPECT_EQ(platform::writeFile(file, "discarded", 9, &done), win32::Success);
    platform::discardFile(file);
    EXPECT_EQ(temp.readBytes("Out/Record.DAT"), "new");
    EXPECT_EQ(namesBesides(temp.at("Out"), "Record.DAT"), std::vector<std::string>{});

    // A folder in the file's place, a file held open: refused before anything is written.
    temp.makeFolder("Out/Folder.DAT");
    EXPECT_EQ(platform::createReplacement("Out\\Folder.DAT", {}, &file), win32::DirectoryName);
    FileHandle* held = nullptr;
    ASSERT_EQ(platform::openFile("Out\\Record.DAT", &held), win32::Success);
    EXPECT_EQ(platform::saveFile("Out\\Record.DAT", "x", 1, {}), win32::SharingViolation);
    EXPECT_EQ(platform::closeFile(held), win32::Success);
}

// A save killed half-way leaves its temporary file; the sweep removes that and files of its
// kind, and keeps everything it did not make or whose writer may still be at work.
TEST(PlatformFiles, TheLeftoversOfAKilledSaveAreRemovedAndNothingElse) {
    TempFolder temp(true);
    temp.writeBytes("Out/Record.DAT", "old content");
    temp.writeBytes("Elsewhere.txt", "not ours");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileHandle* file = nullptr;
        std::uint32_t done = 0;
        if (platform::createReplacement("Out\\Record.DAT", {}, &file) == win32::Success)
            platform::writeFile(file, "half", 4, &done);
        ::raise(SIGKILL);  // between writing and closing, as a kill -9 mid-save
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string out = temp.at("Out");
    std::vector<std::string> left = namesBesides(out, "Record.DAT");
    ASSERT_EQ(left.size(), 1u);
    const std::string killed = left[0];
    const std::string dead = std::to_string(child);
    EXPECT_EQ(killed.rfind(".Record.DAT.new-" + dead + "-", 0), 0u) << killed;

    // Beside it: what is not a leftover or may still be in use; all but `fresh` lain a while.
    const std::string fresh = ".Record.DAT.new-" + dead + "-900";
    const std::vector<std::string> kept = {
        fresh,                                                     // written a moment ago
        ".Record.DAT.new-1-901",                                   // its process lives
        ".Record.DAT.new-" + std::to_string(::getpid()) + "-902",  // this process's own
        "Record.DAT.new-" + dead + "-1",                           // not hidden
        ".Record.DAT.new-" + dead,                                 // no serial
        ".Record.DAT.new-" + dead + "-1.bak",                      // more after it
        ".Record.DAT.new-x" + dead + "-1",                         // not a number
        ".new-" + dead + "-1",                                     // no name
        ".Record.DAT",
    };
    const std::string stale = ".Prefs.DAT.new-" + dead + "-7";
    for (const std::string& name : kept) temp.writeBytes("Out/" + name, "x");
    temp.writeBytes("Out/" + stale, "stale");
    temp.makeFolder("Out/.Folder.DAT.new-" + dead + "-1");
    const std::string link = out + "/.Link.DAT.new-" + dead + "-1";
    std::filesystem::create_symlink(temp.at("Elsewhere.txt"), link);
    if (::geteuid() == 0) {  // another user's, where a test may make one
        const std::string other = "Out/.Other.DAT.new-" + dead + "-1";
        temp.writeBytes(other, "theirs");
        ASSERT_EQ(::chown(temp.at(other).c_str(), 65534, 65534), 0);
    }
    const auto aWhileAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& entry : std::filesystem::directory_iterator(out))
        if (entry.path().filename() != fresh && !entry.is_symlink())
            std::filesystem::last_write_time(entry.path(), aWhileAgo);

    EXPECT_EQ(platform::removeReplacementLeftovers(out), 2);  // the killed save's and `stale`
    std::vector<std::string> after = namesBesides(out, "Record.DAT");
    std::vector<std::string> expected = kept;
    expected.push_back(".Folder.DAT.new-" + dead + "-1");
    expected.push_back(".Link.DAT.new-" + dead + "-1");
    if (::geteuid() == 0) expected.push_back(".Other.DAT.new-" + dead + "-1");
    std::sort(after.begin(), after.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(after, expected);
    EXPECT_EQ(temp.readBytes("Out/Record.DAT"), "old content");
    EXPECT_EQ(temp.readBytes("Elsewhere.txt"), "not ours");
    // Again: nothing more to do. A folder that is missing or is a file: nothing at all.
    EXPECT_EQ(platform::removeReplacementLeftovers(out), 0);
    EXPECT_EQ(platform::removeReplacementLeftovers(temp.at("Missing")), 0);
    EXPECT_EQ(platform::removeReplacementLeftovers(out + "/Record.DAT"), 0);
    EXPECT_EQ(platform::removeReplacementLeftovers(""), 0);
}

TEST(PlatformFiles, AReplacementThatFailsAtAnyStepLeavesTheOldFileAndSaysWhy) {
    using platform::ReplaceStep;
    struct Case {
        ReplaceStep step;
        int error;
        std::uint32_t expected;
        const char* words;
    } cases[] = {
        {ReplaceStep::Open, ENOSPC, win32::DiskFull, "creating: No space left on device"},
        {ReplaceStep::Write, ENOSPC, win32::HandleDiskFull, "writing: No space left on device"},
        {ReplaceStep::Write, EDQUOT, win32::HandleDiskFull, "writing: Disk quota exceeded"},
        {ReplaceStep::Sync, EIO, win32::WriteFault, "syncing: Input/output error"},
        {ReplaceStep::Rename, EACCES, win32::AccessDenied, "renaming: Permission denied"},
    };
    TempFolder temp(true);
    for (const Case& c : cases) {
        temp.writeBytes("Record.DAT", "old");
        platform::testing::failReplaceStep(c.step, c.error);
        EXPECT_EQ(platform::saveFile("Record.DAT", "new content", 11, {}), c.expected) << c.words;
        EXPECT_EQ(platform::lastFileFailure(), c.words);
        EXPECT_EQ(temp.readBytes("Record.DAT"), "old") << c.words;
        EXPECT_EQ(namesBesides(temp.path().string(), "Record.DAT"), std::vector<std::string>{})
            << c.words;
    }
    // Once renamed, the content is in place: a folder that cannot be synced does not undo it.
    platform::testing::failReplaceStep(ReplaceStep::SyncFolder, EINVAL);
    EXPECT_EQ(platform::saveFile("Record.DAT", "new", 3, {}), win32::Success);
    EXPECT_EQ(temp.readBytes("Record.DAT"), "new");
    platform::testing::clearFileFaults();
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
