// The player's own levels and their progress record.
#include "KolbiOwnLevels.h"

#include "KolbiRecords.h"
#include "ZFile.h"
#include "ZString.h"
#include "folder_files.h"

namespace KolbiOwnLevels {

namespace {
// Shared by the functions below; while it is empty, levelsFolder and levelFiles give empty
// results.
std::string userFolder;

// The record among the game's records (KolbiRecords.h), in the user's folder beside LEVL.DAT.
constexpr const char* kRecord = "MYLEVL";
}  // namespace

// Slashes at the end are cut so that "/levels" can be appended, "/home/a//" becoming "/home/a". A
// lone "/" is kept.
void setUserFolder(const std::string& folder) {
    userFolder = folder;
    while (userFolder.size() > 1 && userFolder.back() == '/') userFolder.pop_back();
}

std::string levelsFolder() {
    return userFolder.empty() ? std::string() : userFolder + "/levels";
}

std::vector<std::string> levelFiles() {
    std::vector<std::string> files;
    const std::string folder = levelsFolder();
    if (folder.empty()) return files;
    for (const std::string& name : platform::filesInFolder(folder, ".txt"))
        files.push_back(folder + "/" + name);
    return files;
}

// A record that opens but gives a read error counts as no record, so play begins at the first
// level again.
std::string lastFinished() {
    ZFile file;
    if (!KolbiRecords::openRecord(kRecord, file)) return "";
    ZString name;
    file.readString(name);
    const bool sound = file.getError() == ZFile::NoError;
    file.close();
    return sound ? std::string(name.getText()) : std::string();
}

void saveFinished(const std::string& fileName) {
    const ZString name(fileName.c_str());
    KolbiRecords::saveRecord(
        kRecord, "KolbiOwnLevels::saveFinished",
        [](ZFile& file, const void* content) {
            file.writeString(*static_cast<const ZString*>(content));
        },
        &name);
}

// Names are compared byte by byte, and the last finished file need not exist any more: with
// "a.txt" and "c.txt" in the list and "b.txt" recorded, the answer is 1. An empty list also gives
// 0, so the caller must check for that before using the index.
std::size_t firstToPlay(const std::vector<std::string>& files) {
    const std::string last = lastFinished();
    if (last.empty()) return 0;
    for (std::size_t i = 0; i < files.size(); ++i)
        if (fileNameOf(files[i]) > last) return i;
    return 0;
}

// A path without a slash is returned whole, and one that ends in a slash gives an empty name.
std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace KolbiOwnLevels
