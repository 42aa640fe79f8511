// ZGraphicElement: the base of every drawable element (pictures, icons, text elements): a size in
// pixels and a draw operation into a rectangle of a drawing device.
#pragma once

#include "ZPoint.h"
#include "ZRectangle.h"
#include "ZThing.h"

class ZGDevice;

class ZGraphicElement : public ZThing {
  public:
    ZGraphicElement() = default;

    // Draws the element into `rect` of `device`; the base draws nothing.
    virtual void draw(ZGDevice& device, const ZRectangle& rect);

    const ZSize& getSize() const { return size; }
    void setSize(long width, long height) { size.set(width, height); }

  private:
    ZSize size;
};
