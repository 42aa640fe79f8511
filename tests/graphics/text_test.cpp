// Text elements: measuring, drawing through the device, the background mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZGDevice.h"
#include "ZText.h"
#include "drawing.h"
#include "fonts.h"

using platform::Pixel;

namespace {

struct Page {
    explicit Page(Pixel fill, int dotsPerInch = 96) {
        EXPECT_TRUE(context.createBitmap(200, 60));
        context.fillRect(platform::PixelRect{0, 0, 200, 60}, fill);
        platform::DeviceFacts facts = context.deviceFacts();
        facts.dotsPerInchX = facts.dotsPerInchY = dotsPerInch;
        context.setDeviceFacts(facts);
        device.setDeviceContext(&context);
    }
    ~Page() { device.clearDeviceContext(); }
    // How many pixels of the area are `colour`.
    int count(Pixel colour, int l = 0, int t = 0, int w = 200, int h = 60) const {
        int n = 0;
        for (int y = t; y < t + h; ++y)
            for (int x = l; x < l + w; ++x) n += context.pixelAt(x, y) == colour ? 1 : 0;
        return n;
    }
    platform::DrawingContext context;
    ZGDevice device;
};

TEST(ZText, StartsEmptyInTheDefaultFontAtElevenPoints) {
    ZText text;
    EXPECT_EQ(text.getText().getLength(), 0);
    EXPECT_EQ(text.getFont().getSize(), 11);
    ASSERT_NE(text.getFont().getNative(), nullptr);
    EXPECT_EQ(text.getFont().getNative()->height, -15);  // -(11 x 96 / 72) = -14.67
    EXPECT_EQ(text.getJustification(), -2);
    EXPECT_EQ(text.getColor(), ZColor(0, 0, 0));
    EXPECT_EQ(text.getSize().getWidth(), 0);
    EXPECT_EQ(text.getSize().getHeight(), 0);
}

TEST(ZText, MeasuresItsTextInItsFont) {
    ZText text;
    const platform::FontDescription& d = *text.getFont().getNative();
    const int lineHeight = platform::measureFont(d).height;

    text.setText("");
    EXPECT_EQ(text.getSize().getWidth(), 0);
    EXPECT_EQ(text.getSize().getHeight(), lineHeight);
    EXPECT_GT(lineHeight, 0);

    text.setText("Level 12");
    int sum = 0;
    for (const char c : std::string("Level 12")) sum += platform::characterAdvance(d, c);
    EXPECT_EQ(text.getSize().getWidth(), sum);
    EXPECT_EQ(text.getSize().getHeight(), lineHeight);

    // Justification and colour leave the size alone; a new font measures again.
    text.setJustification(1);
    text.setColor(ZColor(65535, 65535, 0));
    EXPECT_EQ(text.getSize().getWidth(), sum);
    ZFont big;
    big.setToDefault();
    big.setSize(24);
    text.setFont(big);
    EXPECT_EQ(text.getFont().getSize(), 24);
    EXPECT_EQ(text.getSize().getHeight(), platform::measureFont(*big.getNative()).height);
    EXPECT_EQ(text.getSize().getWidth(), big.getTextWidth("Level 12"));
}

TEST(ZText, EmptyTextDrawClearsToTheBackColourDrawWithModeLeavesAlone) {
    Page page(0x123456);
    page.device.setBackColor(ZColor(0xAA00, 0xBB00, 0xCC00));
    ZText text;
    text.drawWithMode(page.device, ZRectangle(10, 10, 50, 20), 1, false);
    EXPECT_EQ(page.count(0x123456), 200 * 60);
    EXPECT_EQ(page.device.getBackgroundMode(), ZGDevice::BackgroundMode::Opaque);

    text.draw(page.device, ZRectangle(10, 10, 50, 20));
    EXPECT_EQ(page.count(0xAABBCC), 50 * 20);
    EXPECT_EQ(page.count(0xAABBCC, 10, 10, 50, 20), 50 * 20);
}

TEST(ZText, DrawWithModeMakesTheBackgroundTransparentAndLeavesItSo) {
    Page page(0x123456);
    ZText text;
    text.setText("Kolbi");
    text.drawWithMode(page.device, ZRectangle(0, 0, 200, 60), 0, false);
    EXPECT_EQ(page.device.getBackgroundMode(), ZGDevice::BackgroundMode::Opaque);
    text.drawWithMode(page.device, ZRectangle(0, 0, 200, 60), 1, false);
    EXPECT_EQ(page.device.getBackgroundMode(), ZGDevice::BackgroundMode::Transparent);
    text.drawWithMode(page.device, ZRectangle(0, 0, 200, 60), 0, false);
    EXPECT_EQ(page.device.getBackgroundMode(), ZGDevice::BackgroundMode::Transparent);
}

TEST(ZText, DrawSizesTheFontAtTheDevicesResolution) {
    ZText text;
    text.setText("Kolbi");
    {
        Page printer(0xFFFFFF, 600);
        text.draw(printer.device, ZRectangle(0, 0, 200, 60));
    }
    EXPECT_EQ(text.getFont().getNative()->height, -92);  // 11 x 600 / 72 = 91.67
    {
        Page screen(0xFFFFFF, 96);
        text.draw(screen.device, ZRectangle(0, 0, 200, 60));
    }
    EXPECT_EQ(text.getFont().getNative()->height, -15);
}

}  // namespace
