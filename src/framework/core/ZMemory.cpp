/*
 * Hands out, frees and copies raw blocks, turning a refused request or a null block into an error
 * box.
 */
#include "ZMemory.h"

#include <cstring>

#include "ZReport.h"
#include "memory_blocks.h"

ZMemory* gMemory = nullptr;

void* ZMemory::allocateMemory(std::int32_t size, bool clear) {
    // A negative size is refused before the cast, which would turn -1 into the largest size_t.
    void* block =
        size < 0 ? nullptr : platform::allocateBlock(static_cast<std::size_t>(size), clear);
    if (block == nullptr) showErrorBox("ZMemory::allocateMemory", "Out Of Memory!");
    return block;
}

void ZMemory::disposeMemory(void* block) {
    if (block == nullptr) showErrorBox("ZMemory::disposeMemory", "disposeMemory(NULL)?");
    platform::freeBlock(block);
}

void ZMemory::copyMemory(const void* source, void* destination, std::int32_t count) {
    if (count > 0) std::memcpy(destination, source, static_cast<std::size_t>(count));
}
