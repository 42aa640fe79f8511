// ZThing, the root of every framework and game class: reference counting, the on-heap flag and
// the five common virtual operations.
#pragma once
#include <cstddef>
#include <cstdint>
#include <new>

class ZClass;
class ZFile;

class ZThing {
  public:
    ZThing();
    virtual ~ZThing();

    // Copying through the root is refused when the program is built; value classes define
    // their own copy operations, which never copy the count or the flag.
    ZThing(const ZThing&) = delete;
    ZThing& operator=(const ZThing&) = delete;

    // Called by the timer manager (only it overrides this).
    virtual void doTimerTask();
    // The object's class record; unregistered classes answer the record of "ZThing".
    virtual ZClass* getClass();
    // Restore or store the object's state in an open file (object streams).
    virtual void read(ZFile& file);
    virtual void write(ZFile& file);

    // The allocation operator: a block from ZMemory (not cleared), remembered as the
    // last-allocated block so that the constructor can tell it is on the heap.
    static void* operator new(std::size_t size);
    // Release: runs the destructor chain, then frees the block when no holder is left
    // (see ZThing.cpp for the rules and their reports).
    static void operator delete(ZThing* object, std::destroying_delete_t);
    // Frees a block whose construction never completed (the framework throws nothing, so this
    // only pairs with the allocation operator).
    static void operator delete(void* block);
    // Construction in storage the object does not own: such an object is not on the heap.
    static void* operator new(std::size_t, void* where) { return where; }
    static void operator delete(void*, void*) {}

    // Takes a reference to `source` for the holder it is called on; returns `source`.
    static ZThing* assign(ZThing* source);
    // Drops a reference; destroys the object when no holder is left. Returns null, so that
    // holders write `p = unassign(p)`.
    static ZThing* unassign(ZThing* object);

    template <class T>
    static T* assign(T* source) {
        return static_cast<T*>(assign(static_cast<ZThing*>(source)));
    }
    template <class T>
    static T* unassign(T* object) {
        unassign(static_cast<ZThing*>(object));
        return nullptr;
    }

    bool isOnHeap() const { return onHeap; }
    std::int32_t getRefCount() const { return refCount; }

    // The block most recently returned by the allocation operator and not yet claimed by a
    // constructor (null when none).
    static void* lastAllocated();

  private:
    bool onHeap;
    std::int32_t refCount;
};
