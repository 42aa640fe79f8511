// Reading the content the build made: files and pictures of the Data folder, RIFF waves.
#include "content_files.h"

#include <fstream>
#include <iterator>

namespace content {

// Builds the value byte by byte, so neither the host's byte order nor the pointer's alignment
// matters: 34 12 gives 0x1234. The caller guarantees two readable bytes.
std::uint32_t le16(const std::uint8_t* p) {
    return p[0] | (p[1] << 8);
}
std::uint32_t le32(const std::uint8_t* p) {
    // The top byte is widened to unsigned first; as an int, a byte of 0x80 or more would be
    // shifted into the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::optional<Bytes> readDataFile(const std::string& relativePath) {
    std::ifstream in(std::string(KOLBI_DATA_FOLDER) + "/" + relativePath, std::ios::binary);
    // An empty file still yields a value, an empty vector; only a failed open yields nothing.
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

platform::Picture loadDataPicture(const std::string& relativePath) {
    platform::Picture picture;
    auto file = readDataFile(relativePath);
    // Clearing after a failed decode leaves callers one test for both failures, empty().
    if (file && !platform::decodePictureFile(file->data(), file->size(), &picture)) picture.clear();
    return picture;
}

std::optional<Wave> decodeWave(const std::uint8_t* d, std::size_t size) {
    // The size test comes first, as the reads after it need 12 bytes. The RIFF length leaves out
    // its own 8-byte header, so trailing bytes are refused too.
    if (size < 12 || std::string(reinterpret_cast<const char*>(d), 4) != "RIFF" ||
        std::string(reinterpret_cast<const char*>(d + 8), 4) != "WAVE" || le32(d + 4) != size - 8)
        return std::nullopt;
    Wave w;
    bool haveFormat = false, haveData = false;
    for (std::size_t at = 12; at + 8 <= size;) {
        std::string id(reinterpret_cast<const char*>(d + at), 4);
        std::size_t length = le32(d + at + 4);
        // Subtracting cannot wrap, since the loop condition guarantees at + 8 <= size.
        if (length > size - at - 8) return std::nullopt;
        const std::uint8_t* body = d + at + 8;
        if (id == "fmt " && length >= 16) {
            w.format = static_cast<int>(le16(body));
            w.channels = static_cast<int>(le16(body + 2));
            w.rate = static_cast<int>(le32(body + 4));
            w.bits = static_cast<int>(le16(body + 14));
            if (le32(body + 8) != static_cast<std::uint32_t>(w.rate * w.channels * w.bits / 8))
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            w.samples.assign(body, body + length);
            haveData = true;
        }
        // Chunks are padded to an even length: a length of 5 advances by 8 + 5 + 1 = 14. Chunks
        // with other names are skipped the same way.
        at += 8 + length + (length & 1);
    }
    if (!haveFormat || !haveData) return std::nullopt;
    return w;
}

}  // namespace content
