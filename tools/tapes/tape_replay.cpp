// The headless replay: one application run per tape, torn down after it, so that no tape sees
// what another left behind.
#include "tape_replay.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "KolbiTapeSession.h"
#include "KolbiWindow.h"
#include "ZAlert.h"
#include "ZApplication.h"
#include "ZButton.h"
#include "ZWindowManager.h"
#include "clock.h"
#include "files.h"
#include "game_resources.h"
#include "host.h"
#include "input.h"
#include "process.h"

namespace tapes {
namespace {
// Runs `scenario` as its start-up, then quits. An alert that waits for the player (a level the
// game refuses, say) is answered, since no player is there.
class ReplayApplication : public ZApplication {
  public:
    std::function<void()> scenario;
    void doStartup() override {
        if (scenario) scenario();
        quit();
    }
    void doIdle() override {
        auto* alert = gWindowManager != nullptr
                          ? dynamic_cast<ZAlert*>(gWindowManager->getFrontWindow())
                          : nullptr;
        if (alert != nullptr && alert->isAlertWaiting()) alert->doControl(alert->getButton(1), 1);
    }
};

// The applications stay: destroying one ends the process.
std::vector<ReplayApplication*>& applications() {
    static auto* list = new std::vector<ReplayApplication*>();
    return *list;
}
}  // namespace

void startTapeTool(std::vector<std::string>& paths) {
    // No window, no sound device: the same code runs, faster than anyone could watch.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (std::string& path : paths) path = platform::absoluteCommandLinePath(path.c_str());
    // The game's data where the game finds it: beside the tool in the build tree, in
    // ../share/kolbi when installed beside the game, or where KOLBI_DATA says.
    platform::setDataFolder(platform::findDataFolder("", "KOLBI_DATA", {"Data", "../share/kolbi"}));
    platform::enterProgramFolder();
    registerGameResources();
}

KolbiTapeEnd replayTape(const KolbiTape& tape) {
    return playTape(tape, nullptr);
}

KolbiTapeEnd playTape(const KolbiTape& tape,
                      const std::function<void(KolbiWindow&, KolbiTapePlayer&)>& eachPass) {
    platform::useSimulatedClock(1000);
    platform::startHost("Kolbi");
    KolbiTapePlayer player(tape);
    auto* application = new ReplayApplication();
    applications().push_back(application);
    application->setName("Kolbi!");
    application->scenario = [&] {
        auto* window = new KolbiWindow();
        gameWindow = window;
        window->open();
        while (gApplication->doOneEvent()) {
        }
        player.start(*window);
        while (!player.isOver()) {
            gApplication->doOneEvent();
            if (eachPass) eachPass(*window, player);
        }
        player.stop();
    };
    application->run();
    ZApplication::releaseSingletons();
    gApplication = nullptr;
    gameWindow = nullptr;
    platform::stopHost();
    platform::releaseAllKeys();
    platform::useRealClock();
    return player.result();
}

std::vector<std::string> tapeFiles(const std::vector<std::string>& paths) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    for (const std::string& path : paths) {
        std::error_code error;
        if (!fs::is_directory(path, error)) {
            files.push_back(path);
            continue;
        }
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(path, error))
            if (entry.path().extension() == ".tape") found.push_back(entry.path().string());
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

}  // namespace tapes
