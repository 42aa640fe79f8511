// The WAVE parser on good and damaged blobs; the sound device's holds; voices timed on the
// simulated clock; sound files. Runs on SDL's dummy audio driver.
#include "audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "clock.h"
#include "host_testing.h"
#include "temp_folder.h"
#include "wave_builder.h"

using testsupport::Bytes;
using testsupport::formatBody;
using testsupport::pcm8Samples;
using testsupport::pcm8Wave;
using testsupport::riffWave;

namespace {

bool parse(const Bytes& blob, platform::WaveData* wave) {
    // An exact-size copy: a read past the end shows under the address sanitizer.
    Bytes exact(blob);
    const bool ok = platform::parseWave(exact.data(), exact.size(), wave);
    if (ok) {
        EXPECT_GE(wave->samples, exact.data());
        EXPECT_LE(wave->samples + wave->sampleBytes, exact.data() + exact.size());
        wave->samples = blob.data() + (wave->samples - exact.data());
    }
    return ok;
}

Bytes withByte(Bytes b, std::size_t at, unsigned char value) {
    b[at] = value;
    return b;
}

}  // namespace

TEST(WaveParser, ReadsFormatAndSamplesOfAPlainWave) {
    const Bytes blob = pcm8Wave(22050, 301);
    platform::WaveData wave;
    ASSERT_TRUE(parse(blob, &wave));
    EXPECT_EQ(wave.format.formatTag, 1);
    EXPECT_EQ(wave.format.channels, 1);
    EXPECT_EQ(wave.format.samplesPerSecond, 22050u);
    EXPECT_EQ(wave.format.averageBytesPerSecond, 22050u);
    EXPECT_EQ(wave.format.blockAlign, 1);
    EXPECT_EQ(wave.format.bitsPerSample, 8);
    EXPECT_EQ(wave.sampleBytes, 301u);
    EXPECT_EQ(wave.samples, blob.data() + 12 + 8 + 16 + 8);
    EXPECT_TRUE(platform::isPlayableWaveFormat(wave.format));
}

TEST(WaveParser, WalksOtherChunksOddPaddingAndEitherOrder) {
    const Bytes samples = pcm8Samples(5);
    struct Case {
        const char* name;
        Bytes blob;
        std::size_t samplesAt;
    };
    const Case cases[] = {
        // An odd chunk before the data, with its pad byte: the data follows the pad.
        {"odd chunk first",
         riffWave(
             {{"LIST", {'a', 'b', 'c'}}, {"fmt ", formatBody(1, 1, 8336, 8)}, {"data", samples}}),
         12 + 8 + 4 + 8 + 16 + 8},
        {"data before format", riffWave({{"data", samples}, {"fmt ", formatBody(1, 1, 11127, 8)}}),
         12 + 8},
        // The short 14-byte format chunk (no bits per sample) is read.
        {"short format form",
         riffWave({{"fmt ", formatBody(1, 1, 11025, 8, 14)}, {"data", samples}}), 12 + 8 + 14 + 8},
        // An odd data chunk at the very end may lack its pad byte.
        {"last pad missing",
         riffWave({{"fmt ", formatBody(1, 1, 22254, 8)}, {"data", samples, -1, false}}),
         12 + 8 + 16 + 8},
        // Only the first of each chunk counts.
        {"second chunks ignored",
         riffWave({{"fmt ", formatBody(1, 1, 44100, 8)},
                   {"data", samples},
                   {"fmt ", formatBody(3, 2, 8000, 32)},
                   {"data", {1, 2}}}),
         12 + 8 + 16 + 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::WaveData wave;
        ASSERT_TRUE(parse(c.blob, &wave));
        EXPECT_EQ(wave.samples, c.blob.data() + c.samplesAt);
        EXPECT_EQ(wave.sampleBytes, 5u);
    }
    platform::WaveData shortForm;
    ASSERT_TRUE(parse(cases[2].blob, &shortForm));
    EXPECT_EQ(shortForm.format.bitsPerSample, 0);
    EXPECT_FALSE(platform::isPlayableWaveFormat(shortForm.format));
}

TEST(WaveParser, RefusesDamagedBlobs) {
    const Bytes samples = pcm8Samples(6);
    const Bytes good = pcm8Wave(11025, 6);
    Bytes trailing = good;
    trailing.insert(trailing.end(), {1, 2, 3});  // bytes after the RIFF data are ignored
    platform::WaveData wave;
    ASSERT_TRUE(parse(good, &wave));
    ASSERT_TRUE(parse(trailing, &wave));

    struct Case {
        const char* name;
        Bytes blob;
    };
    const Case cases[] = {
        {"empty", {}},
        {"header cut", Bytes(good.begin(), good.begin() + 11)},
        {"not RIFF", withByte(good, 0, 'X')},
        {"not WAVE", withByte(good, 11, 'X')},
        {"RIFF size past the end",
         riffWave({{"fmt ", formatBody(1, 1, 11025, 8)}, {"data", samples}},
                  static_cast<std::int64_t>(good.size()))},
        {"blob cut in the data", Bytes(good.begin(), good.end() - 1)},
        {"format chunk of 13 bytes",
         riffWave({{"fmt ", formatBody(1, 1, 11025, 8, 13)}, {"data", samples}})},
        {"no data chunk", riffWave({{"fmt ", formatBody(1, 1, 11025, 8)}})},
        {"no format chunk", riffWave({{"data", samples}})},
        {"data size past the end",
         riffWave({{"fmt ", formatBody(1, 1, 11025, 8)}, {"data", samples, 7}})},
        {"chunk size near 4 GiB",
         riffWave({{"fmt ", formatBody(1, 1, 11025, 8)}, {"data", samples, 0xFFFFFFF8}})},
        {"format size past the end",
         riffWave({{"fmt ", formatBody(1, 1, 11025, 8), 0x7FFFFFFF}, {"data", samples}})},
        // An odd chunk without its pad byte shifts the walk: the next header is misread.
        {"odd chunk without pad", riffWave({{"LIST", {'a'}, -1, false},
                                            {"fmt ", formatBody(1, 1, 11025, 8)},
                                            {"data", samples}})},
        // A RIFF size that ends inside the data chunk.
        {"RIFF size short",
         riffWave({{"fmt ", formatBody(1, 1, 11025, 8)}, {"data", samples}}, 4 + 8 + 16 + 8 + 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::WaveData untouched;
        untouched.sampleBytes = 12345;
        EXPECT_FALSE(parse(c.blob, &untouched));
        EXPECT_EQ(untouched.sampleBytes, 12345u);
    }
    EXPECT_FALSE(platform::parseWave(nullptr, 100, &wave));
}

TEST(WaveParser, PlayableFormats) {
    struct Case {
        std::uint16_t tag, channels;
        std::uint32_t rate;
        std::uint16_t bits;
        bool playable;
    };
    const Case cases[] = {
        {1, 1, 8336, 8, true},    {1, 2, 44100, 16, true},  {1, 1, 48000, 32, true},
        {3, 2, 48000, 32, true},  {1, 1, 11025, 24, false}, {2, 1, 11025, 4, false},
        {3, 1, 11025, 16, false}, {1, 0, 11025, 8, false},  {1, 9, 11025, 8, false},
        {1, 1, 999, 8, false},    {1, 1, 384001, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.tag << " " << c.channels << " " << c.rate << " " << c.bits);
        platform::WaveData wave;
        const Bytes blob =
            riffWave({{"fmt ", formatBody(c.tag, c.channels, c.rate, c.bits)}, {"data", {0}}});
        ASSERT_TRUE(parse(blob, &wave));
        EXPECT_EQ(platform::isPlayableWaveFormat(wave.format), c.playable);
    }
    platform::WaveFormat badAlign{1, 2, 22050, 88200, 2, 16};
    EXPECT_FALSE(platform::isPlayableWaveFormat(badAlign));
}

class SoundVoices : public testing::Test {
  protected:
    void SetUp() override { platform::useSimulatedClock(1000); }
    void TearDown() override {
        EXPECT_FALSE(platform::isSoundDeviceOpen());
        platform::useRealClock();
    }

    static platform::WaveData waveOf(const Bytes& blob) {
        platform::WaveData wave;
        EXPECT_TRUE(platform::parseWave(blob.data(), blob.size(), &wave));
        return wave;
    }
};

TEST_F(SoundVoices, DeviceHoldsOpenAndCloseItOnTheDummyDriver) {
    EXPECT_TRUE(platform::isSoundServiceAvailable());
    EXPECT_FALSE(platform::isSoundDeviceOpen());  // the probe leaves nothing open
    const int openings = platform::soundDeviceOpenings();
    ASSERT_TRUE(platform::openSoundDevice());
    EXPECT_TRUE(platform::isSoundDeviceSilent());
    ASSERT_TRUE(platform::openSoundDevice());
    EXPECT_EQ(platform::soundDeviceOpenings(), openings + 1);
    platform::closeSoundDevice();
    EXPECT_TRUE(platform::isSoundDeviceOpen());
    platform::closeSoundDevice();
    EXPECT_FALSE(platform::isSoundDeviceOpen());
    platform::closeSoundDevice();  // one close too many does nothing

    // A voice holds the device by itself.
    const Bytes blob = pcm8Wave(22050, 2205);
    platform::SoundVoice* voice = platform::createWaveVoice(waveOf(blob));
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(platform::isSoundDeviceOpen());
    EXPECT_EQ(platform::soundDeviceOpenings(), openings + 2);
    platform::destroyVoice(voice);
    EXPECT_FALSE(platform::isSoundDeviceOpen());
}

TEST_F(SoundVoices, LengthAtEachOwnRateAndPlayingOnTheClock) {
    struct Case {
        std::uint32_t rate, frames, lengthMs;
    };
    // The game's rates; lengths round up to whole milliseconds.
    const Case cases[] = {{11025, 11025, 1000}, {22050, 2205, 100}, {44100, 441, 10},
                          {11127, 11127, 1000}, {8336, 834, 101},   {22254, 22254, 1000},
                          {8336, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        const Bytes blob = pcm8Wave(c.rate, c.frames);
        platform::SoundVoice* voice = platform::createWaveVoice(waveOf(blob));
        ASSERT_NE(voice, nullptr);
        EXPECT_EQ(platform::voiceLength(voice), c.lengthMs);
        EXPECT_FALSE(platform::isVoicePlaying(voice));
        ASSERT_TRUE(platform::startVoice(voice, false));
        platform::advanceSimulatedClock(c.lengthMs - 1);
        EXPECT_TRUE(platform::isVoicePlaying(voice));
        EXPECT_EQ(platform::voicePosition(voice), c.lengthMs - 1);
        platform::advanceSimulatedClock(1);
        EXPECT_FALSE(platform::isVoicePlaying(voice));
        EXPECT_EQ(platform::voicePosition(voice), c.lengthMs);
        platform::destroyVoice(voice);
    }
}

TEST_F(SoundVoices, StopKeepsThePositionStartGoesOnFromIt) {
    const Bytes blob = pcm8Wave(22050, 2205);  // 100 ms
    platform::SoundVoice* voice = platform::createWaveVoice(waveOf(blob));
    ASSERT_NE(voice, nullptr);
    ASSERT_TRUE(platform::startVoice(voice, false));
    platform::advanceSimulatedClock(30);
    EXPECT_TRUE(platform::startVoice(voice, false));  // already playing: nothing changes
    EXPECT_EQ(platform::voicePosition(voice), 30u);
    platform::stopVoice(voice);
    EXPECT_FALSE(platform::isVoicePlaying(voice));
    platform::advanceSimulatedClock(500);
    EXPECT_EQ(platform::voicePosition(voice), 30u);
    ASSERT_TRUE(platform::startVoice(voice, false));
    platform::advanceSimulatedClock(69);
    EXPECT_TRUE(platform::isVoicePlaying(voice));
    platform::advanceSimulatedClock(1);
    EXPECT_FALSE(platform::isVoicePlaying(voice));

    // From the end a start begins at the start; a rewind too.
    ASSERT_TRUE(platform::startVoice(voice, false));
    EXPECT_EQ(platform::voicePosition(voice), 0u);
    platform::advanceSimulatedClock(50);
    platform::setVoicePosition(voice, 0);
    EXPECT_EQ(platform::voicePosition(voice), 0u);
    platform::advanceSimulatedClock(99);
    EXPECT_TRUE(platform::isVoicePlaying(voice));
    platform::setVoicePosition(voice, 5000);  // limited to the length: over
    EXPECT_FALSE(platform::isVoicePlaying(voice));
    EXPECT_EQ(platform::voicePosition(voice), 100u);
    platform::destroyVoice(voice);
}

TEST_F(SoundVoices, LoopingVoiceSoundsUntilStoppedDuplicateHasItsOwnChannel) {
    const Bytes blob = pcm8Wave(11025, 1103);  // 101 ms
    platform::SoundVoice* voice = platform::createWaveVoice(waveOf(blob));
    ASSERT_NE(voice, nullptr);
    platform::SoundVoice* twin = platform::duplicateVoice(voice);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(platform::voiceLength(twin), 101u);

    ASSERT_TRUE(platform::startVoice(voice, true));
    ASSERT_TRUE(platform::startVoice(twin, false));
    platform::advanceSimulatedClock(250);
    EXPECT_TRUE(platform::isVoicePlaying(voice));
    EXPECT_EQ(platform::voicePosition(voice), 250u % 101u);
    EXPECT_FALSE(platform::isVoicePlaying(twin));
    platform::stopVoice(voice);
    EXPECT_FALSE(platform::isVoicePlaying(voice));

    platform::destroyVoice(voice);
    EXPECT_TRUE(platform::isSoundDeviceOpen());  // the twin still holds it
    EXPECT_TRUE(platform::startVoice(twin, false));
    platform::destroyVoice(twin);
    platform::destroyVoice(nullptr);
}

TEST_F(SoundVoices, UnplayableWavesMakeNoVoice) {
    platform::WaveData none;
    EXPECT_EQ(platform::createWaveVoice(none), nullptr);
    // 16-bit stereo with only three bytes: no whole sample frame.
    const Bytes partial = riffWave({{"fmt ", formatBody(1, 2, 22050, 16)}, {"data", {1, 2, 3}}});
    EXPECT_EQ(platform::createWaveVoice(waveOf(partial)), nullptr);
    const Bytes empty = riffWave({{"fmt ", formatBody(1, 1, 22050, 8)}, {"data", {}}});
    EXPECT_EQ(platform::createWaveVoice(waveOf(empty)), nullptr);
    const Bytes noBits = riffWave({{"fmt ", formatBody(1, 1, 22050, 8, 14)}, {"data", {1, 2}}});
    EXPECT_EQ(platform::createWaveVoice(waveOf(noBits)), nullptr);
}

TEST_F(SoundVoices, SoundFilesLoadedOrRefused) {
    TempFolder folder(true);
    // 16-bit stereo at 48 kHz, a quarter of a second.
    Bytes samples(48000 / 4 * 4, 0);
    for (std::size_t i = 0; i < samples.size(); i += 2) samples[i + 1] = (i / 64) % 2 ? 0x20 : 0xE0;
    folder.writeBytes("Data/GameOver.wav",
                      testsupport::asString(
                          riffWave({{"fmt ", formatBody(1, 2, 48000, 16)}, {"data", samples}})));
    folder.writeBytes("Data/noise.ogg", "OggS but not really a stream of pages at all");
    folder.writeBytes("Data/garbage.wav", std::string("RIFF\x04\0\0\0WAVE", 12));

    platform::SoundFileResult result = platform::SoundFileResult::NotRendered;
    // Framework path syntax, names matched without regard to case.
    platform::SoundVoice* voice = platform::loadSoundFile("DATA\\GAMEOVER.WAV", &result);
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(result, platform::SoundFileResult::Loaded);
    EXPECT_EQ(platform::voiceLength(voice), 250u);
    ASSERT_TRUE(platform::startVoice(voice, false));
    platform::advanceSimulatedClock(249);
    EXPECT_TRUE(platform::isVoicePlaying(voice));
    platform::advanceSimulatedClock(1);
    EXPECT_FALSE(platform::isVoicePlaying(voice));
    platform::destroyVoice(voice);

    // Each file that cannot be used is named once on standard error, with the reason.
    testing::internal::CaptureStderr();
    for (const char* path :
         {"Data\\garbage.wav", "Data\\noise.ogg", "Data\\missing.wav", "", "Data\\noise.ogg"}) {
        SCOPED_TRACE(path);
        result = platform::SoundFileResult::Loaded;
        EXPECT_EQ(platform::loadSoundFile(path, &result), nullptr);
        EXPECT_EQ(result, platform::SoundFileResult::NotRendered);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string base = folder.path().string() + "/Data/";
    EXPECT_NE(said.find("kolbi: " + base + "garbage.wav: the mixer cannot decode it ("),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("kolbi: " + base + "missing.wav: the file is missing\n"), std::string::npos)
        << said;
    EXPECT_EQ(said.find("noise.ogg"), said.rfind("noise.ogg")) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 3) << said;
}

// The Data folder's sounds in the RIFF forms the strict wave reader refuses are the mixer's to
// decode: a RIFF or chunk size past the end (cut back to the end), the extensible format,
// 24-bit PCM.
TEST_F(SoundVoices, RiffFormsTheWaveReaderRefusesAreDecodedByTheMixer) {
    TempFolder folder(true);
    Bytes cut = pcm8Wave(22050, 2205);
    cut.resize(cut.size() - 1000);  // the RIFF and data sizes still say 2,205 samples
    Bytes extensible = formatBody(0xFFFE, 1, 22050, 16, 40);
    extensible[16] = 22;  // cbSize
    extensible[18] = 16;  // valid bits
    extensible[20] = 4;   // channel mask: front centre
    const unsigned char pcmGuid[16] = {1,    0, 0, 0,    0, 0,    0x10, 0,
                                       0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    std::copy(pcmGuid, pcmGuid + 16, extensible.begin() + 24);
    Bytes samples16(22050 / 10 * 2, 0);
    for (std::size_t i = 0; i < samples16.size(); i += 2)
        samples16[i + 1] = (i / 50) % 2 ? 0x20 : 0xE0;
    Bytes samples24(22050 / 10 * 3, 0);
    for (std::size_t i = 0; i < samples24.size(); i += 3)
        samples24[i + 2] = (i / 75) % 2 ? 0x20 : 0xE0;
    struct Case {
        const char* name;
        Bytes file;
        std::uint32_t lengthMs;  // about
    };
    const Case cases[] = {
        {"riff size past the end", cut, 55},
        // A data size of gigabytes: the mixer is given what the file holds, not asked for more.
        {"data size past the end",
         riffWave({{"fmt ", formatBody(1, 1, 11025, 8)}, {"data", pcm8Samples(441), 0xC3C39001}}),
         40},
        {"extensible", riffWave({{"fmt ", extensible}, {"data", samples16}}), 100},
        {"24-bit", riffWave({{"fmt ", formatBody(1, 1, 22050, 24)}, {"data", samples24}}), 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::WaveData strict;
        Bytes exact(c.file);
        const bool taken = platform::parseWave(exact.data(), exact.size(), &strict) &&
                           platform::isPlayableWaveFormat(strict.format);
        EXPECT_FALSE(taken);  // the resources' reader refuses each
        folder.writeBytes("Data/sound.wav", testsupport::asString(c.file));
        platform::SoundFileResult result = platform::SoundFileResult::NotRendered;
        platform::SoundVoice* voice = platform::loadSoundFile("Data\\sound.wav", &result);
        ASSERT_NE(voice, nullptr);
        EXPECT_EQ(result, platform::SoundFileResult::Loaded);
        EXPECT_NEAR(platform::voiceLength(voice), c.lengthMs, 2);
        platform::destroyVoice(voice);
    }
}
