// The program entry: the command line read, the data folder found (beside the program in the
// build tree, ../share/kolbi in an install, or where --data or KOLBI_DATA say), the records put
// in the user's data folder, the host started on a display and the embedded resources in place;
// then it creates the game's application, names it, and runs it until the player quits.
// Destroying the application ends the process.
//
// The platform has no component system to initialise, so there is nothing to warn about before
// the application runs.
#include <iterator>
#include <string>

#include "KolbiApplication.h"
#include "command_line.h"
#include "files.h"
#include "game_resources.h"
#include "host.h"
#include "kolbi_version.h"
#include "printing.h"
#include "process.h"

namespace {
std::string chosenDataFolder;
bool startFullScreen = false;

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

// The program's options; the last of --fullscreen and --window counts.
constexpr platform::CommandOption kOptions[] = {
    {"--data", "DIR", "read the game's pictures and levels from DIR (or set KOLBI_DATA)",
     takeDataFolder},
    {"--fullscreen", nullptr, "start on the whole screen", takeFullScreen},
    {"--window", nullptr, "start in a window (the default; Alt+Enter or F11 switches)", takeWindow},
};
}  // namespace

int main(int argc, char** argv) {
    const platform::CommandLineSpec commandLine{
        "kolbi", "Kolbi!, an arcade puzzle game: steer the spinning top to the exit of 100 levels.",
        kKolbiVersion, kOptions, std::size(kOptions)};
    const int exitCode = platform::readCommandLine(argc, argv, commandLine);
    if (exitCode >= 0) return exitCode;

    platform::setDataFolder(
        platform::findDataFolder(chosenDataFolder, "KOLBI_DATA", {"Data", "../share/kolbi"}));
    // Progress and preferences are the user's own, kept apart from the game's data.
    platform::setVolumeFolder(platform::kUserVolume, platform::userDataFolder("kolbi"));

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
    application->run();
    delete application;
    return 0;
}
