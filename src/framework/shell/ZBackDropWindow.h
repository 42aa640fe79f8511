// ZBackDropWindow: a window over the whole screen, lowest in the stacking order, that paints a
// colour and (once pictures exist) a picture centred on the screen.
#pragma once

#include "ZColor.h"
#include "ZMenuWindow.h"
#include "ZRectangle.h"

class ZBackDropWindow : public ZMenuWindow {
  public:
    ZBackDropWindow();
    ~ZBackDropWindow() override;

    // The screen rectangle in backgroundColor, then the background picture centred in it.
    void drawContent() override;

    void setBackgroundColor(const ZColor& color) { backgroundColor = color; }
    const ZColor& getBackgroundColor() const { return backgroundColor; }

  protected:
    // The background picture (a ZPicture, which comes with the bitmaps) drawn at its own size
    // centred in `screen`; nothing until pictures exist.
    virtual void drawBackgroundPicture(const ZRectangle& screen);

  private:
    ZColor backgroundColor;
};
