#include "KolbiLevel.h"

#include "GameAlert.h"
#include "KolbiSprite.h"
#include "ZBitMap.h"

KolbiLevel::KolbiLevel()
    : origin(0, 48),
      cells{},
      piece(nullptr),
      backPicture(nullptr),
      cellSprites{},
      livesToCollect(0) {}

KolbiLevel::~KolbiLevel() {
    backPicture = unassign(backPicture);
    piece = unassign(piece);
}

ObjectCode KolbiLevel::getObject(std::int16_t x, std::int16_t y) {
    if (!validCell(x, y)) {
        showGameAlert("KolbiLevel::getObject", "Invalid Coordinates.");
        return 0;
    }
    return cells[x + kBoardColumns * y];
}

void KolbiLevel::setObject(std::int16_t x, std::int16_t y, ObjectCode code) {
    if (!validCell(x, y)) {
        showGameAlert("KolbiLevel::setObject", "Invalid Coordinates.");
        return;
    }
    placeObjectImage(x, y, code);
    cells[x + kBoardColumns * y] = code;
}

std::int16_t KolbiLevel::getIndexFromXY(std::int16_t x, std::int16_t y) {
    if (!validCell(x, y)) showGameAlert("KolbiLevel::getIndexFromXY", "Invalid Coordinates.");
    // After a report the value is meaningless; it is computed the same way all the same.
    return static_cast<std::int16_t>(x + kBoardColumns * y);
}

void KolbiLevel::getXYFromIndex(std::int16_t index, std::int16_t& x, std::int16_t& y) {
    if (index < 0 || index >= kBoardCells) {
        showGameAlert("KolbiLevel::getXYFromIndex", "Invalid Index.");
        return;
    }
    x = static_cast<std::int16_t>(index % kBoardColumns);
    y = static_cast<std::int16_t>(index / kBoardColumns);
}

void KolbiLevel::getPixelLocation(std::int16_t x, std::int16_t y, std::int16_t& px,
                                  std::int16_t& py) {
    if (!validCell(x, y)) {
        showGameAlert("KolbiLevel::getPixelLocation", "Invalid Coordinates.");
        return;
    }
    px = static_cast<std::int16_t>(origin.getX() + kCellSize * x);
    py = static_cast<std::int16_t>(origin.getY() + kCellSize * y);
}

void KolbiLevel::getXYFromPixel(std::int16_t px, std::int16_t py, std::int16_t& x,
                                std::int16_t& y) const {
    // C++ division truncates toward zero, so pixels just left of or above the board give cell 0.
    int cx = (px - origin.getX()) / kCellSize;
    int cy = (py - origin.getY()) / kCellSize;
    if (cx < 0) cx = 0;
    if (cx > kBoardColumns - 1) cx = kBoardColumns - 1;
    if (cy < 0) cy = 0;
    if (cy > kBoardRows - 1) cy = kBoardRows - 1;
    x = static_cast<std::int16_t>(cx);
    y = static_cast<std::int16_t>(cy);
}

ZRectangle KolbiLevel::getBoardRect() const {
    return ZRectangle(origin.getX(), origin.getY(), kBoardColumns * kCellSize,
                      kBoardRows * kCellSize);
}

void KolbiLevel::lifeCollected() {
    if (livesToCollect > 0) livesToCollect = static_cast<std::int16_t>(livesToCollect - 1);
}

void KolbiLevel::clearLevel() {
    for (int i = 0; i < kBoardCells; ++i) {
        cells[i] = Empty;
        cellSprites[i] = nullptr;
    }
    backPicture = unassign(backPicture);
    piece = unassign(piece);
}
