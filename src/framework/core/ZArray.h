// ZArray: the framework's one container, a fixed number of slots holding either shared objects
// (the array is their holder) or raw 32-bit words. Every misuse ends the program with an error box.
#pragma once
#include <cstdint>

#include "ZThing.h"

class ZArray : public ZThing {
  public:
    ZArray();
    ~ZArray() override;

    ZClass* getClass() override;
    // Object streams: size, isDirect, then the raw words or each slot's class ID and object.
    void read(ZFile& file) override;
    void write(ZFile& file) override;

    virtual std::int32_t getCount() const;
    virtual bool isEmpty() const;
    // Stores `object` (a heap object) at `index`, releasing what the slot held; null empties it.
    virtual void putAt(ZThing* object, std::int32_t index);
    virtual void resetAt(std::int32_t index);
    virtual void putDirectDataAt(std::int32_t word, std::int32_t index);
    virtual void resetAll();

    std::int32_t getSize() const { return size; }
    void setSize(std::int32_t n);
    bool getIsDirect() const { return isDirect; }
    void setIsDirect(bool direct);

    ZThing* getAt(std::int32_t index) const;
    ZThing* operator[](std::int32_t index) const;
    std::int32_t getDirectDataAt(std::int32_t index) const;

    // Copies n raw slot values from `from` to `to` (overlap is safe); takes and drops no
    // references, so the caller fixes up the duplicated slots.
    void move(std::int32_t from, std::int32_t to, std::int32_t n);
    void swap(std::int32_t a, std::int32_t b);
    std::int32_t findIndexOf(const ZThing* object) const;

    // Becomes a copy of `other`'s first getCount() slots in its storage mode (objects shared).
    void copyContents(const ZArray& other);

  protected:
    // A slot's raw value, bypassing the range and mode tests (for ZBag's own bookkeeping).
    void clearSlotDirectly(std::int32_t index) { items[index] = 0; }

  private:
    bool inRange(std::int32_t index) const { return index >= 0 && index < size; }
    ZThing* objectAt(std::int32_t index) const { return reinterpret_cast<ZThing*>(items[index]); }

    std::int32_t size;
    // Each slot is wide enough for a pointer; a direct slot keeps its word in the low 32 bits.
    std::uintptr_t* items;
    bool isDirect;
};
