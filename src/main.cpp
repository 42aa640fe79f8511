// The program entry: the command line read, the data folder found (beside the program in the
// build tree, ../share/kolbi in an install, or where --data or KOLBI_DATA say), the records put
// in the user's data folder, the host started on a display and the embedded resources in place;
// then it creates the game's application, names it, and runs it until the player quits.
// Destroying the application ends the process.
//
// The platform has no component system to initialise, so there is nothing to warn about before
// the application runs.
//
// `--level FILE` plays one level text of the player's own (the format of the game's levels),
// then the title. Recorded input: `--record FILE` writes the first level played as a tape,
// `--replay FILE` plays a tape in the game (`--speed N`: N times as fast) and answers how it
// ended; both run on the simulated clock, kept at the player's pace.
#include <cstdlib>
#include <iterator>
#include <string>

#include "KolbiApplication.h"
#include "KolbiOwnLevels.h"
#include "KolbiTape.h"
#include "clock.h"
#include "command_line.h"
#include "files.h"
#include "game_resources.h"
#include "host.h"
#include "kolbi_version.h"
#include "process.h"

namespace {
std::string chosenDataFolder;
bool startFullScreen = false;
std::string levelFile;
std::string recordTo;
std::string replayFrom;
double replaySpeed = 1;

bool takeDataFolder(const char* folder, std::string* problem) {
    if (!platform::folderExists(folder)) {
        *problem = "no such folder";
        return false;
    }
    chosenDataFolder = folder;
    return true;
}

bool takeFullScreen(const char*, std::string*) {
    startFullScreen = true;
    return true;
}

bool takeWindow(const char*, std::string*) {
    startFullScreen = false;
    return true;
}

bool takeLevel(const char* file, std::string*) {
    levelFile = platform::absoluteCommandLinePath(file);
    return true;
}

bool takeRecord(const char* file, std::string*) {
    recordTo = platform::absoluteCommandLinePath(file);
    return true;
}

bool takeReplay(const char* file, std::string*) {
    replayFrom = platform::absoluteCommandLinePath(file);
    return true;
}

bool takeSpeed(const char* value, std::string* problem) {
    char* end = nullptr;
    const double speed = std::strtod(value, &end);
    if (end == value || *end != '\0' || !(speed > 0) || speed > 1000) {
        *problem = "a speed above 0, at most 1000";
        return false;
    }
    replaySpeed = speed;
    return true;
}

// The program's options; the last of --fullscreen and --window counts.
constexpr platform::CommandOption kOptions[] = {
    {"--data", "DIR", "read the game's pictures and levels from DIR (or set KOLBI_DATA)",
     takeDataFolder},
    {"--fullscreen", nullptr, "start on the whole screen", takeFullScreen},
    {"--window", nullptr, "start in a window (the default; Alt+Enter or F11 switches)", takeWindow},
    {"--level", "FILE", "play the level text FILE (as the game's levels/), then the title",
     takeLevel},
    {"--record", "FILE", "write the first level played as a tape to FILE", takeRecord},
    {"--replay", "FILE", "play the tape FILE in the game and say how it ended", takeReplay},
    {"--speed", "N", "replay N times as fast", takeSpeed},
};
}  // namespace

int main(int argc, char** argv) {
    const platform::CommandLineSyntax commandLine{
        "kolbi", "Kolbi!, an arcade puzzle game: steer the spinning top to the exit of 100 levels.",
        kKolbiVersion, kOptions, std::size(kOptions)};
    const int exitCode = platform::readCommandLine(argc, argv, commandLine);
    if (exitCode >= 0) return exitCode;
    if (!recordTo.empty() && !replayFrom.empty()) {
        platform::writeProgramMessage("kolbi", "--record and --replay do not go together\n" +
                                                   platform::commandUsage(commandLine));
        return 2;
    }
    // A tape names the level it plays (and carries the board of a level text): it is replayed
    // on that level, not on another.
    if (!levelFile.empty() && !replayFrom.empty()) {
        platform::writeProgramMessage(
            "kolbi", "--level does not go with --replay\n" + platform::commandUsage(commandLine));
        return 2;
    }
    KolbiTape tape;
    if (!replayFrom.empty()) {
        std::string error;
        if (!tape.load(replayFrom, error)) {
            platform::writeOutputLine((replayFrom + ": " + error).c_str());
            return 2;
        }
    }
    if (!recordTo.empty() || !replayFrom.empty()) {
        platform::useSimulatedClock();
        platform::setSimulatedClockPace(replaySpeed);
    }

    platform::setDataFolder(
        platform::findDataFolder(chosenDataFolder, "KOLBI_DATA", {"Data", "../share/kolbi"}));
    // Progress and preferences are the user's own, kept apart from the game's data.
    platform::setVolumeFolder(platform::kUserVolume, platform::userDataFolder("kolbi"));
    // So are the player's own levels, in its folder "levels".
    KolbiOwnLevels::setUserFolder(platform::userDataFolder("kolbi"));
    // What saves cut short by a kill left there (crash-safe saves write beside the file).
    platform::removeReplacementLeftovers(platform::userDataFolder("kolbi"));
    platform::removeReplacementLeftovers(KolbiOwnLevels::levelsFolder());

    std::string failure;
    if (!platform::startHostOnDisplay("Kolbi!", &failure)) {
        platform::writeProgramMessage(
            "kolbi", "no display to open the game on (" + failure +
                         "); run it on a desktop, or set DISPLAY or WAYLAND_DISPLAY");
        return 1;
    }
    if (startFullScreen) platform::setHostFullScreen(true);
    registerGameResources();

    auto* application = new KolbiApplication();
    application->setName("Kolbi!");
    application->setIconID(KolbiApplication::kIconID);
    if (!levelFile.empty()) application->setLevelFile(levelFile.c_str());
    if (!recordTo.empty()) application->recordTapeTo(recordTo);
    if (!replayFrom.empty()) application->replayTape(&tape);
    application->run();
    if (!replayFrom.empty()) {
        const std::string line = "level " + std::to_string(tape.level) + " " +
                                 application->getReplayResult() +
                                 (application->didReplayMatch() ? "" : " (not the tape's end)");
        platform::writeOutputLine(line.c_str());
        if (!application->didReplayMatch()) platform::endProcess(1);
    }
    delete application;
    return 0;
}
