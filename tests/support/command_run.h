// Running a program's command line from a test, as a user's shell would, and gathering what it
// prints.
#pragma once
#include <string>

struct CommandRun {
    int status = -1;     // the exit status; -1 when it did not exit (or could not be started)
    std::string output;  // what it wrote on standard output (add " 2>&1" for standard error)
};

CommandRun runCommand(const std::string& command);
