// ZClass: the class registry that lets objects be written to a file and read back by class. Each
// streamable class has one record: its name, a procedure that makes a default object, a version
// and a class ID derived from the name. Every object stream begins with the class ID and version.
//
// How a class finds its record. Registration happens once at start-up (ZApplication::run
// registers "ZArray", "ZBag", "ZColor", "ZNumber", "ZThing", "ZFile", "ZStyleInfo",
// "ZStyledText", "ZPoint", "ZRectangle", "ZSize", "ZString" in that order, each with version 1
// and ZClass::createDefault<T>). A streamable class does not need to be known to core: its
// getClass override asks the registry for its own name through recordFor, which remembers the
// record once it exists (records are never removed):
//
//     ZClass* ZStyleInfo::getClass() {
//         static ZClass* record = nullptr;
//         return ZClass::recordFor("ZStyleInfo", record);
//     }
//
// Until its name is registered a class answers the "ZThing" record (and so streams as "ZThing"),
// and null while not even "ZThing" is registered; ZClass::of turns that null into an error box.
// Tests register what they need with registerClassOnce, which leaves a registered name alone.
#pragma once
#include <cstdint>

#include "ZString.h"
#include "ZThing.h"

class ZClass : public ZThing {
  public:
    using CreateProc = ZThing* (*)();
    // The creation procedure of a class with a default constructor.
    template <class T>
    static ZThing* createDefault() {
        return new T();
    }

    ZClass();

    // Makes a record, appends it to the registry and gives it its class ID.
    static ZClass* registerClass(const char* name, CreateProc createProc, std::int32_t version);
    // registerClass unless a record of that name exists already (which is then returned).
    static ZClass* registerClassOnce(const char* name, CreateProc createProc, std::int32_t version);

    // The product of the name's character codes taken as signed 8-bit values, wrapping at 32 bits;
    // "Class Already Registered!" for a record with an ID, "Class ID Collision!" for an ID taken.
    void generateClassID();
    static std::int32_t computeClassID(const char* name);

    // The record with that ID; "Class Was Not Registered." when none has it.
    static ZClass* findClass(std::int32_t classID);
    // The same without the report: null when none has it.
    static ZClass* lookUpClass(std::int32_t classID);
    // The record registered under the name, or null.
    static ZClass* findClassNamed(const char* name);
    // For getClass overrides: the record of `name` (remembered in `cache` once found), else the
    // record of "ZThing", else null.
    static ZClass* recordFor(const char* name, ZClass*& cache);
    // The object's record; an error box when it has none (nothing registered yet).
    static ZClass& of(ZThing& object);
    // The first record of the registry (registration order follows getNext).
    static ZClass* getFirstClass();

    // A new default object (refCount 1, on the heap); "CreateProc==NULL!" without a procedure.
    ZThing* createObject();

    // Class ID and version, each with writeLong.
    void writeClassInfo(ZFile& file);
    // Reads a class ID and a version; an ID other than this record's is the error box
    // "Invalid Class.". Answers false, without a box, when the file is not open or the class
    // info is cut short by the end of the file (the stream reader then stops).
    bool readClassInfo(ZFile& file);

    const ZString& getName() const { return name; }
    CreateProc getCreateProc() const { return createProc; }
    std::int32_t getVersion() const { return version; }
    std::int32_t getClassID() const { return classID; }
    ZClass* getNext() const { return next; }

  private:
    ZClass* next;
    ZString name;
    CreateProc createProc;
    std::int32_t version;
    std::int32_t classID;
};
