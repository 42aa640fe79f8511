// Writes the icon reader's fuzz corpus: small icon groups of several depths and sizes, and
// damaged ones (cut short, entries past the end, bad images).
#include <cstdio>
#include <fstream>
#include <string>

#include "dib_builder.h"

using testsupport::Bytes;
using testsupport::DibLayout;

namespace {
std::string folder;

void write(const std::string& name, const Bytes& bytes) {
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

// An n x n image at `bits` per pixel, every pixel colour or index 1, the left column clear.
Bytes image(int n, int bits) {
    DibLayout layout;
    layout.width = layout.height = n;
    layout.bitsPerPixel = bits;
    if (bits <= 8) layout.palette = std::vector<std::uint32_t>(std::size_t(1) << bits, 0x00FF00);
    std::vector<std::vector<std::uint32_t>> rows(n), mask(n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            rows[y].push_back(bits <= 8 ? 1 : 0x80FF0000u + std::uint32_t(x));
            mask[y].push_back(x == 0 ? 1 : 0);
        }
    }
    layout.pixelData = testsupport::packRows(rows, bits, false);
    return testsupport::iconImage(layout, mask);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon_corpus FOLDER\n");
        return 2;
    }
    folder = argv[1];
    const Bytes group = testsupport::iconFile(
        {{16, 16, 4, image(16, 4)}, {32, 32, 8, image(32, 8)}, {32, 32, 32, image(32, 32)}});
    write("valid-group.ico", group);
    write("valid-1bit.ico", testsupport::iconFile({{32, 32, 1, image(32, 1)}}));
    write("valid-24bit-48.ico", testsupport::iconFile({{48, 48, 24, image(48, 24)}}));

    Bytes cut = group;
    cut.resize(group.size() - 5);
    write("cut-in-mask.ico", cut);
    cut.resize(30);
    write("cut-in-directory.ico", cut);

    Bytes past = group;
    past[6 + 12] = 0xFF;  // the first image's offset past the end
    past[6 + 13] = 0xFF;
    write("entry-past-end.ico", past);

    Bytes many = group;
    many[4] = 0xFF;  // more entries than the file holds
    many[5] = 0xFF;
    write("count-past-end.ico", many);

    Bytes odd = testsupport::iconFile({{32, 32, 32, image(32, 32)}});
    odd[6 + 16 + 8] = 63;  // an odd doubled height
    write("odd-height.ico", odd);

    Bytes huge = testsupport::iconFile({{32, 32, 32, image(32, 32)}});
    huge[6 + 16 + 4] = 0xFF;  // a width of 0x7FFFFFFF
    huge[6 + 16 + 5] = 0xFF;
    huge[6 + 16 + 6] = 0xFF;
    huge[6 + 16 + 7] = 0x7F;
    write("absurd-width.ico", huge);
    return 0;
}
