/*
 * Holds the board as one array of object codes, row by row, and converts between cells, indexes
 * into that array and window pixels. Bad arguments go to the virtual report, and setObject
 * announces a new code through the virtual cellChanging before storing it, so a derived board can
 * show both in its own way. Pixel conversions all start from the origin set in the constructor.
 * Conversions that refuse an argument leave their outputs alone, so callers give those a value
 * first.
 */
#include "KolbiLevelGrid.h"

#include "ZReport.h"

// The board begins 48 pixels below the top of the window, at its left edge.
KolbiLevelGrid::KolbiLevelGrid() : origin(0, 48), cells{}, livesToCollect(0) {}

KolbiLevelGrid::~KolbiLevelGrid() = default;

void KolbiLevelGrid::report(const char* method, const char* message) {
    showWarningBox(method, message);
}

void KolbiLevelGrid::cellChanging(std::int16_t, std::int16_t, ObjectCode) {}

ObjectCode KolbiLevelGrid::getObject(std::int16_t x, std::int16_t y) {
    if (!validCell(x, y)) {
        report("KolbiLevel::getObject", "Invalid Coordinates.");
        return 0;
    }
    return cells[x + kBoardColumns * y];
}

void KolbiLevelGrid::setObject(std::int16_t x, std::int16_t y, ObjectCode code) {
    if (!validCell(x, y)) {
        report("KolbiLevel::setObject", "Invalid Coordinates.");
        return;
    }
    // While this runs the grid still holds the old code, so an override can compare the two.
    cellChanging(x, y, code);
    cells[x + kBoardColumns * y] = code;
}

std::int16_t KolbiLevelGrid::getIndexFromXY(std::int16_t x, std::int16_t y) {
    if (!validCell(x, y)) report("KolbiLevel::getIndexFromXY", "Invalid Coordinates.");
    // After a report the value is meaningless; it is computed the same way all the same.
    return static_cast<std::int16_t>(x + kBoardColumns * y);
}

void KolbiLevelGrid::getXYFromIndex(std::int16_t index, std::int16_t& x, std::int16_t& y) {
    if (index < 0 || index >= kBoardCells) {
        report("KolbiLevel::getXYFromIndex", "Invalid Index.");
        return;
    }
    // The reverse of x + 20 * y: index 43 gives x = 43 % 20 = 3 and y = 43 / 20 = 2.
    x = static_cast<std::int16_t>(index % kBoardColumns);
    y = static_cast<std::int16_t>(index / kBoardColumns);
}

void KolbiLevelGrid::getPixelLocation(std::int16_t x, std::int16_t y, std::int16_t& px,
                                      std::int16_t& py) {
    if (!validCell(x, y)) {
        report("KolbiLevel::getPixelLocation", "Invalid Coordinates.");
        return;
    }
    // With cells of 32 pixels, cell (3, 2) starts at (0 + 96, 48 + 64) = (96, 112).
    px = static_cast<std::int16_t>(origin.getX() + kCellSize * x);
    py = static_cast<std::int16_t>(origin.getY() + kCellSize * y);
}

void KolbiLevelGrid::getXYFromPixel(std::int16_t px, std::int16_t py, std::int16_t& x,
                                    std::int16_t& y) const {
    // C++ division truncates toward zero, so pixels just left of or above the board give cell 0.
    int cx = (px - origin.getX()) / kCellSize;
    int cy = (py - origin.getY()) / kCellSize;
    // Clamped so that the result can index the grid: pixel (700, 20) gives column 21, which
    // becomes 19, and row 0.
    if (cx < 0) cx = 0;
    if (cx > kBoardColumns - 1) cx = kBoardColumns - 1;
    if (cy < 0) cy = 0;
    if (cy > kBoardRows - 1) cy = kBoardRows - 1;
    x = static_cast<std::int16_t>(cx);
    y = static_cast<std::int16_t>(cy);
}

ZRectangle KolbiLevelGrid::getBoardRect() const {
    return ZRectangle(origin.getX(), origin.getY(), kBoardColumns * kCellSize,
                      kBoardRows * kCellSize);
}

void KolbiLevelGrid::lifeCollected() {
    // Stops at zero, so a surplus call cannot make the count negative.
    if (livesToCollect > 0) livesToCollect = static_cast<std::int16_t>(livesToCollect - 1);
}

void KolbiLevelGrid::clearLevel() {
    for (ObjectCode& cell : cells) cell = Empty;
}
