// The class registry: one list of records in order of registration, never shortened.
#include "ZClass.h"

#include "ZFile.h"
#include "ZReport.h"

namespace {
// Null until the first registration. A constant initialiser sets it before any constructor of a
// static object runs, so a registration made that early still finds a valid empty list.
ZClass* registryHead = nullptr;
}  // namespace

// A classID of 0 means "no ID yet"; generateClassID relies on it to refuse a record that already
// has one.
ZClass::ZClass() : next(nullptr), createProc(nullptr), version(1), classID(0) {}

ZClass* ZClass::registerClass(const char* className, CreateProc proc, std::int32_t classVersion) {
    auto* record = new ZClass();
    record->name = className;
    record->createProc = proc;
    record->version = classVersion;
    if (registryHead == nullptr) {
        registryHead = record;
    } else {
        ZClass* last = registryHead;
        while (last->next != nullptr) last = last->next;
        last->next = record;
    }
    // The record is linked before it gets its ID, so the collision search meets it in the list and
    // has to skip it. Registering the same name twice ends in the collision box, since equal names
    // give equal IDs; registerClassOnce avoids that.
    record->generateClassID();
    return record;
}

ZClass* ZClass::registerClassOnce(const char* className, CreateProc proc,
                                  std::int32_t classVersion) {
    // An existing record keeps its own procedure and version; the ones passed here are then
    // ignored.
    if (ZClass* existing = findClassNamed(className)) return existing;
    return registerClass(className, proc, classVersion);
}

// "ab" gives 97 * 98 = 9506, and so does "ba": names made of the same characters collide whatever
// their order. A null or empty name gives 1.
std::int32_t ZClass::computeClassID(const char* className) {
    std::uint32_t id = 1;
    for (const char* c = className; c != nullptr && *c != '\0'; ++c) {
        // The cast through int8_t makes the ID independent of whether plain char is signed: byte
        // 0xE9 counts as -23 everywhere.
        auto factor = static_cast<std::int32_t>(static_cast<std::int8_t>(*c));
        id *= static_cast<std::uint32_t>(factor);  // unsigned: wraps at 32 bits as stated
    }
    return static_cast<std::int32_t>(id);
}

void ZClass::generateClassID() {
    if (classID != 0) showErrorBox("ZClass::generateClassID", "Class Already Registered!");
    std::int32_t id = computeClassID(name.getText());
    // A product that wraps to 0 would read back as an empty array slot: it collides with that
    // marker as surely as with another class.
    if (id == 0) showErrorBox("ZClass::generateClassID", "Class ID Collision!");
    for (ZClass* other = registryHead; other != nullptr; other = other->next) {
        if (other != this && other->classID == id)
            showErrorBox("ZClass::generateClassID", "Class ID Collision!");
    }
    classID = id;
}

ZClass* ZClass::lookUpClass(std::int32_t id) {
    for (ZClass* record = registryHead; record != nullptr; record = record->next)
        if (record->classID == id) return record;
    return nullptr;
}

ZClass* ZClass::findClass(std::int32_t id) {
    ZClass* record = id == 0 ? nullptr : lookUpClass(id);
    if (record == nullptr) showErrorBox("ZClass::findClass", "Class Was Not Registered.");
    return record;
}

ZClass* ZClass::findClassNamed(const char* className) {
    ZString wanted(className);
    for (ZClass* record = registryHead; record != nullptr; record = record->next)
        if (record->name == wanted) return record;
    return nullptr;
}

// The "ZThing" fallback is never put into `cache`, so a class asked before its registration finds
// its own record on a later call.
ZClass* ZClass::recordFor(const char* className, ZClass*& cache) {
    if (cache == nullptr) cache = findClassNamed(className);
    if (cache != nullptr) return cache;
    static ZClass* thingRecord = nullptr;
    if (thingRecord == nullptr) thingRecord = findClassNamed("ZThing");
    return thingRecord;
}

ZClass& ZClass::of(ZThing& object) {
    ZClass* record = object.getClass();
    if (record == nullptr) showErrorBox("ZClass::findClass", "Class Was Not Registered.");
    return *record;
}

ZClass* ZClass::getFirstClass() {
    return registryHead;
}

ZThing* ZClass::createObject() {
    if (createProc == nullptr) showErrorBox("ZClass::createObject", "CreateProc==NULL!");
    return createProc();
}

void ZClass::writeClassInfo(ZFile& file) {
    file.writeLong(classID);
    file.writeLong(version);
}

bool ZClass::readClassInfo(ZFile& file) {
    if (!file.isOpen()) return false;
    std::int32_t id = 0;
    std::int32_t storedVersion = 0;
    if (!file.readLong(id)) return false;
    // A stream written while the class still answered the "ZThing" record carries that ID, and
    // ends here once the class has a record of its own.
    if (id != classID) showErrorBox("ZClass::readClassInfo", "Invalid Class.");
    // The version is written for every object and ignored on reading.
    return file.readLong(storedVersion);
}
