// Fuzz target of the RIFF WAVE parser: any bytes. An accepted blob must point its samples inside
// the input, and its format must agree with the chunk it came from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "audio.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::WaveData wave;
    if (!platform::parseWave(data, size, &wave)) return 0;
    if (size < 12 + 8 + 14 + 8 || wave.samples < data || wave.samples > data + size ||
        wave.sampleBytes > static_cast<std::size_t>(data + size - wave.samples)) {
        std::abort();
    }
    // Every sample byte is readable (the sanitizer sees a read past the end).
    unsigned sum = 0;
    for (std::uint32_t i = 0; i < wave.sampleBytes; ++i) sum += wave.samples[i];
    if (platform::isPlayableWaveFormat(wave.format) &&
        (wave.format.blockAlign == 0 || wave.format.channels == 0)) {
        std::abort();
    }
    return static_cast<int>(sum & 0);
}
