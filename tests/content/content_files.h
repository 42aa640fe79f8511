// Reading the content the build made: files and pictures of the Data folder, RIFF waves.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "picture.h"

namespace content {

using Bytes = std::vector<std::uint8_t>;

// The whole file, or nothing when it cannot be read.
std::optional<Bytes> readDataFile(const std::string& relativePath);

// A picture of the Data folder decoded with the platform's decoder (the one the game uses);
// empty when the file is missing or does not decode.
platform::Picture loadDataPicture(const std::string& relativePath);

// The format and samples of a RIFF WAVE block.
struct Wave {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::uint8_t> samples;
};
std::optional<Wave> decodeWave(const std::uint8_t* data, std::size_t size);

std::uint32_t le16(const std::uint8_t* p);
std::uint32_t le32(const std::uint8_t* p);

}  // namespace content
