// Icon groups and the standard icons: the choice of image, opacity from the pixels or from the
// AND mask, the masked form's convention, and damaged groups refused without reading outside
// their bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dib_builder.h"
#include "drawing.h"
#include "icon.h"

using platform::IconImage;
using platform::MaskedIcon;
using platform::Pixel;
using testsupport::Bytes;
using testsupport::DibLayout;
using testsupport::IconEntry;

namespace {

constexpr Pixel white = 0xFFFFFF, black = 0x000000;

Pixel at(const platform::Picture& p, int x, int y) {
    return p.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) +
                    static_cast<std::size_t>(x)];
}

// The rules every icon keeps: same sizes, a black-and-white mask, white image under white mask.
void expectMaskConvention(const MaskedIcon& icon) {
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

bool opaque(const MaskedIcon& icon, int x, int y) {
    return at(icon.mask, x, y) == black;
}

// The group's image nearest `preferred`, in the masked form.
bool decodeMasked(const Bytes& file, std::size_t size, int preferred, MaskedIcon* out) {
    IconImage image;
    const bool decoded = platform::decodeIconGroup(file.data(), size, preferred, &image);
    *out = platform::maskedIcon(image);
    return decoded;
}

TEST(StandardIcons, ThreeIconsInTheWindows95Look) {
    struct Case {
        platform::StandardIcon which;
        int x, y;
        Pixel colour;
    };
    const Case cases[] = {
        {platform::StandardIcon::Error, 15, 5, 0xFF0000},         // the red disc
        {platform::StandardIcon::Error, 15, 15, white},           // the cross
        {platform::StandardIcon::Information, 7, 13, white},      // the balloon
        {platform::StandardIcon::Information, 15, 15, 0x0000FF},  // the "i"
        {platform::StandardIcon::Warning, 8, 24, 0xFFFF00},       // the triangle
        {platform::StandardIcon::Warning, 15, 15, black},         // the "!"
    };
    for (const Case& c : cases) {
        const MaskedIcon& icon = platform::standardIcon(c.which);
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
    const MaskedIcon& icon = platform::standardIcon(platform::StandardIcon::Warning);
    platform::DrawingContext ground;
    ASSERT_TRUE(ground.createBitmap(40, 40));
    ground.fillRect(platform::PixelRect{0, 0, 40, 40}, 0x336699);
    ground.transferMasked(4, 4, icon.image.view(), icon.mask.view(),
                          platform::PixelRect{0, 0, 32, 32});
    EXPECT_EQ(ground.pixelAt(4, 4), 0x336699u);           // transparent corner
    EXPECT_EQ(ground.pixelAt(4 + 8, 4 + 24), 0xFFFF00u);  // the triangle
    EXPECT_EQ(ground.pixelAt(39, 39), 0x336699u);
}

// A square 32-bit colour image of side n: colour(x, y); the AND mask transparent(x, y).
template <class Colour, class Transparent>
Bytes image32(int n, Colour colour, Transparent transparent) {
    std::vector<std::vector<std::uint32_t>> rows(n), mask(n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            rows[y].push_back(colour(x, y));
            mask[y].push_back(transparent(x, y) ? 1 : 0);
        }
    }
    DibLayout layout;
    layout.width = layout.height = n;
    layout.bitsPerPixel = 32;
    layout.pixelData = testsupport::packRows(rows, 32, false);
    return testsupport::iconImage(layout, mask);
}

Bytes plain(int n, Pixel colour) {
    return image32(
        n, [colour](int, int) { return colour; }, [](int x, int) { return x == 0; });
}

TEST(IconGroups, TakesTheImageOfThePreferredSizeWithItsMask) {
    const Bytes file = testsupport::iconFile({{16, 16, 32, plain(16, 0x112233)},
                                              {32, 32, 32, plain(32, 0x445566)},
                                              {48, 48, 32, plain(48, 0x778899)}});
    MaskedIcon icon;
    ASSERT_TRUE(decodeMasked(file, file.size(), 32, &icon));
    expectMaskConvention(icon);
    EXPECT_EQ(icon.width(), 32);
    EXPECT_EQ(icon.height(), 32);
    EXPECT_FALSE(opaque(icon, 0, 5));  // AND bit set: transparent
    EXPECT_TRUE(opaque(icon, 1, 5));
    EXPECT_EQ(at(icon.image, 1, 5), 0x445566u);
}

TEST(IconGroups, NearestSizeLargerFirstThenMoreColours) {
    MaskedIcon icon;
    // 16 and 48 are both 16 away from 32: the larger wins.
    Bytes file = testsupport::iconFile(
        {{16, 16, 32, plain(16, 0x000001)}, {48, 48, 32, plain(48, 0x000002)}});
    ASSERT_TRUE(decodeMasked(file, file.size(), 32, &icon));
    EXPECT_EQ(icon.width(), 48);

    // Two 32 x 32 images: the one of more bits per pixel.
    DibLayout four;
    four.width = four.height = 32;
    four.bitsPerPixel = 4;
    four.palette = {0, 0x00FF00};
    std::vector<std::vector<std::uint32_t>> indices(32, std::vector<std::uint32_t>(32, 1));
    std::vector<std::vector<std::uint32_t>> noMask(32, std::vector<std::uint32_t>(32, 0));
    four.palette.resize(16, 0);
    four.pixelData = testsupport::packRows(indices, 4, false);
    file = testsupport::iconFile(
        {{32, 32, 4, testsupport::iconImage(four, noMask)}, {32, 32, 32, plain(32, 0x000003)}});
    ASSERT_TRUE(decodeMasked(file, file.size(), 32, &icon));
    EXPECT_EQ(at(icon.image, 5, 5), 0x000003u);

    // The 4-bit image alone decodes through its colour table.
    file = testsupport::iconFile({{32, 32, 4, testsupport::iconImage(four, noMask)}});
    ASSERT_TRUE(decodeMasked(file, file.size(), 32, &icon));
    expectMaskConvention(icon);
    EXPECT_EQ(at(icon.image, 5, 5), 0x00FF00u);
    EXPECT_TRUE(opaque(icon, 0, 0));
}

TEST(IconGroups, AlphaBytesDecideTransparencyWhenPresent) {
    // Alpha: opaque in the left half only; the AND mask (all clear) is then not used.
    const Bytes withAlpha = image32(
        32, [](int x, int) { return x < 16 ? 0xFF00FF00u : 0x0000FF00u; },
        [](int, int) { return false; });
    const Bytes file = testsupport::iconFile({{32, 32, 32, withAlpha}});
    MaskedIcon icon;
    ASSERT_TRUE(decodeMasked(file, file.size(), 32, &icon));
    expectMaskConvention(icon);
    EXPECT_TRUE(opaque(icon, 15, 3));
    EXPECT_EQ(at(icon.image, 15, 3), 0x00FF00u);  // the alpha byte never reaches the pixel
    EXPECT_FALSE(opaque(icon, 16, 3));
}

TEST(IconGroups, DamagedFilesDecodeToNothing) {
    const Bytes good = testsupport::iconFile({{32, 32, 32, plain(32, 0x123456)}});
    IconImage icon;
    ASSERT_TRUE(platform::decodeIconGroup(good.data(), good.size(), 32, &icon));

    // Every cut of the file is refused (the mask ends the file).
    for (std::size_t keep = 0; keep < good.size(); ++keep) {
        IconImage cut;
        cut.size = 99;  // whatever was there is cleared
        EXPECT_FALSE(platform::decodeIconGroup(good.data(), keep, 32, &cut)) << keep;
        EXPECT_EQ(cut.size, 0);
        EXPECT_TRUE(cut.argb.empty());
    }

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
    Bytes png = good;
    png[header] = 0x89, png[header + 1] = 'P', png[header + 2] = 'N', png[header + 3] = 'G';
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
        EXPECT_FALSE(platform::decodeIconGroup(c.bytes.data(), c.bytes.size(), 32, &out)) << c.name;
        EXPECT_TRUE(out.argb.empty()) << c.name;
    }
    EXPECT_FALSE(platform::decodeIconGroup(nullptr, 100, 32, &icon));
    EXPECT_FALSE(platform::decodeIconGroup(good.data(), good.size(), 32, nullptr));
    EXPECT_TRUE(platform::maskedIcon(IconImage{}).empty());
}

TEST(IconGroups, ADamagedBestImageGivesWayToAGoodOne) {
    Bytes damaged = plain(32, 0x000001);
    damaged.resize(damaged.size() - 1);  // its mask cut short
    const Bytes file =
        testsupport::iconFile({{32, 32, 32, damaged}, {16, 16, 32, plain(16, 0x000002)}});
    MaskedIcon icon;
    ASSERT_TRUE(decodeMasked(file, file.size(), 32, &icon));
    EXPECT_EQ(icon.width(), 16);
    EXPECT_EQ(at(icon.image, 3, 3), 0x000002u);
}

void put16(std::vector<unsigned char>& b, unsigned v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<unsigned char>& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// A group of one n x n 32-bit image: left half opaque red, right half transparent; the opacity
// written in the pixels when `alpha`, else 0 with the AND mask marking the right half.
// Written out byte by byte, apart from the shared builder.
std::vector<unsigned char> iconGroup(int n, bool alpha) {
    std::vector<unsigned char> body;
    put32(body, 40);
    put32(body, n);
    put32(body, 2 * n);
    put16(body, 1);
    put16(body, 32);
    for (int i = 0; i < 6; ++i) put32(body, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            bool left = x < n / 2;
            body.push_back(0);
            body.push_back(0);
            body.push_back(left ? 0xFF : 0);
            body.push_back(alpha && left ? 0xFF : 0);
        }
    int maskRow = ((n + 31) / 32) * 4;
    for (int y = 0; y < n; ++y) {
        std::vector<unsigned char> row(maskRow, 0);
        for (int x = n / 2; x < n; ++x) row[x / 8] |= 0x80 >> (x % 8);
        body.insert(body.end(), row.begin(), row.end());
    }
    std::vector<unsigned char> g;
    put16(g, 0);
    put16(g, 1);
    put16(g, 1);
    g.push_back(n);
    g.push_back(n);
    g.push_back(0);
    g.push_back(0);
    put16(g, 1);
    put16(g, 32);
    put32(g, static_cast<std::uint32_t>(body.size()));
    put32(g, 22);
    g.insert(g.end(), body.begin(), body.end());
    return g;
}

TEST(IconGroups, OpacityFromThePixelsOrFromTheMaskInOneImage) {
    for (bool alpha : {true, false}) {
        SCOPED_TRACE(alpha);
        auto g = iconGroup(16, alpha);
        platform::IconImage icon;
        ASSERT_TRUE(platform::decodeIconGroup(g.data(), g.size(), 16, &icon));
        EXPECT_EQ(icon.size, 16);
        EXPECT_EQ(icon.argb[3 * 16 + 2], 0xFFFF0000u);
        EXPECT_EQ(icon.argb[3 * 16 + 12] >> 24, 0u);
        platform::IconImage nearest;  // no 32-pixel image: the nearest
        ASSERT_TRUE(platform::decodeIconGroup(g.data(), g.size(), 32, &nearest));
        EXPECT_EQ(nearest.size, 16);
    }
}

TEST(IconGroups, DamagedGroupsGiveNoIcon) {
    auto g = iconGroup(16, true);
    for (std::size_t cut = 0; cut < g.size(); ++cut) {
        std::vector<unsigned char> part(g.begin(), g.begin() + static_cast<long>(cut));
        platform::IconImage icon;
        EXPECT_FALSE(platform::decodeIconGroup(part.data(), part.size(), 16, &icon)) << cut;
    }
    auto bad = g;
    bad[6 + 12] = 0xFF;  // the image's offset far past the end
    platform::IconImage icon;
    EXPECT_FALSE(platform::decodeIconGroup(bad.data(), bad.size(), 16, &icon));
    bad = g;
    bad[22 + 8] = 0x40;  // a height that does not match the width
    EXPECT_FALSE(platform::decodeIconGroup(bad.data(), bad.size(), 16, &icon));
}

}  // namespace
