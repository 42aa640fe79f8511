// Memory blocks straight from the C library.
#include "memory_blocks.h"

#include <atomic>
#include <cstdlib>

#include "host_testing.h"

namespace platform {
namespace {
std::atomic<unsigned long long> blocksHandedOut{0};
}  // namespace

void* allocateBlock(std::size_t size, bool clear) {
    if (size == 0) size = 1;  // a valid, distinct block even for zero bytes
    blocksHandedOut.fetch_add(1, std::memory_order_relaxed);
    return clear ? std::calloc(1, size) : std::malloc(size);
}

void freeBlock(void* block) {
    std::free(block);
}

unsigned long long allocatedBlockCount() {
    return blocksHandedOut.load(std::memory_order_relaxed);
}

}  // namespace platform
