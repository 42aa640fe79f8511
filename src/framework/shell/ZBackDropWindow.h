// ZBackDropWindow: a window over the whole screen, lowest in the stacking order, that paints a
// colour and a picture centred on the screen.
#pragma once

#include "ZColor.h"
#include "ZMenuWindow.h"
#include "ZPicture.h"
#include "ZRectangle.h"

class ZBackDropWindow : public ZMenuWindow {
  public:
    ZBackDropWindow();
    ~ZBackDropWindow() override;

    // The screen rectangle in backgroundColor, then the background picture centred in it.
    void drawContent() override;

    void setBackgroundColor(const ZColor& color) { backgroundColor = color; }
    const ZColor& getBackgroundColor() const { return backgroundColor; }
    // The picture shown centred on the screen (empty: none).
    ZPicture& getBackgroundPicture() { return backgroundPicture; }

  private:
    ZColor backgroundColor;
    ZPicture backgroundPicture;
};
