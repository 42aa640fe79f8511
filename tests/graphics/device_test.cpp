// The drawing device over a real pixel context: colours, frames, lines, inversion, the sunken
// frame, text sizing and the not-implemented reports.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ZFont.h"
#include "ZGDevice.h"
#include "drawing.h"
#include "report_log.h"

using platform::DrawingContext;
using platform::Pixel;

namespace {

constexpr Pixel black = 0x000000, white = 0xFFFFFF, shadow = 0x898989;

// A device that counts its prepareDrawing calls.
class CountingDevice : public ZGDevice {
  public:
    // This only counts. Tests ask for at least one call, not exactly one, because an operation may
    // prepare more than once.
    void prepareDrawing() override { ++prepared; }
    int prepared = 0;
};

// A 40 x 40 bitmap context, all `fill`.
struct Canvas {
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed
    // bitmap is recorded as a failure and the test goes on.
    explicit Canvas(Pixel fill = black, int size = 40) {
        EXPECT_TRUE(context.createBitmap(size, size));
        // The start colour is written through the context itself, so it does not depend on the
        // device being tested.
        context.fillRect(platform::PixelRect{0, 0, size, size}, fill);
    }
    Pixel at(int x, int y) const { return context.pixelAt(x, y); }
    // The pixels that are not `background`, as (x, y) pairs.
    std::vector<std::pair<int, int>> marked(Pixel background = black) const {
        // The background passed in must be the colour the canvas was filled with, otherwise every
        // untouched pixel is listed too.
        std::vector<std::pair<int, int>> out;
        for (int y = 0; y < context.height(); ++y)
            for (int x = 0; x < context.width(); ++x)
                if (at(x, y) != background) out.emplace_back(x, y);
        return out;
    }
    std::vector<Pixel> snapshot() const {
        std::vector<Pixel> out;
        for (int y = 0; y < context.height(); ++y)
            for (int x = 0; x < context.width(); ++x) out.push_back(at(x, y));
        return out;
    }
    // A device is handed the address of this context and gives the same address back, so a canvas
    // must stay in place while a device draws on it.
    DrawingContext context;
};

// Whether (x, y) lies on the one-pixel outline of (l, t, w, h).
bool onOutline(int x, int y, int l, int t, int w, int h) {
    // The right and bottom limits are exclusive: (5, 5, 10, 8) covers x from 5 to 14 and y from 5
    // to 12. With a width or height of one, both opposite edges are the same line.
    const bool inside = x >= l && y >= t && x < l + w && y < t + h;
    return inside && (x == l || y == t || x == l + w - 1 || y == t + h - 1);
}

using Operation = std::function<void(ZGDevice&)>;

// Two tests run through this table: without a context each entry must change nothing, and with one
// it must change pixels. An operation added here is covered by both, text being left out of the
// second.
std::vector<std::pair<const char*, Operation>> drawingOperations() {
    // The lambdas capture this rectangle by value because they are called after the function has
    // returned.
    const ZRectangle r(5, 5, 20, 20);
    return {
        {"moveTo+lineTo",
         [](ZGDevice& d) {
             // The two calls form one entry because the line starts where moveTo put the pen.
             d.moveTo(ZPoint(1, 1));
             d.lineTo(ZPoint(30, 30));
         }},
        {"frameRect", [r](ZGDevice& d) { d.frameRect(r); }},
        {"frameRectInColor", [r](ZGDevice& d) { d.frameRectInColor(r, ZColor(65535, 0, 0)); }},
        {"eraseRect", [r](ZGDevice& d) { d.eraseRect(r); }},
        {"fillRect", [r](ZGDevice& d) { d.fillRect(r, ZColor(0, 65535, 0)); }},
        {"invertRect", [r](ZGDevice& d) { d.invertRect(r); }},
        {"invertFrame", [r](ZGDevice& d) { d.invertFrame(r); }},
        {"drawSunkenFrame", [r](ZGDevice& d) { d.drawSunkenFrame(r, true); }},
        {"drawText",
         [r](ZGDevice& d) {
             // A plain ZFont has no native description, and drawText draws nothing without one, so
             // the default has to be set first.
             ZFont font;
             font.setToDefault();
             d.drawText("Hello", font, 0, ZColor(65535, 65535, 0), ZColor(0, 0, 65535), r);
         }},
    };
}

TEST(ZGDevice, StartsWithTheDocumentedState) {
    ZGDevice device;
    EXPECT_EQ(device.getForeColor(), ZColor(0, 0, 0));
    EXPECT_EQ(device.getBackColor(), ZColor(65535, 65535, 65535));
    EXPECT_EQ(device.getPenWidth(), 1);
    EXPECT_FALSE(device.hasDeviceContext());
    const ZRectangle r = device.getDeviceRect();
    EXPECT_TRUE(r.getLeft() == 0 && r.getTop() == 0 && r.getWidth() == 0 && r.getHeight() == 0);
    // The device's own font is usable from the start, unlike a plain ZFont, whose native
    // description is null until it is set.
    EXPECT_NE(device.getFont().getNative(), nullptr);
    EXPECT_EQ(device.getBackgroundMode(), ZGDevice::BackgroundMode::Opaque);
}

// Every drawing operation asks prepareDrawing first, and without a context it touches nothing:
// neither the pixels of a context that was detached, nor the device's own colours.
TEST(ZGDevice, WithoutAContextEveryDrawingOperationDoesNothing) {
    for (const auto& [name, operation] : drawingOperations()) {
        SCOPED_TRACE(name);
        Canvas canvas(0x123456);
        const std::vector<Pixel> before = canvas.snapshot();
        CountingDevice device;
        // Attaching and then detaching gives the device an address it must no longer use; an
        // operation that still drew through it would change the canvas.
        device.setDeviceContext(&canvas.context);
        device.clearDeviceContext();
        // A colour other than the default shows up an operation that sets its own colour and then
        // leaves early without putting this one back.
        device.setForeColor(ZColor(100 << 8, 0, 0));
        operation(device);
        EXPECT_GE(device.prepared, 1);
        EXPECT_EQ(canvas.snapshot(), before);
        EXPECT_EQ(device.getForeColor(), ZColor(100 << 8, 0, 0));
        EXPECT_EQ(device.getBackColor(), ZColor(65535, 65535, 65535));
    }
}

TEST(ZGDevice, WithAContextEveryDrawingOperationDrawsAndPreparesFirst) {
    for (const auto& [name, operation] : drawingOperations()) {
        if (std::string(name) == "drawText") continue;  // text pixels are the text tests' part
        SCOPED_TRACE(name);
        Canvas canvas(0x123456);
        const std::vector<Pixel> before = canvas.snapshot();
        CountingDevice device;
        device.setDeviceContext(&canvas.context);
        operation(device);
        EXPECT_GE(device.prepared, 1);
        // The start colour 0x123456 is neither black nor white, so a frame in the default black,
        // an erase in the default white and an inversion to 0xEDCBA9 all leave a visible
        // difference.
        EXPECT_NE(canvas.snapshot(), before);
    }
}

TEST(ZGDevice, AttachingTakesTheDrawableAreaFromTheContext) {
    Canvas canvas;
    platform::DeviceFacts facts = canvas.context.deviceFacts();
    facts.offsetX = 3;
    facts.offsetY = 4;
    facts.width = 30;
    facts.height = 20;
    // The changed facts go into the context before the device is attached, since attaching is the
    // moment at which the area is expected to be taken over.
    canvas.context.setDeviceFacts(facts);
    ZGDevice device;
    device.setDeviceContext(&canvas.context);
    EXPECT_EQ(device.getDeviceContext(), &canvas.context);
    const ZRectangle r = device.getDeviceRect();
    EXPECT_EQ(r.getLeft(), 3);
    EXPECT_EQ(r.getTop(), 4);
    EXPECT_EQ(r.getWidth(), 30);
    EXPECT_EQ(r.getHeight(), 20);
    device.clearDeviceContext();
    EXPECT_FALSE(device.hasDeviceContext());
}

TEST(ZGDevice, BackColorIsRecordedWithoutAContextAndReachesItOnAttach) {
    ZGDevice device;
    device.setBackColor(ZColor(0x1200, 0x3400, 0x5600));
    EXPECT_EQ(device.getBackColor(), ZColor(0x1200, 0x3400, 0x5600));
    // The device's back colour and the context's background are separate values: the first changes
    // at once, the second still reads white.
    EXPECT_EQ(device.getContextBackground(), white);  // no context to hand it to yet

    Canvas canvas;
    device.setDeviceContext(&canvas.context);
    // The high bytes 0x12, 0x34 and 0x56 of the recorded colour make up the pixel 0x123456.
    EXPECT_EQ(device.getContextBackground(), 0x123456u);
    device.setBackColor(ZColor(0xAB00, 0, 0xCD00));
    EXPECT_EQ(device.getContextBackground(), 0xAB00CDu);
    // Erasing uses the back colour set last. The rectangle ends before column and row 2, so (2, 2)
    // stays black.
    device.eraseRect(ZRectangle(0, 0, 2, 2));
    EXPECT_EQ(canvas.at(1, 1), 0xAB00CDu);
    EXPECT_EQ(canvas.at(2, 2), black);
}

TEST(ZGDevice, ColoursReachThePixelsByTheirHighBytes) {
    Canvas canvas;
    ZGDevice device;
    device.setDeviceContext(&canvas.context);
    // The low byte is cut off, not rounded: 0x80FF gives 0x80 and 0x0100 gives 0x01.
    device.fillRect(ZRectangle(0, 0, 1, 1), ZColor(0xFFFF, 0x80FF, 0x0100));
    EXPECT_EQ(canvas.at(0, 0), 0xFF8001u);
    EXPECT_EQ(ZGDevice::pixelOf(ZColor(65535, 0, 0)), 0xFF0000u);
    EXPECT_EQ(ZGDevice::pixelOf(ZColor(0, 0, 65535)), 0x0000FFu);
}

TEST(ZGDevice, FrameRectInColorDrawsOneOutlinePerPenWidth) {
    Canvas canvas;
    ZGDevice device;
    device.setDeviceContext(&canvas.context);
    // A wider pen adds outlines inwards, each starting one pixel further in and two pixels
    // smaller: 20 x 20, then 18 x 18, then 16 x 16.
    device.setPenWidth(3);
    device.frameRectInColor(ZRectangle(10, 10, 20, 20), ZColor(65535, 0, 0));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool expected = onOutline(x, y, 10, 10, 20, 20) ||
                                  onOutline(x, y, 11, 11, 18, 18) ||
                                  onOutline(x, y, 12, 12, 16, 16);
            // ASSERT stops at the first wrong pixel, so a misplaced frame does not report hundreds
            // of failures.
            ASSERT_EQ(canvas.at(x, y), expected ? 0xFF0000u : black) << x << "," << y;
        }
    EXPECT_EQ(device.getForeColor(), ZColor(0, 0, 0));  // the colour is the call's own
}

TEST(ZGDevice, FrameRectInColorStopsWhenTheOutlinesRunOut) {
    Canvas canvas;
    ZGDevice device;
    device.setDeviceContext(&canvas.context);
    device.setPenWidth(0x7FFFFFFF);  // must end at once, not after two thousand million rounds
    device.frameRectInColor(ZRectangle(0, 0, 6, 4), ZColor(65535, 65535, 65535));
    // The 6 x 4 outline has 16 pixels and the 4 x 2 one inside it has 8. Together they make 24,
    // and no rectangle is left for a third round.
    EXPECT_EQ(canvas.marked().size(), 24u);  // the whole 6 x 4 block
    // A width of zero means no outline at all. A fresh canvas is attached, as the first one is
    // already marked.
    device.setPenWidth(0);
    Canvas untouched;
    device.setDeviceContext(&untouched.context);
    device.frameRectInColor(ZRectangle(0, 0, 6, 4), ZColor(65535, 65535, 65535));
    EXPECT_TRUE(untouched.marked().empty());
}

TEST(ZGDevice, FrameRectAndLinesUseForeColorAndPenWidth) {
    Canvas canvas;
    ZGDevice device;
    device.setDeviceContext(&canvas.context);
    device.setForeColor(ZColor(0, 65535, 0));
    device.frameRect(ZRectangle(2, 2, 5, 4));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(canvas.at(x, y), onOutline(x, y, 2, 2, 5, 4) ? 0x00FF00u : black);

    // A pen three wide covers one row on each side of the line, so a line along row 20 marks rows
    // 19 to 21 and leaves row 22 black.
    device.setPenWidth(3);
    device.moveTo(ZPoint(10, 20));
    device.lineTo(ZPoint(20, 20));
    EXPECT_EQ(canvas.at(10, 19), 0x00FF00u);
    EXPECT_EQ(canvas.at(19, 21), 0x00FF00u);
    EXPECT_EQ(canvas.at(21, 20), black);  // the end point's own square is not drawn
    EXPECT_EQ(canvas.at(15, 22), black);
    // The pen stays at the end point, so a following lineTo would go on from there.
    EXPECT_EQ(canvas.context.penX(), 20);
}

// Inverting twice restores: a corner inverted twice would show as unchanged.
TEST(ZGDevice, InvertFrameInvertsEachOutlinePixelOnce) {
    struct Case {
        int l, t, w, h;
    };
    // The thin cases are the risky ones: at 1 x 8 the left and right edges are the same column,
    // and inverting both would bring back black. At 2 x 2 every pixel is a corner, and 3 x 3 is
    // the smallest size with an inside pixel to leave alone.
    for (const Case c : {Case{5, 5, 10, 8}, Case{5, 5, 1, 8}, Case{5, 5, 10, 1}, Case{5, 5, 2, 2},
                         Case{5, 5, 1, 1}, Case{5, 5, 3, 3}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Canvas canvas;
        ZGDevice device;
        device.setDeviceContext(&canvas.context);
        device.invertFrame(ZRectangle(c.l, c.t, c.w, c.h));
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(canvas.at(x, y), onOutline(x, y, c.l, c.t, c.w, c.h) ? white : black)
                    << x << "," << y;
        device.invertFrame(ZRectangle(c.l, c.t, c.w, c.h));
        EXPECT_TRUE(canvas.marked().empty());
    }
}

TEST(ZGDevice, SunkenFrameIsShadowAboveAndLeftWhiteBelowAndRight) {
    for (const bool focus : {false, true}) {
        SCOPED_TRACE(focus ? "focus" : "no focus");
        Canvas canvas(0x445566);
        ZGDevice device;
        device.setDeviceContext(&canvas.context);
        // This colour is not the black expected for the focus outline, so the test shows both that
        // the outline ignores it and that it is restored afterwards.
        device.setForeColor(ZColor(0x1100, 0x2200, 0x3300));
        device.drawSunkenFrame(ZRectangle(10, 10, 20, 20), focus);
        // The grown rectangle is (9, 9, 22, 22): right column and bottom row at 30.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                Pixel expected = 0x445566;
                // The shadow ends at 28 and the white begins at 11, so two corners of the grown
                // rectangle stay open: (29, 9), (30, 9) and (30, 10) at the upper right, and (9,
                // 29), (9, 30) and (10, 30) at the lower left keep the canvas colour.
                if ((y == 9 && x >= 9 && x <= 28) || (x == 9 && y >= 9 && y <= 28))
                    expected = shadow;
                if ((x == 30 && y >= 11 && y <= 30) || (y == 30 && x >= 11 && x <= 30))
                    expected = white;
                // The focus outline runs along the rectangle that was passed in, from 10 to 29,
                // just inside the grown frame, so it covers none of the shadow or white pixels.
                if (focus && onOutline(x, y, 10, 10, 20, 20)) expected = black;
                ASSERT_EQ(canvas.at(x, y), expected) << x << "," << y;
            }
        EXPECT_EQ(device.getForeColor(), ZColor(0x1100, 0x2200, 0x3300));
    }
}

TEST(ZGDevice, DrawTextSizesTheFontForTheContextsResolution) {
    struct Case {
        int dotsPerInch;
        int height;
    };
    // The height is the point size times dots per inch over 72, stored as a negative number: 12
    // points give 16 at 96, 100 at 600 and 20 at 120.
    for (const Case c : {Case{96, -16}, Case{600, -100}, Case{120, -20}}) {
        SCOPED_TRACE(c.dotsPerInch);
        Canvas canvas;
        platform::DeviceFacts facts = canvas.context.deviceFacts();
        facts.dotsPerInchX = facts.dotsPerInchY = c.dotsPerInch;
        canvas.context.setDeviceFacts(facts);
        ZGDevice device;
        device.setDeviceContext(&canvas.context);
        ZFont font;
        font.setToDefault();
        font.setSize(12);
        // A left-over width is planted here to show that drawText sets it back to zero.
        font.getNative()->width = 7;
        device.drawText("Kolbi", font, 0, ZColor(), ZColor(), ZRectangle(0, 0, 40, 40));
        // The font keeps the height of the device it was last drawn on.
        EXPECT_EQ(font.getNative()->height, c.height);
        EXPECT_EQ(font.getNative()->width, 0);
        // The size in points is not changed by drawing, so the height can be worked out afresh for
        // the next device.
        EXPECT_EQ(font.getSize(), 12);
    }
}

TEST(ZGDevice, DrawTextWithoutANativeDescriptionDrawsNothing) {
    Canvas canvas;
    ZGDevice device;
    device.setDeviceContext(&canvas.context);
    ZFont font;
    // The back colour is red, so even a filled text background would show on the black canvas. The
    // call must not give the font a native description either.
    device.drawText("Kolbi", font, 0, ZColor(), ZColor(65535, 0, 0), ZRectangle(0, 0, 40, 40));
    EXPECT_EQ(font.getNative(), nullptr);
    EXPECT_TRUE(canvas.marked().empty());
}

TEST(ZGDevice, FontIsCopiedIn) {
    ZGDevice device;
    ZFont font;
    font.setToDefault();
    font.setSize(20);
    font.setName("Serif");
    device.setFont(font);
    // The original is changed after the call, so the device still reporting 20 shows that it has
    // its own copy.
    font.setSize(9);
    EXPECT_EQ(device.getFont().getSize(), 20);
    EXPECT_EQ(std::string(device.getFont().getName().getText()), "Serif");
    // The native descriptions must differ too: drawText writes the height into the one it is
    // given, and a shared one would carry that over to the other font.
    EXPECT_NE(device.getFont().getNative(), font.getNative());
}

TEST(ZGDevice, InvertCrossHairSaysNotImplementedAndGoesOn) {
    ReportLog log;
    ZGDevice device;
    Canvas canvas;
    // With a context attached, the empty canvas at the end shows that the call itself draws
    // nothing, not that there was nothing to draw on.
    device.setDeviceContext(&canvas.context);
    device.invertCrossHair(ZPoint(3, 3));
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].kind, platform::ReportKind::NotImplemented);
    // The whole line is compared, signature included, so rewording the report in the device means
    // changing this text as well.
    EXPECT_EQ(log.lines()[0], "Not Implemented!: ZGDevice::invertCrossHair(const ZPoint& P)");
    EXPECT_TRUE(canvas.marked().empty());
}

}  // namespace
