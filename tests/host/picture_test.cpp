// The packed-DIB decoder on correct pictures of every depth and on damaged and hostile ones;
// the BMP writer and PNG output.
#include "picture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dib_builder.h"

// Fixtures name only the fields they set; GCC 12 warns about the rest even when designated.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using platform::Picture;
using platform::Pixel;
using testsupport::Bytes;
using testsupport::DibLayout;
using testsupport::packRows;

namespace {

constexpr Pixel red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, white = 0xFFFFFF;
constexpr Pixel black = 0x000000, grey = 0x808080;

struct Fixture {
    const char* name;
    Bytes dib;
    int width, height;
    std::vector<Pixel> expected;  // top row first
};

Bytes rle(std::initializer_list<int> bytes) {
    Bytes out;
    for (int b : bytes) out.push_back(static_cast<unsigned char>(b));
    return out;
}

std::vector<Fixture> correctPictures() {
    std::vector<Fixture> f;
    {  // 1 bit, bottom-up, a row of 3 pixels padded to 4 bytes
        DibLayout s{.width = 3, .height = 2, .bitsPerPixel = 1, .palette = {red, blue}};
        s.pixelData = packRows({{0, 1, 1}, {1, 0, 0}}, 1, false);
        f.push_back({"1 bit", packedDib(s), 3, 2, {red, blue, blue, blue, red, red}});
    }
    {  // 4 bits with a short colour table: index 3 lies beyond it and is black
        DibLayout s{.width = 5,
                    .height = 1,
                    .bitsPerPixel = 4,
                    .coloursUsed = 3,
                    .palette = {red, green, blue}};
        s.pixelData = packRows({{2, 1, 0, 3, 1}}, 4, false);
        f.push_back({"4 bits, 3 colours", packedDib(s), 5, 1, {blue, green, red, black, green}});
    }
    {  // 8 bits under the 12-byte core header: 256 entries of 3 bytes
        DibLayout s{.headerSize = 12, .width = 2, .height = 2, .bitsPerPixel = 8};
        for (int i = 0; i < 256; ++i) s.palette.push_back(platform::makePixel(i, 255 - i, i / 2));
        s.pixelData = packRows({{0, 255}, {128, 7}}, 8, false);
        f.push_back(
            {"8 bits, core header", packedDib(s), 2, 2, {0x00FF00, 0xFF007F, 0x807F40, 0x07F803}});
    }
    {  // 16 bits, 5-5-5: a 5-bit 16 widens to 132
        DibLayout s{.width = 5, .height = 1, .bitsPerPixel = 16};
        s.pixelData = packRows({{0x7C00, 0x03E0, 0x001F, 0x7FFF, 0x4210}}, 16, false);
        f.push_back({"16 bits", packedDib(s), 5, 1, {red, green, blue, white, 0x848484}});
    }
    {  // 16 bits, 5-6-5 bit fields after a 40-byte header
        DibLayout s{.width = 3,
                    .height = 1,
                    .bitsPerPixel = 16,
                    .compression = 3,
                    .masks = {0xF800, 0x07E0, 0x001F}};
        s.pixelData = packRows({{0xF800, 0x0400, 0x001F}}, 16, false);
        f.push_back({"16 bits 5-6-5", packedDib(s), 3, 1, {red, 0x008200, blue}});
    }
    {  // 24 bits, top-down, rows of 9 bytes padded to 12
        DibLayout s{.width = 3, .height = -2, .bitsPerPixel = 24};
        s.pixelData = packRows({{red, green, blue}, {0x123456, white, grey}}, 24, true);
        f.push_back(
            {"24 bits top-down", packedDib(s), 3, 2, {red, green, blue, 0x123456, white, grey}});
    }
    {  // 24 bits with an (ignored) optimisation colour table of 2 entries
        DibLayout s{.width = 1,
                    .height = 1,
                    .bitsPerPixel = 24,
                    .coloursUsed = 2,
                    .palette = {white, white}};
        s.pixelData = packRows({{0x0A0B0C}}, 24, false);
        f.push_back({"24 bits, colour table", packedDib(s), 1, 1, {0x0A0B0C}});
    }
    {  // 32 bits: the top byte is not part of the colour
        DibLayout s{.width = 2, .height = 1, .bitsPerPixel = 32};
        s.pixelData = packRows({{0xFF123456, 0x80ABCDEF}}, 32, false);
        f.push_back({"32 bits", packedDib(s), 2, 1, {0x123456, 0xABCDEF}});
    }
    {  // 32 bits, bit fields inside a 124-byte header, red and blue swapped
        DibLayout s{.headerSize = 124,
                    .width = 2,
                    .height = 1,
                    .bitsPerPixel = 32,
                    .compression = 3,
                    .masks = {0x000000FF, 0x0000FF00, 0x00FF0000}};
        s.pixelData = packRows({{0x000000FF, 0x00332211}}, 32, false);
        f.push_back({"32 bits, 124-byte header", packedDib(s), 2, 1, {red, 0x112233}});
    }
    for (std::uint32_t size : {52u, 56u, 108u}) {
        DibLayout s{.headerSize = size, .width = 2, .height = 1, .bitsPerPixel = 24};
        s.pixelData = packRows({{green, 0x010203}}, 24, false);
        f.push_back({"24 bits, larger header", packedDib(s), 2, 1, {green, 0x010203}});
    }
    {  // RLE8, 4 x 3, bottom row first: a run; a padded absolute run; a move, then a run
        DibLayout s{.width = 4,
                    .height = 3,
                    .bitsPerPixel = 8,
                    .compression = 1,
                    .coloursUsed = 4,
                    .palette = {black, red, green, blue}};
        s.pixelData = rle({4, 1, 0, 0,        // row 0: 1 1 1 1
                           0, 3, 2, 3, 2, 0,  // row 1: 2 3 2 (absolute, padded)
                           0, 0,              // end of row: row 2
                           0, 2, 2, 0,        // move 2 right
                           2, 3, 0, 1});      // 3 3, end of picture
        f.push_back({"RLE8",
                     packedDib(s),
                     4,
                     3,
                     {black, black, blue, blue, green, blue, green, black, red, red, red, red}});
    }
    {  // RLE4, 5 x 2: alternating nibbles, then an absolute run of 3 nibbles in 2 bytes
        DibLayout s{.width = 5,
                    .height = 2,
                    .bitsPerPixel = 4,
                    .compression = 2,
                    .coloursUsed = 6,
                    .palette = {black, red, green, blue, white, grey}};
        s.pixelData = rle({5, 0x12, 0, 0, 0, 3, 0x34, 0x50, 0, 1});
        f.push_back({"RLE4",
                     packedDib(s),
                     5,
                     2,
                     {blue, white, grey, black, black, red, green, red, green, red}});
    }
    {  // the smallest picture: 1 x 1, top-down
        DibLayout s{
            .width = 1, .height = -1, .bitsPerPixel = 8, .coloursUsed = 1, .palette = {grey}};
        s.pixelData = packRows({{0}}, 8, true);
        f.push_back({"1 x 1 top-down", packedDib(s), 1, 1, {grey}});
    }
    return f;
}

bool decodes(const Bytes& b, Picture* p) {
    return platform::decodePackedPicture(b.data(), b.size(), p);
}

}  // namespace

TEST(PictureDecoder, DecodesEveryDepthToTheWrittenPixels) {
    for (const Fixture& f : correctPictures()) {
        Picture p;
        ASSERT_TRUE(decodes(f.dib, &p)) << f.name;
        EXPECT_EQ(p.width, f.width) << f.name;
        EXPECT_EQ(p.height, f.height) << f.name;
        EXPECT_EQ(p.pixels, f.expected) << f.name;
        int w = 0, h = 0;
        EXPECT_TRUE(platform::readPackedPictureSize(f.dib.data(), f.dib.size(), &w, &h));
        EXPECT_EQ(w, f.width);
        EXPECT_EQ(h, f.height);
    }
}

// Cut anywhere before the end of its data, a picture decodes to nothing; a complete one with
// bytes after it decodes as before. Only the padding of the last row may be missing.
TEST(PictureDecoder, PicturesCutAtEveryOffsetDecodeToNothing) {
    for (const Fixture& f : correctPictures()) {
        std::size_t shortest = f.dib.size();
        for (std::size_t n = f.dib.size(); n-- > 0;) {
            Picture p;
            // A copy of exactly n bytes, so the sanitizer sees any read past the cut.
            const Bytes cut(f.dib.begin(), f.dib.begin() + static_cast<long>(n));
            if (!decodes(cut, &p)) {
                EXPECT_TRUE(p.empty());
                EXPECT_EQ(p.width, 0);
                continue;
            }
            EXPECT_EQ(n + 1, shortest) << f.name << ": decodes when cut to " << n;
            EXPECT_EQ(p.pixels, f.expected) << f.name;
            shortest = n;
        }
        EXPECT_LE(f.dib.size() - shortest, 3u) << f.name;  // at most the last row's padding
        Bytes longer = f.dib;
        longer.insert(longer.end(), 40, 0xEE);
        Picture p;
        EXPECT_TRUE(decodes(longer, &p)) << f.name;
        EXPECT_EQ(p.pixels, f.expected) << f.name;
    }
}

TEST(PictureDecoder, RefusesBadHeaders) {
    auto base = [] {
        DibLayout s{
            .width = 2, .height = 2, .bitsPerPixel = 8, .coloursUsed = 2, .palette = {red, blue}};
        s.pixelData = packRows({{0, 1}, {1, 0}}, 8, false);
        return s;
    };
    struct Case {
        const char* name;
        void (*change)(DibLayout&);
    };
    const Case cases[] = {
        {"width 0", [](DibLayout& s) { s.width = 0; }},
        {"negative width", [](DibLayout& s) { s.width = -2; }},
        {"height 0", [](DibLayout& s) { s.height = 0; }},
        {"most negative height", [](DibLayout& s) { s.height = INT_MIN; }},
        {"width beyond the limit", [](DibLayout& s) { s.width = platform::maxPictureSide + 1; }},
        {"too many pixels in all",
         [](DibLayout& s) { s.width = s.height = platform::maxPictureSide; }},
        {"rows beyond the data", [](DibLayout& s) { s.height = 3; }},
        {"0 bits", [](DibLayout& s) { s.bitsPerPixel = 0; }},
        {"2 bits", [](DibLayout& s) { s.bitsPerPixel = 2; }},
        {"64 bits", [](DibLayout& s) { s.bitsPerPixel = 64; }},
        {"JPEG", [](DibLayout& s) { s.compression = 4; }},
        {"PNG", [](DibLayout& s) { s.compression = 5; }},
        {"unknown compression", [](DibLayout& s) { s.compression = 99; }},
        {"RLE4 at 8 bits", [](DibLayout& s) { s.compression = 2; }},
        {"RLE8 top-down", [](DibLayout& s) { s.compression = 1, s.height = -2; }},
        {"bit fields at 8 bits", [](DibLayout& s) { s.compression = 3; }},
        {"colour table past the end", [](DibLayout& s) { s.coloursUsed = 65535; }},
        {"header of 64 bytes", [](DibLayout& s) { s.headerSize = 64; }},
        {"header of 16 bytes", [](DibLayout& s) { s.headerSize = 16; }},
    };
    Picture p;
    ASSERT_TRUE(decodes(packedDib(base()), &p));
    for (const Case& c : cases) {
        DibLayout s = base();
        c.change(s);
        EXPECT_FALSE(decodes(packedDib(s), &p)) << c.name;
        EXPECT_TRUE(p.empty()) << c.name;
    }

    // Bit fields that are not contiguous, or that need a 24-bit pixel.
    DibLayout f{.width = 1,
                .height = 1,
                .bitsPerPixel = 32,
                .compression = 3,
                .masks = {0xFF00FF, 0x00FF00, 0}};
    f.pixelData = Bytes(4, 0);
    EXPECT_FALSE(decodes(packedDib(f), &p));
    f.masks = {0xFF0000, 0xFF00, 0xFF};
    EXPECT_TRUE(decodes(packedDib(f), &p));
    f.bitsPerPixel = 24;
    EXPECT_FALSE(decodes(packedDib(f), &p));

    // Header sizes that claim more than there is, or nothing sensible at all.
    for (std::uint32_t size : {0u, 4u, 39u, 41u, 0xFFFFFFFFu}) {
        Bytes b = packedDib(base());
        b[0] = size & 0xFF, b[1] = (size >> 8) & 0xFF, b[2] = (size >> 16) & 0xFF,
        b[3] = size >> 24;
        EXPECT_FALSE(decodes(b, &p)) << size;
    }
    EXPECT_FALSE(platform::decodePackedPicture(nullptr, 100, &p));
    EXPECT_FALSE(platform::readPackedPictureSize(nullptr, 0, nullptr, nullptr));
}

TEST(PictureDecoder, HostileSizesAllocateNothingBig) {
    // A 12-byte core header asking for 16384 x 16384 at 24 bits: refused by the budget. One
    // inside the budget but without its rows is refused before any allocation.
    DibLayout s{.headerSize = 12, .width = 16384, .height = 16384, .bitsPerPixel = 24};
    Picture p;
    EXPECT_FALSE(decodes(packedDib(s), &p));
    s.width = 4096;
    s.height = 4096;
    EXPECT_FALSE(decodes(packedDib(s), &p));
    // RLE describes its size without rows: within the budget it decodes, black where skipped.
    DibLayout r{.width = 2000,
                .height = 2000,
                .bitsPerPixel = 8,
                .compression = 1,
                .palette = {},
                .pixelData = rle({0, 1})};
    r.coloursUsed = 1;
    r.palette = {white};
    ASSERT_TRUE(decodes(packedDib(r), &p));
    EXPECT_EQ(p.pixels.size(), 4000000u);
    EXPECT_EQ(p.pixels[0], black);
}

TEST(PictureDecoder, BadRunLengthData) {
    auto rle8 = [](Bytes data) {
        DibLayout s{.width = 4,
                    .height = 2,
                    .bitsPerPixel = 8,
                    .compression = 1,
                    .coloursUsed = 2,
                    .palette = {red, blue}};
        s.pixelData = std::move(data);
        return packedDib(s);
    };
    Picture p;
    EXPECT_FALSE(decodes(rle8(rle({4, 1, 0, 0})), &p)) << "no end of picture";
    EXPECT_FALSE(decodes(rle8(rle({0, 5, 1, 1, 1})), &p)) << "absolute run cut short";
    EXPECT_FALSE(decodes(rle8(rle({0, 3, 1, 1, 1})), &p)) << "padding byte missing";
    EXPECT_FALSE(decodes(rle8(rle({0, 2, 1})), &p)) << "move cut short";
    EXPECT_FALSE(decodes(rle8(rle({4})), &p)) << "half a record";

    // Pixels past the row's end, moves past the top and indices past the table are dropped
    // or black, never written outside the picture.
    ASSERT_TRUE(decodes(rle8(rle({255, 1, 0, 0, 6, 9, 0, 2, 200, 200, 3, 0, 0, 1})), &p));
    EXPECT_EQ(p.pixels, (std::vector<Pixel>{black, black, black, black, blue, blue, blue, blue}));

    DibLayout s{.width = 3,
                .height = 1,
                .bitsPerPixel = 4,
                .compression = 2,
                .coloursUsed = 2,
                .palette = {red, blue}};
    s.pixelData = rle({0, 255});  // an absolute run of 255 nibbles with no data
    EXPECT_FALSE(decodes(packedDib(s), &p));
    s.pixelData = rle({9, 0x01, 0, 1});
    ASSERT_TRUE(decodes(packedDib(s), &p));
    EXPECT_EQ(p.pixels, (std::vector<Pixel>{red, blue, red}));
}

TEST(PictureDecoder, WholeFilesAndTheWriter) {
    Picture p;
    const Pixel pixels[] = {red, green, blue, white, 0x010203, grey};
    const platform::PixelView view{const_cast<Pixel*>(pixels), 3, 2, 3};
    const Bytes file = platform::encodePictureFile(view);
    ASSERT_EQ(file.size(), 14u + 40u + 2u * 12u);
    ASSERT_TRUE(platform::decodePictureFile(file.data(), file.size(), &p));
    EXPECT_EQ(p.pixels, std::vector<Pixel>(pixels, pixels + 6));

    Bytes wrong = file;
    wrong[1] = 'A';
    EXPECT_FALSE(platform::decodePictureFile(wrong.data(), wrong.size(), &p));
    EXPECT_FALSE(platform::decodePictureFile(file.data(), 14, &p));
    EXPECT_FALSE(platform::decodePictureFile(file.data(), 3, &p));
    EXPECT_TRUE(platform::encodePictureFile(platform::PixelView{}).empty());
}

// A file's rows start where its file header says, after any gap; 0 there means right after the
// colour table; an offset into the headers or past the end is a damaged file.
TEST(PictureDecoder, RowsStartAtTheFileHeadersPixelOffset) {
    struct Case {
        const char* name;
        DibLayout layout;
        std::vector<Pixel> pixels;
    };
    const Case cases[] = {
        {"8 bits",
         {.width = 2,
          .height = 1,
          .bitsPerPixel = 8,
          .coloursUsed = 2,
          .palette = {red, blue},
          .pixelData = {1, 0, 0, 0}},
         {blue, red}},
        {"24 bits", {.width = 1, .height = 1, .pixelData = {0xFF, 0, 0, 0}}, {blue}},
        {"RLE8",
         {.width = 2,
          .height = 1,
          .bitsPerPixel = 8,
          .compression = 1,
          .coloursUsed = 2,
          .palette = {red, blue},
          .pixelData = rle({2, 1, 0, 1})},
         {blue, blue}},
        {"16-bit bit fields",
         {.width = 1,
          .height = 1,
          .bitsPerPixel = 16,
          .compression = 3,
          .masks = {0xF800, 0x07E0, 0x001F},
          .pixelData = {0x1F, 0, 0, 0}},
         {blue}},
    };
    auto setOffset = [](Bytes& file, std::uint32_t offset) {
        for (int i = 0; i < 4; ++i) file[10 + i] = static_cast<unsigned char>(offset >> (8 * i));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes plain = testsupport::bmpFile(c.layout);
        const std::size_t rowsAt = plain.size() - c.layout.pixelData.size();
        Picture p;
        const char* reason = nullptr;

        Bytes gap = plain;
        gap.insert(gap.begin() + static_cast<long>(rowsAt), 6, 0x55);
        setOffset(gap, static_cast<std::uint32_t>(rowsAt + 6));
        ASSERT_TRUE(platform::decodePictureFile(gap.data(), gap.size(), &p));
        EXPECT_EQ(p.pixels, c.pixels);

        Bytes unset = plain;
        setOffset(unset, 0);
        ASSERT_TRUE(platform::decodePictureFile(unset.data(), unset.size(), &p));
        EXPECT_EQ(p.pixels, c.pixels);

        Bytes early = plain;
        setOffset(early, static_cast<std::uint32_t>(rowsAt - 1));
        EXPECT_FALSE(platform::decodePictureFile(early.data(), early.size(), &p, &reason));
        EXPECT_STREQ(reason, "the pixel data offset points into the headers");
        EXPECT_TRUE(p.empty());

        Bytes late = plain;
        setOffset(late, static_cast<std::uint32_t>(late.size() + 1));
        EXPECT_FALSE(platform::decodePictureFile(late.data(), late.size(), &p, &reason));
        EXPECT_STREQ(reason, "the pixel data offset lies outside the file");
        setOffset(late, static_cast<std::uint32_t>(late.size()));
        EXPECT_FALSE(platform::decodePictureFile(late.data(), late.size(), &p));
    }
}

TEST(PictureDecoder, WritesPng) {
    std::vector<Pixel> pixels(6 * 4, 0xFF00FF00u);  // rubbish in the top byte
    // Its own name: test programs of other builds may run at the same time.
    const std::string path =
        ::testing::TempDir() + "picture_test-" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(platform::writePngFile(platform::PixelView{pixels.data(), 6, 4, 6}, path));
    std::ifstream in(path, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    std::remove(path.c_str());
    EXPECT_FALSE(platform::writePngFile(platform::PixelView{}, path));
    EXPECT_FALSE(platform::writePngFile(platform::PixelView{pixels.data(), 6, 4, 6},
                                        "/nonexistent-folder/x.png"));
}

// The fuzz corpus itself: its valid pictures decode, its damaged ones do not. What the fuzzer
// added (named by the hash of its bytes, without an extension) may be either.
TEST(PictureDecoder, CorpusFilesDecodeAsTheirNamesSay) {
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KOLBI_PICTURE_CORPUS)) {
        const std::string name = entry.path().filename().string();
        if (name.find('.') == std::string::npos) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Picture p;
        const bool valid = entry.path().filename().string().rfind("valid-", 0) == 0;
        EXPECT_EQ(platform::decodePictureFile(bytes.data(), bytes.size(), &p), valid)
            << entry.path();
        ++seen;
    }
    EXPECT_GE(seen, 20);
}
