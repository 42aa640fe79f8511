// The machine's standard colours for drawing and text: those of the program's ZMachine, or the
// same set while none exists (before start-up, in tests).
#pragma once

#include "ZMachine.h"

inline const ZMachine& standardColors() {
    if (gMachine != nullptr) return *gMachine;
    static const ZMachine fallback;
    return fallback;
}
