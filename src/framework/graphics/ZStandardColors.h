// The machine's standard colours that drawing and text use (black, white, the shadow grey of
// sunken frames), with the channels ZMachine gives them.
#pragma once

#include "ZColor.h"

namespace standard_colors {
inline ZColor black() {
    return ZColor(0, 0, 0);
}
inline ZColor white() {
    return ZColor(65535, 65535, 65535);
}
inline ZColor shadowGray() {
    return ZColor(35072, 35072, 35072);
}
}  // namespace standard_colors
