// ZBag: growth and shrinking in steps of growSize, the minimum size, and the bag's object stream.
#include "ZBag.h"

#include "ZClass.h"
#include "ZFile.h"
#include "ZReport.h"

ZBag::ZBag() : count(0), growSize(1), minSize(0) {}

ZBag::ZBag(const ZBag& other) : ZArray(), count(0), growSize(1), minSize(0) {
    // The storage mode first: it can change only while the bag has no slots.
    setIsDirect(other.getIsDirect());
    setGrowSize(other.growSize);
    setMinSize(other.minSize);
    copyContents(other);
    count = other.count;
    // The copy keeps the bag's promise of at least minSize slots.
    if (getSize() < minSize) setSize(minSize);
}

ZBag::~ZBag() {
    clear();
}

void ZBag::makeRoom() {
    if (count != getSize()) return;
    std::int64_t grown = static_cast<std::int64_t>(getSize()) + growSize;
    if (grown > INT32_MAX) showErrorBox("ZMemory::allocateMemory", "Out Of Memory!");
    setSize(static_cast<std::int32_t>(grown));
}

void ZBag::append(ZThing* object) {
    makeRoom();
    putAt(object, count);
    ++count;
}

void ZBag::appendDirect(std::int32_t word) {
    makeRoom();
    putDirectDataAt(word, count);
    ++count;
}

void ZBag::removeAt(std::int32_t index) {
    // Only entries can be removed: an index past the count would count down entries that stay.
    if (index < 0 || index >= count) showErrorBox("ZBag::removeAt", "Index Out Of Range");
    resetAt(index);
    if (index < count - 1) {
        move(index + 1, index, count - index - 1);
        clearSlotDirectly(count - 1);  // the duplicate of the last entry, already moved down
    }
    --count;
    std::int32_t size = getSize();
    if (size - growSize >= count && size - growSize >= minSize) setSize(size - growSize);
}

void ZBag::remove(const ZThing* object) {
    for (std::int32_t i = 0; i < count; ++i) {
        if (getAt(i) == object) {
            removeAt(i);
            return;
        }
    }
}

void ZBag::clear() {
    count = 0;
    resetAll();
    setSize(minSize);
}

void ZBag::setGrowSize(std::int32_t n) {
    if (count >= 1)
        showErrorBox("ZBag::setGrowSize", "Cannot change GrowSize while Bag is in use.");
    if (n <= 0) showErrorBox("ZBag::setGrowSize", "GrowSize Must Be Positive!.");
    growSize = n;
}

void ZBag::setMinSize(std::int32_t n) {
    if (count >= 1) showErrorBox("ZBag::setMinSize", "Cannot change MinSize while Bag is in use.");
    if (n < 0) showErrorBox("ZBag::setMinSize", "MinSize Must Be Positive!.");
    minSize = n;
    if (getSize() < minSize) setSize(minSize);
}

ZClass* ZBag::getClass() {
    static ZClass* record = nullptr;
    return ZClass::recordFor("ZBag", record);
}

void ZBag::write(ZFile& file) {
    ZArray::write(file);
    ZClass::of(*this).writeClassInfo(file);
    file.writeLong(count);
    file.writeLong(growSize);
    file.writeLong(minSize);
}

namespace {
// No bag of this system grows by more; a larger step from a file would make the next append
// ask for an absurd block.
constexpr std::int32_t kLargestStreamedGrowSize = 65536;
}  // namespace

void ZBag::read(ZFile& file) {
    // The slots were replaced by the array part: what the bag counted before no longer applies.
    count = 0;
    ZArray::read(file);
    // Without its count a bag has no entries: one cut short (or refused) reads as empty.
    if (file.readWasCutShort()) {
        clear();
        return;
    }
    if (!ZClass::of(*this).readClassInfo(file)) {
        clear();
        return;
    }
    std::int32_t storedCount = 0, storedGrowSize = 0, storedMinSize = 0;
    if (!file.readLong(storedCount) || !file.readLong(storedGrowSize) ||
        !file.readLong(storedMinSize)) {
        clear();
        return;
    }
    // A bag written by the framework never counts more entries than slots, never has fewer
    // slots than its minimum, and always grows; anything else is damage, and the bag stays empty.
    std::int32_t size = getSize();
    if (storedCount < 0 || storedCount > size || storedGrowSize < 1 ||
        storedGrowSize > kLargestStreamedGrowSize || storedMinSize < 0 || storedMinSize > size) {
        file.refuseStream(ZFile::ReadError);
        clear();
        return;
    }
    setMinSize(storedMinSize);
    setGrowSize(storedGrowSize);
    count = storedCount;
}
