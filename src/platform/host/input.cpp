// The platform's own keyboard and mouse state: the host writes it, the framework reads it.
#include "input.h"

namespace platform {
namespace {
// One table holds keyboard keys and mouse buttons alike, indexed by virtual-key number.
bool keys[256] = {};
int pointerX = 0;
int pointerY = 0;
int cursorShowCounter = 0;
CursorShape shape = CursorShape::Arrow;
void (*warper)(int x, int y) = nullptr;

// Both the read and the write of the table pass through this check, so -1 or 256 never becomes an
// index.
bool inTable(int virtualKey) {
    return virtualKey >= 0 && virtualKey < 256;
}
}  // namespace

bool isKeyDown(int virtualKey) {
    return inTable(virtualKey) && keys[virtualKey];
}

void setKeyDown(int virtualKey, bool down) {
    if (inTable(virtualKey)) keys[virtualKey] = down;
}

void releaseAllKeys() {
    for (bool& key : keys) key = false;
}

// The scan runs upward, so a held mouse button (1, 2 or 4) is found before a held letter such as
// 65.
int firstKeyDown() {
    for (int code = 0; code < 256; ++code)
        if (keys[code]) return code;
    return -1;
}

// Either pointer may be null when the caller wants only one coordinate.
void getPointerPosition(int* x, int* y) {
    if (x != nullptr) *x = pointerX;
    if (y != nullptr) *y = pointerY;
}

void setPointerPosition(int x, int y) {
    pointerX = x;
    pointerY = y;
}

// The position is recorded first, so a warper that asks for the pointer already gets the new
// place.
void warpPointer(int x, int y) {
    setPointerPosition(x, y);
    if (warper != nullptr) warper(x, y);
}

// The count is not clamped: two hides from 0 give -2, and it then takes two shows to reach 0
// again.
int changeCursorCounter(bool show) {
    cursorShowCounter += show ? 1 : -1;
    return cursorShowCounter;
}

int cursorCounter() {
    return cursorShowCounter;
}

void setCursorShape(CursorShape newShape) {
    shape = newShape;
}

CursorShape cursorShape() {
    return shape;
}

void setPointerWarper(void (*newWarper)(int x, int y)) {
    warper = newWarper;
}

}  // namespace platform
