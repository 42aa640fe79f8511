// Layers of sprites.
#include "ZSpriteLayer.h"

#include "ZSprite.h"

ZSpriteLayer::ZSpriteLayer() = default;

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
