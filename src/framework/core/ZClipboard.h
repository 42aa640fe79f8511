// ZClipboard: the smallest holder, one shared object and two 32-bit values.
#pragma once
#include <cstdint>

#include "ZThing.h"

class ZClipboard : public ZThing {
  public:
    ZClipboard();
    ~ZClipboard() override;

    // Drops the object and sets the first value to 0.
    void clear();
    // Clears, then holds `object` (a heap object, or null) with the two values.
    void setContents(ZThing* object, std::int32_t first, std::int32_t second);

    ZThing* getObject() const { return object; }
    std::int32_t getFirstValue() const { return first; }
    std::int32_t getSecondValue() const { return second; }

  private:
    ZThing* object;
    std::int32_t first;
    std::int32_t second;
};

// The one clipboard, made by the application and released at exit.
extern ZClipboard* gClipboard;
