// KolbiLevelGrid: the board of a level as data, a grid of 20 x 13 object codes, with the
// conversions between cells, grid indexes and window pixels, and the level files that fill it.
// It needs nothing but the core: the level tools use it as it stands, and the game's KolbiLevel
// adds the play field on top.
#pragma once
#include <cstdint>

#include "ObjectCode.h"
#include "ZPoint.h"
#include "ZRectangle.h"
#include "ZString.h"
#include "ZThing.h"

class KolbiLevelGrid : public ZThing {
  public:
    KolbiLevelGrid();
    ~KolbiLevelGrid() override;

    // The cell's code; bad coordinates are reported and give 0.
    ObjectCode getObject(std::int16_t x, std::int16_t y);
    // Lets the board show the new code (cellChanging), then stores it. Bad coordinates are
    // reported and change nothing.
    void setObject(std::int16_t x, std::int16_t y, ObjectCode code);

    std::int16_t getIndexFromXY(std::int16_t x, std::int16_t y);
    void getXYFromIndex(std::int16_t index, std::int16_t& x, std::int16_t& y);
    // Top-left window pixel of the cell; bad coordinates are reported, the outputs untouched.
    void getPixelLocation(std::int16_t x, std::int16_t y, std::int16_t& px, std::int16_t& py);
    // The cell under a window pixel, clamped to the board; never reports.
    void getXYFromPixel(std::int16_t px, std::int16_t py, std::int16_t& x, std::int16_t& y) const;
    ZRectangle getBoardRect() const;

    void lifeCollected();
    // Every cell Empty (a board that shows the grid drops what it shows as well).
    virtual void clearLevel();

    // Level files: Data\Levels\Level<N>D.DAT below the current folder (the program's), 260
    // big-endian 32-bit object codes in grid-index order. Numbers outside 1..100 are reported
    // ("KolbiLevel::readLevel: Invalid Level.") and leave the grid as it was. A missing file
    // leaves every cell Empty; so do the cells past the end of a short file. Every code is kept
    // as read: one that no tile has draws nothing and does nothing under the piece.
    // Answers whether the level can be played: the whole file was read and the board keeps the
    // rules of LevelCheck.h. Otherwise getReadProblem says what is wrong, naming the file
    // ("Level12D.DAT is cut short (650 of 1040 bytes)."); it is empty after a refused number,
    // which is reported here. The game refuses such a level; the grid holds what was read.
    bool readLevel(std::int16_t n);
    const ZString& getReadProblem() const { return readProblem; }
    // Where readLevel looks: a folder of Level<N>D.DAT files (a path in either separator), for
    // tools that play levels from elsewhere; empty (the default) means Data\Levels.
    static void setLevelFolder(const ZString& folder);
    // Writes the grid as level n's file (for the level compiler and editors): same format, same
    // range check ("KolbiLevel::writeLevel: Invalid Level."). Answers whether all 1,040 bytes were
    // written. The first form writes Data\Levels\Level<N>D.DAT below the current folder; the
    // second writes Level<N>D.DAT into `folder` (which must exist).
    bool writeLevel(std::int16_t n);
    bool writeLevel(std::int16_t n, const ZString& folder);
    // The same 1,040 bytes as a file of any name (an editor's export), saved crash-safe: the
    // file holds its old content or the whole level, never a part. `reason` says why it failed.
    bool exportLevel(const ZString& path, ZString& reason);
    // "Level<N>D.DAT", N in decimal without leading zeros.
    static ZString levelFileName(std::int16_t n);

    // readLevel first has the game window load the tile pictures of the level's world; the
    // window installs the loader (called with the level number, before the file is read) when it
    // opens. Without one readLevel only reads the file.
    using WorldLoader = void (*)(std::int16_t levelNumber);
    static void setWorldLoader(WorldLoader loader);

    std::int16_t getLivesToCollect() const { return livesToCollect; }
    const ZPoint& getOrigin() const { return origin; }
    // Raw access for the level files and the play field (index 0..259, unchecked by design of
    // the callers, which loop over the whole grid).
    ObjectCode cellAt(int index) const { return cells[index]; }
    void setCellAt(int index, ObjectCode code) { cells[index] = code; }

    static bool validCell(std::int16_t x, std::int16_t y) {
        return x >= 0 && x < kBoardColumns && y >= 0 && y < kBoardRows;
    }

  protected:
    // A report of a bad argument, "method: message". The grid alone shows a warning box; the
    // game's level shows the game's alert.
    virtual void report(const char* method, const char* message);
    // setObject's first half: the board shows the code at the cell. The grid alone shows nothing.
    virtual void cellChanging(std::int16_t x, std::int16_t y, ObjectCode code);
    void setLivesToCollect(std::int16_t count) { livesToCollect = count; }

  private:
    bool writeLevelFile(std::int16_t n, const ZString& path);

    ZPoint origin;
    ObjectCode cells[kBoardCells];
    std::int16_t livesToCollect;
    ZString readProblem;  // what the last readLevel found wrong, or empty
};
