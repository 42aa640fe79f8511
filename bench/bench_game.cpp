// The bench programs' start of the game, as the program entry makes it.
#include "bench_game.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "files.h"
#include "game_resources.h"
#include "host.h"
#include "process.h"

namespace bench {
namespace {
// Shared by startGame, which sets it, and finishGame, which clears it; empty means there is no
// folder to remove, so a second finishGame only flushes.
std::string records;
}

bool startGame(const char* program) {
    char folder[] = "/tmp/kolbi-bench-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so the template has to be a writable
    // array.
    if (mkdtemp(folder) == nullptr) {
        std::fprintf(stderr, "%s: no folder for the records: %s\n", program, std::strerror(errno));
        return false;
    }
    records = folder;
    platform::setDataFolder(platform::findDataFolder("", "KOLBI_DATA", {"Data", "../Data"}));
    platform::setVolumeFolder(platform::kUserVolume, records);
    std::string failure;
    if (!platform::startHostOnDisplay("Kolbi!", &failure)) {
        std::fprintf(stderr, "%s: no display (%s)\n", program, failure.c_str());
        // The folder exists by now, and a caller told false may leave without calling finishGame.
        finishGame();
        return false;
    }
    registerGameResources();
    return true;
}

void finishGame() {
    std::fflush(stdout);
    if (records.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(records, ignored);
    records.clear();
}

long long statusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The colon stops a longer name with the same beginning from matching; atoll then skips the
    // blanks and stops at the unit.
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::atoll(line.c_str() + prefix.size());
    return -1;
}

}  // namespace bench
