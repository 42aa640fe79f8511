// The keyboard over the platform's key table.
#include "ZKeyboard.h"

#include <cstdint>

#include "input.h"

ZKeyboard* gKeyboard = nullptr;

bool ZKeyboard::isKeyPressed(int virtualKey) {
    return platform::isKeyDown(static_cast<std::int8_t>(virtualKey));
}

bool ZKeyboard::isEscapePressed() {
    return isKeyPressed(platform::vk::Escape);
}

bool ZKeyboard::isAnyKeyPressed() {
    // The whole table, not through the signed byte: a held key above 127 (the punctuation keys)
    // is a key all the same.
    return platform::firstKeyDown() >= 0;
}
