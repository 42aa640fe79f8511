// Styles and styled text: construction, drawing, and their object streams byte for byte, with
// damaged streams that are refused without harm.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ZClass.h"
#include "ZColor.h"
#include "ZFile.h"
#include "ZGDevice.h"
#include "ZStyleInfo.h"
#include "ZStyledText.h"
#include "drawing.h"
#include "hex_bytes.h"
#include "report_log.h"
#include "temp_folder.h"

namespace {

constexpr const char* kStyleInfoInfo = "4F74D780 00000001";  // class ID and version
constexpr const char* kStyledTextInfo = "7ABBC000 00000001";
constexpr const char* kColorInfo = "FA067F50 00000001";

std::string bytesOf(const void* data, std::size_t n) {
    return std::string(static_cast<const char*>(data), n);
}
// A face name as its 32 stored bytes.
std::string face32(const char* name) {
    std::string out(name);
    out.resize(32, '\0');
    return out;
}

class StyleStreams : public ::testing::Test {
  protected:
    void SetUp() override {
        ZClass::registerClassOnce("ZColor", &ZClass::createDefault<ZColor>, 1);
        ZClass::registerClassOnce("ZThing", &ZClass::createDefault<ZThing>, 1);
        ZClass::registerClassOnce("ZStyleInfo", &ZClass::createDefault<ZStyleInfo>, 1);
        ZClass::registerClassOnce("ZStyledText", &ZClass::createDefault<ZStyledText>, 1);
    }

    std::string streamOf(ZThing& object) {
        ZFile file;
        file.setName(temp.at("out.dat").c_str());
        file.create();
        object.write(file);
        file.close();
        return temp.readBytes("out.dat");
    }

    struct ReadResult {
        std::int32_t error;
        std::int32_t position;
        bool cutShort;
    };
    ReadResult readFrom(const std::string& bytes, ZThing& object) {
        temp.writeBytes("in.dat", bytes);
        ZFile file;
        file.setName(temp.at("in.dat").c_str());
        file.open();
        object.read(file);
        return {file.getError(), file.getPosition(), file.readWasCutShort()};
    }

    // A style with every field set to a known value: the format in red, a bold italic 12-point
    // font "Arial" (height -16).
    static void setKnownStyle(ZStyleInfo& style) {
        auto* format = new NativeCharacterFormat();
        format->mask = 0xF800000F;
        format->effects = 1;
        format->height = -11;
        format->textColor = 0x0000FF;
        format->pitchAndFamily = 0x22;
        std::strcpy(format->faceName, "Arial");
        style.setCharacterFormat(format);
        auto* description = new platform::FontDescription();
        description->weight = 700;
        description->italic = 1;
        description->pitchAndFamily = 0x22;
        platform::setFaceName(*description, "Arial");
        style.getFont().setNative(description);
        style.getFont().setName("Arial");
        style.getFont().setSize(12);
    }

    static std::string knownFormatBytes() {
        return hexBytes("3C000000 0F0000F8 01000000 F5FFFFFF 00000000 FF000000 00 22") +
               face32("Arial") + hexBytes("0000");
    }
    static std::string knownFontBytes() {
        return hexBytes("F0FFFFFF 00000000 00000000 00000000 BC020000 01 00 00 00 00 00 00 22") +
               face32("Arial");
    }

    TempFolder temp;
};

TEST_F(StyleStreams, ANewStyleDescribesTheDefaultFontInBlack) {
    ZStyleInfo style;
    const platform::FontDescription& font = *style.getFont().getNative();
    const platform::FontDescription system = platform::systemGuiFont();
    EXPECT_STREQ(font.faceName, system.faceName);
    EXPECT_EQ(style.getFont().getSize(), 8);
    const NativeCharacterFormat* format = style.getCharacterFormat();
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->size, 60u);
    EXPECT_EQ(format->mask, 0xF800000Fu);
    EXPECT_EQ(format->effects, 0u);
    EXPECT_EQ(format->height, font.height);  // the description's value as it is
    EXPECT_EQ(format->offset, 0);
    EXPECT_EQ(format->textColor, 0u);
    EXPECT_EQ(format->charSet, font.charSet);
    EXPECT_EQ(format->pitchAndFamily, font.pitchAndFamily);
    EXPECT_EQ(bytesOf(format->faceName, 32), bytesOf(font.faceName, 32));
}

TEST_F(StyleStreams, StyleStreamHoldsTheTwoRecordsAndTheSize) {
    ZStyleInfo style;
    setKnownStyle(style);
    EXPECT_EQ(streamOf(style), hexBytes(kStyleInfoInfo) + hexBytes("0000007A") +
                                   knownFormatBytes() + knownFontBytes() + hexBytes("0C00"));

    // Without a character format the count is 62; a font without a description is written as
    // the system's GUI font at the default size.
    style.setCharacterFormat(nullptr);
    style.getFont().dropNative();
    unsigned char system[60];
    platform::writeFontDescription(platform::systemGuiFont(), system);
    EXPECT_EQ(streamOf(style), hexBytes(kStyleInfoInfo) + hexBytes("0000003E") +
                                   bytesOf(system, 60) + hexBytes("0800"));
    EXPECT_EQ(style.getFont().getNative(), nullptr);  // the style itself is left as it was
}

TEST_F(StyleStreams, StyleReadsBackTheRecordsAndTakesTheSizeFromTheHeight) {
    ZStyleInfo written;
    setKnownStyle(written);
    // -14 pixels is 10.5 points, read back as 11 (whose own height would be -15): the
    // description keeps -14.
    written.getFont().getNative()->height = -14;
    const std::string stream = streamOf(written) + "tail";

    ZStyleInfo read;
    read.getFont().setName("Something else entirely");
    const ReadResult result = readFrom(stream, read);
    EXPECT_EQ(result.error, ZFile::NoError);
    EXPECT_EQ(result.position, static_cast<std::int32_t>(stream.size()) - 4);  // after the size
    ASSERT_NE(read.getCharacterFormat(), nullptr);
    EXPECT_EQ(std::memcmp(read.getCharacterFormat(), written.getCharacterFormat(),
                          sizeof(NativeCharacterFormat)),
              0);
    EXPECT_EQ(std::memcmp(read.getFont().getNative(), written.getFont().getNative(),
                          sizeof(platform::FontDescription)),
              0);
    EXPECT_EQ(read.getFont().getSize(), 11);
    EXPECT_STREQ(read.getFont().getName().getText(), "Arial");

    // A 62-byte stream replaces the font and leaves the format alone.
    const std::string fontOnly = hexBytes(kStyleInfoInfo) + hexBytes("0000003E") +
                                 knownFontBytes() + hexBytes("0C00") + "tail";
    ZStyleInfo other;
    const NativeCharacterFormat before = *other.getCharacterFormat();
    const ReadResult r2 = readFrom(fontOnly, other);
    EXPECT_EQ(r2.position, static_cast<std::int32_t>(fontOnly.size()) - 4);
    EXPECT_EQ(std::memcmp(other.getCharacterFormat(), &before, sizeof before), 0);
    EXPECT_EQ(other.getFont().getNative()->height, -16);
    EXPECT_EQ(other.getFont().getNative()->weight, 700);
    EXPECT_EQ(other.getFont().getSize(), 12);
}

TEST_F(StyleStreams, DamagedStyleStreamsAreReadNoFurtherThanTheirCount) {
    const std::string info = hexBytes(kStyleInfoInfo);
    const std::string full = knownFormatBytes() + knownFontBytes() + hexBytes("0C00");
    struct Case {
        const char* what;
        std::string bytes;
        std::int32_t position;  // where reading stops
        std::int32_t error;
    };
    const Case cases[] = {
        {"count 0", info + hexBytes("00000000") + full, 12, ZFile::NoError},
        {"negative count", info + hexBytes("FFFFFF85") + full, 12, ZFile::ReadError},
        {"unknown count is passed over", info + hexBytes("0000000A") + full, 22, ZFile::NoError},
        {"count beyond the file", info + hexBytes("0000007A") + full.substr(0, 100), 12,
         ZFile::EndOfFile},
        {"unknown count beyond the file", info + hexBytes("7FFFFFFF") + full, 12, ZFile::EndOfFile},
        {"count cut short", info + hexBytes("0000"), 10, ZFile::EndOfFile},
        {"class info only", info, 8, ZFile::EndOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZStyleInfo style;
        const NativeCharacterFormat format = *style.getCharacterFormat();
        const platform::FontDescription font = *style.getFont().getNative();
        const ReadResult result = readFrom(c.bytes, style);
        EXPECT_EQ(result.position, c.position);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(std::memcmp(style.getCharacterFormat(), &format, sizeof format), 0);
        EXPECT_EQ(std::memcmp(style.getFont().getNative(), &font, sizeof font), 0);
    }
}

TEST_F(StyleStreams, StoredFaceNamesAreAlwaysTerminated) {
    std::string format = knownFormatBytes();
    std::string font = knownFontBytes();
    for (int i = 0; i < 32; ++i) format[26 + i] = font[28 + i] = 'W';
    ZStyleInfo style;
    readFrom(hexBytes(kStyleInfoInfo) + hexBytes("0000007A") + format + font + hexBytes("0C00"),
             style);
    EXPECT_EQ(std::string(style.getCharacterFormat()->faceName), std::string(31, 'W'));
    EXPECT_EQ(std::string(style.getFont().getNative()->faceName), std::string(31, 'W'));
    EXPECT_EQ(std::string(style.getFont().getName().getText()), std::string(31, 'W'));
}

// Any height a damaged file holds can be measured and drawn.
TEST_F(StyleStreams, ExtremeStoredHeightsStayDrawable) {
    for (const char* height : {"00000080", "FFFFFF7F", "00000000"}) {
        SCOPED_TRACE(height);
        const std::string font = hexBytes(height) + knownFontBytes().substr(4);
        ZStyledText text;
        text.setText("Hi");
        readFrom(hexBytes(kStyleInfoInfo) + hexBytes("0000003E") + font + hexBytes("0C00"),
                 text.getStyle());
        EXPECT_GE(text.getStyle().getFont().getHeight(), 0);
        platform::DrawingContext context;
        ASSERT_TRUE(context.createBitmap(30, 20));
        ZGDevice device;
        device.setDeviceContext(&context);
        text.draw(device, ZRectangle(0, 0, 30, 20));
    }
}

TEST_F(StyleStreams, StyledTextStreamAndRoundTrip) {
    ZStyledText text;
    EXPECT_EQ(text.getJustification(), -2);
    EXPECT_EQ(text.getColor(), ZColor(65535, 65535, 65535));
    setKnownStyle(text.getStyle());
    text.setText("Hi");
    text.setJustification(-1);
    text.setColor(ZColor(0x1234, 0x5678, 0x9ABC));
    const std::string stream = streamOf(text);
    EXPECT_EQ(stream, hexBytes(kStyledTextInfo) + hexBytes("0002") + "Hi" +
                          hexBytes(kStyleInfoInfo) + hexBytes("0000007A") + knownFormatBytes() +
                          knownFontBytes() + hexBytes("0C00") + hexBytes("FFFF") +
                          hexBytes(kColorInfo) + hexBytes("1234 5678 9ABC"));

    ZStyledText read;
    const ReadResult result = readFrom(stream, read);
    EXPECT_EQ(result.error, ZFile::NoError);
    EXPECT_EQ(result.position, static_cast<std::int32_t>(stream.size()));
    EXPECT_STREQ(read.getText().getText(), "Hi");
    EXPECT_EQ(read.getJustification(), -1);  // sign-extended from 16 bits
    EXPECT_EQ(read.getColor(), ZColor(0x1234, 0x5678, 0x9ABC));
    EXPECT_EQ(read.getStyle().getFont().getSize(), 12);
    EXPECT_EQ(read.getStyle().getCharacterFormat()->textColor, 0x0000FFu);
}

TEST_F(StyleStreams, StyledTextCutShortKeepsWhatWasNotRead) {
    ZStyledText text;
    text.setText("Hi");
    const std::string stream = streamOf(text);
    // Cut inside the style: the text was read, justification and colour stay as they were.
    ZStyledText read;
    read.setJustification(7);
    const ReadResult result = readFrom(stream.substr(0, 40), read);
    EXPECT_TRUE(result.cutShort);
    EXPECT_STREQ(read.getText().getText(), "Hi");
    EXPECT_EQ(read.getJustification(), 7);
    EXPECT_EQ(read.getColor(), ZColor(65535, 65535, 65535));
    // Cut inside the text itself: nothing changes.
    ZStyledText other;
    other.setText("keep");
    readFrom(stream.substr(0, 11), other);
    EXPECT_STREQ(other.getText().getText(), "keep");
}

struct Sheet {
    Sheet() {
        EXPECT_TRUE(context.createBitmap(120, 40));
        context.fillRect(platform::PixelRect{0, 0, 120, 40}, 0x123456);
        device.setDeviceContext(&context);
    }
    ~Sheet() { device.clearDeviceContext(); }
    int count(platform::Pixel colour) const {
        int n = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 120; ++x) n += context.pixelAt(x, y) == colour ? 1 : 0;
        return n;
    }
    platform::DrawingContext context;
    ZGDevice device;
};

TEST(ZStyledText, DrawsInTheFormatsColourOverItsOwnBackground) {
    ZStyledText text;
    text.setText("WWW");
    text.setColor(ZColor(0, 0, 65535));
    text.getStyle().getFont().setSize(20);
    text.getStyle().getCharacterFormat()->textColor = 0x0000FF;  // red

    struct Case {
        const char* what;
        std::uint32_t mask;
        bool haveFormat;
        platform::Pixel ink;
    };
    for (const Case c : {Case{"colour valid", 0x40000000, true, 0xFF0000},
                         Case{"colour not valid", 0x0000000F, true, 0xFFFFFF},
                         Case{"no format", 0, false, 0xFFFFFF}}) {
        SCOPED_TRACE(c.what);
        if (!c.haveFormat) text.getStyle().setCharacterFormat(nullptr);
        if (c.haveFormat) text.getStyle().getCharacterFormat()->mask = c.mask;
        Sheet sheet;
        text.draw(sheet.device, ZRectangle(0, 0, 120, 40));
        EXPECT_EQ(sheet.count(0x123456), 0);  // opaque: the whole box is painted
        EXPECT_GT(sheet.count(0x0000FF), 0);  // the element's colour is the background
        EXPECT_GT(sheet.count(c.ink), 0);
    }
}

TEST(ZStyledText, EmptyTextDrawsNothingAndDrawWithModeIsNotImplemented) {
    ReportLog log;
    ZStyledText text;
    Sheet sheet;
    text.draw(sheet.device, ZRectangle(0, 0, 120, 40));
    text.drawWithMode(sheet.device, ZRectangle(0, 0, 120, 40), 1, false);
    EXPECT_EQ(sheet.count(0x123456), 120 * 40);
    EXPECT_TRUE(log.empty());

    text.setText("Hi");
    text.drawWithMode(sheet.device, ZRectangle(0, 0, 120, 40), 1, false);
    EXPECT_EQ(sheet.count(0x123456), 120 * 40);
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].kind, platform::ReportKind::NotImplemented);
    EXPECT_EQ(log.lines()[0], "Not Implemented!: ZGDevice::drawStyledText");

    sheet.device.drawStyledText(text, ZRectangle(0, 0, 5, 5));
    EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
