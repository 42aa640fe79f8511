// whole_game TAPES [SHOT]: the whole game in one process, in the game's own application and
// window on the display (a real X window when DISPLAY is set), played by the solution tapes of
// all 100 levels one after the other; then the figures of it.
//
// Each level is played from its tape (the tape's options and random seed, on the simulated
// clock, as fast as the program goes). When a tape has finished its level, the game goes on as
// it does for a player: the next play tick leaves the level and builds the next one. That
// switch is timed, in wall time and in the main thread's processor time, from the moment the
// level is left to the moment the next board has been presented (the first pump of the host's
// events after it was left: every pause presents first). A switch into a new world (levels 11,
// 21, ... 91) loads that world's tiles; the switches inside a world are its reference. SHOT,
// when given, gets the display as the first board of world 2 was shown.
//
// The records are kept in a folder of their own: the player's progress is not touched. Prints
// one line per figure:
//   played N matched M        tapes played, and how many ended as recorded
//   switch WORLD FROM WALL_US CPU_US
//   rss LEVEL KB              resident memory as each level starts
//   peak KB                   VmHWM of the process at the end
//   seconds S                 wall time of the whole game
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "KolbiApplication.h"
#include "KolbiLevel.h"
#include "KolbiTape.h"
#include "KolbiTapeSession.h"
#include "KolbiWindow.h"
#include "bench_game.h"
#include "clock.h"
#include "host.h"
#include "input.h"
#include "process.h"
#include "synthetic_input.h"

namespace {

struct Switch {
    int from = 0;
    long long wallMicroseconds = -1;
    long long cpuMicroseconds = -1;
};

long long threadCpuMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

long long wallMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// The switch being timed: its start, and where the first pump after it puts its end.
struct Timing {
    bool armed = false;
    long long wallStart = 0, cpuStart = 0;
    Switch result;
    std::string shot;
} timing;

void notePump() {
    if (!timing.armed || gameWindow == nullptr || gameWindow->isLevelDonePending()) return;
    // The level has been left (the request is taken before it runs) and this pause presented.
    timing.result.wallMicroseconds = wallMicroseconds() - timing.wallStart;
    timing.result.cpuMicroseconds = threadCpuMicroseconds() - timing.cpuStart;
    timing.armed = false;
    if (!timing.shot.empty()) platform::writeDisplayImage(timing.shot);
}

class WholeGame : public KolbiApplication {
  public:
    std::vector<KolbiTape> tapes;
    std::string shot;
    std::vector<Switch> switches;
    std::vector<std::pair<int, long long>> residents;
    int matched = 0;

    void doStartup() override {
        KolbiApplication::doStartup();  // the title and the About box, as for a player
        settle();
        platform::injectKeyStroke(platform::vk::Return, nullptr);  // the About box's OK
        settle();
        platform::setHostPumpHook(notePump);
        for (std::size_t i = 0; i < tapes.size(); ++i) play(tapes[i], i + 1 < tapes.size());
        platform::setHostPumpHook(nullptr);
        quit();
    }

  private:
    void settle() {
        while (doOneEvent()) {
        }
    }

    void play(const KolbiTape& tape, bool more) {
        residents.emplace_back(tape.level, bench::statusKilobytes("VmRSS"));
        KolbiTapePlayer player(tape);
        player.start(*gameWindow);
        while (!player.isOver()) doOneEvent();
        player.stop();
        if (player.matchesTape()) ++matched;
        if (!more || !player.result().finished) {
            endLevel();
            return;
        }
        // The play tick takes the level's end as it does for a player: into the next level.
        timing = Timing{};
        timing.result.from = tape.level;
        if (tape.level == 10) timing.shot = shot;
        timing.wallStart = wallMicroseconds();
        timing.cpuStart = threadCpuMicroseconds();
        timing.armed = true;
        while (timing.armed && gameWindow->isPlaying()) doOneEvent();
        timing.armed = false;
        switches.push_back(timing.result);
        endLevel();
    }

    // The level built is taken down, so that the next tape starts its game from the title.
    void endLevel() {
        if (gameWindow != nullptr && gameWindow->getLevel() != nullptr)
            gameWindow->getLevel()->unloadLevel();
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: whole_game TAPES [SHOT]\n");
        return 2;
    }
    const std::string tapeFolder = platform::absoluteCommandLinePath(argv[1]);
    const std::string shot = argc == 3 ? platform::absoluteCommandLinePath(argv[2]) : "";

    // One tape per level, the plain game's (the expert mode's are the same levels again).
    std::vector<KolbiTape> tapes;
    for (int level = 1; level <= 100; ++level) {
        char name[32];
        std::snprintf(name, sizeof name, "/%03d.tape", level);
        KolbiTape tape;
        std::string error;
        if (!tape.load(tapeFolder + name, error)) {
            std::fprintf(stderr, "whole_game: %s%s: %s\n", tapeFolder.c_str(), name, error.c_str());
            return 1;
        }
        tapes.push_back(std::move(tape));
    }

    platform::useSimulatedClock(1000);
    if (!bench::startGame("whole_game")) return 1;

    const long long start = wallMicroseconds();
    auto* game = new WholeGame();
    game->tapes = std::move(tapes);
    game->shot = shot;
    game->setName("Kolbi!");
    game->run();
    const long long seconds = (wallMicroseconds() - start) / 1000000;

    std::printf("played %zu matched %d\n", game->tapes.size(), game->matched);
    for (const Switch& s : game->switches)
        std::printf("switch %d %d %lld %lld\n", s.from % 10 == 0 ? 1 : 0, s.from,
                    s.wallMicroseconds, s.cpuMicroseconds);
    for (const auto& [level, kilobytes] : game->residents)
        std::printf("rss %d %lld\n", level, kilobytes);
    std::printf("peak %lld\n", bench::statusKilobytes("VmHWM"));
    std::printf("seconds %lld\n", seconds);
    bench::finishGame();
    // Destroying the application ends the process (as the game's own end does).
    delete game;
    return 0;
}
