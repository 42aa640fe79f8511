// Running the game or the autopilot on the level being edited, as a program of its own, and
// waiting for it while the editor's screen stays as it was.
#pragma once
#include <string>
#include <vector>

struct KolbiChildResult {
    bool started = false;
    int exitCode = 0;
    std::string output;   // what it wrote to standard output
    std::string failure;  // why it did not start
};

// Starts the program (arguments[0]) and waits for its end. Input given to the editor meanwhile is
// dropped when it ends, so that nothing typed at the game paints the board.
KolbiChildResult runChildAndWait(const std::vector<std::string>& arguments);
