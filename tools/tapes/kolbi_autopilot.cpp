// kolbi-autopilot: plays levels of the real game by itself and records the tape of each level it
// finishes on its first piece.
//
//   kolbi-autopilot [--expert] [--out FOLDER] LEVELS...
//
// LEVELS are level numbers or level texts (levels/012.txt is level 12). Each level is played
// headless on the simulated clock through the autopilot's key presses alone; a finished level's
// tape is replayed once more to make sure it comes to the same end, then written to FOLDER as
// NNN.tape (NNN-expert.tape in expert mode). One line per level; the exit status is 1 when any
// level was not finished.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "KolbiTapeSession.h"
#include "KolbiWindow.h"
#include "ZMachine.h"
#include "autopilot.h"
#include "clock.h"
#include "tape_replay.h"

namespace {

const char kUsage[] = "usage: kolbi-autopilot [--expert] [--out FOLDER] LEVELS...";
// The autopilot gives up on a level it has not finished in this much game time.
constexpr std::uint32_t kLongestGame = 240000;

int levelNumberOf(const std::string& argument) {
    std::string stem = std::filesystem::path(argument).stem().string();
    if (stem.empty() || stem.size() > 3 ||
        stem.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const int n = std::stoi(stem);
    return n >= 1 && n <= 100 ? n : 0;
}

std::string tapeName(int level, bool expert) {
    char name[32];
    std::snprintf(name, sizeof name, "%03d%s.tape", level, expert ? "-expert" : "");
    return name;
}

}  // namespace

int main(int argc, char** argv) {
    bool expert = false;
    std::vector<std::string> paths;
    std::vector<int> levels;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--expert") == 0) {
            expert = true;
        } else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            paths.assign(1, argv[++i]);
        } else if (argv[i][0] != '-' && levelNumberOf(argv[i]) > 0) {
            levels.push_back(levelNumberOf(argv[i]));
        } else {
            std::fprintf(stderr, "%s\n", kUsage);
            return 2;
        }
    }
    if (levels.empty()) {
        std::fprintf(stderr, "%s\n", kUsage);
        return 2;
    }
    const bool writing = !paths.empty();
    tapes::startTapeTool(paths);
    int failed = 0;
    for (int level : levels) {
        KolbiTape tape;
        tape.level = static_cast<std::int16_t>(level);
        tape.seed = ZMachine::kInitialSeed;
        tape.expertMode = expert;
        tapes::Autopilot pilot(tape);
        bool gaveUp = false;
        const KolbiTapeEnd end =
            tapes::playTape(tape, [&](KolbiWindow& window, KolbiTapePlayer& player) {
                if (!player.hasStarted() || gaveUp) return;
                // Timed for the clock's next tick, where the input reaches the game.
                const std::uint32_t time =
                    platform::clockMilliseconds() + 1 - player.getStartTime();
                if (time > kLongestGame) {
                    gaveUp = true;
                    return;
                }
                pilot.steer(window, time);
            });
        tape.hasEnd = true;
        tape.end = end;
        const bool firstPiece = end.lives >= KolbiWindow::kStartLives;
        std::string line = "level " + std::to_string(level) + (expert ? " (expert mode)" : "") +
                           ": " + end.describe();
        bool ok = end.finished && firstPiece;
        if (ok) {
            const KolbiTapeEnd again = tapes::replayTape(tape);
            if (!(again == end)) {
                ok = false;
                line += "; FAILED, its replay ends " + again.describe();
            }
        } else {
            line += end.finished ? "; FAILED, not on the first piece" : "; FAILED";
        }
        if (ok && writing) {
            const std::string file =
                (std::filesystem::path(paths[0]) / tapeName(level, expert)).string();
            if (tape.save(file)) {
                line += "; written to " + file;
            } else {
                ok = false;
                line += "; FAILED, cannot write " + file;
            }
        }
        if (!ok) ++failed;
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
    return failed > 0 ? 1 : 0;
}
