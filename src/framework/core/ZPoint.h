// ZPoint and ZSize: pairs of signed 16-bit values.
#pragma once
#include <cstdint>

#include "ZThing.h"
#include "ZValue16.h"

class ZPoint : public ZThing {
  public:
    // The default point starts at (0, 0); every user sets it before reading anyway.
    ZPoint() : x(0), y(0) {}
    ZPoint(long px, long py) : x(cut16(px)), y(cut16(py)) {}
    ZPoint(const ZPoint& other) : ZThing(), x(other.x), y(other.y) {}
    ZPoint& operator=(const ZPoint& other) {
        x = other.x;
        y = other.y;
        return *this;
    }

    void set(long px, long py) {
        x = cut16(px);
        y = cut16(py);
    }
    void setX(long px) { x = cut16(px); }
    void setY(long py) { y = cut16(py); }
    void get(std::int16_t& px, std::int16_t& py) const {
        px = x;
        py = y;
    }
    std::int16_t getX() const { return x; }
    std::int16_t getY() const { return y; }

    bool operator!=(const ZPoint& other) const { return x != other.x || y != other.y; }
    bool operator==(const ZPoint& other) const { return !(*this != other); }

    // Object stream: class info, then x and y as 16-bit values.
    ZClass* getClass() override;
    void read(ZFile& file) override;
    void write(ZFile& file) override;

  private:
    std::int16_t x;
    std::int16_t y;
};

class ZSize : public ZThing {
  public:
    ZSize() : width(0), height(0) {}
    ZSize(long w, long h) : width(cut16(w)), height(cut16(h)) {}
    ZSize(const ZSize& other) : ZThing(), width(other.width), height(other.height) {}
    ZSize& operator=(const ZSize& other) {
        width = other.width;
        height = other.height;
        return *this;
    }

    void set(long w, long h) {
        width = cut16(w);
        height = cut16(h);
    }
    void get(std::int16_t& w, std::int16_t& h) const {
        w = width;
        h = height;
    }
    std::int16_t getWidth() const { return width; }
    std::int16_t getHeight() const { return height; }

    // Object stream: class info, then width and height as 16-bit values.
    ZClass* getClass() override;
    void read(ZFile& file) override;
    void write(ZFile& file) override;

  private:
    std::int16_t width;
    std::int16_t height;
};
