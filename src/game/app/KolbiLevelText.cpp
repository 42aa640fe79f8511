// Reading a level text through ZFile, and the level compiler's own parser and rules on it.
#include "KolbiLevelText.h"

#include <string>
#include <vector>

#include "ZFile.h"
#include "fonts.h"
#include "level_rules.h"
#include "level_text.h"

namespace {
// A level text is about 300 bytes; anything far larger is not one, and is not read into memory.
constexpr std::int32_t kLargestText = 64 * 1024;

void describe(ZString& problem, const std::string& text) {
    problem = ZString(text.c_str());
}
}  // namespace

bool readLevelText(const ZString& path, KolbiLevelText& level, ZString& problem) {
    const std::string file = path.getText();
    ZFile input;
    input.setName(path);
    if (!input.exists()) {
        describe(problem, file + ": no such level file");
        return false;
    }
    input.open();
    if (!input.isOpen()) {
        describe(problem, file + ": the level file cannot be opened");
        return false;
    }
    const std::int32_t size = input.getSize();
    if (size < 0 || size > kLargestText) {
        input.close();
        describe(problem, file + ": too large to be a level text");
        return false;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    const std::int32_t got = size > 0 ? input.readBytes(text.data(), size) : 0;
    const bool failed = input.getError() != ZFile::NoError;
    input.close();
    if (failed || got != size) {
        describe(problem, file + ": the level file cannot be read");
        return false;
    }

    return levelTextFrom(file, text, level, problem);
}

bool levelTextFrom(const std::string& file, const std::string& text, KolbiLevelText& level,
                   ZString& problem) {
    leveltext::Level parsed;
    std::vector<leveltext::Problem> problems;
    if (!leveltext::parseLevel(file, text, parsed, problems) ||
        !leveltext::checkLevelRules(parsed, problems)) {
        describe(problem, problems.front().describe());
        return false;
    }
    for (int i = 0; i < kBoardCells; ++i)
        level.cells[i] = parsed.cells[static_cast<std::size_t>(i)];
    // The world the text names; else the file's own number as the game's levels; else world 1.
    if (parsed.world > 0)
        level.artLevel = static_cast<std::int16_t>((parsed.world - 1) * 10 + 1);
    else
        level.artLevel = static_cast<std::int16_t>(parsed.number > 0 ? parsed.number : 1);
    // The title is the file's text (UTF-8 from a text editor); the game shows code page 1252.
    level.title = ZString(platform::systemTextAsText(parsed.title).c_str());
    return true;
}
