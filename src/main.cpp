// The program entry: runs from the program's own folder, so that the Data folder beside it is
// found, and hands over to the game.
#include "process.h"
#include "report.h"

int main() {
    platform::enterProgramFolder();
    platform::showReport(platform::ReportKind::Information, "Kolbi!",
                         "The game window is not built yet: this build holds the framework's "
                         "foundation and its tests.");
    return 0;
}
