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

// The columns that hold ink (pixels other than `background`) in the page's rows t..t+h.
struct InkSpan {
    int left = -1, right = -1;  // right exclusive
};
InkSpan inkSpan(const Page& page, Pixel background, int t, int h) {
    InkSpan span;
    for (int x = 0; x < 200; ++x)
        for (int y = t; y < t + h; ++y)
            if (page.context.pixelAt(x, y) != background) {
                if (span.left < 0) span.left = x;
                span.right = x + 1;
                break;
            }
    return span;
}

TEST(ZGDevice, DrawTextFillsTheBoxOnlyWhileTheBackgroundIsOpaque) {
    ZFont font;
    font.setToDefault();
    font.setSize(14);
    const ZRectangle box(20, 10, 100, 30);
    {
        Page page(0x123456);
        page.device.drawText("Kolbi", font, 0, ZColor(65535, 0, 0), ZColor(0, 0, 65535), box);
        EXPECT_EQ(page.count(0x123456), 200 * 60 - 100 * 30);  // all outside the box
        EXPECT_GT(page.count(0xFF0000, 20, 10, 100, 30), 0);
        EXPECT_GT(page.count(0x0000FF, 20, 10, 100, 30), 100 * 30 / 2);
    }
    {
        Page page(0x123456);
        page.device.setBackgroundMode(ZGDevice::BackgroundMode::Transparent);
        page.device.drawText("Kolbi", font, 0, ZColor(65535, 0, 0), ZColor(0, 0, 65535), box);
        EXPECT_EQ(page.count(0x0000FF), 0);
        EXPECT_GT(page.count(0xFF0000, 20, 10, 100, 30), 0);
        EXPECT_GT(page.count(0x123456, 20, 10, 100, 30), 100 * 30 / 2);
        EXPECT_EQ(page.count(0x123456, 0, 0, 200, 10), 200 * 10);  // nothing above the box
    }
}

TEST(ZText, JustificationPlacesTheLineInTheBox) {
    ZText text;
    text.setText("Kolbi");
    const int width = text.getSize().getWidth();
    struct Case {
        std::int32_t code;
        int expectedLeft;  // where the line starts (the ink may start a pixel or two later)
    };
    for (const Case c :
         {Case{-2, 10}, Case{0, 10}, Case{1, 10 + (180 - width) / 2}, Case{-1, 10 + 180 - width}}) {
        SCOPED_TRACE(c.code);
        Page page(0xFFFFFF);
        text.setJustification(c.code);
        text.draw(page.device, ZRectangle(10, 5, 180, 40));
        const InkSpan span = inkSpan(page, 0xFFFFFF, 5, 40);
        ASSERT_GE(span.left, 0);
        EXPECT_NEAR(span.left, c.expectedLeft, 3);
        EXPECT_LE(span.right, c.expectedLeft + width + 2);
    }
}

// A text whose font was last drawn on a printer page measures at the printer's height until it
// is drawn on the screen again.
TEST(ZText, MeasuresAtTheResolutionItWasLastDrawnAt) {
    ZText text;
    text.setText("Kolbi");
    const int screenHeight = text.getSize().getHeight();
    const int screenWidth = text.getSize().getWidth();
    {
        Page printer(0xFFFFFF, 600);
        text.draw(printer.device, ZRectangle(0, 0, 200, 60));
    }
    text.setText("Kolbi");
    EXPECT_GT(text.getSize().getHeight(), screenHeight * 5);
    EXPECT_GT(text.getSize().getWidth(), screenWidth * 5);
    {
        Page screen(0xFFFFFF);
        text.draw(screen.device, ZRectangle(0, 0, 200, 60));
    }
    text.setText("Kolbi");
    EXPECT_EQ(text.getSize().getHeight(), screenHeight);
    EXPECT_EQ(text.getSize().getWidth(), screenWidth);
}

}  // namespace
