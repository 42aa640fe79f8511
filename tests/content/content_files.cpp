// Reading the content the build made: files of the Data folder, BMP pictures and RIFF waves.
#include "content_files.h"

#include <fstream>
#include <iterator>

namespace content {

std::uint32_t le16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t le32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::optional<Bytes> readDataFile(const std::string& relativePath) {
    std::ifstream in(std::string(KOLBI_DATA_FOLDER) + "/" + relativePath, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<Picture> decodePackedDib(const std::uint8_t* d, std::size_t size) {
    if (size < 40 || le32(d) != 40) return std::nullopt;
    std::int32_t width = static_cast<std::int32_t>(le32(d + 4));
    std::int32_t height = static_cast<std::int32_t>(le32(d + 8));
    if (le16(d + 12) != 1 || le16(d + 14) != 24 || le32(d + 16) != 0) return std::nullopt;
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return std::nullopt;
    std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    if (size != 40 + row * height) return std::nullopt;
    Picture p;
    p.width = width;
    p.height = height;
    p.pixels.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* r = d + 40 + row * (height - 1 - y);  // bottom-up rows
        for (int x = 0; x < width; ++x)
            p.pixels[static_cast<std::size_t>(y) * width + x] = (r[3 * x + 2] << 16) | (r[3 * x + 1] << 8) | r[3 * x];
    }
    return p;
}

std::optional<Picture> decodeBmpFile(const Bytes& f) {
    if (f.size() < 54 || f[0] != 'B' || f[1] != 'M') return std::nullopt;
    if (le32(&f[2]) != f.size() || le32(&f[10]) != 54) return std::nullopt;
    return decodePackedDib(f.data() + 14, f.size() - 14);
}

std::optional<Wave> decodeWave(const std::uint8_t* d, std::size_t size) {
    if (size < 12 || std::string(reinterpret_cast<const char*>(d), 4) != "RIFF" ||
        std::string(reinterpret_cast<const char*>(d + 8), 4) != "WAVE" || le32(d + 4) != size - 8)
        return std::nullopt;
    Wave w;
    bool haveFormat = false, haveData = false;
    for (std::size_t at = 12; at + 8 <= size;) {
        std::string id(reinterpret_cast<const char*>(d + at), 4);
        std::size_t length = le32(d + at + 4);
        if (length > size - at - 8) return std::nullopt;
        const std::uint8_t* body = d + at + 8;
        if (id == "fmt " && length >= 16) {
            w.format = static_cast<int>(le16(body));
            w.channels = static_cast<int>(le16(body + 2));
            w.rate = static_cast<int>(le32(body + 4));
            w.bits = static_cast<int>(le16(body + 14));
            if (le32(body + 8) != static_cast<std::uint32_t>(w.rate * w.channels * w.bits / 8)) return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            w.samples.assign(body, body + length);
            haveData = true;
        }
        at += 8 + length + (length & 1);
    }
    if (!haveFormat || !haveData) return std::nullopt;
    return w;
}

}  // namespace content
