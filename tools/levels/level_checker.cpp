// kolbi_levelcheck: the level designer's check that every level can be finished on one piece.
//   kolbi_levelcheck [--route] <level.txt>...
// For each level it prints the energy of the cheapest route (in the worst case of the game's
// random throws), and with lives on the board the route that collects them all for expert mode.
// A level without a route, or whose route needs more than 60% of the piece's energy, fails, and
// so does one with a slider that never lets the piece go; the exit status is 1 when any fails.
// --route draws each route over its level.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "level_route.h"
#include "level_source.h"

namespace {

std::string percent(long energy) {
    char text[32];
    std::snprintf(
        text, sizeof text, "%.1f%%",
        100.0 * static_cast<double>(energy) / static_cast<double>(levelroute::kStartEnergy));
    return text;
}

// Prints one route's line; false when it fails the check.
bool report(const std::string& what, const levelroute::Route& route) {
    if (!route.problem.empty()) {
        std::cout << what << ": " << route.problem << " (FAIL)";
        return false;
    }
    if (!route.found) {
        std::cout << what << ": no route to the exit (FAIL)";
        return false;
    }
    bool ok = levelroute::leavesEnergyToSpare(route);
    std::cout << what << " " << route.energy << " energy (" << percent(route.energy) << ")"
              << (ok ? "" : " (FAIL: more than 60%)");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    bool drawRoutes = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--route")
            drawRoutes = true;
        else
            files.push_back(arg);
    }
    if (files.empty()) {
        std::cerr << "usage: kolbi_levelcheck [--route] <level.txt>...\n";
        return 2;
    }
    bool allGood = true;
    for (const std::string& file : files) {
        leveltext::Level level;
        std::vector<leveltext::Problem> problems;
        if (!leveltext::loadLevel(file, level, problems)) {
            for (const leveltext::Problem& p : problems) std::cout << p.describe() << '\n';
            allGood = false;
            continue;
        }
        std::cout << file << ": ";
        levelroute::Route route = levelroute::cheapestRoute(level.cells, false);
        bool good = report("route", route);
        bool lives = false;
        for (ObjectCode c : level.cells) lives = lives || c == Life;
        levelroute::Route expert;
        if (lives) {
            expert = levelroute::cheapestRoute(level.cells, true);
            std::cout << ", ";
            good = report("expert route", expert) && good;
        }
        std::cout << '\n';
        for (int cell : levelroute::endlessSliders(level.cells)) {
            leveltext::Problem p{level.file, level.rowLines[cell / kBoardColumns],
                                 cell % kBoardColumns + 1,
                                 "this slider's chain never lets the piece go (FAIL)"};
            std::cout << p.describe() << '\n';
            good = false;
        }
        if (drawRoutes) {
            std::cout << levelroute::drawRoute(level.cells, route);
            if (lives) std::cout << "expert:\n" << levelroute::drawRoute(level.cells, expert);
        }
        allGood = allGood && good;
    }
    return allGood ? 0 : 1;
}
