// KolbiLevel: the board of the level being played: the grid (KolbiLevelGrid) and its play field,
// which shows it in the game window and brings the playing piece in and out.
#pragma once
#include <cstdint>

#include "KolbiLevelGrid.h"
#include "ObjectCode.h"
#include "ZRectangle.h"

class KolbiSprite;
class ZBitMap;
class ZSprite;

class KolbiLevel : public KolbiLevelGrid {
  public:
    KolbiLevel();
    ~KolbiLevel() override;

    // The grid emptied, and what the play field holds of it (the piece, the background picture,
    // the cell sprites) dropped.
    void clearLevel() override;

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

    // The game reports bad arguments through its alert; setObject draws the cell's new image.
    void report(const char* method, const char* message) override;
    void cellChanging(std::int16_t x, std::int16_t y, ObjectCode code) override;

    KolbiSprite* piece;                 // the live playing piece (held), or none
    ZBitMap* backPicture;               // the level's background picture (held), or none
    ZSprite* cellSprites[kBoardCells];  // not held: the sprite window owns them
};
