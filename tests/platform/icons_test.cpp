// The standard icons and the icon-file reader: the mask convention, the choice of image, the
// two sources of transparency, and damaged files refused without harm.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dib_builder.h"
#include "drawing.h"
#include "icons.h"

using platform::IconImage;
using platform::Pixel;
using testsupport::Bytes;
using testsupport::DibSpec;
using testsupport::IconEntry;

namespace {

// Colours here are plain 0xRRGGBB values with a zero top byte. In a mask, black stands for an
// opaque pixel and white for a transparent one.
constexpr Pixel white = 0xFFFFFF, black = 0x000000;

// Pixels lie row by row, so the index is y * width + x: (2, 3) in a 32-wide picture is 98. Nothing
// checks the range, so callers must keep x and y inside the picture.
Pixel at(const platform::Picture& p, int x, int y) {
    return p.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) +
                    static_cast<std::size_t>(x)];
}

// The rules every icon keeps: same sizes, a black-and-white mask, white image under white mask.
void expectMaskConvention(const IconImage& icon) {
    // A failed ASSERT in a void helper leaves only the helper, and the calling test runs on. The
    // size checks come first because the loops take their bounds from the icon but index two
    // pictures, each by its own width.
    ASSERT_FALSE(icon.empty());
    ASSERT_EQ(icon.image.width, icon.mask.width);
    ASSERT_EQ(icon.image.height, icon.mask.height);
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const Pixel m = at(icon.mask, x, y);
            ASSERT_TRUE(m == black || m == white) << x << "," << y;
            if (m == white) {
                ASSERT_EQ(at(icon.image, x, y), white) << x << "," << y;
            }
        }
    }
}

bool opaque(const IconImage& icon, int x, int y) {
    return at(icon.mask, x, y) == black;
}

TEST(StandardIcons, ThreeIconsInTheWindows95Look) {
    // One probe: a point of the named icon that must be opaque and the colour it must have there.
    struct Case {
        platform::StandardIcon which;
        int x, y;
        Pixel colour;
    };
    // Black in the image and black in the mask are separate things. The "!" at (15, 15) is a black
    // image pixel, and it shows only because the mask is black there too; the white cross is
    // likewise opaque white, not a hole.
    const Case cases[] = {
        {platform::StandardIcon::Error, 15, 5, 0xFF0000},         // the red disc
        {platform::StandardIcon::Error, 15, 15, white},           // the cross
        {platform::StandardIcon::Information, 7, 13, white},      // the balloon
        {platform::StandardIcon::Information, 15, 15, 0x0000FF},  // the "i"
        {platform::StandardIcon::Warning, 8, 24, 0xFFFF00},       // the triangle
        {platform::StandardIcon::Warning, 15, 15, black},         // the "!"
    };
    for (const Case& c : cases) {
        const IconImage& icon = platform::standardIcon(c.which);
        SCOPED_TRACE(static_cast<int>(c.which));
        expectMaskConvention(icon);
        EXPECT_EQ(icon.width(), 32);
        EXPECT_EQ(icon.height(), 32);
        EXPECT_TRUE(opaque(icon, c.x, c.y));
        EXPECT_EQ(at(icon.image, c.x, c.y), c.colour);
        EXPECT_FALSE(opaque(icon, 0, 0));  // a corner shows the ground
        EXPECT_FALSE(opaque(icon, 31, 0));
    }
    // Drawn once: the same pixels every time.
    EXPECT_EQ(&platform::standardIcon(platform::StandardIcon::Error),
              &platform::standardIcon(platform::StandardIcon::Error));
}

TEST(StandardIcons, DrawnThroughTheMaskOverAnyGround) {
    const IconImage& icon = platform::standardIcon(platform::StandardIcon::Warning);
    platform::DrawingContext ground;
    ASSERT_TRUE(ground.createBitmap(40, 40));
    // The ground colour occurs in none of the colours expected of the icons, so finding it again
    // after the transfer proves that the pixel was left alone.
    ground.fillRect(platform::PixelRect{0, 0, 40, 40}, 0x336699);
    // The icon covers x and y from 4 to 35. Its pixel (8, 24), yellow in the table of the test
    // above, must therefore land at (12, 28), while (39, 39) lies outside the covered square.
    ground.transferMasked(4, 4, icon.image.view(), icon.mask.view(),
                          platform::PixelRect{0, 0, 32, 32});
    EXPECT_EQ(ground.pixelAt(4, 4), 0x336699u);           // transparent corner
    EXPECT_EQ(ground.pixelAt(4 + 8, 4 + 24), 0xFFFF00u);  // the triangle
    EXPECT_EQ(ground.pixelAt(39, 39), 0x336699u);
}

// A square 32-bit colour image of side n: colour(x, y); the AND mask transparent(x, y).
template <class Colour, class Transparent>
Bytes image32(int n, Colour colour, Transparent transparent) {
    // Each picture starts as n empty rows that the loops extend by one value per column. The
    // colour goes in with its full 32 bits, so a caller can put an alpha value in the top byte;
    // the mask holds 1 for transparent and 0 for opaque.
    std::vector<std::vector<std::uint32_t>> rows(n), mask(n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            rows[y].push_back(colour(x, y));
            mask[y].push_back(transparent(x, y) ? 1 : 0);
        }
    }
    DibSpec spec;
    spec.width = spec.height = n;
    spec.bitsPerPixel = 32;
    spec.pixelData = testsupport::packRows(rows, 32, false);
    return testsupport::iconImage(spec, mask);
}

// The colours passed here have a zero top byte, as 0x112233 does, so the image carries no alpha
// and its transparency must come from the AND mask. That mask clears just column 0, which gives
// the tests a transparent and an opaque pixel side by side.
Bytes plain(int n, Pixel colour) {
    return image32(
        n, [colour](int, int) { return colour; }, [](int x, int) { return x == 0; });
}

TEST(IconFile, TakesTheImageOfThePreferredSizeWithItsMask) {
    // Each size has its own colour, so the decoded pixel tells which image was taken even apart
    // from the width.
    const Bytes file = testsupport::iconFile({{16, 16, 32, plain(16, 0x112233)},
                                              {32, 32, 32, plain(32, 0x445566)},
                                              {48, 48, 32, plain(48, 0x778899)}});
    IconImage icon;
    ASSERT_TRUE(platform::decodeIconFile(file.data(), file.size(), 32, &icon));
    expectMaskConvention(icon);
    EXPECT_EQ(icon.width(), 32);
    EXPECT_EQ(icon.height(), 32);
    EXPECT_FALSE(opaque(icon, 0, 5));  // AND bit set: transparent
    EXPECT_TRUE(opaque(icon, 1, 5));
    EXPECT_EQ(at(icon.image, 1, 5), 0x445566u);
}

TEST(IconFile, NearestSizeLargerFirstThenMoreColours) {
    IconImage icon;
    // 16 and 48 are both 16 away from 32: the larger wins.
    Bytes file = testsupport::iconFile(
        {{16, 16, 32, plain(16, 0x000001)}, {48, 48, 32, plain(48, 0x000002)}});
    ASSERT_TRUE(platform::decodeIconFile(file.data(), file.size(), 32, &icon));
    EXPECT_EQ(icon.width(), 48);

    // Two 32 x 32 images: the one of more bits per pixel.
    DibSpec four;
    // Every pixel holds index 1, which the table maps to green, and the clear mask leaves the
    // whole image opaque.
    four.width = four.height = 32;
    four.bitsPerPixel = 4;
    four.palette = {0, 0x00FF00};
    std::vector<std::vector<std::uint32_t>> indices(32, std::vector<std::uint32_t>(32, 1));
    std::vector<std::vector<std::uint32_t>> noMask(32, std::vector<std::uint32_t>(32, 0));
    // Four bits can name 16 colours, so the table is filled up to 16 entries. Growing it only
    // appends, and index 1 stays green.
    four.palette.resize(16, 0);
    four.pixelData = testsupport::packRows(indices, 4, false);
    // The 4-bit image stands first in the file, so a reader that simply took the first entry of
    // the right size would return green instead of 0x000003.
    file = testsupport::iconFile(
        {{32, 32, 4, testsupport::iconImage(four, noMask)}, {32, 32, 32, plain(32, 0x000003)}});
    ASSERT_TRUE(platform::decodeIconFile(file.data(), file.size(), 32, &icon));
    EXPECT_EQ(at(icon.image, 5, 5), 0x000003u);

    // The 4-bit image alone decodes through its colour table.
    file = testsupport::iconFile({{32, 32, 4, testsupport::iconImage(four, noMask)}});
    ASSERT_TRUE(platform::decodeIconFile(file.data(), file.size(), 32, &icon));
    expectMaskConvention(icon);
    EXPECT_EQ(at(icon.image, 5, 5), 0x00FF00u);
    // The corner is opaque here, unlike in the images from plain(), whose column 0 is masked out.
    EXPECT_TRUE(opaque(icon, 0, 0));
}

TEST(IconFile, AlphaBytesDecideTransparencyWhenPresent) {
    // Alpha: opaque in the left half only; the AND mask (all clear) is then not used.
    const Bytes withAlpha = image32(
        32, [](int x, int) { return x < 16 ? 0xFF00FF00u : 0x0000FF00u; },
        [](int, int) { return false; });
    const Bytes file = testsupport::iconFile({{32, 32, 32, withAlpha}});
    IconImage icon;
    ASSERT_TRUE(platform::decodeIconFile(file.data(), file.size(), 32, &icon));
    // The right half is stored as green with alpha 0, yet the convention wants white under a
    // transparent mask. This check therefore also proves that the decoder replaces the stored
    // colour of transparent pixels.
    expectMaskConvention(icon);
    EXPECT_TRUE(opaque(icon, 15, 3));
    EXPECT_EQ(at(icon.image, 15, 3), 0x00FF00u);  // the alpha byte never reaches the pixel
    EXPECT_FALSE(opaque(icon, 16, 3));
}

TEST(IconFile, DamagedFilesDecodeToNothing) {
    const Bytes good = testsupport::iconFile({{32, 32, 32, plain(32, 0x123456)}});
    IconImage icon;
    ASSERT_TRUE(platform::decodeIconFile(good.data(), good.size(), 32, &icon));

    // Every cut of the file is refused (the mask ends the file).
    for (std::size_t keep = 0; keep < good.size(); ++keep) {
        // The buffer keeps its full length and only the size passed in shrinks, so the decoder has
        // to rely on that size. The uncut length is left out of the loop because it decodes.
        IconImage cut;
        cut.image.width = 99;  // whatever was there is cleared
        EXPECT_FALSE(platform::decodeIconFile(good.data(), keep, 32, &cut)) << keep;
        EXPECT_TRUE(cut.empty());
        EXPECT_EQ(cut.image.width, 0);
    }

    // Works on a fresh copy each time, so one damage does not carry over into the next case.
    // Offsets count from the start of the file, and the bytes written must fit inside it.
    auto patched = [&](std::size_t offset, std::vector<unsigned char> bytes) {
        Bytes b = good;
        for (std::size_t i = 0; i < bytes.size(); ++i) b[offset + i] = bytes[i];
        return b;
    };
    constexpr std::size_t header = 6 + 16;  // where the one image starts
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The PNG signature overwrites the first four bytes of the image, where a bitmap would give
    // its header size.
    Bytes png = good;
    png[header] = 0x89, png[header + 1] = 'P', png[header + 2] = 'N', png[header + 3] = 'G';
    // Values are little-endian. The count FF FF claims 65535 entries, which at 16 bytes each need
    // 1,048,560 bytes. Offset 6 + 12 is the entry's image offset and 6 + 8 its image size, set to
    // 0x7FFFFFFF. The height in the image counts colour and mask rows together, 64 for this icon,
    // so 65 cannot be halved.
    const Case cases[] = {
        {"reserved word set", patched(0, {1})},
        {"a cursor file", patched(2, {2})},
        {"no entries", patched(4, {0, 0})},
        {"more entries than the file holds", patched(4, {0xFF, 0xFF})},
        {"image past the end", patched(6 + 12, {0xFF, 0xFF, 0, 0})},
        {"image size past the end", patched(6 + 8, {0xFF, 0xFF, 0xFF, 0x7F})},
        {"odd doubled height", patched(header + 8, {65, 0, 0, 0})},
        {"compressed", patched(header + 16, {1})},
        {"unknown header size", patched(header, {41})},
        {"PNG image", png},
    };
    for (const Case& c : cases) {
        IconImage out;
        EXPECT_FALSE(platform::decodeIconFile(c.bytes.data(), c.bytes.size(), 32, &out)) << c.name;
        EXPECT_TRUE(out.empty()) << c.name;
    }
    // A null buffer is refused even with a length of 100, and a null result pointer even with a
    // good file.
    EXPECT_FALSE(platform::decodeIconFile(nullptr, 100, 32, &icon));
    EXPECT_FALSE(platform::decodeIconFile(good.data(), good.size(), 32, nullptr));
}

TEST(IconFile, ADamagedBestImageGivesWayToAGoodOne) {
    Bytes damaged = plain(32, 0x000001);
    // The mask comes last in an image, so dropping one byte spoils only its final row and leaves
    // the header and colours whole.
    damaged.resize(damaged.size() - 1);  // its mask cut short
    const Bytes file =
        testsupport::iconFile({{32, 32, 32, damaged}, {16, 16, 32, plain(16, 0x000002)}});
    IconImage icon;
    // The exact 32-pixel match fails to decode, and the reader must go on to the next candidate
    // instead of giving up. Width 16 and colour 0x000002 show that nothing of the damaged image
    // remains in the result.
    ASSERT_TRUE(platform::decodeIconFile(file.data(), file.size(), 32, &icon));
    EXPECT_EQ(icon.width(), 16);
    EXPECT_EQ(at(icon.image, 3, 3), 0x000002u);
}

}  // namespace
