// Reference counting and the allocation operators of the root class.
#include "ZThing.h"

#include "ZClass.h"
#include "ZMemory.h"
#include "ZReport.h"

#include <cstring>

namespace {
// The last-allocated marker: the only way a constructor learns that its object is a heap block.
void* lastBlock = nullptr;

// Where the count lies in an object's block. A holder may still drop its reference after the
// object was deleted (a misuse that must end in the fatal report, not in undefined behaviour),
// so the count is read and written as raw memory of the block rather than as a member.
std::ptrdiff_t countOffset = -1;

std::int32_t readCount(const ZThing* object) {
    std::int32_t value;
    std::memcpy(&value, reinterpret_cast<const char*>(object) + countOffset, sizeof value);
    return value;
}

void writeCount(ZThing* object, std::int32_t value) {
    std::memcpy(reinterpret_cast<char*>(object) + countOffset, &value, sizeof value);
}
}  // namespace

ZThing::ZThing() : onHeap(false), refCount(1) {
    countOffset = reinterpret_cast<const char*>(&refCount) - reinterpret_cast<const char*>(this);
    if (static_cast<void*>(this) == lastBlock) {
        onHeap = true;
        lastBlock = nullptr;
    }
}

ZThing::~ZThing() = default;

void ZThing::doTimerTask() {}
void ZThing::read(ZFile&) {}
void ZThing::write(ZFile&) {}

void* ZThing::lastAllocated() {
    return lastBlock;
}

void* ZThing::operator new(std::size_t size) {
    void* block = ZMemory::allocateMemory(static_cast<std::int32_t>(size), false);
    lastBlock = block;
    return block;
}

void ZThing::operator delete(ZThing* object, std::destroying_delete_t) {
    if (object == nullptr) {
        showWarningBox("ZThing::operator delete", "Warning! P==NULL!");
        return;
    }
    // The destructor chain runs first, as for any delete; the count and the flag are read
    // before it so that the release decision does not depend on a destroyed object.
    const bool wasOnHeap = object->onHeap;
    const std::int32_t count = readCount(object) - 1;
    object->~ZThing();
    if (!wasOnHeap) {
        showWarningBox("ZThing::operator delete", "Warning! Object Not On Heap!");
        return;
    }
    if (count == 0) {
        ZMemory::disposeMemory(object);
    } else if (count > 0) {
        // Another holder still points at the block; it stays until that holder lets go, which
        // then ends the program (the object is already destroyed).
        writeCount(object, count);
    } else {
        showErrorBox("ZThing::operator delete", "Fatal Error! Reference Count Negative!");
    }
}

void ZThing::operator delete(void* block) {
    if (block != nullptr) ZMemory::disposeMemory(block);
}

ZThing* ZThing::assign(ZThing* source) {
    if (source == nullptr) showErrorBox("ZThing::assign", "Source == NULL.");
    if (!source->onHeap) showErrorBox("ZThing::assign", "Source Not On Heap.");
    source->refCount += 1;
    return source;
}

ZThing* ZThing::unassign(ZThing* object) {
    if (object == nullptr) return nullptr;
    const std::int32_t count = readCount(object) - 1;
    writeCount(object, count);
    if (count == 1) {
        delete object;
    } else if (count < 1) {
        showErrorBox("ZThing::unassign", "Fatal Error! Reference Count Negative!");
    }
    return nullptr;
}

// The record registered as "ZThing"; null until the registry holds it (see ZClass.h).
ZClass* ZThing::getClass() {
    static ZClass* record = nullptr;
    return ZClass::recordFor("ZThing", record);
}
