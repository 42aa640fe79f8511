// KolbiEditSession: the level open in the editor and the file it belongs to: the document (cells,
// title, undo), the world whose art draws it, the file's path, and reading, saving and exporting
// it. It shows nothing itself: the window asks, warns and reports (KolbiEditWindow).
#pragma once
#include <string>
#include <vector>

#include "KolbiLevelDocument.h"
#include "level_text.h"

class KolbiEditSession {
  public:
    KolbiEditSession();

    KolbiLevelDocument& document() { return level; }
    const KolbiLevelDocument& document() const { return level; }

    // The file the level was read from or saved to (a path of this system); empty for a level
    // that was never saved.
    const std::string& path() const { return filePath; }
    // The file's name without its folder ("Untitled" before the first save).
    std::string displayName() const;

    // The world (1..10) whose tiles draw the level: the one the level text names, else the
    // world of the game's level a file is named as ("035.txt"), else world 1, as the game
    // draws it. Choosing one writes it into the text.
    int world() const;
    void setWorld(int world);

    // A new level (floor everywhere, no title), not yet saved anywhere.
    void newLevel();
    // A new level that belongs to the file `path` from the start (kolbi-edit NEWFILE): the first
    // save writes there.
    void newLevelAt(const std::string& path);
    // Reads the level text at `path`. On success the session holds it; otherwise it is as it
    // was, and `reason` says why ("file:line:column: message" for a broken text).
    bool open(const std::string& path, std::string& reason);
    // Writes the level text to `path` crash-safe and makes it the session's file. The caller
    // has checked the rules (playProblems); this writes what is there. `reason` on failure.
    bool saveTo(const std::string& path, std::string& reason);
    // The level as the game's 1,040-byte level file at `path` (crash-safe).
    bool exportTo(const std::string& path, std::string& reason) const;

    // Every rule of the game that keeps the level from being played, in words a level's author
    // reads: where the cell is ("column 5, row 3") and what is wrong. Empty when it can be
    // played.
    std::vector<std::string> playProblems() const;

  private:
    KolbiLevelDocument level;
    std::string filePath;
};
