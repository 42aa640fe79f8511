// The key codes the dialogs and controls act on, and which kind of message a key came from.
// The application offers a Return press twice (its key-down code and its character); the
// dialog keys and the controls act on the character and treat the key-down on its own.
#pragma once
#include <cstdint>

#include "ZApplication.h"
#include "messages.h"

namespace keys {
constexpr std::int8_t Tab = 9;
constexpr std::int8_t Enter = 13;
constexpr std::int8_t Escape = 27;
constexpr std::int8_t Left = 37;
constexpr std::int8_t Up = 38;
constexpr std::int8_t Right = 39;
constexpr std::int8_t Down = 40;

// The key being handled came from a key-down message (a virtual-key code), not from a
// character message.
inline bool isKeyDownMessage() {
    const std::uint32_t m = ZApplication::getCurrentMessage().message;
    return m == platform::message::KeyDown || m == platform::message::SysKeyDown;
}

inline bool hasShift(std::int16_t modifiers) {
    return (modifiers & ZApplication::kShiftKey) != 0;
}
inline bool hasControl(std::int16_t modifiers) {
    return (modifiers & ZApplication::kControlKey) != 0;
}
}  // namespace keys
