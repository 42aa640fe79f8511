// The program entry: from the program's own folder (so that the Data folder beside it is found),
// with the host and the embedded resources in place, it creates the game's application, names
// it, and runs it until the player quits. Destroying the application ends the process.
//
// The platform has no component system to initialise, so there is nothing to warn about before
// the application runs.
#include "KolbiApplication.h"
#include "game_resources.h"
#include "host.h"
#include "process.h"

int main() {
    platform::enterProgramFolder();
    platform::startHost("Kolbi!");
    registerGameResources();

    auto* application = new KolbiApplication();
    application->setName("Kolbi!");
    application->setIconID(KolbiApplication::kIconID);
    application->run();
    delete application;
    return 0;
}
