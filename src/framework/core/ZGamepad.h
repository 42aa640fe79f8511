// ZGamepad: the pads as the framework sees them. Their buttons type keys (the d-pad the arrow
// keys, and so on), so menus, dialogs and the game's keys need nothing of their own; what is
// left is which mapping they type by, the buttons themselves and the left stick's steering.
// No state of its own, so it needs no singleton.
#pragma once

#include "ZPoint.h"
#include "gamepad.h"

class ZGamepad {
  public:
    // The stick's steering: each axis -kSteeringRange..kSteeringRange, right and down positive.
    static constexpr int kSteeringRange = platform::kPadSteeringRange;

    // While a game is played the pads type the game's keys (south the space bar, Start "P",
    // Back Escape); otherwise the keys that move through menus and dialogs (south Return, east
    // and Back Escape, west Tab, north the space bar, Start the menu bar's key). A button held
    // across the change types nothing until it is pressed again.
    static void setPlayMapping(bool play);
    static bool isPlayMapping();

    // True while a pad button is held (platform::vk::PadSouth .. PadRightStick).
    static bool isButtonDown(int padKey);
    static bool isConnected();
    // The left stick of the pad pushed furthest; (0, 0) inside its dead zone.
    static void getSteering(ZPoint& steering);
};
