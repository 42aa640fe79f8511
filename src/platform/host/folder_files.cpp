// Listing folders with POSIX calls, and the path arithmetic of the file dialog.
#include "folder_files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

#include "font_engine.h"

namespace platform {
namespace {

// Folds only the letters A to Z, whatever the locale; the bytes of a multi-byte UTF-8 character
// pass through unchanged, so accented letters compare by exact case.
char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A longer name than the suffix, ending with it in any case of its letters (LEVEL.TXT is a
// ".txt" file too): a file named ".txt" alone is no text's.
bool endsWith(const std::string& name, const std::string& suffix) {
    // Also keeps the unsigned subtraction below from wrapping round when the name is shorter than
    // the suffix.
    if (name.size() <= suffix.size()) return false;
    const std::size_t start = name.size() - suffix.size();
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (lowerAscii(name[start + i]) != lowerAscii(suffix[i])) return false;
    return true;
}

// The entries of the folder that are not hidden, whose names `wantsName` takes and whose status
// (through links) `wantsKind` takes, sorted.
template <class NameTest, class KindTest>
std::vector<std::string> entries(const std::string& folder, NameTest wantsName,
                                 KindTest wantsKind) {
    std::vector<std::string> names;
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr) return names;
    while (const dirent* entry = ::readdir(directory)) {
        const std::string name = entry->d_name;
        // The test for a leading dot drops "." and ".." along with hidden names. The name is
        // tested before the status, so names that are not wanted cost no stat call.
        if (name.empty() || name[0] == '.' || !wantsName(name)) continue;
        struct stat info {};
        // readdir gives bare names, so the folder is put in front; otherwise stat would look in
        // the current folder. A link whose target is gone fails here and is left out.
        if (::stat(pathInFolder(folder, name).c_str(), &info) != 0 || !wantsKind(info)) continue;
        names.push_back(name);
    }
    ::closedir(directory);
    // readdir promises no order. Comparing bytes puts capitals first: "B.txt" comes before
    // "a.txt".
    std::sort(names.begin(), names.end());
    return names;
}

// Falls back to "/" when getcwd fails, for instance because the folder was removed, so
// absolutePath has an absolute start in every case.
std::string currentFolder() {
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer) != nullptr) return buffer;
    return "/";
}

}  // namespace

std::vector<std::string> filesInFolder(const std::string& folder, const std::string& suffix) {
    return entries(
        folder, [&suffix](const std::string& name) { return endsWith(name, suffix); },
        [](const struct stat& info) { return S_ISREG(info.st_mode); });
}

std::vector<std::string> foldersInFolder(const std::string& folder) {
    return entries(
        folder, [](const std::string&) { return true; },
        [](const struct stat& info) { return S_ISDIR(info.st_mode); });
}

bool canListFolder(const std::string& folder) {
    struct stat info {};
    // Reading lists the names, but entries() also needs search permission (X_OK) to stat them;
    // without it each one would be skipped and the folder would look empty.
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           ::access(folder.c_str(), R_OK | X_OK) == 0;
}

bool makeFolders(const std::string& folder) {
    if (folder.empty()) return false;
    struct stat info {};
    // Starts at 1 so that a leading slash does not yield an empty first part. "/a/b" gives "/a" at
    // the slash at 2, then the whole path once no slash is left.
    for (std::size_t at = folder.find('/', 1);; at = folder.find('/', at + 1)) {
        const std::string part = at == std::string::npos ? folder : folder.substr(0, at);
        // A failed mkdir is not reported here: the folder may have been made by another process
        // meanwhile, and the stat after the loop decides the answer.
        if (stat(part.c_str(), &info) != 0) mkdir(part.c_str(), 0700);
        if (at == std::string::npos) break;
    }
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool fileExists(const std::string& path) {
    struct stat info {};
    // lstat looks at a link itself, so a link counts as existing even when its target is missing
    // or is a folder.
    return ::lstat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::string absolutePath(const std::string& path) {
    const std::string whole = !path.empty() && path[0] == '/' ? path : currentFolder() + "/" + path;
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Each round moves start past the slash just found. For "/home/ada/../bob/" the parts grow to
    // home, ada, then ".." drops ada and bob follows; the empty pieces at both ends are skipped,
    // giving "/home/bob".
    while (start <= whole.size()) {
        std::size_t end = whole.find('/', start);
        if (end == std::string::npos) end = whole.size();
        const std::string part = whole.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out;
    for (const std::string& part : parts) out += "/" + part;
    return out.empty() ? "/" : out;
}

std::string parentFolder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // For "/levels" the only slash is at 0, and cutting there would leave an empty string instead
    // of the root.
    if (slash == std::string::npos || slash == 0) return "/";
    return path.substr(0, slash);
}

std::string pathInFolder(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string lastComponent(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (path == "/" || slash == std::string::npos) return path;
    return path.substr(slash + 1);
}

// Characters may be lost on the way, so two files can show the same text; keep the original name
// for opening the file.
std::string fileNameAsText(const std::string& name) {
    std::string text;
    fontengine::fromUtf8(name.data(), name.size(), text);
    return text;
}

std::string fileNameFromText(const std::string& text) {
    std::string name;
    fontengine::toUtf8(text.data(), text.size(), name);
    return name;
}

}  // namespace platform
