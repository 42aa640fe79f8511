// Fonts: the native description kept in step with name, size and style; the default fonts;
// copying; measuring.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ZFont.h"
#include "fonts.h"

namespace {

// Checks ZFont through its getters and the platform's own font calls. A font starts with no native
// description; setToDefault(), setToSystemDefault(), setNative() or copying gives it one, and from
// then on setSize(), setStyle() and setName() must change the recorded fields and the description
// together. Measuring reads the description, so without one it gives 0. The face() helper
// dereferences getNative(), so a test must give the font a description before calling it; name()
// reads the recorded name and works without one.
std::string face(const ZFont& font) {
    return font.getNative()->faceName;
}
std::string name(const ZFont& font) {
    return font.getName().getText();
}

TEST(ZFont, StartsWithoutADescriptionAtTheDefaultSize) {
    // 11 x 72 / 96 = 8.25 points, which rounds to 8.
    EXPECT_EQ(ZFont::defaultPointSize(), 8);  // the system GUI font's -11 pixels at 96 dpi
    ZFont font;
    EXPECT_EQ(font.getFamily(), 0);
    EXPECT_EQ(font.getName().getLength(), 0);
    EXPECT_EQ(font.getStyle(), 0);
    EXPECT_EQ(font.getSize(), 8);
    EXPECT_EQ(font.getNative(), nullptr);
    // Without a description nothing can be measured, and the setters only record.
    EXPECT_EQ(font.getHeight(), 0);
    EXPECT_EQ(font.getTextWidth("Kolbi"), 0);
    font.setSize(14);
    font.setStyle(ZFont::Bold);
    font.setName("Serif");
    EXPECT_EQ(font.getNative(), nullptr);
    EXPECT_EQ(font.getSize(), 14);
    EXPECT_EQ(name(font), "Serif");
}

TEST(ZFont, SetToDefaultAtTheDisplaysResolutionKeepsTheSystemFont) {
    const platform::FontDescription system = platform::systemGuiFont();
    ZFont font;
    // Set before setToDefault(), so that the checks at the end can tell whether the call leaves
    // them alone.
    font.setStyle(ZFont::Italic);
    font.setFamily(3);
    font.setToDefault();
    ASSERT_NE(font.getNative(), nullptr);
    EXPECT_EQ(face(font), system.faceName);
    EXPECT_EQ(name(font), system.faceName);
    EXPECT_EQ(font.getNative()->height, system.height);
    EXPECT_EQ(font.getNative()->weight, 400);
    EXPECT_EQ(font.getSize(), 8);
    // Style and family are left as they were (the description is not restyled either).
    EXPECT_EQ(font.getStyle(), ZFont::Italic);
    EXPECT_EQ(font.getFamily(), 3);
}

TEST(ZFont, SetToDefaultOffNinetySixDotsUsesTheSystemFaceAtNinetySix) {
    ZFont font;
    font.setToDefaultAt(120);
    EXPECT_EQ(font.getSize(), 7);             // |-11 x 72 / 120| = 6.6, rounded
    EXPECT_EQ(font.getNative()->height, -9);  // -(7 x 96 / 72) = -9.33, rounded
    EXPECT_EQ(font.getNative()->width, 0);
    EXPECT_EQ(face(font), "ASI_System");
    EXPECT_EQ(name(font), "ASI_System");
    EXPECT_EQ(font.getNative()->weight, 400);
}

TEST(ZFont, SetToSystemDefaultIsTheSystemsDescription) {
    ZFont font;
    font.setToSystemDefault();
    const platform::FontDescription system = platform::systemGuiFont();
    // Compared byte for byte, so a single field restyled or left out on the way fails here.
    EXPECT_EQ(std::memcmp(font.getNative(), &system, sizeof system), 0);
    EXPECT_EQ(name(font), system.faceName);
    EXPECT_EQ(font.getSize(), ZFont::defaultPointSize());
}

TEST(ZFont, SettersKeepTheDescriptionInStep) {
    ZFont font;
    font.setToDefault();
    font.setSize(12);
    // Points become negative pixels at 96 dpi: 12 x 96 / 72 = 16 and 9 x 96 / 72 = 12.
    EXPECT_EQ(font.getNative()->height, -16);
    font.setSize(9);
    EXPECT_EQ(font.getNative()->height, -12);
    EXPECT_EQ(font.getNative()->width, 0);

    struct Case {
        std::uint16_t bits;
        int weight, italic, underline, strikeOut;
    };
    // One font goes through the cases in turn, so each style must also clear what the one before
    // it set: after 0xFFFF, the last case has to bring weight 700 back to 400 and lower all three
    // flags. Bit 0x100 has no effect on the description, yet getStyle() returns it unchanged.
    for (const Case c : {Case{ZFont::Italic, 400, 1, 0, 0}, Case{0, 400, 0, 0, 0},
                         Case{ZFont::Bold | ZFont::Underline, 700, 0, 1, 0},
                         Case{ZFont::StrikeOut | 0x100, 400, 0, 0, 1}, Case{0xFFFF, 700, 1, 1, 1},
                         Case{0, 400, 0, 0, 0}}) {
        SCOPED_TRACE(c.bits);
        font.setStyle(c.bits);
        EXPECT_EQ(font.getStyle(), c.bits);
        EXPECT_EQ(font.getNative()->weight, c.weight);
        EXPECT_EQ(font.getNative()->italic, c.italic);
        EXPECT_EQ(font.getNative()->underline, c.underline);
        EXPECT_EQ(font.getNative()->strikeOut, c.strikeOut);
    }
}

TEST(ZFont, FaceNameIsCutTo31CharactersAndLeavesNothingOfALongerOne) {
    ZFont font;
    font.setToDefault();
    const std::string forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
    font.setName(forty.c_str());
    // The full 40 characters stay in the recorded name; the cut applies to the description alone.
    EXPECT_EQ(name(font), forty);
    EXPECT_EQ(face(font), forty.substr(0, 31));
    font.setName("Serif");
    EXPECT_EQ(face(font), "Serif");
    // Starts at 5, the length of "Serif": the rest of the array must be zeroed, not just ended by
    // one terminator. Left-over letters would be invisible in face() but would make two equal
    // fonts differ when their descriptions are compared with memcmp, as these tests do.
    for (std::size_t i = 5; i < sizeof font.getNative()->faceName; ++i)
        EXPECT_EQ(font.getNative()->faceName[i], 0) << i;
}

TEST(ZFont, CopyFromCopiesFieldsAndDescriptionOrDropsIt) {
    ZFont source;
    source.setToDefault();
    source.setFamily(2);
    source.setName("Mono");
    source.setSize(15);
    source.setStyle(ZFont::Bold);
    ZFont copy;
    copy.copyFrom(source);
    EXPECT_EQ(copy.getFamily(), 2);
    EXPECT_EQ(name(copy), "Mono");
    EXPECT_EQ(copy.getSize(), 15);
    EXPECT_EQ(copy.getStyle(), ZFont::Bold);
    ASSERT_NE(copy.getNative(), nullptr);
    // Equal contents in separate blocks: each font owns its description, so a shared pointer would
    // be freed twice.
    EXPECT_NE(copy.getNative(), source.getNative());
    EXPECT_EQ(std::memcmp(copy.getNative(), source.getNative(), sizeof *copy.getNative()), 0);

    // Copying onto itself must not free the description before reading from it.
    copy.copyFrom(copy);  // itself: nothing changes
    EXPECT_EQ(name(copy), "Mono");
    ASSERT_NE(copy.getNative(), nullptr);

    ZFont bare;
    // The copy still holds a description here, which has to go because the source has none.
    copy.copyFrom(bare);
    EXPECT_EQ(copy.getNative(), nullptr);
    EXPECT_EQ(copy.getSize(), bare.getSize());
}

TEST(ZFont, SetNativeTakesOwnershipAndDropNativeFrees) {
    ZFont font;
    // Allocated with new because the font takes it over; the test must not delete it.
    auto* description = new platform::FontDescription(platform::systemGuiFont());
    font.setNative(description);
    EXPECT_EQ(font.getNative(), description);
    font.setNative(new platform::FontDescription());  // the first one is freed (ASan checks)
    font.dropNative();
    EXPECT_EQ(font.getNative(), nullptr);
}

TEST(ZFont, MeasuresWithTheDescriptionAsItStands) {
    ZFont font;
    font.setToDefault();
    font.setSize(12);
    // A reference into the font's own description, valid as long as the font does not replace or
    // drop it.
    const platform::FontDescription& d = *font.getNative();
    EXPECT_EQ(font.getHeight(), platform::measureFont(d).height);
    EXPECT_GT(font.getHeight(), 0);
    // The width of a text is the plain sum of its characters' advances, with no kerning between
    // pairs and nothing added at the ends.
    int sum = 0;
    for (const char c : std::string("Kolbi!")) sum += platform::characterAdvance(d, c);
    EXPECT_EQ(font.getTextWidth("Kolbi!"), sum);
    EXPECT_GT(sum, 0);
    EXPECT_EQ(font.getTextWidth(""), 0);
}

}  // namespace
