// ZRectangle: left, top, width, height, kept both as a platform rectangle record (edges, right
// and bottom exclusive) and as a size. Every argument is cut to signed 16 bits before use.
#pragma once
#include <cstdint>

#include "ZPoint.h"
#include "ZThing.h"

// The platform's rectangle record (Win32 RECT): four signed 32-bit edges.
struct NativeRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

class ZRectangle : public ZThing {
  public:
    ZRectangle();
    ZRectangle(long left, long top, long width, long height);
    ZRectangle(const ZRectangle& other);
    ZRectangle& operator=(const ZRectangle& other);

    // Object stream: class info, then left, top, width, height as 16-bit values.
    ZClass* getClass() override;
    void read(ZFile& file) override;
    void write(ZFile& file) override;

    void set(long left, long top, long width, long height);
    void setBounds(long left, long top, long right, long bottom);
    void get(std::int16_t& left, std::int16_t& top, std::int16_t& width,
             std::int16_t& height) const;
    void getOrigin(std::int16_t& left, std::int16_t& top) const;
    void getBounds(std::int16_t& left, std::int16_t& top, std::int16_t& right,
                   std::int16_t& bottom) const;
    std::int16_t getLeft() const { return cut16(bounds.left); }
    std::int16_t getTop() const { return cut16(bounds.top); }
    std::int16_t getRight() const { return cut16(bounds.right); }
    std::int16_t getBottom() const { return cut16(bounds.bottom); }
    std::int16_t getWidth() const { return cut16(bounds.right - bounds.left); }
    std::int16_t getHeight() const { return cut16(bounds.bottom - bounds.top); }

    void moveTo(long left, long top);
    void setSize(long width, long height);
    void getTopLeft(ZPoint& point) const;
    void getBottomRight(ZPoint& point) const;

    void centerIn(const ZRectangle& other);
    bool contains(const ZPoint& point) const;
    bool isEmpty() const;
    bool intersects(const ZRectangle& other) const;
    void intersect(const ZRectangle& other);
    void inset(long dx, long dy);
    void outset(long dx, long dy);
    void offset(long dx, long dy);

    const NativeRect& getNativeRect() const { return bounds; }
    void setNativeRect(const NativeRect& record);
    const ZSize& getSize() const { return size; }

  private:
    void syncSize();

    NativeRect bounds;
    ZSize size;
};
