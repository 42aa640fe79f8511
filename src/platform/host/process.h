// The process itself: ending it, and the folder the program runs from.
#pragma once
#include <string>

namespace platform {

// Ends the process at once with the given exit code: standard error is flushed, nothing else
// runs (no destructors, no atexit handlers).
[[noreturn]] void endProcess(int exitCode);

// Makes the folder that holds the program's executable the current folder, so that relative
// framework paths ("Data\Levels\...") resolve beside the program. Returns false when the folder
// cannot be found or entered (the current folder is then left as it was).
bool enterProgramFolder();

// `path` (a file named on the command line) made absolute against the current folder, so that it
// still names the same file once the program has entered its own folder. A path that is already
// absolute, or an empty one, is answered as given.
std::string absolutePath(const std::string& path);

}  // namespace platform
