// ZMemory: the framework's raw memory service, on which the allocation operator rests.
#pragma once
#include <cstdint>

#include "ZThing.h"

class ZMemory : public ZThing {
  public:
    // A block of `size` bytes, zero-filled when `clear` is set. Never returns null: a refusal
    // is the error box "Out Of Memory!".
    static void* allocateMemory(std::int32_t size, bool clear);
    // Frees a block from allocateMemory; null is the error box "disposeMemory(NULL)?".
    static void disposeMemory(void* block);
    // Copies `count` bytes forward; the regions must not overlap.
    void copyMemory(const void* source, void* destination, std::int32_t count);
};

// The singleton, made first and released last by the application.
extern ZMemory* gMemory;
