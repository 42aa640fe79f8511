// Font descriptions (the 60-byte layout, face fallback, sizes) and text measured and drawn with
// the real fonts of the machine (DejaVu).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fonts.h"
#include "text.h"

using platform::DrawingContext;
using platform::FontDescription;
using platform::Pixel;
using platform::PixelRect;
using platform::TextAlignment;
using platform::TextStyle;

namespace {

// Colours are written 0xRRGGBB with the top byte 0, the form in which the checks below read pixels
// back.
constexpr Pixel white = 0xFFFFFF, black = 0x000000, red = 0xFF0000;

// A negative height asks for that many pixels per em, a positive one for the height of the whole
// line cell. Weight 400 is regular and 700 bold.
FontDescription font(int height, const char* face = "DejaVu Sans") {
    FontDescription f;
    f.height = height;
    f.weight = 400;
    platform::setFaceName(f, face);
    return f;
}

// The bounding box of every pixel that differs from `background` (empty when none does).
PixelRect ink(const DrawingContext& c, Pixel background) {
    // The bounds start inside out, left past the last column and right before the first, so the
    // first differing pixel sets all four. The top byte is ignored by comparing only the RGB part.
    int left = c.width(), top = c.height(), right = -1, bottom = -1;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            if (platform::pixelRGB(c.pixels().row(y)[x]) == background) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    // right stays -1 only if no pixel differed; without this return the inside-out bounds would
    // give a rectangle of senseless size.
    if (right < 0) return PixelRect{};
    // Both bounds are inclusive, hence the + 1: ink in column 5 alone gives left 5 and width 1.
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

DrawingContext page(int w, int h, Pixel fill = white) {
    DrawingContext c;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot be
    // used in a function that returns one.
    EXPECT_TRUE(c.createBitmap(w, h));
    c.fillRect(PixelRect{0, 0, w, h}, fill);
    return c;
}

void draw(DrawingContext& c, const std::string& text, PixelRect box, const TextStyle& style) {
    platform::drawText(c, text.data(), text.size(), box, style);
}

}  // namespace

// Five 4-byte numbers fill bytes 0..19, eight single bytes fill 20..27 and the face name takes the
// last 32, making 60. Each field has its own value, so two swapped fields would show. Low bytes
// come first: 900 is 0x384 and is stored as 84 03 00 00, and -16 as F0 FF FF FF.
TEST(FontDescription, SixtyByteLayoutIsLittleEndianInFieldOrder) {
    FontDescription f;
    f.height = -16;
    f.width = 0x01020304;
    f.escapement = 900;
    f.orientation = -900;
    f.weight = 700;
    f.italic = 1;
    f.underline = 2;
    f.strikeOut = 3;
    f.charSet = 0xEE;
    f.outPrecision = 4;
    f.clipPrecision = 5;
    f.quality = 6;
    f.pitchAndFamily = 0x22;
    platform::setFaceName(f, "MS Sans Serif");

    unsigned char bytes[platform::fontDescriptionBytes];
    // Filled with a value that is not expected in the output, so a byte the writer skips is
    // noticed instead of passing as 0.
    std::memset(bytes, 0xAA, sizeof bytes);
    platform::writeFontDescription(f, bytes);
    const unsigned char head[28] = {0xF0, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x84, 0x03,
                                    0x00, 0x00, 0x7C, 0xFC, 0xFF, 0xFF, 0xBC, 0x02, 0x00, 0x00,
                                    1,    2,    3,    0xEE, 4,    5,    6,    0x22};
    EXPECT_EQ(std::memcmp(bytes, head, 28), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes + 28)), "MS Sans Serif");
    // The name is 13 characters long, so bytes 41 to 59 are its terminator and padding, and all of
    // them have to be written as 0.
    for (int i = 28 + 13; i < 60; ++i) EXPECT_EQ(bytes[i], 0) << i;

    // Writing what was read must give the same 60 bytes, which shows that no field is lost in
    // either direction.
    const FontDescription back = platform::readFontDescription(bytes);
    unsigned char again[platform::fontDescriptionBytes];
    platform::writeFontDescription(back, again);
    EXPECT_EQ(std::memcmp(bytes, again, sizeof bytes), 0);

    // A stored name without a terminator comes back cut to 31 characters.
    std::memset(bytes + 28, 'x', 32);
    EXPECT_EQ(std::strlen(platform::readFontDescription(bytes).faceName), 31u);
}

// The name field has 32 places, so at most 31 characters and a terminator fit.
TEST(FontDescription, FaceNamesAreCutAndLeaveNothingBehind) {
    FontDescription f;
    platform::setFaceName(f, "A rather long face name of forty chars!!");
    EXPECT_EQ(std::string(f.faceName), "A rather long face name of fort");
    platform::setFaceName(f, "Short");
    EXPECT_EQ(std::string(f.faceName), "Short");
    // The places after a shorter name must be cleared, or the rest of the longer one before it
    // would end up in the stored 60 bytes.
    for (int i = 5; i < 32; ++i) EXPECT_EQ(f.faceName[i], 0) << i;
    platform::setFaceName(f, nullptr);
    EXPECT_EQ(f.faceName[0], 0);
}

// Halves round away from zero: 1 * 1 / 2 gives 1, and 7 * -1 / 2 = -3.5 gives -4. Other values go
// to the nearest, so -11 * 72 / 96 = -8.25 gives -8. A zero denominator answers -1 instead of
// dividing.
TEST(FontDescription, SizesAtADevicesResolution) {
    struct Case {
        int number, numerator, denominator, expected;
    } cases[] = {
        {12, 96, 72, 16}, {12, 600, 72, 100}, {9, 600, 72, 75}, {-11, 72, 96, -8},
        {1, 1, 2, 1},     {-1, 1, 2, -1},     {7, -1, 2, -4},   {5, 5, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::mulDivRounded(c.number, c.numerator, c.denominator), c.expected)
            << c.number << " * " << c.numerator << " / " << c.denominator;
    }
    // Points are 1/72 inch, so 12 points at 96 dpi are 12 * 96 / 72 = 16 pixels, made negative to
    // mean the em size.
    EXPECT_EQ(platform::fontHeightForPoints(12, 96), -16);
    EXPECT_EQ(platform::fontHeightForPoints(12, 600), -100);
}

TEST(FontDescription, SystemGuiFontIsTheDefaultSansAtEightPoints) {
    const FontDescription gui = platform::systemGuiFont();
    // 8 points at 96 dpi are 10.67 pixels, rounded to 11 and negated.
    EXPECT_EQ(gui.height, -11);
    EXPECT_EQ(gui.weight, 400);
    EXPECT_EQ(gui.pitchAndFamily, platform::fontpitch::Variable | platform::fontpitch::FamilySwiss);
    EXPECT_NE(gui.faceName[0], 0);
    EXPECT_STREQ(platform::resolvedFaceName(gui), gui.faceName);  // installed
    // The framework's default point size: |-11 * 72 / 96| = 8.
    EXPECT_EQ(std::abs(platform::mulDivRounded(gui.height, 72, 96)), 8);
}

TEST(FontDescription, FacesThatAreNotInstalledFallBack) {
    // The face of the system font is looked up and not written out, so the check follows whatever
    // default the platform code chooses.
    const std::string sans = platform::systemGuiFont().faceName;
    for (const char* missing : {"MS Sans Serif", "ASI_System", "", "No Such Face 123"}) {
        EXPECT_EQ(platform::resolvedFaceName(font(-11, missing)), sans) << missing;
    }
    // An installed face is found whatever its letter case, and the answer carries the font's own
    // spelling.
    EXPECT_STREQ(platform::resolvedFaceName(font(-11, "dejavu serif")), "DejaVu Serif");
    FontDescription fixed = font(-11, "Courier New");
    // These bits steer the fallback: without them a missing face gets the proportional sans, as
    // the comparison of 'i' and 'W' below shows, and columns lined up by character count would
    // drift apart.
    fixed.pitchAndFamily = platform::fontpitch::Fixed | platform::fontpitch::FamilyModern;
    // A fixed-pitch face falls back to a monospaced one: every character as wide as the next.
    EXPECT_EQ(platform::characterAdvance(fixed, 'i'), platform::characterAdvance(fixed, 'W'));
    EXPECT_LT(platform::characterAdvance(font(-11, "MS Sans Serif"), 'i'),
              platform::characterAdvance(font(-11, "MS Sans Serif"), 'W'));
}

TEST(TextMetrics, LineHeightAndAdvances) {
    // The same face at two sizes, 11 and 16 pixels per em. Exact heights depend on the installed
    // font, so most checks here give ranges or compare sizes with each other.
    const FontDescription small = font(-11), twelve = font(platform::fontHeightForPoints(12, 96));
    const platform::FontMetrics m = platform::measureFont(small);
    EXPECT_GE(m.height, 11);
    EXPECT_LE(m.height, 16);
    EXPECT_EQ(m.height, m.ascent + m.descent);
    EXPECT_GT(m.averageWidth, 0);
    EXPECT_GT(platform::measureFont(twelve).height, m.height);

    // Printer resolution: 12 points at 600 dots per inch are 6.25 times the 96-dpi size.
    const int printer = platform::measureFont(font(platform::fontHeightForPoints(12, 600))).height;
    const int screen = platform::measureFont(twelve).height;
    // The true ratio is 100 / 16 = 6.25; the bounds of 5.5 and 7 leave room because line heights
    // are rounded to whole pixels, which weighs more at the small size.
    EXPECT_GT(printer, screen * 55 / 10);
    EXPECT_LT(printer, screen * 7);

    // A positive height is the whole cell.
    EXPECT_LE(platform::measureFont(font(20)).height, 20);
    EXPECT_GE(platform::measureFont(font(20)).height, 18);

    EXPECT_GT(platform::characterAdvance(small, 'W'), platform::characterAdvance(small, 'i'));
    EXPECT_GT(platform::characterAdvance(small, ' '), 0);
    EXPECT_GT(platform::characterAdvance(small, 0xE9), 0);  // e acute
    EXPECT_GT(platform::characterAdvance(small, 0x80), 0);  // the euro sign of code page 1252
    // A tab has no width of its own, so text measured or laid out with these advances gains no
    // space from it.
    EXPECT_EQ(platform::characterAdvance(small, '\t'), 0);
    const char* word = "Kolbi!";
    int sum = 0;
    // The width of a text is exactly the sum of its characters' whole-pixel advances, with nothing
    // added or taken between neighbours. Wrapping and alignment can therefore be worked out from
    // single characters.
    for (const char* p = word; *p; ++p) sum += platform::characterAdvance(small, *p);
    EXPECT_EQ(platform::textAdvance(small, word, 6), sum);
    EXPECT_EQ(platform::textAdvance(small, word, 0), 0);

    FontDescription bold = small;
    bold.weight = 700;
    EXPECT_GE(platform::textAdvance(bold, "Wide words", 10),
              platform::textAdvance(small, "Wide words", 10));
}

TEST(DrawText, TransparentAndOpaqueBackgrounds) {
    TextStyle style;
    style.font = font(-20);
    style.colour = black;
    const PixelRect box{10, 10, 100, 40};

    DrawingContext transparent = page(120, 60, 0x336699);
    draw(transparent, "Hi", box, style);
    const PixelRect inked = ink(transparent, 0x336699);
    ASSERT_FALSE(inked.empty());
    // If cutting the ink to the box leaves its width unchanged, no glyph sticks out on the left or
    // right.
    EXPECT_TRUE(platform::intersectRects(inked, box).width == inked.width);
    // Away from the glyphs the background stays.
    EXPECT_EQ(transparent.pixelAt(100, 45), 0x336699u);

    style.opaque = true;
    style.background = white;
    DrawingContext opaque = page(120, 60, 0x336699);
    draw(opaque, "Hi", box, style);
    EXPECT_EQ(opaque.pixelAt(100, 45), white);
    EXPECT_EQ(opaque.pixelAt(9, 9), 0x336699u);  // outside the box
    // With white on black-lettered ground every pixel of the box differs from the page colour, so
    // the box of differing pixels must be the text box itself, neither smaller nor larger.
    const PixelRect box2 = ink(opaque, 0x336699);
    EXPECT_EQ(box2.left, box.left);
    EXPECT_EQ(box2.width, box.width);
    EXPECT_EQ(box2.height, box.height);

    // An empty text with an opaque background still clears the box.
    DrawingContext cleared = page(20, 20, red);
    // The fill cannot depend on there being a line to draw: with length 0 the 5 x 5 area is still
    // painted, while (1, 1) just outside it keeps its red.
    platform::drawText(cleared, "", 0, PixelRect{2, 2, 5, 5}, style);
    EXPECT_EQ(cleared.pixelAt(3, 3), white);
    EXPECT_EQ(cleared.pixelAt(1, 1), red);

    // Read from the rows directly, because the top byte must stay 0 even where smoothed glyph
    // edges were blended with the background.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x) ASSERT_EQ(opaque.pixels().row(y)[x] >> 24, 0u);
}

TEST(DrawText, ColourAndClipping) {
    TextStyle style;
    style.font = font(-48);
    style.colour = red;
    DrawingContext c = page(200, 80);
    c.setClip(PixelRect{0, 0, 30, 80});
    draw(c, "HHHH", PixelRect{5, 5, 190, 70}, style);
    const PixelRect inked = ink(c, white);
    ASSERT_FALSE(inked.empty());
    // right() is the column after the last, so 30 means that column 29 is the last one with ink.
    EXPECT_LE(inked.right(), 30);  // the clip holds
    bool solid = false;
    // At 48 pixels per em a stem of the H is several pixels wide, so some pixel is covered
    // completely and must have the plain text colour, not a blend.
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 30; ++x) solid = solid || c.pixelAt(x, y) == red;
    EXPECT_TRUE(solid) << "a thick stem takes the text colour itself";

    // Text in a box that lies outside the target draws nothing and touches nothing.
    DrawingContext d = page(50, 50);
    draw(d, "HHHH", PixelRect{60, 60, 100, 100}, style);
    EXPECT_TRUE(ink(d, white).empty());
    // A context without a bitmap has no pixels at all; drawing into it has to return quietly.
    DrawingContext none;
    draw(none, "HHHH", PixelRect{0, 0, 10, 10}, style);
}

TEST(DrawText, JustificationPlacesEachLine) {
    TextStyle style;
    style.font = font(-16);
    const PixelRect box{20, 0, 200, 30};
    // The style is captured by reference and its alignment changed on each call, so the three
    // results differ in nothing else.
    auto inkFor = [&](TextAlignment a) {
        style.alignment = a;
        DrawingContext c = page(240, 30);
        draw(c, "Centre", box, style);
        return ink(c, white);
    };
    const PixelRect left = inkFor(TextAlignment::Left);
    const PixelRect centre = inkFor(TextAlignment::Centre);
    const PixelRect right = inkFor(TextAlignment::Right);
    ASSERT_FALSE(left.empty());
    // A glyph's ink need not start or end exactly at its advance, so up to 3 pixels between ink
    // and box edge are allowed.
    EXPECT_LE(left.left - box.left, 3);
    EXPECT_LE(box.right() - right.right(), 3);
    const int leftGap = centre.left - box.left, rightGap = box.right() - centre.right();
    EXPECT_LE(std::abs(leftGap - rightGap), 3) << leftGap << " vs " << rightGap;
    // Alignment may only move a line. A different width would mean that the glyphs were spaced or
    // smoothed differently.
    EXPECT_EQ(left.width, centre.width);
    EXPECT_EQ(left.width, right.width);
    EXPECT_EQ(platform::alignmentFromJustification(1), TextAlignment::Centre);
    EXPECT_EQ(platform::alignmentFromJustification(-1), TextAlignment::Right);
    EXPECT_EQ(platform::alignmentFromJustification(-2), TextAlignment::Left);
}

// Drawn text is as wide as its measured advances (no kerning): in a box exactly that wide, left
// and right alignment put the same ink in the same place, for pairs that fonts like to kern.
TEST(DrawText, DrawnWidthIsTheSumOfTheAdvances) {
    for (const char* text : {"AVAVAVTo", "Wolf WAVE", "fifl office"}) {
        TextStyle style;
        style.font = font(-17);
        // If drawing pulled pairs such as AV closer together, the line would be narrower than this
        // width, and right alignment would push its start to the right of where left alignment
        // puts it.
        const int width = platform::textAdvance(style.font, text, std::strlen(text));
        // The 10 spare pixels on each side let ink that strays past the box show up in the
        // comparison instead of falling off the page.
        DrawingContext left = page(width + 20, 30), right = page(width + 20, 30);
        draw(left, text, PixelRect{10, 0, width, 30}, style);
        style.alignment = TextAlignment::Right;
        draw(right, text, PixelRect{10, 0, width, 30}, style);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < width + 20; ++x)
                ASSERT_EQ(left.pixelAt(x, y), right.pixelAt(x, y))
                    << text << " at " << x << "," << y;
    }
}

TEST(DrawText, WordsWrapAndLinesAreOneLineHeightApart) {
    TextStyle style;
    style.font = font(-14);
    const int lineHeight = platform::measureFont(style.font).height;

    // Two equal lines: the second ink is the first moved down by exactly one line height.
    DrawingContext two = page(100, 60);
    draw(two, "Ab\nAb", PixelRect{0, 0, 100, 60}, style);
    DrawingContext one = page(100, 60);
    draw(one, "Ab", PixelRect{0, 0, 100, 60}, style);
    const PixelRect a = ink(one, white), b = ink(two, white);
    EXPECT_EQ(b.top, a.top);
    EXPECT_EQ(b.bottom(), a.bottom() + lineHeight);
    EXPECT_EQ(b.width, a.width);

    // A sentence in a narrow box wraps at spaces into several lines, all inside the box.
    const std::string sentence = "one two three four five six seven";
    // One pixel less than "three four" needs, so those two words cannot share a line and a break
    // between them is forced.
    const int width = platform::textAdvance(style.font, "three four", 10) - 1;
    DrawingContext wrapped = page(200, 200);
    draw(wrapped, sentence, PixelRect{0, 0, width, 200}, style);
    const PixelRect w = ink(wrapped, white);
    EXPECT_LE(w.right(), width);
    // Ink leaves out the empty space above the first letters and below the last, so a height of
    // three full line heights cannot come from only two or so lines.
    EXPECT_GE(w.height, 3 * lineHeight);
    // The first line holds "one two" and nothing wider than the box.
    DrawingContext first = page(200, 200);
    draw(first, "one two", PixelRect{0, 0, width, 200}, style);
    const PixelRect f = ink(first, white);
    EXPECT_LT(f.height, lineHeight + 1);

    // A word wider than the box keeps its letters together on one line, cut by the box.
    DrawingContext longWord = page(60, 60);
    // The page is 60 wide and the box 40, so ink ending by column 40 was cut by the box and not by
    // the page's edge.
    draw(longWord, "Supercalifragilistic", PixelRect{0, 0, 40, 60}, style);
    const PixelRect lw = ink(longWord, white);
    EXPECT_LE(lw.right(), 40);
    EXPECT_LT(lw.height, lineHeight + 1);
}

TEST(DrawText, MeasuredExtentHoldsTheDrawnText) {
    TextStyle style;
    style.font = font(-13);
    const int lineHeight = platform::measureFont(style.font).height;
    const std::string sentence = "The quick brown fox jumps over the lazy dog again and again";
    // A width of 0 means no limit: the text breaks only at its own line ends. The three real
    // widths make the same sentence wrap differently.
    for (int width : {60, 120, 250, 0}) {
        const platform::TextExtent e =
            platform::measureText(style.font, sentence.data(), sentence.size(), width);
        // The height counts whole lines, so a caller can stack blocks of text by adding heights.
        EXPECT_EQ(e.height, e.lines * lineHeight) << width;
        if (width > 0) {
            EXPECT_LE(e.width, width);
        }
        DrawingContext c = page(700, 200);
        const int boxWidth = width > 0 ? width : 700;  // wide enough for the one line
        draw(c, sentence, PixelRect{0, 0, boxWidth, 200}, style);
        const PixelRect drawn = ink(c, white);
        // Together the two bounds pin the number of lines: ink below e.height would mean that
        // drawing used more lines than measuring, and ink ending a line height or more above it
        // would mean fewer.
        EXPECT_LE(drawn.bottom(), e.height) << width;
        EXPECT_GT(drawn.bottom(), e.height - lineHeight) << width << ": the last line has ink";
        // One pixel more is allowed because a glyph's smoothed edge may reach slightly past its
        // advance.
        EXPECT_LE(drawn.right(), e.width + 1) << width;
    }
    EXPECT_EQ(platform::measureText(style.font, sentence.data(), sentence.size(), 0).lines, 1);
    // A carriage return followed by a line feed is one break, so these six characters make three
    // lines and not four.
    EXPECT_EQ(platform::measureText(style.font, "a\nb\r\nc", 6, 0).lines, 3);
    // A word that cannot be broken is reported at its full width, here more than the 30 asked for.
    // Callers must not assume that the measured width keeps within the limit; drawing cuts such a
    // word at the box.
    const platform::TextExtent longWord =
        platform::measureText(style.font, "Supercalifragilistic", 20, 30);
    EXPECT_EQ(longWord.lines, 1);
    EXPECT_EQ(longWord.width, platform::textAdvance(style.font, "Supercalifragilistic", 20));
    // An empty text has no lines at all, unlike a text of one empty line.
    EXPECT_EQ(platform::measureText(style.font, "", 0, 100).lines, 0);
}

TEST(DrawText, UnderlineAndPrinterResolution) {
    TextStyle style;
    style.font = font(-20);
    DrawingContext plain = page(100, 40), underlined = page(100, 40);
    // None of these letters goes below the baseline, so any ink further down can only be the
    // underline.
    draw(plain, "ace", PixelRect{0, 0, 100, 40}, style);
    style.font.underline = 1;
    draw(underlined, "ace", PixelRect{0, 0, 100, 40}, style);
    EXPECT_GT(ink(underlined, white).bottom(), ink(plain, white).bottom());

    // 9 points on a 600-dpi page: a description of height -75, drawn 75 pixels per em.
    DrawingContext printer;
    ASSERT_TRUE(printer.createBitmap(400, 120));
    platform::DeviceFacts facts;
    // The resolution does not scale drawing by itself here: it is read back to work out the font
    // height, and the glyphs are then drawn at that pixel size.
    facts.dotsPerInchX = facts.dotsPerInchY = 600;
    printer.setDeviceFacts(facts);
    printer.fillRect(PixelRect{0, 0, 400, 120}, white);
    TextStyle big;
    big.font = font(platform::fontHeightForPoints(9, printer.deviceFacts().dotsPerInchY));
    EXPECT_EQ(big.font.height, -75);
    draw(printer, "H", PixelRect{0, 0, 400, 120}, big);
    const PixelRect h = ink(printer, white);
    // The capital H of DejaVu Sans is 0.73 em high.
    EXPECT_GE(h.height, 52);
    EXPECT_LE(h.height, 57);
}

// Text counts as UTF-8 only if its sequences are well formed; otherwise the bytes are taken to be
// code page 1252 and returned unchanged. E2 82 AC is a proper sequence and becomes the single byte
// 80, while a lone E9 followed by a space is not and stays. ED A0 80 would encode half of a
// surrogate pair, which UTF-8 does not allow.
TEST(SystemText, ValidUtf8BecomesTheCodePageAndEightBitTextStaysAsItIs) {
    const struct {
        const char* given;
        const char* text;
    } cases[] = {
        {"Plain", "Plain"},
        {"Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xE9 \x80"},  // UTF-8: e acute, the euro sign
        {"Kanji \xE6\xBC\xA2!", "Kanji !"},            // outside the code page: left out
        {"Caf\xE9 \x80", "Caf\xE9 \x80"},              // code page 1252 already
        {"cut \xC3", "cut \xC3"},                      // a sequence cut short: not UTF-8
        {"overlong \xC0\xAF", "overlong \xC0\xAF"},    // an overlong '/': not UTF-8
        {"surrogate \xED\xA0\x80", "surrogate \xED\xA0\x80"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::systemTextAsText(c.given), c.text) << c.given;
}
