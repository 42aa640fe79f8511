// The embedded resource table: the fifteen wave sounds at their sample rates, the value
// field's arrow bitmaps as packed DIBs, and the two icon groups as .ICO files.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "content_files.h"
#include "game_resources.h"
#include "picture.h"

namespace {

using content::le16;
using content::le32;

// The type is compared with strcmp, so the case must match here, though platform::findResource
// also accepts "wav". The pointer leads into the table itself; an id that is not there gives null.
const platform::ResourceEntry* find(const char* type, int id) {
    std::size_t count = 0;
    const platform::ResourceEntry* table = gameResourceTable(&count);
    for (std::size_t i = 0; i < count; ++i)
        if (std::strcmp(table[i].type, type) == 0 && table[i].id == id) return &table[i];
    return nullptr;
}

// A BITMAP resource decoded as the framework's pictures decode it.
platform::Picture decodeBitmap(int id) {
    // A missing id and bytes that will not decode are not reported here. Callers find out by
    // asking the returned picture whether it is empty.
    platform::Picture p;
    const platform::ResourceEntry* e = find("BITMAP", id);
    if (e != nullptr) platform::decodePackedPicture(e->data, e->size, &p);
    return p;
}

TEST(GameResources, HoldEveryIdOnceAndNothingElse) {
    // Fifteen waves, eight bitmaps and two icon groups make 25 pairs. Adding or dropping a
    // resource means changing these ranges too.
    std::set<std::pair<std::string, int>> expected;
    for (int id = 16384; id <= 16398; ++id) expected.insert({"WAV", id});
    for (int id = 4096; id <= 4103; ++id) expected.insert({"BITMAP", id});
    expected.insert({"ICON", 256});
    expected.insert({"ICON", 4095});

    std::size_t count = 0;
    const platform::ResourceEntry* table = gameResourceTable(&count);
    std::set<std::pair<std::string, int>> seen;
    for (std::size_t i = 0; i < count; ++i) {
        // A set swallows duplicates, so the final comparison alone would pass with an id listed
        // twice. The bool from insert is what catches the second one.
        EXPECT_TRUE(seen.insert({table[i].type, table[i].id}).second)
            << table[i].type << " " << table[i].id << " twice";
        EXPECT_NE(table[i].data, nullptr);
        EXPECT_GT(table[i].size, 0u);
    }
    EXPECT_EQ(seen, expected);
}

TEST(GameResources, AreFoundThroughThePlatformOnceRegistered) {
    registerGameResources();
    std::size_t count = 0;
    const platform::ResourceEntry* table = gameResourceTable(&count);
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* data = nullptr;
        std::size_t size = 0;
        ASSERT_TRUE(platform::findResource(table[i].type, table[i].id, &data, &size))
            << table[i].type << " " << table[i].id;
        // The addresses must be equal, not just the bytes: the platform hands out the table's own
        // data.
        EXPECT_EQ(data, table[i].data);
        EXPECT_EQ(size, table[i].size);
    }
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    EXPECT_TRUE(platform::findResource("wav", 16390, &data, &size)) << "types match without case";
    // 16399 is one past the last wave, so the lookup has to fail.
    EXPECT_FALSE(platform::findResource("WAV", 16399, &data, &size));
}

TEST(GameResources, WavesAreEightBitMonoAtTheirRates) {
    const std::map<int, int> rates = {
        {16384, 11025}, {16385, 22050}, {16386, 22050}, {16387, 22050}, {16388, 22050},
        {16389, 22050}, {16390, 44100}, {16391, 22050}, {16392, 11025}, {16393, 11127},
        {16394, 8336},  {16395, 11127}, {16396, 11127}, {16397, 22254}, {16398, 22050},
    };
    for (const auto& [id, rate] : rates) {
        const platform::ResourceEntry* e = find("WAV", id);
        ASSERT_NE(e, nullptr) << id;
        // The result is tested before it is used, because a block that cannot be read as a wave
        // has no fields to look at.
        auto wave = content::decodeWave(e->data, e->size);
        ASSERT_TRUE(wave) << id << " is not a RIFF WAVE block";
        EXPECT_EQ(wave->format, 1) << id;
        EXPECT_EQ(wave->channels, 1) << id;
        EXPECT_EQ(wave->bits, 8) << id;
        EXPECT_EQ(wave->rate, rate) << id;
        EXPECT_FALSE(wave->samples.empty()) << id;
    }
}

TEST(GameResources, EffectsStartAndEndInSilence) {
    // A sound that starts or stops away from the middle value clicks.
    for (int id = 16385; id <= 16398; ++id) {
        auto wave = content::decodeWave(find("WAV", id)->data, find("WAV", id)->size);
        ASSERT_TRUE(wave);
        // Eight-bit wave samples are unsigned, so silence is 128 and not 0.
        EXPECT_EQ(wave->samples.front(), 128) << id;
        EXPECT_EQ(wave->samples.back(), 128) << id;
        // With one channel and one byte a sample, the sample count over the rate is the length in
        // seconds. At 22050 Hz the limit of 1.5 s is 33075 samples.
        double seconds = static_cast<double>(wave->samples.size()) / wave->rate;
        EXPECT_LE(seconds, 1.5) << id << " is too long for an effect";
    }
    // The ice sound is started again at every move (every 20 ms) and must stay a tick.
    auto ice = content::decodeWave(find("WAV", 16386)->data, find("WAV", 16386)->size);
    EXPECT_LE(static_cast<double>(ice->samples.size()) / ice->rate, 0.05);
}

TEST(GameResources, BackgroundLoopsWithoutASeam) {
    auto wave = content::decodeWave(find("WAV", 16384)->data, find("WAV", 16384)->size);
    ASSERT_TRUE(wave);
    double seconds = static_cast<double>(wave->samples.size()) / wave->rate;
    // At the background's 11025 Hz these limits are 22050 and 132300 samples.
    EXPECT_GE(seconds, 2.0);
    EXPECT_LE(seconds, 12.0);
    // The loop point sits on a zero crossing, and the jump from the last sample back to the
    // first is no bigger than the steps inside the sound.
    const auto& s = wave->samples;
    EXPECT_LE(std::abs(s.front() - 128), 2);
    int largestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    // The jump may be half the largest inner step, but 2 is tolerated however quiet the sound is.
    // A largest step of 10 allows 5; a largest step of 3 gives 3 / 2 = 1, so 2 applies.
    EXPECT_LE(std::abs(s.front() - s.back()), std::max(2, largestStep / 2));
}

TEST(GameResources, ArrowBitmapsArePackedDibsOfTheirStyle) {
    for (int id = 4096; id <= 4103; ++id) {
        const platform::ResourceEntry* e = find("BITMAP", id);
        ASSERT_NE(e, nullptr) << id;
        platform::Picture p = decodeBitmap(id);
        ASSERT_FALSE(p.empty()) << id << " does not decode as a packed DIB";
        // The first four ids are the 16 by 16 style, the last four the 11 by 9 style.
        EXPECT_EQ(p.width, id < 4100 ? 16 : 11) << id;
        EXPECT_EQ(p.height, id < 4100 ? 16 : 9) << id;
    }
    // Up, up pressed, down, down pressed: four different pictures in each style.
    for (int base : {4096, 4100}) {
        for (int a = 0; a < 4; ++a) {
            // Starting b after a compares each pair once, six pairs for each style.
            for (int b = a + 1; b < 4; ++b) {
                EXPECT_NE(decodeBitmap(base + a).pixels, decodeBitmap(base + b).pixels)
                    << base + a << " and " << base + b;
            }
        }
    }
}

TEST(GameResources, IconGroupsAreIcoFilesWithAStandardSize) {
    for (int id : {256, 4095}) {
        const platform::ResourceEntry* e = find("ICON", id);
        ASSERT_NE(e, nullptr) << id;
        const std::uint8_t* d = e->data;
        // The header is three 16-bit words: zero, the type (1 for icons) and the number of images.
        // Its size is checked before any of them is read.
        ASSERT_GE(e->size, 6u);
        EXPECT_EQ(le16(d), 0u);
        EXPECT_EQ(le16(d + 2), 1u) << "not an icon file";
        std::uint32_t count = le16(d + 4);
        ASSERT_GE(count, 1u);
        // Each image has a 16-byte directory entry after the header, so two images need at least
        // 38 bytes.
        ASSERT_GE(e->size, 6 + 16 * count);
        bool has32 = false;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint8_t* entry = d + 6 + 16 * i;
            // The width is a single byte and cannot hold 256, so the format writes that size as 0.
            int size = entry[0] == 0 ? 256 : entry[0];
            std::uint32_t length = le32(entry + 8), offset = le32(entry + 12);
            // Widening offset before the addition keeps a large offset plus length from wrapping
            // round in 32 bits where size_t is 64 bits wide.
            ASSERT_LE(static_cast<std::size_t>(offset) + length, e->size) << id;
            const std::uint8_t* dib = d + offset;
            EXPECT_EQ(le32(dib), 40u);
            EXPECT_EQ(static_cast<int>(le32(dib + 4)), size);
            EXPECT_EQ(static_cast<int>(le32(dib + 8)), 2 * size) << "colour rows and mask rows";
            EXPECT_EQ(le16(dib + 14), 32u);
            // Header, four bytes a pixel, then a one-bit mask whose rows are padded to 32 bits.
            // For size 32 that is 40 + 4096 + 128 = 4264; for size 16 it is 40 + 1024 + 64 = 1128.
            EXPECT_EQ(length, 40u + size * size * 4 + ((size + 31) / 32) * 4 * size);
            has32 = has32 || size == 32;
        }
        EXPECT_TRUE(has32) << id;
    }
}

}  // namespace
