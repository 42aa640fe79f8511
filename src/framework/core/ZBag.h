// ZBag: a growable list on top of ZArray: a count of used slots (0 .. count - 1), growth by
// growSize slots, shrinking by the same step, and a minimum number of slots.
#pragma once
#include <cstdint>

#include "ZArray.h"

class ZBag : public ZArray {
  public:
    ZBag();
    // Empty, then the other's growSize and minSize, its count and its entries (objects shared).
    ZBag(const ZBag& other);
    ~ZBag() override;

    ZClass* getClass() override;
    // The ZArray stream, then the class info again, count, growSize and minSize.
    void read(ZFile& file) override;
    void write(ZFile& file) override;

    std::int32_t getCount() const override { return count; }
    bool isEmpty() const override { return count == 0; }

    void append(ZThing* object);
    void appendDirect(std::int32_t word);
    void removeAt(std::int32_t index);
    void remove(const ZThing* object);
    void clear();

    void setGrowSize(std::int32_t n);
    void setMinSize(std::int32_t n);
    std::int32_t getGrowSize() const { return growSize; }
    std::int32_t getMinSize() const { return minSize; }

  private:
    void makeRoom();

    std::int32_t count;
    std::int32_t growSize;
    std::int32_t minSize;
};
