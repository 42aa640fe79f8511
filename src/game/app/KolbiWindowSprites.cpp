// The world tile set: one template sprite per tile kind, loaded from the folder World<w> of the
// level's world, and handed out by object code.
#include "GameAlert.h"
#include "KolbiSprite.h"
#include "KolbiWindow.h"
#include "KolbiWorldArt.h"
#include "ZReport.h"
#include "ZSprite.h"

void KolbiWindow::loadSprites(std::int16_t n) {
    if (n < 1 || n > 100) {
        showGameAlert("KolbiWindow::loadSprites", "Invalid Level.");
        return;
    }
    const auto world = static_cast<std::int16_t>(worldart::worldOfLevel(n));
    if (world == currentWorld) return;  // the set is loaded already
    currentWorld = world;
    releaseSprites();
    for (ObjectCode code = Field; code <= Life; ++code)
        tileSprites[code - Field] = assign(worldart::loadTileSprite(world, code));
}

ZSprite* KolbiWindow::getSprite(std::int16_t code) {
    if (code >= Field && code <= Life) return tileSprites[code - Field];
    if (code == Piece) return pieceTemplate;
    showWarningBox("KolbiWindow::getSprite", "No Sprite!");
    return nullptr;
}

void KolbiWindow::releaseSprites() {
    for (ZSprite*& sprite : tileSprites) sprite = unassign(sprite);
}
