// The process itself: ending it, and the folder the program runs from.
#pragma once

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

}  // namespace platform
