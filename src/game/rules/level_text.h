// The readable level format of levels/*.txt: the legend of cell characters, and the parser that
// turns one text into a grid of object codes, with every problem placed at its line and column.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "ObjectCode.h"

namespace leveltext {

using Grid = std::array<ObjectCode, kBoardCells>;

// The worlds whose tiles draw the levels: level n is in world (n - 1) / 10 + 1.
constexpr int kWorlds = 10;

// One character of the legend: the cell character, its object code and its name.
struct LegendEntry {
    char character;
    ObjectCode code;
    const char* name;
};

// Every character a level may hold, in object-code order (the legend of levels/README.md).
const std::vector<LegendEntry>& legend();
// The code of a character, or -1 when the legend has no such character.
ObjectCode codeOfCharacter(char c);
// The character of a code (0..20), or '?' for a code without one.
char characterOfCode(ObjectCode code);

// A problem in a level text, placed the way compilers place them ("file:line:column: text").
struct Problem {
    std::string file;
    int line;    // 1-based line of the text
    int column;  // 1-based column
    std::string message;

    std::string describe() const;
};

// A parsed level. rowLines[y] is the text line that holds grid row y, so that the rules of the
// game can place what they find (a cell (x, y) is at line rowLines[y], column x + 1).
struct Level {
    std::string file;
    int number = 0;     // from the file name: "012.txt" is level 12; 0 when the name has none
    std::string title;  // the first comment line, without its ';' (never the world line)
    int world = 0;      // from a comment line "; world: N" (1..10); 0 when the text names none
    Grid cells{};
    std::array<int, kBoardRows> rowLines{};
};

// Comment lines start with ';'; empty lines are skipped; every other line is a grid row of
// exactly 20 legend characters, and a level has exactly 13 of them. A comment line
// "; world: N" names the world (1..10) whose tiles draw a level of the player's own; the game's
// levels take theirs from their number. Appends every problem found to `problems` and returns
// false when there was any; `level` is then incomplete.
bool parseLevel(const std::string& file, const std::string& text, Level& level,
                std::vector<Problem>& problems);

// The world a comment line names: 1..10 for "; world: N" (spaces and case aside), -1 for a
// world line whose N is not 1..10, 0 for any other line.
int worldOfCommentLine(const std::string& line);
// The comment line that names `world` (1..10), as the editor writes it.
std::string worldCommentLine(int world);

// The level number a file name stands for ("levels/012.txt" -> 12), or 0 when the name is not
// digits followed by ".txt" or the number is outside 1..100.
int levelNumberOfFileName(const std::string& file);

}  // namespace leveltext
