// Strings, numbers, points, rectangles and colours.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "ZColor.h"
#include "ZNumber.h"
#include "ZPoint.h"
#include "ZRectangle.h"
#include "ZString.h"

namespace {

// Checks the small value types through their public methods, mostly with tables of inputs and
// expected results. The tests do not depend on each other and share only this helper, which copies
// a ZString by its length, so a zero character inside the text is compared too. The cases centre
// on the edges of each type: null and empty text, numbers that wrap, rounding, 16-bit coordinates
// and rectangle edges that lie just outside.
std::string str(const ZString& s) {
    return std::string(s.getText(), s.getLength());
}

TEST(ZString, ConstructionAssignmentAndComparison) {
    ZString empty;
    EXPECT_EQ(empty.getLength(), 0);
    EXPECT_FALSE(empty.hasText());
    EXPECT_STREQ(empty.getText(), "");
    ZString fromNull(static_cast<const char*>(nullptr));
    EXPECT_EQ(fromNull.getLength(), 0);

    ZString a("abc");
    ZString b(a);
    EXPECT_TRUE(a == b);
    EXPECT_NE(a.getText(), b.getText());  // never shares its text
    EXPECT_FALSE(a != "abc");
    EXPECT_TRUE(a != "abd");
    EXPECT_TRUE(a != "ab");
    // A null pointer counts as empty text in a comparison, so it differs from "abc" but not from
    // an empty string.
    EXPECT_TRUE(a != static_cast<const char*>(nullptr));
    EXPECT_FALSE(empty != static_cast<const char*>(nullptr));

    const char* before = a.getText();
    a = a;  // same characters: nothing happens, nothing is allocated
    EXPECT_EQ(a.getText(), before);
    a = b;
    EXPECT_EQ(a.getText(), before);

    a = static_cast<const char*>(nullptr);
    EXPECT_EQ(a.getLength(), 0);
    a = "xyz";
    EXPECT_EQ(str(a), "xyz");
}

TEST(ZString, CharAtOutsideTheTextIsZero) {
    ZString s("hi");
    EXPECT_EQ(s.charAt(-1), 0);
    // Index 2 equals the length and is already outside, so a caller can walk the text until it
    // gets zero.
    EXPECT_EQ(s.charAt(2), 0);
    EXPECT_EQ(s.charAt(1), 'i');
}

TEST(ZString, Appending) {
    ZString s("ab");
    s += ZString();
    s += static_cast<const char*>(nullptr);
    EXPECT_EQ(str(s), "ab");
    s += "cd";
    s += 'e';
    // The source grows while it is being read, so the append has to work from the old five
    // characters.
    s += s;  // appending itself
    EXPECT_EQ(str(s), "abcdeabcde");
    ZString z;
    z += '\0';  // the zero character is appended too
    EXPECT_EQ(z.getLength(), 1);
    EXPECT_EQ(str(ZString("x") + ZString("y")), "xy");
    EXPECT_EQ(ZString("banana").countChar('a'), 3);
}

TEST(ZString, ToIntegerFollowsTheSignRule) {
    // Signs may stand between digits and the last one before the end decides: "4-2" gives -42 and
    // "+-+5" gives 5. Any other character, even a leading space, ends the number. Too many digits
    // wrap at 32 bits, so 4294967297, which is 2^32 + 1, gives 1.
    struct Case {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"", 0},    {"12x3", 12}, {"-42", -42},      {"4-2", -42},
        {" 7", 0},  {"+-+5", 5},  {"-+-9", -9},      {"2147483648", INT_MIN},
        {"007", 7}, {"12.5", 12}, {"4294967297", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(ZString(c.text).toInteger(), c.value) << c.text;
}

TEST(ZString, SetInteger) {
    struct Case {
        std::int32_t value;
        const char* text;
    } cases[] = {{0, "0"},
                 {-7, "-7"},
                 {123456, "123456"},
                 {INT_MIN, "-2147483648"},
                 {INT_MAX, "2147483647"}};
    for (const auto& c : cases) {
        ZString s("old");
        s.setInteger(c.value);
        EXPECT_EQ(str(s), c.text);
    }
}

TEST(ZString, SetRealRoundsHalfUp) {
    // Rounding can carry into the whole part: 19.996 with two decimals is 1999.6 hundredths, which
    // becomes 2000 and prints as "20.00". Zeros after the point are kept, as in "0.05", and a
    // negative number of decimals acts like 0.
    struct Case {
        double value;
        std::int16_t decimals;
        const char* text;
    } cases[] = {
        {12.5, 2, "12.50"},  {0.05, 2, "0.05"}, {19.996, 2, "20.00"}, {-3.25, 2, "-3.25"},
        {60.0, 2, "60.00"},  {2.5, 0, "3"},     {2.4, 0, "2"},        {0.999, 1, "1.0"},
        {1.005, 3, "1.005"}, {7.0, -1, "7"},    {20.0, 2, "20.00"},
    };
    for (const auto& c : cases) {
        ZString s;
        s.setReal(c.value, c.decimals);
        EXPECT_EQ(str(s), c.text) << c.value << " with " << c.decimals;
    }
}

TEST(ZNumber, HoldsItsValue) {
    EXPECT_EQ(ZNumber().getValue(), 0.0);
    ZNumber n(2.5);
    ZNumber copy(n);
    EXPECT_EQ(copy.getValue(), 2.5);
}

TEST(ZPoint, SettersCutToSixteenBits) {
    ZPoint p(40000, -40000);
    // Only the low 16 bits are kept and read as signed, so 40000 becomes -25536 and -40000 becomes
    // 25536.
    EXPECT_EQ(p.getX(), 40000 - 65536);
    EXPECT_EQ(p.getY(), -40000 + 65536);
    p.setX(65536 + 5);
    EXPECT_EQ(p.getX(), 5);
    EXPECT_TRUE(p != ZPoint(5, 0));
    ZSize s(32768, 10);
    EXPECT_EQ(s.getWidth(), -32768);
    ZRectangle r(0, 0, 0, 0);
    r.set(40000, 0, 10, 10);
    EXPECT_EQ(r.getLeft(), 40000 - 65536);
    EXPECT_EQ(r.getWidth(), 10);
}

TEST(ZRectangle, EdgesAreExclusive) {
    ZRectangle r(10, 20, 30, 40);
    std::int16_t l, t, rt, b;
    r.getBounds(l, t, rt, b);
    EXPECT_EQ(l, 10);
    EXPECT_EQ(t, 20);
    // Right is left plus width, 10 + 30, and is the first column outside. The point (39, 59) is
    // therefore the last one contained.
    EXPECT_EQ(rt, 40);
    EXPECT_EQ(b, 60);
    EXPECT_TRUE(r.contains(ZPoint(10, 20)));
    EXPECT_TRUE(r.contains(ZPoint(39, 59)));
    EXPECT_FALSE(r.contains(ZPoint(40, 20)));
    EXPECT_FALSE(r.contains(ZPoint(10, 60)));
    EXPECT_FALSE(r.contains(ZPoint(9, 20)));
}

TEST(ZRectangle, IntersectionOfTouchingAndOverlappingRectangles) {
    ZRectangle a(0, 0, 10, 10);
    EXPECT_FALSE(a.intersects(ZRectangle(10, 0, 5, 5)));  // shares an edge only
    EXPECT_FALSE(a.intersects(ZRectangle(0, 10, 5, 5)));
    EXPECT_TRUE(a.intersects(ZRectangle(9, 9, 5, 5)));
    ZRectangle c = a;
    // The result runs from the larger left and top, 5 and 6, to the smaller right and bottom, 10
    // and 10, which gives a size of 5 by 4.
    c.intersect(ZRectangle(5, 6, 10, 10));
    EXPECT_EQ(c.getLeft(), 5);
    EXPECT_EQ(c.getTop(), 6);
    EXPECT_EQ(c.getWidth(), 5);
    EXPECT_EQ(c.getHeight(), 4);
    c.intersect(ZRectangle(100, 100, 1, 1));
    // Without any overlap the position is reset as well, so no stale left edge of 5 remains.
    EXPECT_EQ(c.getLeft(), 0);
    EXPECT_EQ(c.getWidth(), 0);
    EXPECT_TRUE(c.isEmpty());
}

TEST(ZRectangle, SizesInsetsAndMoves) {
    ZRectangle r(0, 0, 10, 10);
    r.setSize(0, 5);
    // One zero dimension is enough to make a rectangle empty.
    EXPECT_TRUE(r.isEmpty());
    r.setSize(-1, 5);
    EXPECT_FALSE(r.isEmpty());  // a negative size is not empty

    ZRectangle i(0, 0, 10, 10);
    // The inset applies to both sides, so the width shrinks by 4 and the height by 6.
    i.inset(2, 3);
    std::int16_t l, t, rt, b;
    i.getBounds(l, t, rt, b);
    EXPECT_EQ(l, 2);
    EXPECT_EQ(t, 3);
    EXPECT_EQ(rt, 8);
    EXPECT_EQ(b, 7);
    EXPECT_EQ(i.getSize().getWidth(), 6);
    EXPECT_EQ(i.getSize().getHeight(), 4);
    i.outset(2, 3);
    EXPECT_EQ(i.getWidth(), 10);

    ZRectangle m(1, 2, 3, 4);
    m.offset(10, 20);
    EXPECT_EQ(m.getLeft(), 11);
    EXPECT_EQ(m.getBottom(), 26);
    EXPECT_EQ(m.getHeight(), 4);
    m.moveTo(0, 0);
    EXPECT_EQ(m.getRight(), 3);

    ZRectangle inner(0, 0, 5, 3);
    inner.centerIn(ZRectangle(0, 0, 640, 480));
    // The halves are cut to whole numbers separately: 640 / 2 - 5 / 2 is 318, whereas half of the
    // difference 635 would give 317.
    EXPECT_EQ(inner.getLeft(), 320 - 2);
    EXPECT_EQ(inner.getTop(), 240 - 1);
    ZRectangle game(0, 0, 640, 480);
    game.centerIn(ZRectangle(0, 0, 1024, 768));
    EXPECT_EQ(game.getLeft(), 192);
    EXPECT_EQ(game.getTop(), 144);

    // The native form holds four edges, so width and height are differences: 11 - 1 and 22 - 2.
    NativeRect native{1, 2, 11, 22};
    ZRectangle n;
    n.setNativeRect(native);
    EXPECT_EQ(n.getSize().getWidth(), 10);
    EXPECT_EQ(n.getSize().getHeight(), 20);
    ZPoint br;
    n.getBottomRight(br);
    EXPECT_EQ(br, ZPoint(11, 22));
}

TEST(ZColor, NativeConversionUsesTheHighByte) {
    ZColor c;
    c.setNativeColor(0x0000FF);
    // The lowest native byte is red. Its 0xFF moves into the high byte of a 16-bit channel, giving
    // 0xFF00 or 65280 and not 65535.
    EXPECT_EQ(c.getRed(), 65280);
    EXPECT_EQ(c.getGreen(), 0);
    ZColor d(65535, 128, 0);
    // Only the high byte of each channel survives, so a green of 128 becomes 0.
    EXPECT_EQ(d.getNativeColor(), 0x0000FFu);
    ZColor e(0x1234, 0xABCD, 0xFF00);
    EXPECT_EQ(e.getNativeColor(), 0xFFAB12u);
}

}  // namespace
