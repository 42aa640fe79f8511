// The check of the records' entries.
#include "KolbiRecordBytes.h"

namespace KolbiRecordBytes {

// Each byte enters at the top of the remainder and is worked off from its highest bit. A count of
// 0 gives 0xFFFF.
std::uint16_t check(const std::uint8_t* bytes, int count) {
    std::uint16_t crc = 0xFFFF;
    for (int i = 0; i < count; ++i) {
        crc = static_cast<std::uint16_t>(crc ^ (bytes[i] << 8));
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>((crc & 0x8000) != 0 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

}  // namespace KolbiRecordBytes
