// ZSound and ZSoundManager on the dummy sound driver under the simulated clock: resource sounds
// from a table of test waves, file sounds from a temporary folder.
#include "ZSound.h"

#include <gtest/gtest.h>

#include "WaveBufferSet.h"
#include "ZSoundManager.h"
#include "allocation_counter.h"
#include "audio.h"
#include "clock.h"
#include "host_testing.h"
#include "input.h"
#include "memory_blocks.h"
#include "report_log.h"
#include "resources.h"
#include "temp_folder.h"
#include "wave_builder.h"

using testsupport::Bytes;
using testsupport::formatBody;
using testsupport::pcm8Samples;
using testsupport::pcm8Wave;
using testsupport::riffWave;

namespace {

enum : std::int16_t {
    Click = 101,  // 100 ms at 22050 Hz
    Hum = 102,    // 200 ms at 11025 Hz
    Chirp = 103,  // 40 ms at 8336 Hz (334 samples: 40.07 ms, rounded up to 41)
    ShortFormat = 104,
    NoData = 105,
    NoBits = 106,
    Missing = 107,
};

const Bytes& blob(int which) {
    static const Bytes blobs[] = {
        pcm8Wave(22050, 2205),
        pcm8Wave(11025, 2205),
        pcm8Wave(8336, 334),
        riffWave({{"fmt ", formatBody(1, 1, 22050, 8, 13)}, {"data", pcm8Samples(100)}}),
        riffWave({{"fmt ", formatBody(1, 1, 22050, 8)}, {"LIST", pcm8Samples(100)}}),
        riffWave({{"fmt ", formatBody(1, 1, 22050, 8, 14)}, {"data", pcm8Samples(100)}}),
    };
    return blobs[which];
}

void registerTestWaves() {
    static platform::ResourceEntry table[6];
    static bool done = false;
    if (done) return;
    const std::int16_t ids[] = {Click, Hum, Chirp, ShortFormat, NoData, NoBits};
    for (int i = 0; i < 6; ++i) table[i] = {"WAV", ids[i], blob(i).data(), blob(i).size()};
    platform::registerResources(table, 6);
    done = true;
}

// A sound on the heap, held the way its owners hold it.
ZSound* makeSound(std::int16_t id, bool loop = false) {
    auto* sound = ZThing::assign(new ZSound());
    sound->setResource(id);
    sound->setLoop(loop);
    return sound;
}

class Sounds : public testing::Test {
  protected:
    void SetUp() override {
        registerTestWaves();
        platform::useSimulatedClock(5000);
        gSoundManager = ZThing::assign(new ZSoundManager());
    }
    void TearDown() override {
        gSoundManager->stopAll();
        gSoundManager = ZThing::unassign(gSoundManager);
        platform::releaseAllKeys();
        platform::useRealClock();
        EXPECT_EQ(getLoadedResourceSounds(), 0);
        EXPECT_FALSE(platform::isSoundDeviceOpen());
    }

    static void advance(std::uint32_t ms) { platform::advanceSimulatedClock(ms); }
    static std::int32_t playingCount() { return gSoundManager->getPlayingCount(); }
};

}  // namespace

TEST_F(Sounds, NewSoundIsEmpty) {
    ZSound* sound = ZThing::assign(new ZSound());
    EXPECT_EQ(sound->getSourceKind(), ZSound::FileSound);
    EXPECT_EQ(sound->getResourceID(), 0);
    EXPECT_EQ(sound->getFile().getName().getLength(), 0);
    EXPECT_FALSE(sound->isLoaded());
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_FALSE(sound->isLooping());
    EXPECT_EQ(sound->getLevel(), 0);
    EXPECT_EQ(sound->getGraphState(), ZSound::Unloaded);
    EXPECT_TRUE(sound->hasComplete());
    ZThing::unassign(sound);
}

TEST_F(Sounds, ManagerFindsTheServiceWithoutWarning) {
    ReportLog log;
    ZSoundManager* other = ZThing::assign(new ZSoundManager());
    EXPECT_TRUE(other->isMediaAvailable());
    EXPECT_EQ(other->getPlayingCount(), 0);
    EXPECT_TRUE(log.empty());
    ZThing::unassign(other);
}

TEST_F(Sounds, PlayingSoundIsNotStartedAgain) {
    ReportLog log;
    ZSound* click = makeSound(Click);
    click->play();
    EXPECT_TRUE(click->isPlaying());
    EXPECT_TRUE(click->isLoaded());
    EXPECT_EQ(click->getLevel(), 255);
    advance(60);
    click->play(false, 7);  // no second voice, no restart, no new level
    EXPECT_EQ(playingCount(), 1);
    EXPECT_EQ(click->getLevel(), 255);
    advance(39);
    EXPECT_FALSE(click->hasComplete());
    advance(1);
    EXPECT_TRUE(click->hasComplete());  // 100 ms after the first play, not after the second
    EXPECT_TRUE(log.empty());
    ZThing::unassign(click);
}

TEST_F(Sounds, OneShotIsStoppedUnloadedAndDroppedAtItsEnd) {
    ZSound* click = makeSound(Click);
    click->play();
    ASSERT_EQ(playingCount(), 1);
    EXPECT_EQ(click->getRefCount(), 3);  // the owner, the manager and the base count
    advance(99);
    gSoundManager->update();
    EXPECT_EQ(playingCount(), 1);
    EXPECT_TRUE(click->isPlaying());
    advance(1);
    gSoundManager->update();
    EXPECT_EQ(playingCount(), 0);
    EXPECT_FALSE(click->isPlaying());
    EXPECT_FALSE(click->isLoaded());
    EXPECT_EQ(click->getRefCount(), 2);
    EXPECT_FALSE(platform::isSoundDeviceOpen());  // it was the only loaded resource sound

    // The next play loads it again.
    click->play();
    EXPECT_TRUE(click->isLoaded());
    EXPECT_TRUE(platform::isSoundDeviceOpen());
    ZThing::unassign(click);
}

TEST_F(Sounds, LoopingSoundStartsAgainWithTheNextUpdateAfterItsEnd) {
    ZSound* hum = makeSound(Hum, true);
    ZSound* click = makeSound(Click);
    hum->play();
    advance(150);
    click->play();  // ends at 250
    advance(50);    // 200: the hum is over
    EXPECT_TRUE(hum->hasComplete());
    gSoundManager->update();
    EXPECT_TRUE(hum->isPlaying());
    EXPECT_TRUE(hum->isLoaded());
    EXPECT_FALSE(hum->hasComplete());
    ASSERT_EQ(playingCount(), 2);
    EXPECT_EQ(gSoundManager->getPlayingSound(0), click);  // the restarted sound moves to the end
    EXPECT_EQ(gSoundManager->getPlayingSound(1), hum);

    // From its start again: over 200 ms after the restart, not before.
    advance(50);
    gSoundManager->update();
    EXPECT_FALSE(click->isPlaying());
    advance(149);
    gSoundManager->update();
    EXPECT_FALSE(hum->hasComplete());
    advance(1);
    EXPECT_TRUE(hum->hasComplete());
    advance(30);  // a late update still restarts it from the start
    gSoundManager->update();
    EXPECT_TRUE(hum->isPlaying());
    advance(199);
    EXPECT_FALSE(hum->hasComplete());

    hum->setLoop(false);
    advance(1);
    gSoundManager->update();
    EXPECT_EQ(playingCount(), 0);
    EXPECT_FALSE(hum->isLoaded());
    ZThing::unassign(hum);
    ZThing::unassign(click);
}

TEST_F(Sounds, StopOnAStoppedSoundAndStopAllWithNothingPlayingDoNothing) {
    ZSound* click = makeSound(Click);
    click->load();
    ASSERT_TRUE(click->isLoaded());
    click->stop(true);  // not playing: not even unloaded
    EXPECT_TRUE(click->isLoaded());
    gSoundManager->stopAll();
    EXPECT_TRUE(click->isLoaded());
    EXPECT_EQ(playingCount(), 0);

    click->play();
    click->stop(false);  // stopped and rewound, kept loaded
    EXPECT_FALSE(click->isPlaying());
    EXPECT_TRUE(click->isLoaded());
    EXPECT_EQ(playingCount(), 0);
    click->play();
    advance(99);
    EXPECT_FALSE(click->hasComplete());  // from the start again
    click->restart();
    advance(99);
    EXPECT_FALSE(click->hasComplete());
    EXPECT_EQ(playingCount(), 1);
    ZThing::unassign(click);
}

TEST_F(Sounds, StopAllStopsAndUnloadsEverySound) {
    ZSound* hum = makeSound(Hum, true);
    ZSound* click = makeSound(Click);
    ZSound* chirp = makeSound(Chirp);
    hum->play();
    click->play();
    chirp->play();
    ASSERT_EQ(playingCount(), 3);
    EXPECT_EQ(getLoadedResourceSounds(), 3);
    gSoundManager->stopAll();
    EXPECT_EQ(playingCount(), 0);
    for (ZSound* s : {hum, click, chirp}) {
        EXPECT_FALSE(s->isPlaying());
        EXPECT_FALSE(s->isLoaded());
        ZThing::unassign(s);
    }
}

TEST_F(Sounds, PlayAndWaitReturnsAtTheEndOrWhenEscapeIsHeld) {
    ZSound* chirp = makeSound(Chirp);
    std::uint32_t before = platform::clockMilliseconds();
    chirp->play(true);
    EXPECT_EQ(platform::clockMilliseconds() - before, 41u);
    EXPECT_FALSE(chirp->isPlaying());
    EXPECT_FALSE(chirp->isLoaded());
    EXPECT_EQ(playingCount(), 0);

    platform::setKeyDown(platform::vk::Escape, true);
    ZSound* hum = makeSound(Hum);
    before = platform::clockMilliseconds();
    hum->play(true);
    EXPECT_LT(platform::clockMilliseconds() - before, 2u);
    EXPECT_FALSE(hum->isPlaying());
    EXPECT_FALSE(hum->isLoaded());
    EXPECT_EQ(playingCount(), 0);
    ZThing::unassign(hum);
    ZThing::unassign(chirp);
}

TEST_F(Sounds, DeviceIsReleasedWithTheLastResourceSoundAndOpenedByTheNextLoad) {
    ZSound* click = makeSound(Click);
    ZSound* hum = makeSound(Hum);
    const int openings = platform::soundDeviceOpenings();
    click->load();
    hum->load();
    EXPECT_EQ(getLoadedResourceSounds(), 2);
    EXPECT_EQ(platform::soundDeviceOpenings(), openings + 1);
    click->unload();
    EXPECT_TRUE(platform::isSoundDeviceOpen());
    hum->play();
    hum->unload();  // stops it first
    EXPECT_FALSE(hum->isPlaying());
    EXPECT_EQ(playingCount(), 0);
    EXPECT_FALSE(platform::isSoundDeviceOpen());
    EXPECT_FALSE(isSoundDeviceOpen());
    hum->unload();  // holds nothing: does nothing
    EXPECT_EQ(getLoadedResourceSounds(), 0);

    click->load();
    EXPECT_TRUE(platform::isSoundDeviceOpen());
    EXPECT_EQ(platform::soundDeviceOpenings(), openings + 2);
    ZThing::unassign(click);  // destroying a loaded sound unloads it
    EXPECT_FALSE(platform::isSoundDeviceOpen());
    ZThing::unassign(hum);
}

TEST_F(Sounds, SetResourceOnAPlayingSoundStopsIt) {
    ZSound* sound = makeSound(Click);
    sound->play();
    ASSERT_EQ(playingCount(), 1);
    sound->setResource(Hum);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_FALSE(sound->isLoaded());
    EXPECT_EQ(sound->getResourceID(), Hum);
    EXPECT_EQ(playingCount(), 0);
    sound->play();
    advance(199);
    EXPECT_FALSE(sound->hasComplete());  // the new resource's length
    ZThing::unassign(sound);
}

TEST_F(Sounds, DamagedOrMissingResourcesNeverLoadAndPlayNothingSilently) {
    ReportLog log;
    for (std::int16_t id : {ShortFormat, NoData, NoBits, Missing}) {
        SCOPED_TRACE(id);
        ZSound* sound = makeSound(id);
        sound->play();
        EXPECT_FALSE(sound->isLoaded());
        EXPECT_FALSE(sound->isPlaying());
        EXPECT_TRUE(sound->hasComplete());
        EXPECT_EQ(playingCount(), 0);
        EXPECT_FALSE(platform::isSoundDeviceOpen());
        ZThing::unassign(sound);
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(Sounds, SoundReleasedByItsOwnerSoundsToItsEnd) {
    ZSound* click = makeSound(Click);
    click->play();
    ZThing::unassign(click);  // only the manager holds it now
    EXPECT_EQ(playingCount(), 1);
    advance(100);
    gSoundManager->update();  // stopped, dropped and destroyed
    EXPECT_EQ(playingCount(), 0);

    ZSound* hum = makeSound(Hum, true);
    hum->play();
    ZThing::unassign(hum);
    advance(200);
    gSoundManager->update();  // restarted, still held by the manager
    ASSERT_EQ(playingCount(), 1);
    EXPECT_TRUE(gSoundManager->getPlayingSound(0)->isPlaying());
}

TEST_F(Sounds, ReleasingTheManagerStopsAndUnloadsWhatPlays) {
    ZSound* kept = makeSound(Hum, true);
    kept->play();
    ZSound* dropped = makeSound(Click);
    dropped->play();
    ZThing::unassign(dropped);
    gSoundManager = ZThing::unassign(gSoundManager);
    EXPECT_FALSE(kept->isPlaying());
    EXPECT_FALSE(kept->isLoaded());
    EXPECT_FALSE(platform::isSoundDeviceOpen());
    kept->play();  // without a manager a sound still plays; nothing polls it
    EXPECT_TRUE(kept->isPlaying());
    ZThing::unassign(kept);  // destroyed while playing: stopped and unloaded
    gSoundManager = ZThing::assign(new ZSoundManager());
}

TEST_F(Sounds, FileSoundDurationAndCompletion) {
    TempFolder folder(true);
    folder.writeBytes("Data/GAMEOVER.WAV", testsupport::asString(pcm8Wave(11025, 3308)));
    ZSound* sound = ZThing::assign(new ZSound());
    sound->setFile(ZString("Data\\GameOver.wav"));  // the path form loads at once
    EXPECT_EQ(sound->getSourceKind(), ZSound::FileSound);
    EXPECT_EQ(sound->getGraphState(), ZSound::Ready);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_TRUE(platform::isSoundDeviceOpen());  // a file sound holds the device as well
    EXPECT_EQ(getLoadedResourceSounds(), 0);

    sound->play();
    EXPECT_EQ(sound->getGraphState(), ZSound::Running);
    EXPECT_EQ(playingCount(), 1);
    advance(300);  // 3308 samples at 11025 Hz: 300.05 ms
    gSoundManager->update();
    EXPECT_FALSE(sound->hasComplete());
    advance(1);
    EXPECT_TRUE(sound->hasComplete());
    gSoundManager->update();
    EXPECT_EQ(playingCount(), 0);
    EXPECT_EQ(sound->getGraphState(), ZSound::Unloaded);
    EXPECT_FALSE(platform::isSoundDeviceOpen());

    // Stopped midway it is rewound and stays loaded; played again it lasts its whole length.
    sound->play();
    advance(100);
    sound->stop(false);
    EXPECT_EQ(sound->getGraphState(), ZSound::Ready);
    sound->play();
    advance(300);
    EXPECT_FALSE(sound->hasComplete());
    sound->stop(true);
    EXPECT_EQ(sound->getGraphState(), ZSound::Unloaded);

    // Waiting on a file sound, as the game-over picture does.
    const std::uint32_t before = platform::clockMilliseconds();
    sound->play(true);
    EXPECT_EQ(platform::clockMilliseconds() - before, 301u);
    EXPECT_EQ(sound->getGraphState(), ZSound::Unloaded);
    ZThing::unassign(sound);
}

TEST_F(Sounds, FileSoundsThatCannotBeRenderedWarnEmptyPathIsSilent) {
    TempFolder folder(true);
    // A format tag neither the wave reader nor the mixer knows.
    folder.writeBytes("Data/unknown.wav",
                      testsupport::asString(riffWave({{"fmt ", formatBody(0x1234, 1, 11025, 8)},
                                                      {"data", pcm8Samples(100)}})));
    ReportLog log;
    ZSound* sound = ZThing::assign(new ZSound());
    sound->play();  // no file named: nothing, silently
    EXPECT_TRUE(log.empty());

    for (const char* path : {"Data\\unknown.wav", "Data\\missing.wav"}) {
        log.clear();
        ZFile file;
        file.setName(path);
        sound->setFile(file);  // the ZFile form does not load yet
        EXPECT_TRUE(log.empty());
        sound->play();
        EXPECT_FALSE(sound->isPlaying());
        EXPECT_EQ(sound->getGraphState(), ZSound::Unloaded);
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].kind, platform::ReportKind::Warning);
        EXPECT_EQ(log.lines()[0], std::string("ZSound::load(): could not RenderFile for ") + path);
    }
    EXPECT_EQ(playingCount(), 0);
    ZThing::unassign(sound);
}

TEST_F(Sounds, FileAndResourceSoundsTogether) {
    TempFolder folder(true);
    folder.writeBytes("end.wav", testsupport::asString(pcm8Wave(22050, 2205)));
    ZSound* file = ZThing::assign(new ZSound());
    file->setFile(ZString("end.wav"));
    ZSound* click = makeSound(Click);
    click->play();
    file->play();
    click->unload();  // the last resource sound: the layer lets the device go, the file keeps it
    EXPECT_FALSE(isSoundDeviceOpen());
    EXPECT_TRUE(platform::isSoundDeviceOpen());
    advance(100);
    gSoundManager->update();
    EXPECT_EQ(playingCount(), 0);
    ZThing::unassign(file);
    ZThing::unassign(click);
}

// The game keeps its background loop playing, which holds the device; the effects that end
// meanwhile are stopped and unloaded by the manager and made again at their next play. After one
// round, nothing of that allocates.
TEST_F(Sounds, EffectsPlayedEndedAndPlayedAgainAllocateNothing) {
    ZSound* hum = makeSound(Hum, true);  // 200 ms, restarted at each end
    ZSound* click = makeSound(Click);    // 100 ms
    ZSound* chirp = makeSound(Chirp);    // 41 ms
    const auto round = [&] {
        hum->play();    // playing already after the first round: does nothing
        click->play();  // ends first, in the middle of the bag: the chirp moves down
        chirp->play();
        for (int i = 0; i < 25; ++i) {  // 250 ms: both effects end, the hum starts again
            advance(10);
            gSoundManager->update();
        }
    };
    round();  // everything that is made once is made
    const int openings = platform::soundDeviceOpenings();
    const unsigned long long blocks = platform::allocatedBlockCount();
    startCountingAllocations();
    round();
    round();
    EXPECT_EQ(stopCountingAllocations(), 0);
    EXPECT_EQ(platform::allocatedBlockCount(), blocks);

    // The effects still went through their whole lifecycle; the device stayed open.
    EXPECT_FALSE(click->isLoaded());
    EXPECT_FALSE(chirp->isLoaded());
    EXPECT_TRUE(hum->isPlaying());
    EXPECT_EQ(playingCount(), 1);
    EXPECT_EQ(platform::soundDeviceOpenings(), openings);
    click->play();  // a voice made again has the length of its own resource
    advance(99);
    EXPECT_FALSE(click->hasComplete());
    advance(1);
    EXPECT_TRUE(click->hasComplete());
    for (ZSound* sound : {hum, click, chirp}) ZThing::unassign(sound);
}
