// Builds RIFF WAVE blobs chunk by chunk for the parser's tests, the sound tests and the fuzz
// corpus, so that every sound fixture is written out in the code that uses it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "dib_builder.h"

namespace testsupport {

struct WaveChunk {
    std::string id;  // four characters
    Bytes body;
    std::int64_t declaredSize = -1;  // the size field; -1: the body's length
    bool pad = true;                 // add the pad byte after an odd body
};

// A format chunk body: tag, channels, rate, average bytes per second, block alignment and, when
// `length` is 16 or more, bits per sample (cut to `length` bytes, or padded with zeros).
Bytes formatBody(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate,
                 std::uint16_t bitsPerSample, std::size_t length = 16);
// "RIFF", the size (-1: what follows it), "WAVE", the chunks.
Bytes riffWave(const std::vector<WaveChunk>& chunks, std::int64_t riffSize = -1);
// `frames` 8-bit mono samples: a square wave, so the samples are not all the same.
Bytes pcm8Samples(std::uint32_t frames);
// A plain 8-bit mono PCM wave of `frames` samples at `rate`.
Bytes pcm8Wave(std::uint32_t rate, std::uint32_t frames);

inline std::string asString(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace testsupport
