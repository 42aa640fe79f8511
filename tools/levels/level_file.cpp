// Writing compiled levels with the game's level writer, so that the file format has one home.
#include "level_file.h"

#include "KolbiLevelGrid.h"

namespace leveltext {

std::string compiledLevelName(int number) {
    return KolbiLevelGrid::levelFileName(static_cast<std::int16_t>(number)).getText();
}

bool writeCompiledLevel(const Grid& cells, int number, const std::string& folder,
                        std::string& error) {
    if (number < 1 || number > 100) {
        error = "level number " + std::to_string(number) + " outside 1..100";
        return false;
    }
    KolbiLevelGrid level;
    for (int i = 0; i < kBoardCells; ++i) level.setCellAt(i, cells[static_cast<std::size_t>(i)]);
    if (!level.writeLevel(static_cast<std::int16_t>(number), ZString(folder.c_str()))) {
        error = "cannot write " + folder + "/" + compiledLevelName(number);
        return false;
    }
    return true;
}

}  // namespace leveltext
