// Pixel blocks: large ones mapped on their own, on large pages (pixel_store.h).
#include "pixel_store.h"

#include <sys/mman.h>

#include <cstdint>

#include "leak_check.h"
#ifdef KOLBI_LEAK_CHECK
#include <sanitizer/asan_interface.h>
#endif

namespace platform {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
// From a screen's worth of pixels (640 x 480 is 1.2 MB) up.
constexpr std::size_t kLargeBlock = std::size_t{1} << 20;

bool mapped(std::size_t bytes) {
    return bytes >= kLargeBlock;
}

// Under AddressSanitizer the rest of the last large page is marked out of bounds, so that a
// write past the block is caught as on the heap.
void guardRest(void* block, std::size_t bytes, std::size_t size) {
#ifdef KOLBI_LEAK_CHECK
    __asan_poison_memory_region(static_cast<char*>(block) + bytes, size - bytes);
#else
    (void)block, (void)bytes, (void)size;
#endif
}
void unguardRest(void* block, std::size_t bytes, std::size_t size) {
#ifdef KOLBI_LEAK_CHECK
    __asan_unpoison_memory_region(static_cast<char*>(block) + bytes, size - bytes);
#else
    (void)block, (void)bytes, (void)size;
#endif
}

std::size_t mappedSize(std::size_t bytes) {
    return (bytes + kLargePage - 1) / kLargePage * kLargePage;
}

}  // namespace

Pixel* allocatePixels(std::size_t count) {
    if (count > (SIZE_MAX - 2 * kLargePage) / sizeof(Pixel)) return nullptr;
    const std::size_t bytes = count * sizeof(Pixel);
    if (!mapped(bytes)) return new (std::nothrow) Pixel[count]();
    // Mapped with a large page's worth to spare, then cut to a block that starts on a large
    // page: only whole aligned large pages can be large. A fresh mapping reads as zeros.
    const std::size_t size = mappedSize(bytes);
    void* area = mmap(nullptr, size + kLargePage, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(area);
    const std::uintptr_t aligned = (start + kLargePage - 1) / kLargePage * kLargePage;
    if (aligned > start) munmap(area, aligned - start);
    const std::uintptr_t end = start + size + kLargePage;
    if (end > aligned + size) munmap(reinterpret_cast<void*>(aligned + size), end - aligned - size);
    // Advice only: without large pages (a kernel that has them off) the block still works.
    madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    guardRest(reinterpret_cast<void*>(aligned), bytes, size);
    return reinterpret_cast<Pixel*>(aligned);
}

void freePixels(Pixel* pixels, std::size_t count) noexcept {
    if (pixels == nullptr) return;
    const std::size_t bytes = count * sizeof(Pixel);
    if (!mapped(bytes)) {
        delete[] pixels;
        return;
    }
    unguardRest(pixels, bytes, mappedSize(bytes));
    munmap(pixels, mappedSize(bytes));
}

}  // namespace platform
