// kolbi-verify: replays tapes headless in the real game and checks that each comes to the end
// it was recorded with.
//
//   kolbi-verify [--levels FOLDER] [--jobs N] TAPES...
//
// TAPES are tape files or folders of them (*.tape). Each tape gets one line (its file, the
// level, finished or not, the game time, the energy and the lives left, and what was expected
// when that differs), and the last line is "N passed, M failed". The exit status is 1 when any
// tape failed. --levels plays the levels from another folder of level files; --jobs replays that
// many tapes at a time in separate processes (by default one per processor, at most 8; each
// replay is on its own simulated clock, so the result is the same).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "KolbiLevelGrid.h"
#include "KolbiTape.h"
#include "tape_replay.h"

namespace {

const char kUsage[] = "usage: kolbi-verify [--levels FOLDER] [--jobs N] TAPES...";

struct Verdict {
    bool passed = false;
    std::string line;
};

std::string seconds(std::uint32_t milliseconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%u.%03u s", milliseconds / 1000, milliseconds % 1000);
    return text;
}

Verdict verify(const std::string& file) {
    Verdict verdict;
    const std::string name = std::filesystem::path(file).filename().string();
    KolbiTape tape;
    std::string error;
    if (!tape.load(file, error)) {
        verdict.line = name + ": FAILED, not a tape: " + error;
        return verdict;
    }
    const KolbiTapeEnd end = tapes::replayTape(tape);
    verdict.passed = tape.hasEnd ? end == tape.end : end.finished;
    verdict.line =
        name + ": level " + std::to_string(tape.level) + (tape.expertMode ? " (expert mode)" : "") +
        ", " + (end.finished ? "finished" : "not finished") + ", " + seconds(end.time) +
        ", energy " + std::to_string(end.energy) + ", lives " + std::to_string(end.lives);
    if (!verdict.passed)
        verdict.line += tape.hasEnd ? "; FAILED, the tape ends " + tape.end.describe()
                                    : "; FAILED, the level is not finished";
    return verdict;
}

// Replays files[i] for every i with i % jobs == part, one line per tape: "P" or "F", a tab, the
// line.
void verifyPart(const std::vector<std::string>& files, std::size_t part, std::size_t jobs,
                int out) {
    for (std::size_t i = part; i < files.size(); i += jobs) {
        const Verdict v = verify(files[i]);
        const std::string record =
            std::to_string(i) + "\t" + (v.passed ? "P" : "F") + "\t" + v.line + "\n";
        ssize_t unused = write(out, record.data(), record.size());
        (void)unused;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> paths;
    std::string levels;
    // Each replay spends most of its time starting and stopping the host, not on the processor:
    // several at a time by default.
    std::size_t jobs = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--levels") == 0 && i + 1 < argc) {
            levels = argv[++i];
        } else if (std::strcmp(argv[i], "--jobs") == 0 && i + 1 < argc) {
            const int n = std::atoi(argv[++i]);
            if (n < 1 || n > 64) {
                std::fprintf(stderr, "%s\n", kUsage);
                return 2;
            }
            jobs = static_cast<std::size_t>(n);
        } else if (argv[i][0] == '-') {
            std::fprintf(stderr, "%s\n", kUsage);
            return 2;
        } else {
            paths.push_back(argv[i]);
        }
    }
    if (paths.empty()) {
        std::fprintf(stderr, "%s\n", kUsage);
        return 2;
    }
    if (!levels.empty()) paths.push_back(levels);
    tapes::startTapeTool(paths);
    if (!levels.empty()) {
        levels = paths.back();
        paths.pop_back();
        KolbiLevelGrid::setLevelFolder(ZString(levels.c_str()));
    }
    const std::vector<std::string> files = tapes::tapeFiles(paths);
    if (jobs > files.size()) jobs = files.empty() ? 1 : files.size();

    // Each part replays in a process of its own; the lines come back in the tapes' order.
    std::vector<Verdict> verdicts(files.size());
    std::vector<std::pair<pid_t, int>> parts;
    for (std::size_t part = 0; part < jobs; ++part) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return 2;
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            verifyPart(files, part, jobs, pipeEnds[1]);
            close(pipeEnds[1]);
            std::fflush(stdout);
            std::fflush(stderr);
            _exit(0);
        }
        close(pipeEnds[1]);
        parts.emplace_back(child, pipeEnds[0]);
    }
    for (auto& [child, in] : parts) {
        std::string received;
        char buffer[4096];
        ssize_t n = 0;
        while ((n = read(in, buffer, sizeof buffer)) > 0) received.append(buffer, std::size_t(n));
        close(in);
        int status = 0;
        waitpid(child, &status, 0);
        std::size_t start = 0;
        while (start < received.size()) {
            std::size_t end = received.find('\n', start);
            if (end == std::string::npos) break;
            const std::string record = received.substr(start, end - start);
            start = end + 1;
            const std::size_t tab1 = record.find('\t');
            const std::size_t tab2 = record.find('\t', tab1 + 1);
            if (tab1 == std::string::npos || tab2 == std::string::npos) continue;
            const std::size_t index = std::stoul(record.substr(0, tab1));
            if (index >= verdicts.size()) continue;
            verdicts[index].passed = record.substr(tab1 + 1, tab2 - tab1 - 1) == "P";
            verdicts[index].line = record.substr(tab2 + 1);
        }
    }
    int passed = 0, failed = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        Verdict& v = verdicts[i];
        // A replay that ended its process (a crash, an error box) left no line.
        if (v.line.empty())
            v.line = std::filesystem::path(files[i]).filename().string() +
                     ": FAILED, the replay ended the program";
        std::printf("%s\n", v.line.c_str());
        (v.passed ? passed : failed) += 1;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed > 0 ? 1 : 0;
}
