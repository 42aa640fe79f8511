// Layers of sprites.
#include "ZSpriteLayer.h"

#include "ZSprite.h"

// Room for a few sprites from the start: a bag grows and shrinks one slot at a time, so a sprite
// that comes and goes during play (the game's effect icon) would otherwise resize it each time.
ZSpriteLayer::ZSpriteLayer() {
    sprites.setMinSize(4);
}

ZSpriteLayer::~ZSpriteLayer() {
    removeAll();
}

void ZSpriteLayer::add(ZSprite* sprite) {
    sprites.append(sprite);
    sprite->setPreviousRect(sprite->getRect());
}

void ZSpriteLayer::remove(ZSprite* sprite) {
    sprites.remove(sprite);
}

void ZSpriteLayer::removeAll() {
    sprites.clear();
}

ZSprite* ZSpriteLayer::getAt(std::int32_t index) const {
    return static_cast<ZSprite*>(sprites.getAt(index));
}
