// Replaying tapes headless for the tape tools: the game's real application, window, level,
// piece and play loop, on the simulated clock, with a tape as the only input.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "KolbiTape.h"

class KolbiTapePlayer;
class KolbiWindow;

namespace tapes {

// The tape tools' start: headless host drivers, the game's data folder found as the game finds it,
// then the program's folder.
// `paths` given on the command line are made absolute first.
void startTapeTool(std::vector<std::string>& paths);

// Plays the tape through and answers how its level ended.
KolbiTapeEnd replayTape(const KolbiTape& tape);
// The same, with `eachPass` run after every pass of the application's loop while the level is
// played (a driver that adds to the tape as it goes).
KolbiTapeEnd playTape(const KolbiTape& tape,
                      const std::function<void(KolbiWindow&, KolbiTapePlayer&)>& eachPass);

// The tape files named: a folder gives its *.tape files, in name order; a file is taken as it is.
std::vector<std::string> tapeFiles(const std::vector<std::string>& paths);

}  // namespace tapes
