// ZSpriteLayer: an ordered list of layer sprites (the first drawn first), held by reference.
#pragma once
#include <cstdint>

#include "ZBag.h"
#include "ZThing.h"

class ZSprite;

class ZSpriteLayer : public ZThing {
  public:
    ZSpriteLayer();
    ~ZSpriteLayer() override;

    // Appends the sprite and sets its previous rectangle to its rectangle, so that nothing
    // stale is erased at its first frame.
    void add(ZSprite* sprite);
    void remove(ZSprite* sprite);
    void removeAll();

    std::int32_t getCount() const { return sprites.getCount(); }
    ZSprite* getAt(std::int32_t index) const;
    const ZBag& getSprites() const { return sprites; }

  private:
    ZBag sprites;
};
