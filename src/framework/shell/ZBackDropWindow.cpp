// The backdrop: a full-screen window of kind 0 without a frame.
#include "ZBackDropWindow.h"

#include "ZMachine.h"

namespace {
// Falls back to a temporary ZMachine, so the screen can be measured even while the global gMachine
// is null.
void screenRect(ZRectangle& rect) {
    if (gMachine != nullptr)
        gMachine->getScreenRect(rect);
    else
        ZMachine().getScreenRect(rect);
}
}  // namespace

ZBackDropWindow::ZBackDropWindow() : backgroundColor(0, 0, 0) {
    setKind(BackDrop);
    setFrameType(0);
    ZRectangle screen;
    screenRect(screen);
    setBounds(screen, true);
}

ZBackDropWindow::~ZBackDropWindow() = default;

void ZBackDropWindow::drawContent() {
    ZRectangle screen;
    screenRect(screen);
    // The fill comes first because the picture covers only its own size around the centre.
    fillRect(screen, backgroundColor);
    if (backgroundPicture.getKind() == 0) return;
    backgroundPicture.load();
    // A picture that fails to load leaves the plain colour fill as the whole backdrop.
    if (!backgroundPicture.isLoaded()) return;
    const ZSize& size = backgroundPicture.getSize();
    ZRectangle place(0, 0, size.getWidth(), size.getHeight());
    place.centerIn(screen);
    backgroundPicture.draw(*this, place);
}
