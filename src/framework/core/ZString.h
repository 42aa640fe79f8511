// ZString: counted, zero-terminated 8-bit text owned by the string. Every change allocates a new
// block; a string never shares its text.
#pragma once
#include <cstdint>

#include "ZThing.h"

class ZString : public ZThing {
  public:
    ZString();
    ZString(const char* text);  // NOLINT: strings are made from text literals everywhere
    ZString(const ZString& other);
    ~ZString() override;

    // Object stream: class info, then the string as ZFile::writeString stores it.
    ZClass* getClass() override;
    void read(ZFile& file) override;
    void write(ZFile& file) override;

    ZString& operator=(const ZString& other);
    ZString& operator=(const char* text);

    std::int32_t getLength() const { return length; }
    // The characters; "" for a string without text (never null).
    const char* getText() const { return text != nullptr ? text : ""; }
    // Whether the string holds a text block at all (an emptied string holds none).
    bool hasText() const { return text != nullptr; }

    void clear();
    // The character at index, or 0 outside 0 .. length - 1.
    char charAt(std::int32_t index) const;

    bool operator==(const ZString& other) const;
    bool operator!=(const char* other) const;
    bool operator!=(const ZString& other) const;

    ZString& operator+=(const ZString& other);
    ZString& operator+=(const char* other);
    ZString& operator+=(char c);
    ZString operator+(const ZString& other) const;

    // Decimal reading with the framework's sign rule (the last sign wins; any other character
    // ends the scan); 32-bit wrapping arithmetic.
    std::int32_t toInteger() const;
    void setInteger(std::int32_t value);
    // The value with `decimals` digits after the point, rounded half up.
    void setReal(double value, std::int16_t decimals);
    std::int32_t countChar(char c) const;

  private:
    void take(const char* characters, std::int32_t count);

    char* text;
    std::int32_t length;
};
