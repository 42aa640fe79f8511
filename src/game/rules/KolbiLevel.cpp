// The game's level: the grid with its play field, reporting through the game's alert.
#include "KolbiLevel.h"

#include "GameAlert.h"
#include "KolbiSprite.h"
#include "ZBitMap.h"

KolbiLevel::KolbiLevel() : piece(nullptr), backPicture(nullptr), cellSprites{} {}

KolbiLevel::~KolbiLevel() {
    backPicture = unassign(backPicture);
    piece = unassign(piece);
}

void KolbiLevel::report(const char* method, const char* message) {
    showGameAlert(method, message);
}

void KolbiLevel::cellChanging(std::int16_t x, std::int16_t y, ObjectCode code) {
    placeObjectImage(x, y, code);
}

void KolbiLevel::clearLevel() {
    KolbiLevelGrid::clearLevel();
    for (ZSprite*& sprite : cellSprites) sprite = nullptr;
    backPicture = unassign(backPicture);
    piece = unassign(piece);
}
