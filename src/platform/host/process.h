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

// Writes one line (a line end is added) to standard output: the program's answer on the command
// line, such as how a replayed tape ended.
void writeOutputLine(const char* text);

// The absolute form of a path given on the command line, taken against the current folder (call
// it before enterProgramFolder). A path that is absolute already comes back as it is.
std::string absoluteCommandLinePath(const char* path);

}  // namespace platform
