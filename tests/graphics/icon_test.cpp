// Icons: the three standard icons, icon resources, the id that changes only while nothing is
// loaded, copies, and the warning when no icon can be had.
#include <gtest/gtest.h>

#include "ZIcon.h"
#include "dib_builder.h"
#include "graphics_fixtures.h"
#include "icon.h"
#include "report_log.h"
#include "resources.h"

using fixtures::Target;
using platform::Pixel;

namespace {

// Checks how ZIcon gets its image and draws it. An icon is given an id, load() fetches the image,
// and draw() copies it through its mask, so transparent pixels leave the ground colour showing.
// Ids 0 to 2 give the platform's standard icons, while 300 and 301 come from the table that
// registerIcons() sets up and that a test must register before loading them. Results are read back
// from a Target, whose ground colour shows where nothing was drawn.
constexpr Pixel ground = 0x2040A0;

// A 32 x 32 icon file, every pixel `colour` but the transparent top row.
testsupport::Bytes iconOf(Pixel colour) {
    testsupport::DibLayout layout;
    layout.width = layout.height = 32;
    layout.bitsPerPixel = 24;
    // Rows are listed from the top here; packRows() gets false as its last argument to go with the
    // positive height, which in a bitmap means bottom-up storage.
    std::vector<std::vector<std::uint32_t>> rows(32, std::vector<std::uint32_t>(32, colour));
    std::vector<std::vector<std::uint32_t>> mask(32, std::vector<std::uint32_t>(32, 0));
    // A 1 in the mask marks a transparent pixel, so row 0 lets the ground through.
    mask[0].assign(32, 1);
    layout.pixelData = testsupport::packRows(rows, 24, false);
    return testsupport::iconFile({{32, 32, 24, testsupport::iconImage(layout, mask)}});
}

void registerIcons() {
    // Static, because the table entries point at these bytes and are used after this function has
    // returned.
    static const testsupport::Bytes green = iconOf(0x00FF00);
    static const unsigned char broken[] = {0, 0, 1, 0, 1, 0};
    static const platform::ResourceEntry table[] = {
        {"ICON", 300, green.data(), green.size()},
        {"ICON", 301, broken, sizeof broken},
    };
    platform::registerResources(table, 2);
}

TEST(ZIcon, TheStandardIconsDrawThroughTheirMask) {
    const platform::StandardIcon kinds[] = {platform::StandardIcon::Error,
                                            platform::StandardIcon::Information,
                                            platform::StandardIcon::Warning};
    // The id doubles as the index into kinds, so the order of that array is part of the check: 0
    // error, 1 information, 2 warning.
    for (std::int16_t id = 0; id < 3; ++id) {
        SCOPED_TRACE(id);
        ZIcon icon;
        icon.setIconId(id);
        EXPECT_FALSE(icon.isLoaded());
        icon.load();
        ASSERT_TRUE(icon.isLoaded());
        EXPECT_EQ(icon.getSize().getWidth(), 32);
        EXPECT_EQ(icon.getSize().getHeight(), 32);

        // The same pixels as the platform's icon drawn through its mask (the message boxes').
        const platform::MaskedIcon& standard = platform::standardIcon(kinds[id]);
        Target expected(40, 40, ground), drawn(40, 40, ground);
        expected.context.transferMasked(4, 4, standard.image.view(), standard.mask.view(),
                                        platform::PixelRect{0, 0, 32, 32});
        icon.draw(drawn.device, ZRectangle(4, 4, 32, 32));
        EXPECT_EQ(drawn.snapshot(), expected.snapshot());
        EXPECT_EQ(drawn.at(4, 4), ground);  // a transparent corner

        // Scaled to the rectangle.
        Target big(70, 70, ground);
        icon.draw(big.device, ZRectangle(0, 0, 64, 64));
        // At twice the size each icon pixel covers a 2 x 2 block. The expected icon starts at (4,
        // 4), so big's pixel (5, 7) must equal expected's (4 + 2, 4 + 3) = (6, 7).
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                ASSERT_EQ(big.at(x, y), expected.at(4 + x / 2, 4 + y / 2)) << x << "," << y;
    }
}

TEST(ZIcon, TheIdChangesOnlyWhileNothingIsLoaded) {
    registerIcons();
    ZIcon icon;
    icon.setIconId(300);
    icon.load();
    ASSERT_TRUE(icon.isLoaded());
    // Ignored without a report while 300 is loaded; the same call takes effect after unload()
    // below.
    icon.setIconId(1);
    EXPECT_EQ(icon.getIconId(), 300);
    icon.load();  // loaded already: nothing
    Target t(32, 32, ground);
    icon.draw(t.device, ZRectangle(0, 0, 32, 32));
    EXPECT_EQ(t.at(5, 0), ground);  // the transparent row
    EXPECT_EQ(t.at(5, 1), 0x00FF00u);

    icon.unload();
    EXPECT_FALSE(icon.isLoaded());
    EXPECT_EQ(icon.getSize().getWidth(), 0);
    icon.setIconId(1);
    EXPECT_EQ(icon.getIconId(), 1);
}

TEST(ZIcon, ACopyLoadsTheSameIcon) {
    registerIcons();
    ZIcon original;
    original.setIconId(300);
    original.load();
    ZIcon copy;
    // The target already holds another icon, so the assignment has to let go of that image as well
    // as take the new id; otherwise icon 2 would stay loaded under id 300.
    copy.setIconId(2);
    copy.load();
    copy = original;
    EXPECT_EQ(copy.getIconId(), 300);
    ASSERT_TRUE(copy.isLoaded());
    ZIcon constructed(original);
    EXPECT_TRUE(constructed.isLoaded());
    EXPECT_EQ(constructed.getImage().image.pixels, original.getImage().image.pixels);
}

TEST(ZIcon, NoIconIsAWarningAndDrawsNothing) {
    registerIcons();
    // 301 is in the table with bytes that give no icon, and 999 has no entry; both must end in the
    // same warning.
    for (std::int16_t id : {std::int16_t(301), std::int16_t(999)}) {
        SCOPED_TRACE(id);
        ReportLog log;
        ZIcon icon;
        icon.setIconId(id);
        icon.load();
        EXPECT_FALSE(icon.isLoaded());
        // Each id has a log of its own, checked before draw(), so the single line comes from
        // load().
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.entries()[0].kind, platform::ReportKind::Warning);
        EXPECT_EQ(log.lines()[0], "ZIcon::load(): No Icon Loaded.");
        Target t(32, 32, ground);
        icon.draw(t.device, ZRectangle(0, 0, 32, 32));
        EXPECT_EQ(t.count(ground), 32 * 32);
    }
}

}  // namespace
