// Styles: the character format that mirrors the default font, and the style's object stream.
#include "ZStyleInfo.h"

#include <cstdlib>
#include <cstring>

#include "ZClass.h"
#include "ZFile.h"
#include "ZStandardColors.h"

namespace {
constexpr std::int32_t kBytesWithFormat = 122;  // format, font description, size
constexpr std::int32_t kBytesWithoutFormat = 62;
constexpr std::uint32_t kAllValid = 0xF800000F;  // effects, offset, set, face, colour, size

void put32(unsigned char* out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(value >> (8 * i));
}
std::uint32_t get32(const unsigned char* in) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | in[i];
    return value;
}

// Reads exactly `count` bytes; a stream cut short is marked so on the file.
bool readExactly(ZFile& file, unsigned char* bytes, std::int32_t count) {
    if (file.readBytes(bytes, count) == count) return true;
    if (file.getError() == ZFile::NoError) file.refuseStream(ZFile::EndOfFile);
    return false;
}
}  // namespace

void NativeCharacterFormat::store(unsigned char out[storedBytes]) const {
    put32(out + 0, size);
    put32(out + 4, mask);
    put32(out + 8, effects);
    put32(out + 12, static_cast<std::uint32_t>(height));
    put32(out + 16, static_cast<std::uint32_t>(offset));
    put32(out + 20, textColor);
    out[24] = charSet;
    out[25] = pitchAndFamily;
    std::memcpy(out + 26, faceName, sizeof faceName);
    std::memcpy(out + 58, padding, sizeof padding);
}

NativeCharacterFormat NativeCharacterFormat::load(const unsigned char in[storedBytes]) {
    NativeCharacterFormat format;
    format.size = get32(in + 0);
    format.mask = get32(in + 4);
    format.effects = get32(in + 8);
    format.height = static_cast<std::int32_t>(get32(in + 12));
    format.offset = static_cast<std::int32_t>(get32(in + 16));
    format.textColor = get32(in + 20);
    format.charSet = in[24];
    format.pitchAndFamily = in[25];
    std::memcpy(format.faceName, in + 26, sizeof format.faceName);
    format.faceName[sizeof format.faceName - 1] = '\0';
    std::memcpy(format.padding, in + 58, sizeof format.padding);
    return format;
}

ZStyleInfo::ZStyleInfo() {
    font.setToDefault();
    const platform::FontDescription& description = *font.getNative();
    characterFormat = std::make_unique<NativeCharacterFormat>();
    characterFormat->mask = kAllValid;
    characterFormat->height = description.height;
    characterFormat->textColor = standardColors().black.getNativeColor();
    characterFormat->charSet = description.charSet;
    characterFormat->pitchAndFamily = description.pitchAndFamily;
    std::memcpy(characterFormat->faceName, description.faceName, sizeof description.faceName);
}

ZStyleInfo::~ZStyleInfo() = default;

ZClass* ZStyleInfo::getClass() {
    static ZClass* record = nullptr;
    return ZClass::recordFor("ZStyleInfo", record);
}

void ZStyleInfo::write(ZFile& file) {
    ZClass::of(*this).writeClassInfo(file);
    // A font without a description is written as the system font.
    ZFont working;
    if (font.getNative() != nullptr)
        working.copyFrom(font);
    else
        working.setToSystemDefault();

    file.writeLong(characterFormat ? kBytesWithFormat : kBytesWithoutFormat);
    unsigned char record[NativeCharacterFormat::storedBytes];
    if (characterFormat) {
        characterFormat->store(record);
        file.writeBytes(record, sizeof record);
    }
    platform::writeFontDescription(*working.getNative(), record);
    file.writeBytes(record, platform::fontDescriptionBytes);
    const auto size = static_cast<std::uint16_t>(working.getSize());
    const unsigned char sizeBytes[2] = {static_cast<unsigned char>(size & 0xFF),
                                        static_cast<unsigned char>(size >> 8)};
    file.writeBytes(sizeBytes, sizeof sizeBytes);
}

void ZStyleInfo::read(ZFile& file) {
    if (!ZClass::of(*this).readClassInfo(file)) return;
    std::int32_t count = 0;
    if (!file.readLong(count)) return;
    if (count < 0) {
        file.refuseStream(ZFile::ReadError);  // no writer gives a negative count
        return;
    }
    if (count == 0) return;
    // A count the rest of the file cannot hold: refused before anything of the style changes.
    if (count > file.getBytesLeft()) {
        file.refuseStream(ZFile::EndOfFile);
        return;
    }
    if (count != kBytesWithFormat && count != kBytesWithoutFormat) {
        // A layout this reader does not know: pass over the bytes it announces, so that what
        // follows in the file is read from its own place.
        file.setPosition(file.getPosition() + count);
        return;
    }

    unsigned char record[NativeCharacterFormat::storedBytes];
    if (count == kBytesWithFormat) {
        if (!readExactly(file, record, sizeof record)) return;
        if (!characterFormat) characterFormat = std::make_unique<NativeCharacterFormat>();
        *characterFormat = NativeCharacterFormat::load(record);
    }
    if (!readExactly(file, record, platform::fontDescriptionBytes)) return;
    font.ensureNative() = platform::readFontDescription(record);
    // The stored size is not needed: the description's height, taken at 96 dots per inch,
    // gives it.
    font.size = static_cast<std::int16_t>(
        std::abs(platform::mulDivRounded(font.getNative()->height, 72, 96)));
    font.setName(ZString(font.getNative()->faceName));
    unsigned char storedSize[2];
    readExactly(file, storedSize, sizeof storedSize);
}
