// The program entry: the command line read, and from the program's own folder (so that the Data
// folder beside it is found), with the host and the embedded resources in place, it creates the
// game's application, names it, and runs it until the player quits. Destroying the application
// ends the process.
//
// The platform has no component system to initialise, so there is nothing to warn about before
// the application runs.
//
// `--level FILE` plays one level text of the player's own (the format of the game's levels),
// then the title. Recorded input: `--record FILE` writes the first level played as a tape,
// `--replay FILE` plays a tape in the game (`--speed N`: N times as fast) and answers how it
// ended; both run on the simulated clock, kept at the player's pace.
#include <cstdlib>
#include <cstring>
#include <string>

#include "KolbiApplication.h"
#include "KolbiOwnLevels.h"
#include "KolbiTape.h"
#include "clock.h"
#include "folder_files.h"
#include "game_resources.h"
#include "host.h"
#include "process.h"

namespace {
const char kUsage[] = "usage: kolbi [--level FILE | --record FILE | --replay FILE [--speed N]]";

struct Options {
    std::string level;
    std::string record;
    std::string replay;
    double speed = 1;
};

// Files are named as the user gave them, before the program enters its own folder.
bool readOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const bool last = i + 1 >= argc;
        if (std::strcmp(argv[i], "--level") == 0 && !last && argv[i + 1][0] != '\0') {
            options.level = platform::absoluteCommandLinePath(argv[++i]);
        } else if (std::strcmp(argv[i], "--record") == 0 && !last) {
            options.record = platform::absoluteCommandLinePath(argv[++i]);
        } else if (std::strcmp(argv[i], "--replay") == 0 && !last) {
            options.replay = platform::absoluteCommandLinePath(argv[++i]);
        } else if (std::strcmp(argv[i], "--speed") == 0 && !last) {
            char* end = nullptr;
            options.speed = std::strtod(argv[++i], &end);
            if (end == argv[i] || *end != '\0' || !(options.speed > 0) || options.speed > 1000)
                return false;
        } else {
            return false;
        }
    }
    // A tape holds one of the game's levels: it neither records nor replays a level text.
    return (options.record.empty() || options.replay.empty()) &&
           (options.level.empty() || (options.record.empty() && options.replay.empty()));
}
}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!readOptions(argc, argv, options)) {
        platform::writeOutputLine(kUsage);
        return 2;
    }
    KolbiTape tape;
    if (!options.replay.empty()) {
        std::string error;
        if (!tape.load(options.replay, error)) {
            platform::writeOutputLine((options.replay + ": " + error).c_str());
            return 2;
        }
    }
    if (!options.record.empty() || !options.replay.empty()) {
        platform::useSimulatedClock();
        platform::setSimulatedClockPace(options.speed);
    }

    // The player's own levels are in the user's data folder, $XDG_DATA_HOME/kolbi/levels.
    KolbiOwnLevels::setUserFolder(platform::userFolderOf("kolbi"));
    platform::enterProgramFolder();
    platform::startHost("Kolbi!");
    registerGameResources();

    auto* application = new KolbiApplication();
    application->setName("Kolbi!");
    application->setIconID(KolbiApplication::kIconID);
    if (!options.level.empty()) application->setLevelFile(options.level.c_str());
    if (!options.record.empty()) application->recordTapeTo(options.record);
    if (!options.replay.empty()) application->replayTape(&tape);
    application->run();
    if (!options.replay.empty()) {
        const std::string line = "level " + std::to_string(tape.level) + " " +
                                 application->getReplayResult() +
                                 (application->didReplayMatch() ? "" : " (not the tape's end)");
        platform::writeOutputLine(line.c_str());
        if (!application->didReplayMatch()) platform::endProcess(1);
    }
    delete application;
    return 0;
}
