// ZKeyboard: whether keys are down, in Windows virtual-key numbers. It has no state, so its
// questions can also be asked without the singleton.
#pragma once

#include "ZThing.h"

class ZKeyboard : public ZThing {
  public:
    // True while the key is down. The code reaches the platform as a signed byte: codes above
    // 127 become negative and so never read as down (every caller tests codes below 128).
    static bool isKeyPressed(int virtualKey);
    static bool isEscapePressed();
    // True while any entry of the key table (0..255) is down, mouse buttons included.
    static bool isAnyKeyPressed();
};

extern ZKeyboard* gKeyboard;
