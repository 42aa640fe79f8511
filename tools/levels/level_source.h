// Loading the level texts for the level tools: read, parse and check the game's rules, with
// every problem collected for the report.
#pragma once
#include <string>
#include <vector>

#include "level_text.h"

namespace leveltext {

// Reads a whole file into `text`; false when it cannot be read.
bool readTextFile(const std::string& file, std::string& text);

// Reads, parses and checks one level text. Returns false, with the problems appended, when the
// file cannot be read, breaks the format or breaks a rule of the game.
bool loadLevel(const std::string& file, Level& level, std::vector<Problem>& problems);

// Loads every file; also refuses file names that are not a level number and two files for the
// same level. Returns false when any problem was found.
bool loadLevels(const std::vector<std::string>& files, std::vector<Level>& levels,
                std::vector<Problem>& problems);

// The command line the level tools share: "--out <folder>" and the level texts. False, after
// printing the usage line for `tool`, when either is missing.
bool readToolArguments(int argc, char** argv, const char* tool, std::string& folder,
                       std::vector<std::string>& files);

}  // namespace leveltext
