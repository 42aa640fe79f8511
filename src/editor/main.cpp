// kolbi-edit, the level editor: the command line read, the game's data folder found as the game
// finds it, the places of the player's levels and of the game beside the program set, the host
// started on a display; then the editor's application runs until the author quits.
//
//   kolbi-edit [--data DIR] [FILE]
//
// FILE is a level text to open (a missing one is a new level that saves there).
#include <iterator>
#include <string>

#include "KolbiEditApplication.h"
#include "command_line.h"
#include "files.h"
#include "game_resources.h"
#include "host.h"
#include "kolbi_version.h"
#include "process.h"

namespace {
std::string chosenDataFolder;
std::string levelFile;

bool takeDataFolder(const char* folder, std::string* problem) {
    if (!platform::folderExists(folder)) {
        *problem = "no such folder";
        return false;
    }
    chosenDataFolder = platform::absoluteCommandLinePath(folder);
    return true;
}

bool takeLevelFile(const char* file, std::string*) {
    levelFile = platform::absoluteCommandLinePath(file);
    return true;
}

constexpr platform::CommandOption kOptions[] = {
    {"--data", "DIR", "read the game's pictures from DIR (or set KOLBI_DATA)", takeDataFolder},
};
}  // namespace

int main(int argc, char** argv) {
    platform::CommandLineSyntax commandLine{
        "kolbi-edit", "Kolbi Edit, the level editor of Kolbi!: open or make the level text FILE.",
        kKolbiVersion, kOptions, std::size(kOptions)};
    commandLine.operand = "FILE";
    commandLine.takeOperand = takeLevelFile;
    const int exitCode = platform::readCommandLine(argc, argv, commandLine);
    if (exitCode >= 0) return exitCode;

    platform::setDataFolder(
        platform::findDataFolder(chosenDataFolder, "KOLBI_DATA", {"Data", "../share/kolbi"}));
    const std::string userFolder = platform::userDataFolder("kolbi");
    KolbiEditPlaces places;
    places.levelsFolder = userFolder + "/levels";
    places.scratchFolder = userFolder + "/editor";
    places.gameProgram = platform::programFolder() + "/kolbi";
    places.autopilotProgram = platform::programFolder() + "/kolbi-autopilot";
    places.dataFolder = platform::dataFolder();

    std::string failure;
    if (!platform::startHostOnDisplay("Kolbi Edit", &failure)) {
        platform::writeProgramMessage(
            "kolbi-edit", "no display to open the editor on (" + failure +
                              "); run it on a desktop, or set DISPLAY or WAYLAND_DISPLAY");
        return 1;
    }
    registerGameResources();

    auto* application = new KolbiEditApplication(places);
    application->setName("Kolbi Edit");
    application->setIconID(256);
    if (!levelFile.empty()) application->setStartFile(levelFile);
    application->run();
    delete application;
    return 0;
}
