// Pixel blocks, small ones from the heap and screen-sized ones mapped on their own: every block
// starts all 0 and can be written to its last pixel (under the sanitizer build a write past it
// is caught), and a pixel vector keeps its pixels when it grows from one kind to the other.
#include <gtest/gtest.h>

#include <cstddef>

#include "pixel_store.h"

using namespace platform;

TEST(PixelStore, BlocksOfEverySizeStartClearAndHoldWhatIsWritten) {
    // Around the size from which blocks are mapped (1 MB) and around a large page (2 MB).
    const std::size_t counts[] = {1, 1000, 262143, 262144, 640 * 480, 524288, 524289, 1920 * 1440};
    for (std::size_t count : counts) {
        for (int round = 0; round < 2; ++round) {  // a block given back is made again
            Pixel* block = allocatePixels(count);
            ASSERT_NE(block, nullptr) << count;
            std::size_t nonZero = 0;
            for (std::size_t i = 0; i < count; ++i) nonZero += block[i] != 0;
            EXPECT_EQ(nonZero, 0u) << count;
            for (std::size_t i = 0; i < count; ++i) block[i] = static_cast<Pixel>(i * 2654435761u);
            EXPECT_EQ(block[count - 1], static_cast<Pixel>((count - 1) * 2654435761u)) << count;
            freePixels(block, count);
        }
    }
    freePixels(nullptr, 640 * 480);  // nothing happens
}

TEST(PixelStore, AVectorKeepsItsPixelsWhenItGrowsIntoAMappedBlock) {
    PixelVector pixels(1000, 7);
    pixels.resize(640 * 480, 9);
    EXPECT_EQ(pixels[999], 7u);
    EXPECT_EQ(pixels[1000], 9u);
    pixels.assign(1920 * 1440, 3);
    EXPECT_EQ(pixels.back(), 3u);
    PixelVector other;
    other.swap(pixels);
    EXPECT_EQ(other.size(), 1920u * 1440u);
    EXPECT_TRUE(pixels.empty());
}
