/*
 * Keeps each text in one ZMemory block of length + 1 bytes, the last being zero, or in no block at
 * all, with a null pointer and length 0. Constructors and assignments fill the block through take;
 * the appends build the joined text in a new block and only then dispose of the old one. Number
 * formatting writes its digits into a buffer or a temporary string and assigns the result. The
 * stored length, not the closing zero, bounds the scans and comparisons, so a zero character may
 * lie inside the text.
 */
#include "ZString.h"

#include <cstring>

#include "ZMemory.h"

namespace {
// Must not get null, which strlen cannot take; the callers test for it first.
std::int32_t textLength(const char* t) {
    return static_cast<std::int32_t>(std::strlen(t));
}
}  // namespace

ZString::ZString() : text(nullptr), length(0) {}

// Null leaves the string without a block, while "" gets a block of one byte, so hasText tells the
// two apart.
ZString::ZString(const char* t) : text(nullptr), length(0) {
    if (t != nullptr) take(t, textLength(t));
}

// The root is built afresh because its copy constructor is deleted: the copy starts with its own
// count and heap flag. A source without text is read as "", so the copy does own a block.
ZString::ZString(const ZString& other) : ZThing(), text(nullptr), length(0) {
    take(other.getText(), other.length);
}

ZString::~ZString() {
    clear();
}

// Replaces the text by `count` characters (which may point into the old text).
void ZString::take(const char* characters, std::int32_t count) {
    char* block = static_cast<char*>(ZMemory::allocateMemory(count + 1, false));
    if (count > 0) std::memcpy(block, characters, static_cast<std::size_t>(count));
    block[count] = '\0';
    // Disposed of only after the copy above, since the characters may come from this very block.
    if (text != nullptr) ZMemory::disposeMemory(text);
    text = block;
    length = count;
}

ZString& ZString::operator=(const ZString& other) {
    if (*this == other) return *this;  // also self-assignment: nothing to do, nothing allocated
    clear();
    take(other.getText(), other.length);
    return *this;
}

ZString& ZString::operator=(const char* t) {
    if (t == text && t != nullptr) return *this;
    // Clearing first would free the source. With text "abcd" and t pointing at the 'c', the copy
    // holds "cd" before the old block goes.
    if (t != nullptr && text != nullptr && t >= text && t <= text + length) {
        ZString copy(t);  // the source lies inside this string's own text
        return *this = copy;
    }
    clear();
    if (t != nullptr) take(t, textLength(t));
    return *this;
}

// Leaves the pointer null, so clearing again, or destroying a cleared string, frees nothing twice.
void ZString::clear() {
    if (text != nullptr) ZMemory::disposeMemory(text);
    text = nullptr;
    length = 0;
}

char ZString::charAt(std::int32_t index) const {
    if (index < 0 || index >= length) return 0;
    return text[index];
}

bool ZString::operator==(const ZString& other) const {
    if (length != other.length) return false;
    // Length 0 is settled before memcmp because either text may then be null.
    return length == 0 || std::memcmp(text, other.text, static_cast<std::size_t>(length)) == 0;
}

// Null counts as equal to a string of length 0, whether or not that string holds a block.
bool ZString::operator!=(const char* other) const {
    if (other == nullptr) return length != 0;
    std::int32_t n = textLength(other);
    if (n != length) return true;
    return n != 0 && std::memcmp(text, other, static_cast<std::size_t>(n)) != 0;
}

bool ZString::operator!=(const ZString& other) const {
    return *this != other.getText();
}

ZString& ZString::operator+=(const ZString& other) {
    if (other.length == 0) return *this;
    ZString copy(other);  // `other` may be this string
    std::int32_t n = length + copy.length;
    char* block = static_cast<char*>(ZMemory::allocateMemory(n + 1, false));
    if (length > 0) std::memcpy(block, text, static_cast<std::size_t>(length));
    std::memcpy(block + length, copy.text, static_cast<std::size_t>(copy.length));
    block[n] = '\0';
    if (text != nullptr) ZMemory::disposeMemory(text);
    text = block;
    length = n;
    return *this;
}

// The copy is taken before anything is freed, so the argument may point into this string's own
// text.
ZString& ZString::operator+=(const char* other) {
    if (other == nullptr) return *this;
    ZString copy(other);
    return *this += copy;
}

ZString& ZString::operator+=(char c) {
    // Always appends, even the zero character (it then ends the text for C callers).
    std::int32_t n = length + 1;
    char* block = static_cast<char*>(ZMemory::allocateMemory(n + 1, false));
    if (length > 0) std::memcpy(block, text, static_cast<std::size_t>(length));
    block[length] = c;
    block[n] = '\0';
    if (text != nullptr) ZMemory::disposeMemory(text);
    text = block;
    length = n;
    return *this;
}

ZString ZString::operator+(const ZString& other) const {
    ZString result(*this);
    result += other;
    return result;
}

// Signs are accepted anywhere among the digits: "12-3" gives -123, "-5+" gives 5 and "12a4" gives
// 12. A leading space ends the scan at once with 0. The sum is unsigned so that too many digits
// wrap: "4294967297" gives 1.
std::int32_t ZString::toInteger() const {
    std::uint32_t value = 0;
    bool negative = false;
    for (std::int32_t i = 0; i < length; ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            value = value * 10u + static_cast<std::uint32_t>(c - '0');
        } else if (c == '-') {
            negative = true;
        } else if (c == '+') {
            negative = false;
        } else {
            break;
        }
    }
    if (negative) value = 0u - value;
    return static_cast<std::int32_t>(value);
}

void ZString::setInteger(std::int32_t value) {
    // The longest result, "-2147483648", needs 11 characters and the zero. Digits come out lowest
    // first, so the buffer is filled from its end.
    char buffer[16];
    int pos = sizeof buffer;
    buffer[--pos] = '\0';
    // Work on the magnitude as unsigned so that the most negative value is written in full.
    std::uint32_t magnitude =
        value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    // Tests after the first digit so that 0 is written as "0".
    do {
        buffer[--pos] = static_cast<char>('0' + magnitude % 10u);
        magnitude /= 10u;
    } while (magnitude != 0);
    if (value < 0) buffer[--pos] = '-';
    *this = buffer + pos;
}

// Rounds the magnitude and puts the sign back in front, so halves move away from zero: -2.5 with
// no decimals becomes "-3". Both parts go through setInteger and must fit 32 bits, which for the
// fraction means at most 9 decimals.
void ZString::setReal(double value, std::int16_t decimals) {
    bool negative = value < 0;
    double magnitude = negative ? -value : value;
    auto integerPart = static_cast<std::int64_t>(magnitude);
    double fraction = magnitude - static_cast<double>(integerPart);
    double factor = 1.0;
    // Takes one digit more than asked for, to round by. For 2.75 with one decimal, scaled is 75
    // and digits becomes 7 + 1 = 8, giving "2.8".
    for (int i = 0; i < decimals + 1; ++i) factor *= 10.0;
    auto scaled = static_cast<std::int64_t>(fraction * factor);
    std::int64_t digits = scaled / 10 + (scaled % 10 >= 5 ? 1 : 0);
    std::int64_t whole = 1;
    for (int i = 0; i < decimals; ++i) whole *= 10;
    // Rounding may fill the fraction up: 1.96875 with one decimal gives digits 10, which reaches
    // whole = 10, so the result is "2.0".
    if (digits >= whole) {
        integerPart += 1;
        digits = 0;
    }
    ZString result;
    if (negative) result += '-';
    ZString number;
    number.setInteger(static_cast<std::int32_t>(integerPart));
    result += number;
    if (decimals > 0) {
        result += '.';
        ZString fractionDigits;
        fractionDigits.setInteger(static_cast<std::int32_t>(digits));
        // Restores leading zeros that the integer form drops: 3.0625 with three decimals has
        // digits 63, and one '0' makes it "3.063".
        for (std::int32_t pad = fractionDigits.getLength(); pad < decimals; ++pad) result += '0';
        result += fractionDigits;
    }
    *this = result;
}

std::int32_t ZString::countChar(char c) const {
    std::int32_t n = 0;
    for (std::int32_t i = 0; i < length; ++i) n += text[i] == c ? 1 : 0;
    return n;
}
