// The resource table: blobs found by type (any letter case) and id; later tables win.
#include "resources.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// The zero byte in the middle shows that a blob's length must come from its size, not from a
// terminator.
const unsigned char wave[] = {'R', 'I', 'F', 'F', 0, 1, 2};
const unsigned char icon[] = {0, 0, 1, 0};
const unsigned char newerWave[] = {'n', 'e', 'w'};
const platform::ResourceEntry firstTable[] = {
    {"WAV", 16384, wave, sizeof wave},
    {"ICON", 256, icon, sizeof icon},
};
// Same type and id as the first table's WAV entry, differing only in letter case, so it must count
// as the same resource.
const platform::ResourceEntry secondTable[] = {
    {"wav", 16384, newerWave, sizeof newerWave},
};
}  // namespace

TEST(Resources, FoundByTypeWithoutRegardToCaseAndById) {
    platform::registerResources(firstTable, 2);
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    ASSERT_TRUE(platform::findResource("Icon", 256, &data, &size));
    // The address itself is compared: a lookup hands out the registered bytes, not a copy, so they
    // must stay alive as long as callers use them.
    EXPECT_EQ(data, icon);
    EXPECT_EQ(size, sizeof icon);
    ASSERT_TRUE(platform::findResource("wav", 16384, &data, &size));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data), 4), "RIFF");

    EXPECT_FALSE(platform::findResource("WAV", 16385, &data, &size));
    EXPECT_FALSE(platform::findResource("BITMAP", 256, &data, &size));
    // The whole type must match; sharing the beginning "WAV" is not enough.
    EXPECT_FALSE(platform::findResource("WAVE", 16384, &data, &size));
    EXPECT_FALSE(platform::findResource(nullptr, 16384, &data, &size));

    platform::registerResources(secondTable, 1);
    ASSERT_TRUE(platform::findResource("WAV", 16384, &data, &size));
    EXPECT_EQ(data, newerWave);
    EXPECT_TRUE(platform::findResource("ICON", 256, &data, &size));  // older tables still count
}
