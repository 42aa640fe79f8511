// The framework's coordinates are signed 16-bit: every value handed to a setter keeps its low
// 16 bits and is read back as signed.
#pragma once
#include <cstdint>

inline std::int16_t cut16(long value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned long>(value)));
}
