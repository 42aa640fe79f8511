// Full-screen pictures and the wait for a click or a key.
#include "FullScreenPictures.h"

#include "KolbiWindow.h"
#include "ZKeyboard.h"
#include "ZPath.h"
#include "ZPicture.h"
#include "ZTimer.h"
#include "clock.h"
#include "host.h"
#include "input.h"

namespace {
bool clickOrKeyDown() {
    // Asking the key table lets the platform take in pending input first.
    return ZKeyboard::isKeyPressed(platform::vk::LeftButton) || ZKeyboard::isAnyKeyPressed();
}
}  // namespace

void showFullScreenPicture(const ZString& name) {
    if (gameWindow == nullptr) return;
    ZPath path;
    path.appendFolder("Data");
    path.setFileName(name);
    path.setExtension(ZPath::PictureFile);
    ZPicture picture;
    picture.loadFile(path);
    picture.draw(gameWindow->getBackground(), ZRectangle(0, 0, 640, 480));
    gameWindow->redrawAll();
    picture.unload();
}

void waitForClickOrKey(std::int32_t timeout) {
    // The wait takes no messages, so nothing brings the display up to date behind it: what was
    // drawn before it (the picture to look at) is shown now.
    platform::presentDisplay();
    // A press still held from before does not count.
    while (clickOrKeyDown()) platform::idlePause();
    if (timeout < 1) {
        while (!clickOrKeyDown()) platform::idlePause();
        return;
    }
    ZTimer timer;
    timer.start(static_cast<std::uint32_t>(timeout));
    while (!clickOrKeyDown() && !timer.hasExpired()) platform::idlePause();
}
