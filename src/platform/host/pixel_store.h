// Memory for pixel blocks. A block of a screen's size or more (the display, a window's pixels,
// the sprite window's two bitmaps) is mapped on its own, aligned to the system's large pages and
// marked for them; smaller blocks come from the heap.
//
// Why: a frame copies a few rectangles through each of those blocks row by row, and a row of a
// 640-pixel block is 2.5 KB, so a 32-row rectangle touches 20 small pages of every block it
// passes through. On large pages these rows stop missing the processor's address translation
// cache (docs/performance.md has the figures). A large block costs up to 2 MB of memory more
// than it holds.
//
// Under AddressSanitizer the unused rest of a mapped block is marked out of bounds, so that an
// overrun is caught there as on the heap.
#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "pixels.h"

namespace platform {

// `count` pixels, all 0; null when the system refuses.
Pixel* allocatePixels(std::size_t count);
// Gives back a block of allocatePixels with the count it was made for; null is ignored.
void freePixels(Pixel* pixels, std::size_t count) noexcept;

// Deletes a block of allocatePixels (for std::unique_ptr<Pixel[], PixelBlockDeleter>).
struct PixelBlockDeleter {
    std::size_t count = 0;
    void operator()(Pixel* pixels) const noexcept { freePixels(pixels, count); }
};
using PixelBlock = std::unique_ptr<Pixel[], PixelBlockDeleter>;

// std::vector's allocator over allocatePixels, for pixel vectors that may be large.
template <class T>
struct PixelAllocator {
    static_assert(sizeof(T) == sizeof(Pixel));
    using value_type = T;
    PixelAllocator() = default;
    template <class U>
    PixelAllocator(const PixelAllocator<U>&) noexcept {}
    T* allocate(std::size_t count) {
        Pixel* block = allocatePixels(count);
        if (block == nullptr) throw std::bad_alloc();
        return reinterpret_cast<T*>(block);
    }
    void deallocate(T* block, std::size_t count) noexcept {
        freePixels(reinterpret_cast<Pixel*>(block), count);
    }
    template <class U>
    bool operator==(const PixelAllocator<U>&) const noexcept {
        return true;
    }
};
using PixelVector = std::vector<Pixel, PixelAllocator<Pixel>>;

}  // namespace platform
