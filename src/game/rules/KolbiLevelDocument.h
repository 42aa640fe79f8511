// KolbiLevelDocument: a level being edited, in the readable level format (levels/README.md): the
// 20 x 13 grid, the title, painting one cell or a connected area, undo and redo, the game's rules
// checked before a save, and the text written back in the format the level compiler reads.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "ObjectCode.h"
#include "level_text.h"

class KolbiLevelDocument {
  public:
    // A new level: every cell floor, no title.
    KolbiLevelDocument();

    ObjectCode cell(int x, int y) const;
    const std::string& title() const { return levelTitle; }
    // The world whose tiles draw the level (1..10), written as the comment line "; world: N"
    // after the title; 0 when the level names none (the game then takes world 1, or the world of
    // a file named as its own levels).
    int world() const { return levelWorld; }
    // Whether anything changed since the level was made, read or saved.
    bool isModified() const { return modified; }

    // One cell painted with `code` (a file code, Empty .. Life). Cells outside the board and
    // codes outside the legend change nothing; answers whether the cell changed. Painting the
    // same cell again within one stroke (a drag) is undone with the rest of the stroke.
    bool paint(int x, int y, ObjectCode code);
    // The connected area (four neighbours) of the cell's code painted with `code`, as one step to
    // undo; answers how many cells changed.
    int fill(int x, int y, ObjectCode code);
    // The title (the first comment line of the text); one line, so line ends become spaces.
    void setTitle(const std::string& title);
    // The world for the art, 1..10, or 0 for none; anything else changes nothing. Not a step of
    // undo (as the title is not): it changes no cell.
    void setWorld(int world);

    // A stroke groups the paints of one mouse drag into a single step of undo.
    void beginStroke();
    void endStroke();

    bool canUndo() const { return !undoSteps.empty(); }
    bool canRedo() const { return !redoSteps.empty(); }
    void undo();
    void redo();

    // Every rule of the game that the level breaks, placed at the cell (line and column of the
    // text that toText writes); empty when the level can be played.
    std::vector<leveltext::Problem> problems(const std::string& file) const;
    // The level text: the title as the first comment line, the world line, the notes, then the
    // 13 rows.
    std::string toText() const;
    // Reads a level text (the format and its placed problems as the compiler reports them). On
    // success the document holds it, unmodified and with nothing to undo; otherwise it is as it
    // was. Comment lines after the title are kept and written back after it.
    bool fromText(const std::string& file, const std::string& text,
                  std::vector<leveltext::Problem>& problems);
    // The level saved: no longer modified.
    void markSaved() { modified = false; }

  private:
    struct Change {
        int index;
        ObjectCode before;
        ObjectCode after;
    };
    using Step = std::vector<Change>;

    void change(int index, ObjectCode code);
    void closeStep();

    leveltext::Grid cells{};
    std::string levelTitle;
    int levelWorld = 0;
    std::vector<std::string> notes;  // further comment lines, kept as they were
    std::vector<Step> undoSteps;
    std::vector<Step> redoSteps;
    Step openStep;
    bool inStroke = false;
    bool modified = false;
};
