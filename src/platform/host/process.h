// The process itself: ending it, and the folder the program runs from.
#pragma once
#include <initializer_list>
#include <string>

namespace platform {

// Ends the process at once with the given exit code: standard error is flushed, nothing else
// runs (no destructors, no atexit handlers).
[[noreturn]] void endProcess(int exitCode);
// The program's own end, once it has released what it holds (the application's destructor): as
// endProcess, but a build with the leak checker (AddressSanitizer) first has it look for memory
// the program lost, which it reports and then ends the process with its own failure code. An
// error box's end (endProcess) is not checked: the program stops there in the middle of its work.
[[noreturn]] void endProgram(int exitCode);

// Makes the folder that holds the program's executable the current folder, so that relative
// framework paths ("Data\Levels\...") resolve beside the program. Returns false when the folder
// cannot be found or entered (the current folder is then left as it was).
bool enterProgramFolder();

// The folder that holds the program's executable, absolute ("" when it cannot be found).
std::string programFolder();

// Where the program's data is, the first of: `chosen` (given on the command line), the folder in
// the environment variable `variable` (when set and not empty), each of `besideProgram` relative
// to the program's folder that exists ("Data" in the build tree, "../share/kolbi" in an install).
// Answered as an absolute path; "" when none is found (the data is then looked for beside the
// current folder, and the program's own check reports what is missing).
std::string findDataFolder(const std::string& chosen, const char* variable,
                           std::initializer_list<const char*> besideProgram);

// Writes one line (a line end is added) to standard output: the program's answer on the command
// line, such as how a replayed tape ended.
void writeOutputLine(const char* text);

// The absolute form of a path given on the command line, taken against the current folder (call
// it before enterProgramFolder). A path that is absolute already comes back as it is.
std::string absoluteCommandLinePath(const char* path);

}  // namespace platform
