// Reading the content the build made: files of the Data folder, BMP pictures and RIFF waves.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace content {

using Bytes = std::vector<std::uint8_t>;

// The whole file, or nothing when it cannot be read.
std::optional<Bytes> readDataFile(const std::string& relativePath);

// A 24-bit BI_RGB picture decoded from a packed DIB (info header onwards) or a BMP file:
// pixels 0xRRGGBB, top row first. Empty on any inconsistency.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
std::optional<Picture> decodePackedDib(const std::uint8_t* data, std::size_t size);
std::optional<Picture> decodeBmpFile(const Bytes& file);

// The format and samples of a RIFF WAVE block.
struct Wave {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::uint8_t> samples;
};
std::optional<Wave> decodeWave(const std::uint8_t* data, std::size_t size);

std::uint32_t le16(const std::uint8_t* p);
std::uint32_t le32(const std::uint8_t* p);

}  // namespace content
