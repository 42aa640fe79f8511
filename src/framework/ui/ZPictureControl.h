// ZPictureControl: a picture drawn scaled into the bounds on its window. The picture's data is
// read at the first drawing on a window and kept while the control is on it, so that a paint
// reads nothing from the disk; detached, the control lets the data go. Windowless, and disabled
// until its owner enables it; an enabled one shows a press by inverting its bounds.
#pragma once
#include <cstdint>

#include "ZControl.h"
#include "ZPicture.h"

class ZPictureControl : public ZControl {
  public:
    ZPictureControl();
    ~ZPictureControl() override;

    bool hitTest(const ZPoint& point, std::int32_t& part) override;
    void hilite(std::int32_t part, const ZPoint& point) override;
    void unhilite(std::int32_t part, const ZPoint& point) override;
    void redraw() override;
    // Lets the picture's data go with the window.
    void detach() override;

    // Takes the picture's source (file or resource), then redraws (which reads it when attached).
    void setPicture(const ZPicture& newPicture);
    ZPicture& getPicture() { return picture; }

  private:
    ZPicture picture;
};
