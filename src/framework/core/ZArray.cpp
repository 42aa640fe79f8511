// ZArray: slots, the holder rules of object storage, and the array's object stream.
#include "ZArray.h"

#include <cstring>

#include "ZClass.h"
#include "ZFile.h"
#include "ZMemory.h"
#include "ZMouse.h"
#include "ZReport.h"

namespace {
constexpr std::int32_t kSlotBytes = static_cast<std::int32_t>(sizeof(std::uintptr_t));
// Arrays of arrays deeper than this are not something this system writes; a stream that
// nests further is refused before it can exhaust the stack.
constexpr int kDeepestStream = 64;
int streamDepth = 0;
// Bytes that the arrays whose reading is under way still need for their remaining slots (four
// at least per slot). A nested array must leave room for them, so all the slots claimed at any
// moment fit in the rest of the file, and a damaged stream cannot make the arrays it nests
// allocate more than about twice the file's size.
std::int64_t pendingSlotBytes = 0;

std::uintptr_t* allocateSlots(std::int32_t n) {
    if (n < 0 || n > INT32_MAX / kSlotBytes)
        showErrorBox("ZMemory::allocateMemory", "Out Of Memory!");
    return static_cast<std::uintptr_t*>(ZMemory::allocateMemory(n * kSlotBytes, true));
}
}  // namespace

ZArray::ZArray() : size(0), items(nullptr), isDirect(false) {}

ZArray::~ZArray() {
    resetAll();
    if (items != nullptr) ZMemory::disposeMemory(items);
    items = nullptr;
    size = 0;
}

std::int32_t ZArray::getCount() const {
    return size;
}

bool ZArray::isEmpty() const {
    return size == 0;
}

void ZArray::setSize(std::int32_t n) {
    if (n == size) return;
    if (n == 0) {
        resetAll();
        if (items != nullptr) ZMemory::disposeMemory(items);
        items = nullptr;
        size = 0;
        return;
    }
    std::uintptr_t* fresh = allocateSlots(n);
    for (std::int32_t i = n; i < size; ++i) resetAt(i);
    std::int32_t kept = n < size ? n : size;
    if (kept > 0) std::memcpy(fresh, items, static_cast<std::size_t>(kept) * sizeof *items);
    if (items != nullptr) ZMemory::disposeMemory(items);
    items = fresh;
    size = n;
}

void ZArray::setIsDirect(bool direct) {
    if (size != 0) showErrorBox("ZArray::setIsDirect", "Array Is In Use");
    isDirect = direct;
}

void ZArray::putAt(ZThing* object, std::int32_t index) {
    if (!inRange(index)) showErrorBox("ZArray::putAt", "Index Out Of Range");
    if (isDirect) showErrorBox("ZArray::putAt", "Array Is Direct");
    if (object == nullptr) {
        resetAt(index);
        return;
    }
    if (!object->isOnHeap()) showErrorBox("ZArray::putAt", "Object Not On Heap");
    if (objectAt(index) == object) return;  // already held here
    resetAt(index);
    items[index] = reinterpret_cast<std::uintptr_t>(ZThing::assign(object));
}

ZThing* ZArray::getAt(std::int32_t index) const {
    if (!inRange(index)) showErrorBox("ZArray::getAt", "Index Out Of Range");
    if (isDirect) showErrorBox("ZArray::getAt", "Array Is Direct");
    return objectAt(index);
}

ZThing* ZArray::operator[](std::int32_t index) const {
    if (!inRange(index)) showErrorBox("ZArray::operator[]", "Index Out Of Range");
    if (isDirect) showErrorBox("ZArray::operator[]", "Array Is Direct");
    return objectAt(index);
}

void ZArray::putDirectDataAt(std::int32_t word, std::int32_t index) {
    if (!inRange(index)) showErrorBox("ZArray::putDirectDataAt", "Index Out Of Range");
    if (!isDirect) showErrorBox("ZArray::putDirectDataAt", "Array Is Not Direct");
    items[index] = static_cast<std::uint32_t>(word);
}

std::int32_t ZArray::getDirectDataAt(std::int32_t index) const {
    if (!inRange(index)) showErrorBox("ZArray::getDirectDataAt", "Index Out Of Range");
    if (!isDirect) showErrorBox("ZArray::getDirectDataAt", "Array Is Not Direct");
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(items[index]));
}

void ZArray::resetAt(std::int32_t index) {
    if (!inRange(index)) showErrorBox("ZArray::resetAt", "Index Out Of Range");
    if (!isDirect) {
        ZThing* object = objectAt(index);
        items[index] = 0;  // emptied before the release, which may reach this array again
        ZThing::unassign(object);
    }
    items[index] = 0;
}

void ZArray::resetAll() {
    // An empty slot holds nothing to let go: the spare slots a bag keeps so that the frame path
    // never allocates are passed over at a glance (a bag cleared every frame has 128 of them).
    for (std::int32_t i = 0; i < size; ++i)
        if (items[i] != 0) resetAt(i);
}

void ZArray::move(std::int32_t from, std::int32_t to, std::int32_t n) {
    if (!inRange(from) || !inRange(to) || n < 1 || n > size - from || n > size - to)
        showErrorBox("ZArray::move", "Index Out Of Range");
    // The raw words, in place even where the ranges overlap: removing from a bag on the frame
    // path then allocates nothing.
    std::memmove(items + to, items + from, static_cast<std::size_t>(n) * sizeof *items);
}

void ZArray::swap(std::int32_t a, std::int32_t b) {
    if (!inRange(a) || !inRange(b)) showErrorBox("ZArray::swap:", "Index Out Of Range");
    std::uintptr_t value = items[a];
    items[a] = items[b];
    items[b] = value;
}

std::int32_t ZArray::findIndexOf(const ZThing* object) const {
    if (isDirect) showErrorBox("ZArray::findIndexOf", "Array Is Direct");
    for (std::int32_t i = 0; i < size; ++i)
        if (objectAt(i) == object) return i;
    return -1;
}

void ZArray::copyContents(const ZArray& other) {
    if (&other == this) return;
    if (isDirect != other.isDirect) {
        setSize(0);
        isDirect = other.isDirect;
    }
    std::int32_t n = other.getCount();
    setSize(n);
    for (std::int32_t i = 0; i < n; ++i) {
        if (isDirect)
            putDirectDataAt(other.getDirectDataAt(i), i);
        else
            putAt(other.objectAt(i), i);
    }
}

ZClass* ZArray::getClass() {
    static ZClass* record = nullptr;
    return ZClass::recordFor("ZArray", record);
}

void ZArray::write(ZFile& file) {
    ZClass::of(*this).writeClassInfo(file);
    file.writeLong(size);
    file.writeChar(isDirect ? 1 : 0);
    if (isDirect) {
        // The raw words as they lie in memory: the one part of a stream in the machine's own
        // byte order.
        if (size > 0) {
            auto* words = static_cast<std::uint32_t*>(ZMemory::allocateMemory(size * 4, false));
            for (std::int32_t i = 0; i < size; ++i) words[i] = static_cast<std::uint32_t>(items[i]);
            file.writeBytes(words, size * 4);
            ZMemory::disposeMemory(words);
        }
    } else {
        for (std::int32_t i = 0; i < size; ++i) {
            ZThing* object = objectAt(i);
            if (object == nullptr) {
                file.writeLong(0);
                continue;
            }
            file.writeLong(ZClass::of(*object).getClassID());
            object->write(file);
        }
    }
    if (gMouse != nullptr) gMouse->busyTick();
}

void ZArray::read(ZFile& file) {
    if (!ZClass::of(*this).readClassInfo(file)) return;
    std::int32_t storedSize = 0;
    std::uint8_t storedDirect = 0;
    if (!file.readLong(storedSize) || !file.readChar(storedDirect)) return;
    // Every slot takes at least four bytes of the stream, so a size the rest of the file cannot
    // hold is damage, refused before anything is allocated for it.
    if (storedSize < 0) {
        file.refuseStream(ZFile::ReadError);
        return;
    }
    if (static_cast<std::int64_t>(storedSize) * 4 + pendingSlotBytes > file.getBytesLeft()) {
        file.refuseStream(ZFile::EndOfFile);
        return;
    }
    if (streamDepth >= kDeepestStream) {
        file.refuseStream(ZFile::ReadError);
        return;
    }
    bool direct = storedDirect != 0;
    if (direct != isDirect) {
        setSize(0);
        isDirect = direct;
    }
    setSize(storedSize);
    if (isDirect) {
        if (size > 0) {
            auto* words = static_cast<std::uint32_t*>(ZMemory::allocateMemory(size * 4, true));
            file.readBytes(words, size * 4);  // the size was checked against the file above
            for (std::int32_t i = 0; i < size; ++i) items[i] = words[i];
            ZMemory::disposeMemory(words);
        }
    } else {
        ++streamDepth;
        for (std::int32_t i = 0; i < size; ++i) {
            std::int32_t classID = 0;
            if (!file.readLong(classID)) break;
            if (classID == 0) {
                resetAt(i);
                continue;
            }
            ZThing* object = ZClass::findClass(classID)->createObject();
            const std::int64_t stillNeeded = static_cast<std::int64_t>(size - i - 1) * 4;
            pendingSlotBytes += stillNeeded;
            object->read(file);
            pendingSlotBytes -= stillNeeded;
            putAt(object, i);  // the array becomes the object's only holder
            if (file.readWasCutShort()) break;
        }
        --streamDepth;
    }
    if (gMouse != nullptr) gMouse->busyTick();
}
