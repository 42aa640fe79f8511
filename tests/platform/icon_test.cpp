// Icon groups: a 32-bit image keeps its opacity, an older one takes it from the AND mask, and a
// damaged group gives no icon without reading outside its bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "icon.h"

using namespace platform;

namespace {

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

}  // namespace

TEST(IconGroups, OpacityFromThePixelsOrFromTheMask) {
    for (bool alpha : {true, false}) {
        SCOPED_TRACE(alpha);
        auto g = iconGroup(16, alpha);
        IconImage icon;
        ASSERT_TRUE(decodeIconGroup(g.data(), g.size(), 16, &icon));
        EXPECT_EQ(icon.size, 16);
        EXPECT_EQ(icon.argb[3 * 16 + 2], 0xFFFF0000u);
        EXPECT_EQ(icon.argb[3 * 16 + 12] >> 24, 0u);
        IconImage none;
        EXPECT_FALSE(decodeIconGroup(g.data(), g.size(), 32, &none));  // no 32-pixel image
    }
}

TEST(IconGroups, DamagedGroupsGiveNoIcon) {
    auto g = iconGroup(16, true);
    for (std::size_t cut = 0; cut < g.size(); ++cut) {
        std::vector<unsigned char> part(g.begin(), g.begin() + static_cast<long>(cut));
        IconImage icon;
        EXPECT_FALSE(decodeIconGroup(part.data(), part.size(), 16, &icon)) << cut;
    }
    auto bad = g;
    bad[6 + 12] = 0xFF;  // the image's offset far past the end
    IconImage icon;
    EXPECT_FALSE(decodeIconGroup(bad.data(), bad.size(), 16, &icon));
    bad = g;
    bad[22 + 8] = 0x40;  // a height that does not match the width
    EXPECT_FALSE(decodeIconGroup(bad.data(), bad.size(), 16, &icon));
}
