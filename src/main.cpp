// The program entry: the command line read (--level FILE plays one level text of the player's
// own, then the title), and from the program's own folder (so that the Data folder beside it is
// found), with the host and the embedded resources in place, it creates the game's application,
// names it, and runs it until the player quits. Destroying the application ends the process.
//
// The platform has no component system to initialise, so there is nothing to warn about before
// the application runs.
#include <iostream>
#include <string>

#include "KolbiApplication.h"
#include "KolbiOwnLevels.h"
#include "folder_files.h"
#include "game_resources.h"
#include "host.h"
#include "process.h"

namespace {
std::string chosenLevelFile;

// --level FILE: the file is named as the user gave it, before the program enters its own folder.
bool takeLevelFile(const char* file, std::string* problem) {
    if (file == nullptr || file[0] == '\0') {
        *problem = "no level file named";
        return false;
    }
    chosenLevelFile = platform::absolutePath(file);
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        std::string problem = "needs a file: --level FILE";
        if (option == "--level" && i + 1 < argc && takeLevelFile(argv[++i], &problem)) continue;
        std::cerr << "kolbi: " << option << ": "
                  << (option == "--level" ? problem : "unknown option; kolbi [--level FILE]")
                  << '\n';
        return 2;
    }
    // The player's own levels are in the user's data folder, $XDG_DATA_HOME/kolbi/levels.
    KolbiOwnLevels::setUserFolder(platform::userFolderOf("kolbi"));
    platform::enterProgramFolder();
    platform::startHost("Kolbi!");
    registerGameResources();

    auto* application = new KolbiApplication();
    application->setName("Kolbi!");
    application->setIconID(KolbiApplication::kIconID);
    if (!chosenLevelFile.empty()) application->setLevelFile(chosenLevelFile.c_str());
    application->run();
    delete application;
    return 0;
}
