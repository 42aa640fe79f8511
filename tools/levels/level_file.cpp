// Writing compiled levels. The file format belongs to the game's level writer; until it is
// available to build tools, the 260 big-endian codes are written here.
#include "level_file.h"

#include <cstdint>
#include <fstream>

namespace leveltext {

std::string compiledLevelName(int number) {
    return "Level" + std::to_string(number) + "D.DAT";
}

bool writeCompiledLevel(const Grid& cells, int number, const std::string& folder,
                        std::string& error) {
    if (number < 1 || number > 100) {
        error = "level number " + std::to_string(number) + " outside 1..100";
        return false;
    }
    std::string path = folder + "/" + compiledLevelName(number);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (ObjectCode code : cells) {
        auto value = static_cast<std::uint32_t>(code);
        char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                         static_cast<char>(value >> 8), static_cast<char>(value)};
        out.write(bytes, 4);
    }
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace leveltext
