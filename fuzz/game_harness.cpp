// The entry of the game's fuzz targets: the game folder, the host, the application and the
// game window, then each input through fuzzGameInput.
#include "game_harness.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "KolbiRecords.h"
#include "ZAlert.h"
#include "ZApplication.h"
#include "ZButton.h"
#include "ZMachine.h"
#include "ZWindowManager.h"
#include "clock.h"
#include "files.h"
#include "game_resources.h"
#include "host.h"
#include "input.h"
#include "report.h"
#include "synthetic_input.h"

#ifndef KOLBI_DATA_DIR
#error "KOLBI_DATA_DIR names the built Data folder"
#endif

#ifndef KOLBI_REPLAY
extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv,
                                   int (*callback)(const std::uint8_t* data, std::size_t size));
#endif

namespace {
namespace fs = std::filesystem;

KolbiWindow* window = nullptr;

// The game folder: made in the temporary folder, removed when the process ends normally.
struct GameFolder {
    fs::path root;
    fs::path previous;
    void make() {
        std::string pattern = (fs::temp_directory_path() / "kolbi-game-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        root = pattern;
        const fs::path built(KOLBI_DATA_DIR);
        const fs::path data = root / "Data";
        fs::create_directories(data / "Levels");
        for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
            const std::string name = entry.path().filename().string();
            if (name == "LEVL.DAT" || name == "PREFS.DAT") continue;
            if (name == "Levels" && !kFuzzWantsBuiltLevels) continue;
            fs::copy(entry.path(), data / name,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        // The records are the run's own too, in a user folder of the run's.
        fs::create_directories(root / "user");
        platform::setVolumeFolder(platform::kUserVolume, (root / "user").string());
        previous = fs::current_path();
        fs::current_path(root);
    }
    void remove() {
        if (root.empty()) return;
        std::error_code ignored;
        fs::current_path(previous, ignored);
        fs::remove_all(root, ignored);
        root.clear();
    }
    ~GameFolder() { remove(); }
};
GameFolder folder;

void removeFolderAtExit() {
    folder.remove();
}

// No input may reach an error box: it is a finding, reported as a crash.
void presentReport(platform::ReportKind kind, const char*, const char*) {
    if (kind == platform::ReportKind::Error) std::abort();
}

class FuzzApplication : public ZApplication {
  public:
    void (*inputs)() = nullptr;
    void doStartup() override {
        window = new KolbiWindow();
        gameWindow = window;
        window->open();
        for (int i = 0; i < 1000 && doOneEvent(); ++i) {
        }
        inputs();
        quit();
    }
    // Answers an alert that waits for the player.
    void doIdle() override {
        auto* alert = gWindowManager != nullptr
                          ? dynamic_cast<ZAlert*>(gWindowManager->getFrontWindow())
                          : nullptr;
        if (alert != nullptr && alert->isAlertWaiting()) alert->doControl(alert->getButton(1), 1);
    }
};

// The pictures between games (game over, the title) wait for the keys to be released and then
// for a key, which comes soon: a key that is down for four pumps and up for four. The run goes
// on to the next input without sitting out their time-outs.
bool inInput = false;
int pumps = 0;
bool held = false;
void holdKey(bool down) {
    if (down == held) return;
    held = down;
    platform::injectKey('M', down);
}
void pressThroughPictures() {
    const bool between = inInput && gameWindow != nullptr && !gameWindow->isPlaying();
    if (!between) {
        holdKey(false);
        pumps = 0;
        return;
    }
    // The player lets go of the keys that steered the piece when the game ends.
    if (pumps == 0) platform::releaseAllKeys();
    holdKey(pumps++ % 8 < 4);
}

int oneInput(const std::uint8_t* data, std::size_t size) {
    // Every input from the same start, so that a finding replays as it was found.
    ZMachine::setRandomSeed(ZMachine::kInitialSeed);
    KolbiRecords::forgetFailures();
    inInput = true;
    fuzzGameInput(*window, data, size);
    inInput = false;
    return 0;
}

int savedArgc = 0;
char** savedArgv = nullptr;

void runInputs() {
#ifdef KOLBI_REPLAY
    int count = 0;
    for (int i = 1; i < savedArgc; ++i) {
        std::vector<fs::path> files;
        const fs::path arg(savedArgv[i]);
        std::error_code error;
        if (fs::is_directory(arg, error)) {
            for (const auto& entry : fs::recursive_directory_iterator(arg, error))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else {
            files.push_back(arg);
        }
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                                  std::istreambuf_iterator<char>());
            const std::vector<std::uint8_t> exact(bytes);  // a read past the end shows
            oneInput(exact.empty() ? nullptr : exact.data(), exact.size());
            ++count;
        }
    }
    std::printf("%d inputs replayed\n", count);
#else
    LLVMFuzzerRunDriver(&savedArgc, &savedArgv, &oneInput);
#endif
}
}  // namespace

namespace fuzzgame {
void writeFile(const std::string& relative, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(relative, std::ios::binary | std::ios::trunc);
    if (size > 0) out.write(reinterpret_cast<const char*>(data), static_cast<long>(size));
}

void runFor(std::uint32_t milliseconds) {
    const std::uint32_t start = platform::clockMilliseconds();
    while (platform::clockMilliseconds() - start < milliseconds) gApplication->doOneEvent();
}

bool runUntil(bool (*done)(), std::uint32_t limit) {
    const std::uint32_t start = platform::clockMilliseconds();
    while (!done()) {
        if (platform::clockMilliseconds() - start >= limit) return false;
        gApplication->doOneEvent();
    }
    return true;
}
}  // namespace fuzzgame

// The game runs in its own folder: the paths of the command line (the corpus folders, files and
// the fuzzer's path options) are made absolute before the program goes there.
std::vector<std::string> absoluteArguments(int argc, char** argv) {
    std::vector<std::string> out;
    for (int i = 0; i < argc; ++i) {
        std::string arg(argv[i]);
        std::error_code error;
        if (i == 0 || (!arg.empty() && arg[0] != '-' && fs::exists(arg, error))) {
            arg = fs::absolute(arg, error).string();
        } else {
            for (const char* option : {"-artifact_prefix=", "-exact_artifact_path=", "-dict="}) {
                const std::string o(option);
                if (arg.rfind(o, 0) == 0 && arg.size() > o.size() && arg[o.size()] != '/') {
                    const bool folder = arg.back() == '/';
                    arg = o + fs::absolute(arg.substr(o.size()), error).string();
                    if (folder && arg.back() != '/') arg += '/';
                }
            }
        }
        out.push_back(arg);
    }
    return out;
}

int main(int argc, char** argv) {
    static std::vector<std::string> arguments = absoluteArguments(argc, argv);
    static std::vector<char*> pointers;
    for (std::string& a : arguments) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    savedArgc = argc;
    savedArgv = pointers.data();
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    folder.make();
    std::atexit(&removeFolderAtExit);  // libFuzzer ends its run with exit()
    registerGameResources();
    platform::useSimulatedClock(1000);
    platform::startHost("Kolbi Fuzz");
    platform::setReportPresenter(&presentReport);
    platform::setHostPumpHook(&pressThroughPictures);
    // Kept to the end: an application's destructor ends the process.
    static FuzzApplication* application = new FuzzApplication();
    application->setName("Kolbi!");
    application->inputs = &runInputs;
    application->run();
    ZApplication::releaseSingletons();
    gApplication = nullptr;
    gameWindow = nullptr;
    platform::stopHost();
    return 0;
}
