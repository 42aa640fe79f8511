// Memory blocks straight from the C library.
#include "memory_blocks.h"

#include <cstdlib>

namespace platform {

void* allocateBlock(std::size_t size, bool clear) {
    if (size == 0) size = 1;  // a valid, distinct block even for zero bytes
    return clear ? std::calloc(1, size) : std::malloc(size);
}

void freeBlock(void* block) { std::free(block); }

}  // namespace platform
