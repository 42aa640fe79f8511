// ZSpriteFrame: the bitmap type of a sprite's animation frames (usually loaded with a mask).
#pragma once

#include "ZBitMap.h"

class ZSpriteFrame : public ZBitMap {
  public:
    ZSpriteFrame() = default;
};
