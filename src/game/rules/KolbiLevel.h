// KolbiLevel: the board of the level being played, a grid of 20 x 13 object codes, with the
// conversions between cells, grid indexes and window pixels.
#pragma once
#include <cstdint>

#include "ObjectCode.h"
#include "ZPoint.h"
#include "ZRectangle.h"
#include "ZString.h"
#include "ZThing.h"

class KolbiSprite;
class ZBitMap;
class ZSprite;

class KolbiLevel : public ZThing {
  public:
    KolbiLevel();
    ~KolbiLevel() override;

    // The cell's code; bad coordinates are reported and give 0.
    ObjectCode getObject(std::int16_t x, std::int16_t y);
    // Draws the cell's image for the code, then stores the code. Bad coordinates are reported
    // and change nothing.
    void setObject(std::int16_t x, std::int16_t y, ObjectCode code);

    std::int16_t getIndexFromXY(std::int16_t x, std::int16_t y);
    void getXYFromIndex(std::int16_t index, std::int16_t& x, std::int16_t& y);
    // Top-left window pixel of the cell; bad coordinates are reported, the outputs untouched.
    void getPixelLocation(std::int16_t x, std::int16_t y, std::int16_t& px, std::int16_t& py);
    // The cell under a window pixel, clamped to the board; never reports.
    void getXYFromPixel(std::int16_t px, std::int16_t py, std::int16_t& x, std::int16_t& y) const;
    ZRectangle getBoardRect() const;

    void lifeCollected();
    void clearLevel();

    // Level files: Data\Levels\Level<N>D.DAT below the current folder (the program's), 260
    // big-endian 32-bit object codes in grid-index order. Numbers outside 1..100 are the game
    // alert "KolbiLevel::readLevel: Invalid Level." and leave the grid as it was. A missing file
    // leaves every cell Empty; so do the cells past the end of a short file. A code a level file
    // may not hold (outside Empty .. Life) reads as Empty.
    // Answers whether the level can be played: the whole file was read and the board keeps the
    // rules of LevelCheck.h. Otherwise getReadProblem says what is wrong, naming the file
    // ("Level12D.DAT is cut short (650 of 1040 bytes)"); empty after a refused number, which is
    // reported here.
    bool readLevel(std::int16_t n);
    const ZString& getReadProblem() const { return readProblem; }
    // Writes the grid as level n's file (for the level compiler and editors): same format, same
    // range check ("KolbiLevel::writeLevel: Invalid Level."). Answers whether all 1,040 bytes were
    // written. The first form writes Data\Levels\Level<N>D.DAT below the current folder; the
    // second writes Level<N>D.DAT into `folder` (a path in either separator, which must exist).
    bool writeLevel(std::int16_t n);
    bool writeLevel(std::int16_t n, const ZString& folder);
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

    // --- The play field: the grid shown in the game window (through `playWindow`) ---------

    // Builds the cell's picture or sprite for the code: still tiles are drawn into the sprite
    // window's two bitmaps, animated tiles get a background sprite (a cell that has one keeps
    // it), code Piece makes the playing piece there. Does not change the grid.
    void placeObjectImage(std::int16_t x, std::int16_t y, ObjectCode code);
    // placeObjectImage, and the cell refreshed on the screen at once.
    void showObject(std::int16_t x, std::int16_t y, ObjectCode code);
    // The cell's area back from the background picture, and its cell sprite dropped. Does not
    // change the grid.
    void eraseCell(std::int16_t x, std::int16_t y);
    // eraseCell, and the cell refreshed on the screen at once.
    void hideObject(std::int16_t x, std::int16_t y);
    // The pixel position of a random cell holding the code. A board without one is the error
    // box "internal error" / "getRandomNumber", which ends the program (level files must not
    // have a hole entrance without an exit, or a teleporter without a field).
    void getRandomLocation(ObjectCode code, std::int16_t& px, std::int16_t& py);
    // The play field for the cells just read: background, status line, tiles, and the piece
    // brought in on a random start tile (with its pauses and its appearing sequence).
    void buildLevel();
    // Tears the play field down and empties the grid.
    void unloadLevel();
    // The piece's death where it stands; the tile under it is restored. Nothing without an
    // active piece.
    void killPiece();
    // killPiece, then the piece back on a random start tile. No life is taken.
    void restartPiece();

    KolbiSprite* getPiece() const { return piece; }
    ZBitMap* getBackPicture() const { return backPicture; }
    ZSprite* getCellSprite(int index) const { return cellSprites[index]; }

  private:
    // The cell's 32 x 32 rectangle in window pixels.
    ZRectangle cellRect(std::int16_t x, std::int16_t y);
    // The cell from the background bitmap into the composition bitmap and onto the screen.
    void refreshCell(std::int16_t x, std::int16_t y);
    // The indexes of the cells holding the code, in index order; answers how many.
    int collectCells(ObjectCode code, std::int16_t* indexes) const;
    // A random one of the start tiles (false when there is none).
    bool chooseStartCell(std::int16_t& x, std::int16_t& y);

    bool writeLevelFile(std::int16_t n, const char* method, const ZString& path);

    static bool validCell(std::int16_t x, std::int16_t y) {
        return x >= 0 && x < kBoardColumns && y >= 0 && y < kBoardRows;
    }

    ZPoint origin;
    ObjectCode cells[kBoardCells];
    KolbiSprite* piece;                 // the live playing piece (held), or none
    ZBitMap* backPicture;               // the level's background picture (held), or none
    ZSprite* cellSprites[kBoardCells];  // not held: the sprite window owns them
    std::int16_t livesToCollect;
    ZString readProblem;  // what the last readLevel found wrong, or empty
};
