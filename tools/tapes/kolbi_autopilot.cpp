// kolbi-autopilot: plays levels of the real game by itself and records the tape of each level it
// finishes on its first piece.
//
//   kolbi-autopilot [--expert] [--out FOLDER] LEVELS...
//   kolbi-autopilot [--expert] [--out FOLDER] --level FILE
//
// LEVELS are level numbers or level texts (levels/012.txt is level 12). `--level FILE` plays the
// level text FILE itself (a level of the player's own, as `kolbi --level` plays it). Each level is
// played headless on the simulated clock through the autopilot's key presses alone; a finished
// level's tape is replayed once more to make sure it comes to the same end, then written to
// FOLDER as NNN.tape (NNN-expert.tape in expert mode; NAME.tape for FILE named NAME.txt, with its
// board on the tape). One line per level on standard output. The exit status is 0 when every
// level was finished, 1 when one was not, 2 for a command line not understood or a level text
// the game would refuse (its line then gives the file, line and column of what is wrong).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "KolbiLevelText.h"
#include "KolbiTapeSession.h"
#include "KolbiWindow.h"
#include "ZMachine.h"
#include "autopilot.h"
#include "clock.h"
#include "level_text.h"
#include "tape_replay.h"

namespace {

const char kUsage[] =
    "usage: kolbi-autopilot [--expert] [--out FOLDER] LEVELS...\n"
    "       kolbi-autopilot [--expert] [--out FOLDER] --level FILE";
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

// One level to play: one of the game's, or a level text of the player's own.
struct Job {
    int level = 0;
    std::string file;   // the level text as given ("" for the game's level)
    std::string named;  // how the output line names it
};

}  // namespace

int main(int argc, char** argv) {
    bool expert = false;
    std::vector<std::string> paths;
    std::vector<Job> jobs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--expert") == 0) {
            expert = true;
        } else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            paths.assign(1, argv[++i]);
        } else if (std::strcmp(argv[i], "--level") == 0 && i + 1 < argc) {
            ++i;
            jobs.push_back(Job{0, argv[i], argv[i]});
        } else if (argv[i][0] != '-' && levelNumberOf(argv[i]) > 0) {
            const int level = levelNumberOf(argv[i]);
            jobs.push_back(Job{level, "", "level " + std::to_string(level)});
        } else {
            std::fprintf(stderr, "%s\n", kUsage);
            return 2;
        }
    }
    if (jobs.empty()) {
        std::fprintf(stderr, "%s\n", kUsage);
        return 2;
    }
    const bool writing = !paths.empty();
    // The level texts' paths, made absolute with the rest before the tool enters its folder.
    const std::size_t firstFile = paths.size();
    for (const Job& job : jobs)
        if (!job.file.empty()) paths.push_back(job.file);
    tapes::startTapeTool(paths);
    std::size_t nextFile = firstFile;
    int failed = 0;
    bool refused = false;
    for (Job& job : jobs) {
        KolbiTape tape;
        tape.level = static_cast<std::int16_t>(job.level);
        tape.seed = ZMachine::kInitialSeed;
        tape.expertMode = expert;
        std::string tapeFile = tapeName(job.level, expert);
        if (!job.file.empty()) {
            // Read and checked as the game does; the board then travels on the tape.
            KolbiLevelText text;
            ZString problem;
            if (!readLevelText(paths[nextFile++].c_str(), text, problem)) {
                std::printf("%s\n", problem.getText());
                std::fflush(stdout);
                refused = true;
                continue;
            }
            tape.level = text.artLevel;
            for (ObjectCode code : text.cells) tape.board += leveltext::characterOfCode(code);
            tapeFile = std::filesystem::path(job.file).stem().string() +
                       (expert ? "-expert.tape" : ".tape");
        }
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
                gaveUp = pilot.isStuck();
            });
        tape.hasEnd = true;
        tape.end = end;
        const bool firstPiece = end.lives >= KolbiWindow::kStartLives;
        std::string line = job.named + (expert ? " (expert mode)" : "") + ": " + end.describe();
        bool ok = end.finished && firstPiece;
        if (ok) {
            const KolbiTapeEnd again = tapes::replayTape(tape);
            if (!(again == end)) {
                ok = false;
                line += "; FAILED, its replay ends " + again.describe();
            }
        } else {
            line += end.finished      ? "; FAILED, not on the first piece"
                    : pilot.isStuck() ? "; FAILED, no way to the exit found"
                                      : "; FAILED";
        }
        if (ok && writing) {
            const std::string file = (std::filesystem::path(paths[0]) / tapeFile).string();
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
    if (refused) return 2;
    return failed > 0 ? 1 : 0;
}
