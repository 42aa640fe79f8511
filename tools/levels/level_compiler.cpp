// kolbi_levelc: compiles the level texts into the game's level files.
//   kolbi_levelc --out <folder> <level.txt>...
// Every text is read and checked first; only when all are sound are the files written, so a
// failed build leaves no half-new set of levels behind. Problems go to standard error as
// "file:line:column: message", and the exit status is 1.
#include <iostream>
#include <string>
#include <vector>

#include "level_file.h"
#include "level_source.h"

int main(int argc, char** argv) {
    std::string folder;
    std::vector<std::string> files;
    if (!leveltext::readToolArguments(argc, argv, "kolbi_levelc", folder, files)) return 2;
    std::vector<leveltext::Level> levels;
    std::vector<leveltext::Problem> problems;
    if (!leveltext::loadLevels(files, levels, problems)) {
        for (const leveltext::Problem& p : problems) std::cerr << p.describe() << '\n';
        std::cerr << problems.size() << (problems.size() == 1 ? " problem" : " problems")
                  << " in the levels; nothing written\n";
        return 1;
    }
    for (const leveltext::Level& level : levels) {
        std::string error;
        if (!leveltext::writeCompiledLevel(level.cells, level.number, folder, error)) {
            std::cerr << level.file << ": " << error << '\n';
            return 1;
        }
    }
    return 0;
}
