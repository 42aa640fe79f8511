// Fuzz target of the level texts (the player's own levels, the editor's files): any bytes. A text
// the reader takes is one the game's rules let it play or that the rules place a problem in, and
// the editor's document writes it back as a text that reads to the same level.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "KolbiLevelDocument.h"
#include "level_rules.h"
#include "level_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size > 65536 ? 65536 : size);
    leveltext::Level level;
    std::vector<leveltext::Problem> problems;
    if (!leveltext::parseLevel("f.txt", text, level, problems)) {
        if (problems.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    leveltext::checkLevelRules(level, problems);
    if (level.world < 0 || level.world > leveltext::kWorlds) std::abort();

    KolbiLevelDocument document;
    std::vector<leveltext::Problem> refused;
    if (!document.fromText("f.txt", text, refused)) std::abort();
    const std::string written = document.toText();
    KolbiLevelDocument again;
    if (!again.fromText("f.txt", written, refused)) std::abort();
    if (again.toText() != written || again.world() != level.world) std::abort();
    for (int i = 0; i < kBoardCells; ++i)
        if (again.cell(i % kBoardColumns, i / kBoardColumns) != level.cells[std::size_t(i)])
            std::abort();
    // The rules find the same problems in the text written back.
    if (document.problems("f.txt").size() != problems.size()) std::abort();
    return 0;
}
