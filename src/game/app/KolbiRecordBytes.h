// The bytes of the game's binary records: big-endian numbers and the check that each entry of a
// record carries, so that a flipped bit or a torn entry is found when the record is read.
#pragma once
#include <cstdint>

namespace KolbiRecordBytes {

// CRC-16/CCITT (polynomial 0x1021, start 0xFFFF) of `count` bytes.
std::uint16_t check(const std::uint8_t* bytes, int count);

inline void put16(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value >> 8);
    at[1] = static_cast<std::uint8_t>(value);
}
inline void put32(std::uint8_t* at, std::uint32_t value) {
    put16(at, value >> 16);
    put16(at + 2, value & 0xFFFF);
}
inline std::uint32_t get16(const std::uint8_t* at) {
    return (static_cast<std::uint32_t>(at[0]) << 8) | at[1];
}
inline std::uint32_t get32(const std::uint8_t* at) {
    return (get16(at) << 16) | get16(at + 2);
}

}  // namespace KolbiRecordBytes
