// Reading the level texts with the format's and the game's rules.
#include "level_source.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "level_rules.h"

namespace leveltext {

// Binary mode hands the parser the file's bytes with line ends unchanged. The text is replaced
// only on success.
bool readTextFile(const std::string& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    // Tests the input stream, not content: an empty file sets the fail bit on content, yet counts
    // as read and gives an empty text.
    if (in.bad()) return false;
    text = content.str();
    return true;
}

bool loadLevel(const std::string& file, Level& level, std::vector<Problem>& problems) {
    std::string text;
    if (!readTextFile(file, text)) {
        problems.push_back(Problem{file, 1, 1, "cannot read the level"});
        return false;
    }
    // The rules are checked only on a level that parsed.
    if (!parseLevel(file, text, level, problems)) return false;
    return checkLevelRules(level, problems);
}

bool loadLevels(const std::vector<std::string>& files, std::vector<Level>& levels,
                std::vector<Problem>& problems) {
    // The list may already hold entries, so success means that none were added here.
    const std::size_t before = problems.size();
    // 101 entries let numbers 1..100 index directly; an empty string means the number is still
    // free.
    std::vector<std::string> fileOfNumber(101);
    for (const std::string& file : files) {
        int number = levelNumberOfFileName(file);
        if (number == 0) {
            problems.push_back(
                Problem{file, 1, 1, "a level file is named by its number 1..100, as 012.txt"});
            // Going on after a bad file lets one run report the problems of all of them.
            continue;
        }
        if (!fileOfNumber[static_cast<std::size_t>(number)].empty()) {
            problems.push_back(Problem{file, 1, 1,
                                       "level " + std::to_string(number) + " is also " +
                                           fileOfNumber[static_cast<std::size_t>(number)]});
            continue;
        }
        // Noted before loading, so a second file with this number is reported even when the first
        // one fails.
        fileOfNumber[static_cast<std::size_t>(number)] = file;
        Level level;
        if (loadLevel(file, level, problems)) levels.push_back(level);
    }
    return problems.size() == before;
}

bool readToolArguments(int argc, char** argv, const char* tool, std::string& folder,
                       std::vector<std::string>& files) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Without a value after it, --out is taken as a file name; when given twice, the last
        // folder wins.
        if (arg == "--out" && i + 1 < argc)
            folder = argv[++i];
        else
            files.push_back(arg);
    }
    if (folder.empty() || files.empty()) {
        std::cerr << "usage: " << tool << " --out <folder> <level.txt>...\n";
        return false;
    }
    return true;
}

}  // namespace leveltext
