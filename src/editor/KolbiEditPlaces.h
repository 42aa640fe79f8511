// Where the level editor finds what it works with, set once by the program entry: the player's
// levels folder (the game's "My Levels"), a scratch folder of its own, the game and the
// autopilot programs beside it, and the data folder they all read.
#pragma once
#include <string>

struct KolbiEditPlaces {
    std::string levelsFolder;      // <user data folder>/levels
    std::string scratchFolder;     // <user data folder>/editor: the text a test play reads
    std::string gameProgram;       // .../kolbi
    std::string autopilotProgram;  // .../kolbi-autopilot
    std::string dataFolder;        // absolute; handed to both with --data
};
