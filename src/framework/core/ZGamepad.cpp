// The pads over the platform's game controller service.
#include "ZGamepad.h"

#include "input.h"

void ZGamepad::setPlayMapping(bool play) {
    platform::setPadMapping(play ? platform::PadMapping::Play : platform::PadMapping::Navigation);
}

bool ZGamepad::isPlayMapping() {
    return platform::padMapping() == platform::PadMapping::Play;
}

// The range test comes first, so a code outside the pad buttons answers false even while that key
// is held; both end buttons count.
bool ZGamepad::isButtonDown(int padKey) {
    return padKey >= platform::vk::PadSouth && padKey <= platform::vk::PadRightStick &&
           platform::isKeyDown(padKey);
}

bool ZGamepad::isConnected() {
    return platform::connectedPads() > 0;
}

void ZGamepad::getSteering(ZPoint& steering) {
    int x = 0, y = 0;
    // The platform fills plain ints, which ZPoint then stores as 16-bit values.
    platform::padSteering(&x, &y);
    steering = ZPoint(x, y);
}
