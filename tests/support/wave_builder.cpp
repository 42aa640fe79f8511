// RIFF WAVE blobs for tests and the fuzz corpus.
#include "wave_builder.h"

namespace testsupport {

Bytes formatBody(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate,
                 std::uint16_t bitsPerSample, std::size_t length) {
    // Bytes in one frame: 16-bit stereo gives 2 * 2 = 4, and at a rate of 22050 an average of
    // 88200 bytes per second.
    const std::uint32_t block = channels * (bitsPerSample / 8u);
    Bytes out;
    append16(out, tag);
    append16(out, channels);
    append32(out, rate);
    append32(out, rate * block);
    append16(out, block);
    append16(out, bitsPerSample);
    // The fields above fill 16 bytes: a length of 14 cuts off the bits per sample, 18 adds two
    // zeros.
    out.resize(length, 0);
    return out;
}

Bytes riffWave(const std::vector<WaveChunk>& chunks, std::int64_t riffSize) {
    Bytes body = {'W', 'A', 'V', 'E'};
    for (const WaveChunk& c : chunks) {
        body.insert(body.end(), c.id.begin(), c.id.end());
        append32(body,
                 static_cast<std::uint32_t>(c.declaredSize >= 0 ? c.declaredSize : c.body.size()));
        body.insert(body.end(), c.body.begin(), c.body.end());
        // The pad byte is not counted in the chunk's own size field, but it is part of the size
        // that RIFF gets by default.
        if (c.pad && (c.body.size() & 1u) != 0) body.push_back(0);
    }
    Bytes out = {'R', 'I', 'F', 'F'};
    append32(out, static_cast<std::uint32_t>(riffSize >= 0 ? riffSize : body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes pcm8Samples(std::uint32_t frames) {
    Bytes out(frames);
    // 20 frames low, then 20 high, on either side of 0x80, the middle of unsigned 8-bit samples.
    for (std::uint32_t i = 0; i < frames; ++i) out[i] = (i / 20) % 2 != 0 ? 0xC0 : 0x40;
    return out;
}

Bytes pcm8Wave(std::uint32_t rate, std::uint32_t frames) {
    return riffWave({{"fmt ", formatBody(1, 1, rate, 8)}, {"data", pcm8Samples(frames)}});
}

}  // namespace testsupport
