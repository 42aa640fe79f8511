// Other programs started by this one (the level editor starts the game on the level being made,
// and the autopilot on it), and their ends.
//
// A program is started from an argument vector, never through a shell: the arguments reach it
// exactly as given, so a file name with spaces, quotes or ';' in it is one argument and nothing
// more. The child inherits the environment and standard error; its standard output is collected
// for the caller, its standard input reads nothing.
#pragma once
#include <string>
#include <vector>

namespace platform {

struct ChildProcess;

// Starts `arguments[0]` (a path: it is not looked up in PATH) with the whole vector as its argv.
// Answers the running child, or null with `failure` saying why in the system's words ("No such
// file or directory"); an empty vector is refused the same way.
ChildProcess* startChildProcess(const std::vector<std::string>& arguments, std::string* failure);

// Whether the child has ended, without waiting; reads what it has written meanwhile. Once it has
// ended, `exitCode` is its exit code, or 128 + the signal's number when a signal ended it.
bool hasChildEnded(ChildProcess* child, int* exitCode);

// What the child has written to its standard output so far (all of it once it has ended).
const std::string& childOutput(const ChildProcess* child);

// Frees the record of an ended child. A child still running is killed first and waited for, so
// that no process outlives the record.
void releaseChildProcess(ChildProcess* child);

}  // namespace platform
