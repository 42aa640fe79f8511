// Writes the picture decoder's fuzz corpus: small BMP files of every depth and kind, and
// damaged ones (cut short, absurd sizes, colour tables past the end, bad RLE).
#include <cstdio>
#include <fstream>
#include <string>

#include "dib_builder.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using testsupport::Bytes;
using testsupport::DibLayout;
using testsupport::packRows;

namespace {
// Each block of main describes one bitmap in a DibLayout, packs its pixels with packRows or spells
// out its RLE bytes by hand, and sends the result of bmpFile to write. The sound layouts come
// first because the damaged pictures are made from them: cut shortens a finished file, while a
// changed copy of a layout gets a header that no longer fits its data. The folder is shared by
// every write, so main sets it before the first one.
std::string folder;

void write(const std::string& name, const Bytes& bytes) {
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

// Taking the smaller of the two sizes keeps resize from growing the vector, which would pad a
// short file with zeros instead of cutting it.
Bytes cut(Bytes b, std::size_t keep) {
    b.resize(keep < b.size() ? keep : b.size());
    return b;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_picture_corpus FOLDER\n");
        return 2;
    }
    folder = argv[1];
    const std::vector<std::vector<std::uint32_t>> indices = {{0, 1, 2, 3, 1}, {3, 2, 1, 0, 0}};
    const std::vector<std::uint32_t> four = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};

    DibLayout s1{.width = 5, .height = 2, .bitsPerPixel = 1, .palette = {0, 0xFFFFFF}};
    s1.pixelData = packRows({{0, 1, 0, 1, 1}, {1, 0, 1, 0, 0}}, 1, false);
    write("valid-1bit.bmp", bmpFile(s1));

    // Four colours are declared, so the table holds 4 entries rather than the 16 that 4-bit
    // indices could reach; the indices used stay within 0 to 3.
    DibLayout s4{.width = 5, .height = 2, .bitsPerPixel = 4, .coloursUsed = 4, .palette = four};
    s4.pixelData = packRows(indices, 4, false);
    write("valid-4bit.bmp", bmpFile(s4));

    // A 12-byte core header has no field for the number of colours, so an 8-bit picture needs the
    // full table of 256. The loop fills it with greys: entry 5 becomes 0x050505.
    DibLayout s8{.headerSize = 12, .width = 5, .height = 2, .bitsPerPixel = 8};
    for (int i = 0; i < 256; ++i) s8.palette.push_back(std::uint32_t(i) * 0x010101u);
    s8.pixelData = packRows(indices, 8, false);
    write("valid-8bit-core.bmp", bmpFile(s8));

    // A negative height marks rows stored from the top down. Without masks, 16-bit pixels are
    // 5-5-5: 0x7C00 is full red and 0x4210 has 16 in each channel.
    DibLayout s16{.width = 3, .height = -2, .bitsPerPixel = 16};
    s16.pixelData = packRows({{0x7C00, 0x03E0, 0x001F}, {0x7FFF, 0, 0x4210}}, 16, true);
    write("valid-16bit-topdown.bmp", bmpFile(s16));

    DibLayout s565{.width = 3,
                   .height = 1,
                   .bitsPerPixel = 16,
                   .compression = 3,
                   .masks = {0xF800, 0x07E0, 0x001F}};
    s565.pixelData = packRows({{0xF800, 0x07E0, 0x001F}}, 16, false);
    write("valid-16bit-bitfields.bmp", bmpFile(s565));

    DibLayout s24{.width = 3, .height = 2, .bitsPerPixel = 24};
    s24.pixelData = packRows({{0xFF0000, 0x00FF00, 0x0000FF}, {0x123456, 0, 0xFFFFFF}}, 24, false);
    write("valid-24bit.bmp", bmpFile(s24));

    // The three masks leave the top byte uncovered, and only the first pixel sets it, to 0xFF.
    DibLayout s32{.headerSize = 124,
                  .width = 2,
                  .height = 2,
                  .bitsPerPixel = 32,
                  .compression = 3,
                  .masks = {0x00FF0000, 0x0000FF00, 0x000000FF}};
    s32.pixelData = packRows({{0xFF102030, 0x405060}, {0x708090, 0xA0B0C0}}, 32, false);
    write("valid-32bit-v5.bmp", bmpFile(s32));

    DibLayout r8{.width = 4,
                 .height = 3,
                 .bitsPerPixel = 8,
                 .compression = 1,
                 .coloursUsed = 4,
                 .palette = four};
    // Row one is a run of four 1s. Row two is a literal 2, 3, 2 with a pad byte to keep the codes
    // on even offsets. Row three moves right by 2, then draws two 3s; 0, 1 ends the bitmap.
    r8.pixelData = {4, 1, 0, 0, 0, 3, 2, 3, 2, 0, 0, 0, 0, 2, 2, 0, 2, 3, 0, 1};
    write("valid-rle8.bmp", bmpFile(r8));

    DibLayout r4{.width = 5,
                 .height = 2,
                 .bitsPerPixel = 4,
                 .compression = 2,
                 .coloursUsed = 4,
                 .palette = four};
    // The run 5, 0x12 alternates nibbles into 1, 2, 1, 2, 1. The literal of three pixels, 3, 1, 2,
    // fills two bytes, so it needs no pad.
    r4.pixelData = {5, 0x12, 0, 0, 0, 3, 0x31, 0x20, 0, 1};
    write("valid-rle4.bmp", bmpFile(r4));

    // Damaged and hostile pictures.
    write("cut-in-header.bmp", cut(bmpFile(s24), 30));
    // File header, info header, then one and a half colour entries of 4 bytes.
    write("cut-in-palette.bmp", cut(bmpFile(s4), 14 + 40 + 6));
    write("cut-in-rows.bmp", cut(bmpFile(s24), bmpFile(s24).size() - 7));
    // Drops the end code and the colour of the last run, leaving its count alone.
    write("cut-in-rle.bmp", cut(bmpFile(r8), bmpFile(r8).size() - 3));

    DibLayout huge = s24;
    huge.width = 0x7FFFFFFF;
    huge.height = 0x7FFFFFFF;
    write("absurd-size.bmp", bmpFile(huge));
    // 16384 x 16384 is 268435456 pixels, which still fits 32 bits, so a check for overflow alone
    // would not catch this size.
    huge.width = 16384;
    huge.height = -16384;
    write("budget-size.bmp", bmpFile(huge));
    DibLayout negative = s24;
    // This value has no positive counterpart in 32 bits, so it cannot simply be negated to get the
    // row count.
    negative.height = static_cast<int>(0x80000000u);
    write("most-negative-height.bmp", bmpFile(negative));

    DibLayout palette = s4;
    palette.coloursUsed = 65535;
    write("palette-past-end.bmp", bmpFile(palette));

    DibLayout badRle = r8;
    // A literal of 200 pixels with only three bytes behind it.
    badRle.pixelData = {0, 200, 1, 2, 3};
    write("rle-absolute-past-end.bmp", bmpFile(badRle));
    // Runs of 255 in rows of 4, a move by 255 both ways, and last a move code without its two
    // distances.
    badRle.pixelData = {255, 1, 0, 2, 255, 255, 255, 2, 0, 0, 0, 2};
    write("rle-far-moves-no-end.bmp", bmpFile(badRle));

    Bytes header = bmpFile(s24);
    header[14] = 0xFF;  // an info header size of 255 bytes
    write("bad-header-size.bmp", header);
    return 0;
}
