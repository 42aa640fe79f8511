// Folders of the user's own files: the per-user data folder of a program, and the files a folder
// holds. Paths here are the system's own (POSIX), taken as they stand.
#pragma once
#include <string>
#include <vector>

namespace platform {

// The per-user data folder of the program `programName`: $XDG_DATA_HOME/<programName> when that
// variable holds an absolute path, otherwise $HOME/.local/share/<programName> (the home folder
// from the user database when HOME is unset or not absolute). Only named here, not made.
std::string userFolderOf(const std::string& programName);

// The names of the regular files in `folder` whose names end with `suffix` (".txt"), without
// hidden files, sorted byte by byte. Empty when the folder is missing or cannot be read.
std::vector<std::string> filesInFolder(const std::string& folder, const std::string& suffix);

}  // namespace platform
