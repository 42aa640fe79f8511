// ZBitMapButton: a windowless button drawn from bitmaps: the normal image, and the pressed image
// while a press on it is held (the value field's arrows are two of these).
#pragma once
#include <cstdint>

#include "ZBitMap.h"
#include "ZControl.h"

class ZBitMapButton : public ZControl {
  public:
    ZBitMapButton();
    ~ZBitMapButton() override;

    bool hitTest(const ZPoint& point, std::int32_t& part) override;
    // InsideControl draws the pressed image (when there is one).
    void hilite(std::int32_t part, const ZPoint& point) override;
    // The normal image again.
    void unhilite(std::int32_t part, const ZPoint& point) override;
    // When attached and shown: the normal image (enabled or not).
    void redraw() override;
    void enableNative() override;
    void disableNative() override;

    // Each replaces the held bitmap (null for none).
    void setBitMap(ZBitMap* bitmap);
    void setPressedBitMap(ZBitMap* bitmap);
    ZBitMap* getBitMap() const { return normalImage; }
    ZBitMap* getPressedBitMap() const { return pressedImage; }

  private:
    void drawImage(ZBitMap* image);

    ZBitMap* normalImage;
    ZBitMap* pressedImage;
};
