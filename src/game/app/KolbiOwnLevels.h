// "My Levels": the level texts of the player's own in the folder "levels" of the user's data
// folder for the game, played one after the other in the order of their file names, and their
// own progress record MYLEVL (one of the game's records, KolbiRecords.h: the file name of the
// last one finished), kept apart from the progress of the game's 100 levels (LEVL).
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace KolbiOwnLevels {

// The user's data folder of the game (a system path, set at start-up); empty: no levels of the
// player's own.
void setUserFolder(const std::string& folder);
// The folder the level texts are looked for in ("" without a user folder).
std::string levelsFolder();
// The paths of the level texts (*.txt), in the order of their file names.
std::vector<std::string> levelFiles();

// The file name of the last level finished, "" when none is recorded.
std::string lastFinished();
// Records `fileName` (a file name, no folder) as the last level finished; a save that fails
// keeps the old record and says so, as every record of the game does.
void saveFinished(const std::string& fileName);
// Where a game of the player's levels begins in `files` (paths from levelFiles): at the first
// whose file name comes after the last one finished; at the first when none does (all of them
// done, or none yet).
std::size_t firstToPlay(const std::vector<std::string>& files);

// The file name of a path (the part after the last '/').
std::string fileNameOf(const std::string& path);

}  // namespace KolbiOwnLevels
