// The player's own levels and their progress record.
#include "KolbiOwnLevels.h"

#include "ZFile.h"
#include "ZString.h"
#include "folder_files.h"

namespace KolbiOwnLevels {

namespace {
std::string userFolder;

std::string recordPath() {
    return userFolder.empty() ? std::string() : userFolder + "/MYLEVL.DAT";
}
}  // namespace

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

std::string lastFinished() {
    const std::string path = recordPath();
    if (path.empty()) return "";
    ZFile file;
    file.setName(path.c_str());
    if (!file.exists()) return "";
    file.open();
    if (!file.isOpen()) return "";
    ZString name;
    file.readString(name);
    const bool sound = file.getError() == ZFile::NoError;
    file.close();
    return sound ? std::string(name.getText()) : std::string();
}

void saveFinished(const std::string& fileName) {
    const std::string path = recordPath();
    if (path.empty()) return;
    ZFile file;
    file.setName(path.c_str());
    file.create();
    if (file.isOpen()) file.writeString(fileName.c_str());
    file.close();
}

std::size_t firstToPlay(const std::vector<std::string>& files) {
    const std::string last = lastFinished();
    if (last.empty()) return 0;
    for (std::size_t i = 0; i < files.size(); ++i)
        if (fileNameOf(files[i]) > last) return i;
    return 0;
}

std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace KolbiOwnLevels
