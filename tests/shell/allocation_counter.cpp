// Every form of the global allocation operators, counting while asked, so that each block is
// freed by its partner.
#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
bool counting = false;
long allocations = 0;

// The count rises before malloc runs, so a request that fails is counted too. The four forms of
// new come through here, so an array and a single object each add one.
void* countedBlock(std::size_t size) {
    if (counting) ++allocations;
    // malloc(0) may return null, which the throwing forms would take for failure and answer with
    // bad_alloc. One byte gives a real block instead.
    return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

void startCountingAllocations() {
    allocations = 0;
    counting = true;
}

long stopCountingAllocations() {
    counting = false;
    return allocations;
}

void* operator new(std::size_t size) {
    if (void* block = countedBlock(size)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* block = countedBlock(size)) return block;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return countedBlock(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return countedBlock(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
// The language calls this form when a constructor throws inside new (std::nothrow).
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
