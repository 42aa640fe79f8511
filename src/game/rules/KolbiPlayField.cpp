// The play field: the level's cells shown in the game window as still images and animated cell
// sprites, the board built and torn down, and the piece brought in, killed and restarted.
#include "KolbiLevel.h"
#include "KolbiPlayWindow.h"
#include "KolbiSprite.h"
#include "KolbiWorldArt.h"
#include "ZBitMap.h"
#include "ZMachine.h"
#include "ZPath.h"
#include "ZReport.h"
#include "ZSound.h"
#include "ZSprite.h"
#include "ZSpriteFrame.h"
#include "ZSpriteLayer.h"

namespace {
constexpr std::uint32_t kLevelPause = 500;  // ms, the pauses while the piece comes and goes
constexpr std::int16_t kPieceMovePeriod = 2;
constexpr std::int16_t kPieceFramePeriod = 3;
using worldart::isAnimatedTile;
using worldart::isStillTile;
using worldart::kTileFramePeriod;

// Without a machine the low end is the answer, so a choice among cells falls on the first one.
std::int32_t random(std::int32_t lo, std::int32_t hi) {
    return gMachine != nullptr ? gMachine->getRandom(lo, hi) : lo;
}

// Frame 0 of the code's template, or none.
ZSpriteFrame* firstFrameOf(ZSprite* sprite) {
    if (sprite == nullptr || sprite->getFrameCount() == 0) return nullptr;
    return static_cast<ZSpriteFrame*>(sprite->getFrames().getAt(0));
}
}  // namespace

// For a bad cell getPixelLocation leaves the zeros in place and reports, so callers check the cell
// first.
ZRectangle KolbiLevel::cellRect(std::int16_t x, std::int16_t y) {
    std::int16_t px = 0, py = 0;
    getPixelLocation(x, y, px, py);
    return ZRectangle(px, py, kCellSize, kCellSize);
}

// Takes one of three ways: a new playing piece, an animated sprite, or a picture drawn into the
// bitmaps. It does not copy the cell to the screen; refreshCell or redrawAll does that afterwards.
void KolbiLevel::placeObjectImage(std::int16_t x, std::int16_t y, ObjectCode code) {
    if (playWindow == nullptr || !validCell(x, y)) return;
    const int index = x + kBoardColumns * y;
    const ZRectangle r = cellRect(x, y);

    if (code == Piece) {
        auto* newPiece = new KolbiSprite();
        KolbiSprite* pieceTemplate = playWindow->getPieceTemplate();
        if (pieceTemplate != nullptr) newPiece->setFramesFrom(pieceTemplate->getFrames());
        newPiece->setMovePeriod(kPieceMovePeriod);
        newPiece->setFramePeriod(kPieceFramePeriod);
        newPiece->moveTo(r.getLeft(), r.getTop());
        // The new piece starts inactive, and killPiece ignores it in that state.
        newPiece->setActive(false);
        // A piece left over from a board that was not torn down must not stay on the screen.
        if (piece != nullptr) playWindow->getPieceLayer()->remove(piece);
        // The old piece has left the layer by now; giving up this hold may be what ends it.
        piece = unassign(piece);
        // The level takes its own hold, so `piece` does not depend on the layer keeping the
        // sprite.
        piece = assign(newPiece);
        playWindow->getPieceLayer()->add(newPiece);
        return;
    }
    // A code without a tile picture changes nothing, so whatever the cell shows stays.
    if (!isStillTile(code) && !isAnimatedTile(code)) return;

    ZSprite* tileTemplate = playWindow->getSprite(static_cast<std::int16_t>(code));
    if (isAnimatedTile(code)) {
        // A second sprite would overwrite the only pointer to the first, and eraseCell could then
        // no longer remove it.
        if (cellSprites[index] != nullptr) return;  // the cell keeps the sprite it has
        if (tileTemplate == nullptr) return;
        auto* sprite = new ZSprite();
        sprite->setFramesFrom(tileTemplate->getFrames());
        sprite->setMovePeriod(0);
        sprite->setFramePeriod(kTileFramePeriod);
        // Neighbouring teleporters and jump tiles should not blink in step.
        if ((code == Teleport || code == Jump) && sprite->getFrameCount() > 0)
            sprite->setFrame(static_cast<std::int16_t>(random(0, sprite->getFrameCount() - 1)));
        sprite->moveTo(r.getLeft(), r.getTop());
        playWindow->addBackSprite(sprite);
        cellSprites[index] = sprite;
    }
    // Reached by still tiles and by animated tiles that have just got their sprite. Both bitmaps
    // get frame 0, so that they agree on the cell.
    if (ZSpriteFrame* frame = firstFrameOf(tileTemplate)) {
        frame->drawTo(playWindow->getBackgroundBitmap(), r);
        frame->drawTo(playWindow->getCompositionBitmap(), r);
    }
}

void KolbiLevel::eraseCell(std::int16_t x, std::int16_t y) {
    if (playWindow == nullptr || !validCell(x, y)) return;
    const int index = x + kBoardColumns * y;
    const ZRectangle r = cellRect(x, y);
    if (backPicture != nullptr) {
        backPicture->copyTo(playWindow->getBackgroundBitmap(), r, r);
        backPicture->copyTo(playWindow->getCompositionBitmap(), r, r);
    }
    if (cellSprites[index] != nullptr) {
        ZSprite* sprite = cellSprites[index];
        // Cleared before the window removes the sprite, since the window owns it and the table
        // must not keep a pointer to a sprite that is gone.
        cellSprites[index] = nullptr;
        playWindow->removeBackSprite(sprite);
    }
}

// Copies the background over the composition bitmap and the screen, which wipes anything else
// composed in that cell. The play window is not tested here; showObject and hideObject do that.
void KolbiLevel::refreshCell(std::int16_t x, std::int16_t y) {
    const ZRectangle r = cellRect(x, y);
    ZBitMap& background = playWindow->getBackgroundBitmap();
    background.copyTo(playWindow->getCompositionBitmap(), r, r);
    background.copyTo(playWindow->getScreenDevice(), r, r);
}

void KolbiLevel::showObject(std::int16_t x, std::int16_t y, ObjectCode code) {
    if (playWindow == nullptr || !validCell(x, y)) return;
    placeObjectImage(x, y, code);
    refreshCell(x, y);
}

void KolbiLevel::hideObject(std::int16_t x, std::int16_t y) {
    if (playWindow == nullptr || !validCell(x, y)) return;
    eraseCell(x, y);
    refreshCell(x, y);
}

// The caller's array needs room for all 260 cells, since every one may hold the code.
int KolbiLevel::collectCells(ObjectCode code, std::int16_t* indexes) const {
    int count = 0;
    for (int i = 0; i < kBoardCells; ++i)
        if (cellAt(i) == code) indexes[count++] = static_cast<std::int16_t>(i);
    return count;
}

void KolbiLevel::getRandomLocation(ObjectCode code, std::int16_t& px, std::int16_t& py) {
    std::int16_t indexes[kBoardCells];
    const int count = collectCells(code, indexes);
    const std::int32_t k = random(0, count - 1);
    // With no matching cell the range is 0 to -1 and this test catches it. The error box ends the
    // program, so the index below is used only when it is valid.
    if (count == 0 || k < 0 || k >= count) showErrorBox("internal error", "getRandomNumber");
    std::int16_t x = 0, y = 0;
    getXYFromIndex(indexes[k], x, y);
    getPixelLocation(x, y, px, py);
}

bool KolbiLevel::chooseStartCell(std::int16_t& x, std::int16_t& y) {
    std::int16_t indexes[kBoardCells];
    const int count = collectCells(Start, indexes);
    if (count == 0) return false;
    std::int32_t k = random(0, count - 1);
    // Unlike getRandomLocation, an index out of range falls back to the first start tile.
    if (k < 0 || k >= count) k = 0;
    getXYFromIndex(indexes[k], x, y);
    return true;
}

// Brings up a board already read into the grid. The order matters: the background picture comes
// first, because tiles are drawn over it and erasing a cell copies from it, and the piece comes
// last, on top of the finished board.
void KolbiLevel::buildLevel() {
    if (playWindow == nullptr) return;
    if (playWindow->getBackgroundSounds())
        if (ZSound* background = playWindow->getSound(BackgroundSound)) background->play();

    ZPath path;
    path.appendFolder("Data");
    path.setFileName("Back");
    path.setExtension(ZPath::PictureFile);
    auto* picture = new ZBitMap();
    picture->loadPicture(path);
    backPicture = unassign(backPicture);
    backPicture = assign(picture);
    ZBitMap& background = playWindow->getBackgroundBitmap();
    // Covers the whole bitmap, so it has to come before the status line and the tiles.
    backPicture->drawTo(background, ZRectangle(0, 0, 640, 480));

    playWindow->drawStatusLine();

    for (int i = 0; i < kBoardCells; ++i)
        placeObjectImage(static_cast<std::int16_t>(i % kBoardColumns),
                         static_cast<std::int16_t>(i / kBoardColumns), cellAt(i));

    std::int16_t lives = 0;
    // Counted from the grid on each build; lifeCollected then takes the count down.
    for (int i = 0; i < kBoardCells; ++i)
        if (cellAt(i) == Life) lives = static_cast<std::int16_t>(lives + 1);
    setLivesToCollect(lives);

    std::int16_t sx = 0, sy = 0;
    if (!chooseStartCell(sx, sy)) return;  // no start tile: no piece, no redraw
    // Only the picture changes: the grid keeps Start in this cell while the piece stands on it.
    placeObjectImage(sx, sy, Piece);
    playWindow->redrawAll();

    if (piece == nullptr) return;
    playWindow->drawEnergy();
    playWindow->drawLives();
    waitRunningIdle(kLevelPause);
    // The start tile is taken off the screen so that the piece appears on bare background; it is
    // put back after the sequence.
    hideObject(sx, sy);
    waitRunningIdle(kLevelPause);
    playEffectSound(AppearSound, false);
    // Held for the sequence: the idle passes it runs must not take the piece away under it.
    KolbiSprite* entering = assign(piece);
    entering->appear();
    placeObjectImage(sx, sy, Start);  // the start tile back under the piece
    playWindow->resetInput();
    entering->setEffect(NoEffect);
    // Gives back only the extra hold; the level keeps its own through `piece`.
    unassign(entering);
}

// Ends effects and sounds while the piece still exists, then empties the window's layers, and only
// then gives up the holds and clears the grid.
void KolbiLevel::unloadLevel() {
    if (piece != nullptr) piece->setEffect(NoEffect);
    stopSound(IceSound);
    stopSound(RoughFieldSound);
    if (playWindow != nullptr) {
        playWindow->removeAllBackSprites();
        playWindow->getEffectLayer()->removeAll();
        playWindow->getPieceLayer()->removeAll();
    }
    piece = unassign(piece);
    backPicture = unassign(backPicture);
    // Comes after the window has removed its back sprites, because clearLevel merely forgets the
    // pointers to them.
    clearLevel();
}

void KolbiLevel::killPiece() {
    if (piece == nullptr || !piece->isActive() || playWindow == nullptr) return;
    // An extra hold, so that the piece outlives the whole dying sequence even if the level lets go
    // of it meanwhile.
    KolbiSprite* dying = assign(piece);
    dying->setVelocity(ZPoint(0, 0));
    // Snapped before its position is read, so that the cell found below is the one the piece is
    // shown in.
    dying->snapToCell();
    std::int16_t px = 0, py = 0;
    dying->getPosition(px, py);
    std::int16_t x = 0, y = 0;
    // The centre of the piece decides the cell: at (96, 112) the centre is (112, 128), which gives
    // column 112 / 32 = 3 and row 80 / 32 = 2.
    getXYFromPixel(static_cast<std::int16_t>(px + 16), static_cast<std::int16_t>(py + 16), x, y);
    // hideObject changes only the picture, so the grid still knows which tile to restore.
    const ObjectCode under = cellAt(x + kBoardColumns * y);
    hideObject(x, y);
    stopSound(FallSound);
    dying->startDying();
    playEffectSound(FallSound, false);
    dying->finishDying();
    // An animated tile lost its sprite in hideObject, so this makes it a new one.
    showObject(x, y, under);
    unassign(dying);
    waitRunningIdle(kLevelPause);
}

// The same piece is used again, held throughout. If it is inactive killPiece does nothing and the
// piece is still brought back; without a start tile it is not moved.
void KolbiLevel::restartPiece() {
    if (piece == nullptr || playWindow == nullptr) return;
    KolbiSprite* restarting = assign(piece);
    killPiece();
    std::int16_t sx = 0, sy = 0;
    if (chooseStartCell(sx, sy)) {
        // As in buildLevel, the start tile is hidden for the appearing sequence and put back after
        // it.
        hideObject(sx, sy);
        waitRunningIdle(kLevelPause);
        std::int16_t px = 0, py = 0;
        getPixelLocation(sx, sy, px, py);
        restarting->moveTo(px, py);
        restarting->appear();
        placeObjectImage(sx, sy, Start);
    }
    unassign(restarting);
}
