/*
 * Keeps a rectangle in two forms, the four edges in bounds and the width and height in size, which
 * have to agree. Changes given as origin and size go through set, while changes given as edges go
 * through setBounds, which derives the size with syncSize. Right and bottom are exclusive: they
 * name the first column and row outside.
 */
#include "ZRectangle.h"

ZRectangle::ZRectangle() {}

ZRectangle::ZRectangle(long left, long top, long width, long height) {
    set(left, top, width, height);
}

ZRectangle::ZRectangle(const ZRectangle& other) : ZThing() {
    set(other.getLeft(), other.getTop(), other.getWidth(), other.getHeight());
}

ZRectangle& ZRectangle::operator=(const ZRectangle& other) {
    set(other.getLeft(), other.getTop(), other.getWidth(), other.getHeight());
    return *this;
}

// Needed after a direct write to bounds that can change the distance between opposite edges.
void ZRectangle::syncSize() {
    size.set(bounds.right - bounds.left, bounds.bottom - bounds.top);
}

void ZRectangle::set(long left, long top, long width, long height) {
    // Cutting to 16 bits comes first, so the edges and size are built from the same values:
    // set(10, 20, 30, 40) gives right 40 and bottom 60.
    std::int16_t l = cut16(left), t = cut16(top), w = cut16(width), h = cut16(height);
    bounds.left = l;
    bounds.top = t;
    bounds.right = l + w;
    bounds.bottom = t + h;
    size.set(w, h);
}

// Edges are not put in order: a right of 4 with a left of 10 is kept and gives width -6.
void ZRectangle::setBounds(long left, long top, long right, long bottom) {
    bounds.left = cut16(left);
    bounds.top = cut16(top);
    bounds.right = cut16(right);
    bounds.bottom = cut16(bottom);
    syncSize();
}

void ZRectangle::get(std::int16_t& left, std::int16_t& top, std::int16_t& width,
                     std::int16_t& height) const {
    left = getLeft();
    top = getTop();
    width = getWidth();
    height = getHeight();
}

void ZRectangle::getOrigin(std::int16_t& left, std::int16_t& top) const {
    left = getLeft();
    top = getTop();
}

void ZRectangle::getBounds(std::int16_t& left, std::int16_t& top, std::int16_t& right,
                           std::int16_t& bottom) const {
    left = getLeft();
    top = getTop();
    right = getRight();
    bottom = getBottom();
}

void ZRectangle::moveTo(long left, long top) {
    set(left, top, getWidth(), getHeight());
}

void ZRectangle::setSize(long width, long height) {
    set(getLeft(), getTop(), width, height);
}

void ZRectangle::getTopLeft(ZPoint& point) const {
    point.set(bounds.left, bounds.top);
}

// This corner lies just outside the rectangle, so contains answers false for it.
void ZRectangle::getBottomRight(ZPoint& point) const {
    point.set(bounds.right, bounds.bottom);
}

// Width 21 centred in width 100 at left 0 lands at 50 - 10 = 40; halving the difference of 79
// would give 39.
void ZRectangle::centerIn(const ZRectangle& other) {
    // Each half is taken separately and truncates toward zero, as C division does.
    long left = other.getLeft() + other.getWidth() / 2 - getWidth() / 2;
    long top = other.getTop() + other.getHeight() / 2 - getHeight() / 2;
    moveTo(left, top);
}

bool ZRectangle::contains(const ZPoint& point) const {
    long x = point.getX(), y = point.getY();
    return getLeft() <= x && x < getLeft() + getWidth() && getTop() <= y &&
           y < getTop() + getHeight();
}

bool ZRectangle::isEmpty() const {
    return getWidth() == 0 || getHeight() == 0;
}

// The comparisons are strict, so rectangles that only share an edge, such as 0..10 and 10..20, do
// not intersect.
bool ZRectangle::intersects(const ZRectangle& other) const {
    return bounds.left < other.bounds.right && bounds.right > other.bounds.left &&
           bounds.top < other.bounds.bottom && bounds.bottom > other.bounds.top;
}

void ZRectangle::intersect(const ZRectangle& other) {
    if (!intersects(other)) {
        setBounds(0, 0, 0, 0);
        return;
    }
    // The inner edge wins on each side: 0..10 with 5..20 leaves 5..10.
    setBounds(bounds.left > other.bounds.left ? bounds.left : other.bounds.left,
              bounds.top > other.bounds.top ? bounds.top : other.bounds.top,
              bounds.right < other.bounds.right ? bounds.right : other.bounds.right,
              bounds.bottom < other.bounds.bottom ? bounds.bottom : other.bounds.bottom);
}

// Each side moves, so the width shrinks by twice dx: 0..100 inset by 10 becomes 10..90.
void ZRectangle::inset(long dx, long dy) {
    std::int16_t x = cut16(dx), y = cut16(dy);
    setBounds(bounds.left + x, bounds.top + y, bounds.right - x, bounds.bottom - y);
}

void ZRectangle::outset(long dx, long dy) {
    std::int16_t x = cut16(dx), y = cut16(dy);
    setBounds(bounds.left - x, bounds.top - y, bounds.right + x, bounds.bottom + y);
}

// Opposite edges move by the same amount, so size needs no syncSize as long as neither edge wraps
// at 16 bits.
void ZRectangle::offset(long dx, long dy) {
    std::int16_t x = cut16(dx), y = cut16(dy);
    bounds.left = cut16(bounds.left + x);
    bounds.top = cut16(bounds.top + y);
    bounds.right = cut16(bounds.right + x);
    bounds.bottom = cut16(bounds.bottom + y);
}

void ZRectangle::setNativeRect(const NativeRect& record) {
    // The edges are taken as they come, without cut16; only the derived size is cut.
    bounds = record;
    syncSize();
}
