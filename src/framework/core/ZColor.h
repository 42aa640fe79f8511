// ZColor: red, green and blue with 16 bits each; the platform's colour value has 8 bits per
// channel (red in bits 0-7, green 8-15, blue 16-23).
#pragma once
#include <cstdint>

#include "ZThing.h"

class ZColor : public ZThing {
  public:
    ZColor() : red(0), green(0), blue(0) {}
    ZColor(long r, long g, long b) { set(r, g, b); }
    ZColor(const ZColor& other) : ZThing(), red(other.red), green(other.green), blue(other.blue) {}
    ZColor& operator=(const ZColor& other) {
        red = other.red;
        green = other.green;
        blue = other.blue;
        return *this;
    }

    void set(long r, long g, long b) {
        red = static_cast<std::uint16_t>(r);
        green = static_cast<std::uint16_t>(g);
        blue = static_cast<std::uint16_t>(b);
    }
    void get(std::uint16_t& r, std::uint16_t& g, std::uint16_t& b) const {
        r = red;
        g = green;
        b = blue;
    }
    std::uint16_t getRed() const { return red; }
    std::uint16_t getGreen() const { return green; }
    std::uint16_t getBlue() const { return blue; }

    // From the platform value: each 8-bit channel times 256 (so 255 becomes 65280).
    void setNativeColor(std::uint32_t value) {
        red = static_cast<std::uint16_t>((value & 0xFFu) << 8);
        green = static_cast<std::uint16_t>(((value >> 8) & 0xFFu) << 8);
        blue = static_cast<std::uint16_t>(((value >> 16) & 0xFFu) << 8);
    }
    // To the platform value: the high byte of each channel.
    std::uint32_t getNativeColor() const {
        return static_cast<std::uint32_t>(red >> 8) |
               (static_cast<std::uint32_t>(green >> 8) << 8) |
               (static_cast<std::uint32_t>(blue >> 8) << 16);
    }
    bool operator==(const ZColor& other) const {
        return red == other.red && green == other.green && blue == other.blue;
    }

    // Object stream: class info, then red, green, blue as 16-bit values.
    ZClass* getClass() override;
    void read(ZFile& file) override;
    void write(ZFile& file) override;

  private:
    std::uint16_t red;
    std::uint16_t green;
    std::uint16_t blue;
};
