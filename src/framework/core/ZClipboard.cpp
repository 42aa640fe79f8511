// ZClipboard: one held object and two values.
#include "ZClipboard.h"

ZClipboard* gClipboard = nullptr;

ZClipboard::ZClipboard() : object(nullptr), first(0), second(0) {}

ZClipboard::~ZClipboard() {
    clear();
}

void ZClipboard::clear() {
    object = unassign(object);
    first = 0;
}

void ZClipboard::setContents(ZThing* newObject, std::int32_t newFirst, std::int32_t newSecond) {
    if (newObject != nullptr) assign(newObject);  // taken before the old one is dropped
    clear();
    object = newObject;
    first = newFirst;
    second = newSecond;
}
