// The class records and object streams of the value classes: ZString, ZNumber, ZPoint, ZSize,
// ZRectangle and ZColor. Each stream is the class info followed by the value; a stream cut short
// leaves the value as it was.
#include "ZClass.h"
#include "ZColor.h"
#include "ZFile.h"
#include "ZNumber.h"
#include "ZPoint.h"
#include "ZRectangle.h"
#include "ZString.h"

// Hands ZClass::recordFor the same static slot on each call, together with the name under which
// the class is registered. The other value classes here do likewise, each with a slot of its own.
ZClass* ZString::getClass() {
    static ZClass* record = nullptr;
    return ZClass::recordFor("ZString", record);
}

// The class info must come first, because read checks it before it touches the value.
void ZString::write(ZFile& file) {
    ZClass::of(*this).writeClassInfo(file);
    file.writeString(*this);
}

void ZString::read(ZFile& file) {
    if (!ZClass::of(*this).readClassInfo(file)) return;
    // Reads into a temporary, so the current text survives until the whole string is known to have
    // arrived.
    ZString text;
    file.readString(text);
    if (file.readWasCutShort()) return;
    *this = text;
}

ZClass* ZNumber::getClass() {
    static ZClass* record = nullptr;
    return ZClass::recordFor("ZNumber", record);
}

void ZNumber::write(ZFile& file) {
    ZClass::of(*this).writeClassInfo(file);
    file.writeDouble(value);
}

// Reads straight into the member with no temporary, so keeping the old number on a short stream
// rests on readDouble alone.
void ZNumber::read(ZFile& file) {
    if (!ZClass::of(*this).readClassInfo(file)) return;
    file.readDouble(value);
}

ZClass* ZPoint::getClass() {
    static ZClass* record = nullptr;
    return ZClass::recordFor("ZPoint", record);
}

void ZPoint::write(ZFile& file) {
    ZClass::of(*this).writeClassInfo(file);
    file.writeShort(x);
    file.writeShort(y);
}

void ZPoint::read(ZFile& file) {
    if (!ZClass::of(*this).readClassInfo(file)) return;
    std::int16_t px = 0, py = 0;
    // The && stops at the first failed read, and set runs only when both values are in, so a point
    // never gets a new x with an old y.
    if (file.readShort(px) && file.readShort(py)) set(px, py);
}

ZClass* ZSize::getClass() {
    static ZClass* record = nullptr;
    return ZClass::recordFor("ZSize", record);
}

void ZSize::write(ZFile& file) {
    ZClass::of(*this).writeClassInfo(file);
    file.writeShort(width);
    file.writeShort(height);
}

// Width and height must be read in the order write stores them; both are 16-bit values, so a swap
// would go unnoticed.
void ZSize::read(ZFile& file) {
    if (!ZClass::of(*this).readClassInfo(file)) return;
    std::int16_t w = 0, h = 0;
    if (file.readShort(w) && file.readShort(h)) set(w, h);
}

ZClass* ZRectangle::getClass() {
    static ZClass* record = nullptr;
    return ZClass::recordFor("ZRectangle", record);
}

// Stores the size rather than the right and bottom edges: left 10 and right 30 are written as 10
// and width 20.
void ZRectangle::write(ZFile& file) {
    ZClass::of(*this).writeClassInfo(file);
    file.writeShort(getLeft());
    file.writeShort(getTop());
    file.writeShort(getWidth());
    file.writeShort(getHeight());
}

// Collects the four values in locals and passes them to set together, which takes the same left,
// top, width, height order as the stream. A failure at any of them leaves the rectangle untouched.
void ZRectangle::read(ZFile& file) {
    if (!ZClass::of(*this).readClassInfo(file)) return;
    std::int16_t left = 0, top = 0, width = 0, height = 0;
    if (file.readShort(left) && file.readShort(top) && file.readShort(width) &&
        file.readShort(height))
        set(left, top, width, height);
}

ZClass* ZColor::getClass() {
    static ZClass* record = nullptr;
    return ZClass::recordFor("ZColor", record);
}

void ZColor::write(ZFile& file) {
    ZClass::of(*this).writeClassInfo(file);
    file.writeShort(red);
    file.writeShort(green);
    file.writeShort(blue);
}

// The components are unsigned but travel as signed shorts. A stored 65535 is read as -1, and the
// cast to 16 unsigned bits turns it back into 65535.
void ZColor::read(ZFile& file) {
    if (!ZClass::of(*this).readClassInfo(file)) return;
    std::int16_t r = 0, g = 0, b = 0;
    if (file.readShort(r) && file.readShort(g) && file.readShort(b))
        set(static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(g),
            static_cast<std::uint16_t>(b));
}
