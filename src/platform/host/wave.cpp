// The RIFF WAVE parser: strict about every size, reads nothing outside the block it is given.
#include <cstring>

#include "audio.h"

namespace platform {
namespace {
// Assembled byte by byte, so neither alignment nor the machine's byte order matters: 0x44 0xAC
// gives 0xAC44, or 44100.
std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
// The casts come before the shifts because a top byte of 0x80 or more would not fit a signed int.
std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
bool isId(const unsigned char* p, const char* id) {
    return std::memcmp(p, id, 4) == 0;
}
}  // namespace

// `*out` is written only on success. Its samples point into `data` and are not copied, so the
// block must outlive them.
bool parseWave(const unsigned char* data, std::size_t size, WaveData* out) {
    if (data == nullptr || out == nullptr || size < 12) return false;
    if (!isId(data, "RIFF") || !isId(data + 8, "WAVE")) return false;
    // 64-bit offsets throughout: no size in the block can make them wrap.
    const std::uint64_t end = 8 + static_cast<std::uint64_t>(le32(data + 4));
    // The RIFF size leaves out its own first 8 bytes: a stored 36 means an end at 44. Bytes after
    // that end are ignored.
    if (end > size) return false;

    WaveData found;
    bool haveFormat = false, haveData = false;
    std::uint64_t at = 12;
    // Chunks may come in either order, and unknown ones are skipped. The first of each kind
    // counts, and the walk stops once both are found.
    while (!(haveFormat && haveData) && at + 8 <= end) {
        const unsigned char* header = data + at;
        const std::uint32_t bodySize = le32(header + 4);
        const std::uint64_t body = at + 8;
        if (body + bodySize > end) return false;
        if (!haveFormat && isId(header, "fmt ")) {
            // The first 14 bytes are the fields read unconditionally. Without the bit depth after
            // them it stays 0, which isPlayableWaveFormat refuses.
            if (bodySize < 14) return false;
            const unsigned char* f = data + body;
            found.format.formatTag = le16(f);
            found.format.channels = le16(f + 2);
            found.format.samplesPerSecond = le32(f + 4);
            found.format.averageBytesPerSecond = le32(f + 8);
            found.format.blockAlign = le16(f + 12);
            found.format.bitsPerSample = bodySize >= 16 ? le16(f + 14) : 0;
            haveFormat = true;
        } else if (!haveData && isId(header, "data")) {
            found.samples = data + body;
            found.sampleBytes = bodySize;
            haveData = true;
        }
        // The pad byte of an odd body may be missing after the last chunk: the walk just ends.
        at = body + bodySize + (bodySize & 1u);
    }
    if (!haveFormat || !haveData) return false;
    *out = found;
    return true;
}

// Tag 1 is integer PCM and tag 3 is floating point, accepted at 32 bits only.
bool isPlayableWaveFormat(const WaveFormat& format) {
    const bool pcm =
        format.formatTag == 1 &&
        (format.bitsPerSample == 8 || format.bitsPerSample == 16 || format.bitsPerSample == 32);
    const bool real = format.formatTag == 3 && format.bitsPerSample == 32;
    if (!pcm && !real) return false;
    if (format.channels < 1 || format.channels > 8) return false;
    if (format.samplesPerSecond < 1000 || format.samplesPerSecond > 384000) return false;
    // One frame must be packed without padding: 16-bit stereo needs 2 * 2 = 4 bytes.
    return format.blockAlign == format.channels * (format.bitsPerSample / 8);
}

}  // namespace platform
