// Raw memory blocks for the framework's allocation operator and ZMemory.
#pragma once
#include <cstddef>

namespace platform {

// A fixed block of `size` bytes, zero-filled when `clear` is set; null when the system refuses.
void* allocateBlock(std::size_t size, bool clear);
// Returns a block from allocateBlock; null is ignored here (the framework reports it).
void freeBlock(void* block);

}  // namespace platform
