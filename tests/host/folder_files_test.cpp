// What a folder holds (its files of one kind, its folders), and the path arithmetic and file
// name text of the file dialog.
#include "folder_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "temp_folder.h"

using Names = std::vector<std::string>;

TEST(FolderFiles, AFolderListsItsFilesOfOneKindAndItsFoldersApartSortedWithoutHiddenOnes) {
    TempFolder folder;
    for (const char* name : {"b.txt", "a.txt", "B.txt", "LEVEL.TXT", "d.Txt", ".hidden.txt", ".txt",
                             "notes.md", "old.txt.bak"})
        folder.writeBytes(name, "x");
    folder.makeFolder("zeta");
    folder.makeFolder("Alpha");
    folder.makeFolder(".git");
    folder.makeFolder("ends.txt");  // a folder, whatever its name says
    std::filesystem::create_symlink(folder.at("zeta"), folder.at("link"));
    std::filesystem::create_symlink(folder.at("a.txt"), folder.at("c.txt"));
    std::filesystem::create_symlink(folder.at("nowhere"), folder.at("dangling.txt"));

    const std::string root = folder.path().string();
    // The ending in any case of its letters.
    EXPECT_EQ(platform::filesInFolder(root, ".txt"),
              (Names{"B.txt", "LEVEL.TXT", "a.txt", "b.txt", "c.txt", "d.Txt"}));
    EXPECT_EQ(platform::foldersInFolder(root), (Names{"Alpha", "ends.txt", "link", "zeta"}));
    EXPECT_TRUE(platform::canListFolder(root));

    // A missing folder, or a file, lists nothing.
    EXPECT_TRUE(platform::filesInFolder(folder.at("missing"), ".txt").empty());
    EXPECT_TRUE(platform::foldersInFolder(folder.at("a.txt")).empty());
    EXPECT_FALSE(platform::canListFolder(folder.at("missing")));
    EXPECT_FALSE(platform::canListFolder(folder.at("a.txt")));

    EXPECT_TRUE(platform::fileExists(folder.at("a.txt")));
    EXPECT_FALSE(platform::fileExists(folder.at("zeta")));
    EXPECT_FALSE(platform::fileExists(folder.at("missing.txt")));
}

TEST(FolderFiles, AFolderThatCannotBeReadCannotBeListed) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    TempFolder folder;
    folder.makeFolder("closed");
    folder.writeBytes("closed/a.txt", "x");
    ::chmod(folder.at("closed").c_str(), 0);
    EXPECT_FALSE(platform::canListFolder(folder.at("closed")));
    EXPECT_TRUE(platform::filesInFolder(folder.at("closed"), ".txt").empty());
    ::chmod(folder.at("closed").c_str(), 0700);
}

TEST(FolderFiles, PathsAreMadeAbsoluteAndTakenApartByName) {
    struct Case {
        const char* path;
        const char* absolute;
    };
    const Case cases[] = {
        {"/", "/"},
        {"/home/ada/levels", "/home/ada/levels"},
        {"/home/ada/levels/", "/home/ada/levels"},
        {"//home///ada/./levels", "/home/ada/levels"},
        {"/home/ada/../bob", "/home/bob"},
        {"/..", "/"},
        {"/a/b/../../..", "/"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::absolutePath(c.path), c.absolute) << c.path;

    // Relative paths start from the current folder.
    TempFolder folder(true);
    const std::string here = platform::absolutePath("");
    EXPECT_EQ(std::filesystem::path(here), std::filesystem::current_path());
    EXPECT_EQ(platform::absolutePath("levels/../drafts"), here + "/drafts");

    EXPECT_EQ(platform::parentFolder("/home/ada/levels"), "/home/ada");
    EXPECT_EQ(platform::parentFolder("/home"), "/");
    EXPECT_EQ(platform::parentFolder("/"), "/");
    EXPECT_EQ(platform::pathInFolder("/home/ada", "a.txt"), "/home/ada/a.txt");
    EXPECT_EQ(platform::pathInFolder("/", "a.txt"), "/a.txt");
    EXPECT_EQ(platform::lastComponent("/home/ada/levels"), "levels");
    EXPECT_EQ(platform::lastComponent("/"), "/");
}

TEST(FolderFiles, FileNamesBecomeTheFrameworksTextAndBack) {
    // "Übung.txt" in UTF-8 is "\xDC" "bung.txt" in code page 1252, and back.
    EXPECT_EQ(platform::fileNameAsText("\xC3\x9C"
                                       "bung.txt"),
              "\xDC"
              "bung.txt");
    EXPECT_EQ(platform::fileNameFromText("\xDC"
                                         "bung.txt"),
              "\xC3\x9C"
              "bung.txt");
    // A character the code page does not have is left out of the text shown.
    EXPECT_EQ(platform::fileNameAsText("\xE6\x97\xA5.txt"), ".txt");
    EXPECT_EQ(platform::fileNameAsText("plain.txt"), "plain.txt");
}
