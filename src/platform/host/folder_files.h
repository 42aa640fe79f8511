// The files a folder holds (the player's own levels). Paths here are the system's own (POSIX),
// taken as they stand.
#pragma once
#include <string>
#include <vector>

namespace platform {

// The names of the regular files in `folder` whose names end with `suffix` (".txt"), without
// hidden files, sorted byte by byte. Empty when the folder is missing or cannot be read.
std::vector<std::string> filesInFolder(const std::string& folder, const std::string& suffix);

}  // namespace platform
