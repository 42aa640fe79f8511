// ZStyleInfo: a rich-text style, a font coupled with the rich-edit character format record, and
// its object stream (the two 60-byte records in their Windows layouts).
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "ZFont.h"
#include "ZThing.h"

// The rich-edit character format record (CHARFORMATA), in its field order. Stored as 60 bytes,
// little-endian: 6 x 32-bit, character set, pitch and family, the 32-byte face name, 2 bytes of
// padding.
struct NativeCharacterFormat {
    static constexpr std::uint32_t MaskColor = 0x40000000;
    static constexpr std::size_t storedBytes = 60;

    std::uint32_t size = storedBytes;
    std::uint32_t mask = 0;
    std::uint32_t effects = 0;
    std::int32_t height = 0;
    std::int32_t offset = 0;
    std::uint32_t textColor = 0;  // the platform colour value, red in bits 0-7
    std::uint8_t charSet = 0;
    std::uint8_t pitchAndFamily = 0;
    char faceName[32] = {};
    std::uint8_t padding[2] = {};

    void store(unsigned char out[storedBytes]) const;
    // The face name is always terminated (a name filling all 32 bytes is cut to 31).
    static NativeCharacterFormat load(const unsigned char in[storedBytes]);
};

class ZStyleInfo : public ZThing {
  public:
    // The default font, and a character format describing it in black.
    ZStyleInfo();
    ~ZStyleInfo() override;

    ZClass* getClass() override;
    // Class info; the count of bytes that follow (122, or 62 without a character format); the
    // character format; the font's description; its size, least significant byte first.
    void write(ZFile& file) override;
    void read(ZFile& file) override;

    NativeCharacterFormat* getCharacterFormat() { return characterFormat.get(); }
    const NativeCharacterFormat* getCharacterFormat() const { return characterFormat.get(); }
    // Takes ownership (null leaves the style without one).
    void setCharacterFormat(NativeCharacterFormat* format) { characterFormat.reset(format); }
    ZFont& getFont() { return font; }
    const ZFont& getFont() const { return font; }

  private:
    std::unique_ptr<NativeCharacterFormat> characterFormat;
    ZFont font;
};
