// The resource sound layer over the platform's sound device and voices.
#include "WaveBufferSet.h"

#include "resources.h"

namespace {
// Whether this layer holds the platform's device, and the resource sounds that need it.
bool deviceOpen = false;
// Raised and lowered by resourceSoundLoaded and resourceSoundUnloaded, which have to be called in
// pairs: the device closes when the count returns to 0.
std::int32_t loadedResourceSounds = 0;

// Records of destroyed sets, kept (with the room of their buffer lists) for the next sets made:
// a one-shot effect is unloaded at its end and made again at its next play, which then
// allocates nothing here. Freed when the device closes and at process end.
class SetStore {
  public:
    SetStore() = default;
    // The store owns the records through raw pointers, so a copy would delete each of them twice.
    SetStore(const SetStore&) = delete;
    SetStore& operator=(const SetStore&) = delete;
    ~SetStore() { release(); }

    // A reused record still carries the field values of its last use, so the caller has to fill in
    // every field. Ownership passes to the caller until keep.
    WaveBufferSet* take() {
        if (kept.empty()) return new WaveBufferSet{};
        WaveBufferSet* set = kept.back();
        kept.pop_back();
        return set;
    }
    void keep(WaveBufferSet* set) {
        // Drops the voice pointers without destroying the voices, which the caller must have done
        // before. Clearing leaves the vector's capacity for the next set.
        set->buffers.clear();
        kept.push_back(set);
    }
    void release() {
        for (WaveBufferSet* set : kept) delete set;
        kept.clear();
    }

  private:
    std::vector<WaveBufferSet*> kept;
};
SetStore setStore;
}  // namespace

bool openSoundDevice() {
    if (deviceOpen) return true;
    // A failed opening leaves the flag false, so the next call tries again.
    deviceOpen = platform::openSoundDevice();
    return deviceOpen;
}

void closeSoundDevice() {
    if (!deviceOpen) return;
    platform::closeSoundDevice();
    deviceOpen = false;
    setStore.release();
}

bool isSoundDeviceOpen() {
    return deviceOpen;
}

std::int32_t getLoadedResourceSounds() {
    return loadedResourceSounds;
}

void resourceSoundLoaded() {
    loadedResourceSounds += 1;
}

// From a count of 1 this reaches 0 and closes the device. An extra call at 0 does not make the
// count negative, and closeSoundDevice returns at once if the device is closed already.
void resourceSoundUnloaded() {
    if (loadedResourceSounds > 0) loadedResourceSounds -= 1;
    if (loadedResourceSounds == 0) closeSoundDevice();
}

bool findWaveResource(std::int16_t id, platform::WaveData* wave) {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    if (!platform::findResource("WAV", id, &data, &size)) return false;
    return platform::parseWave(data, size, wave);
}

platform::SoundVoice* loadWaveBuffer(std::int16_t id) {
    platform::WaveData wave;
    if (!findWaveResource(id, &wave)) return nullptr;
    return platform::createResourceVoice(wave);
}

WaveBufferSet* createWaveBufferSet(std::int16_t id, std::int32_t n) {
    platform::WaveData wave;
    // The wave is looked up before a record is taken, so a missing or unreadable resource leaves
    // the store untouched.
    if (!findWaveResource(id, &wave)) return nullptr;
    if (n < 1) n = 1;
    WaveBufferSet* set = setStore.take();
    set->waveData = wave.samples;
    set->waveSize = wave.sampleBytes;
    set->bufferCount = n;
    set->current = 0;
    // Slots not filled yet hold null, so that destroyWaveBufferSet can walk the whole list when
    // creation stops halfway.
    set->buffers.assign(static_cast<std::size_t>(n), nullptr);
    set->buffers[0] = platform::createResourceVoice(wave);
    if (set->buffers[0] == nullptr) {
        destroyWaveBufferSet(set);
        return nullptr;
    }
    for (std::size_t i = 1; i < set->buffers.size(); ++i) {
        set->buffers[i] = platform::duplicateVoice(set->buffers[0]);
        // If the first voice cannot be duplicated, the slot gets a voice of its own loaded from
        // the resource; only when that fails too is the whole set given up.
        if (set->buffers[i] == nullptr) set->buffers[i] = loadWaveBuffer(id);
        if (set->buffers[i] == nullptr) {
            destroyWaveBufferSet(set);
            return nullptr;
        }
    }
    return set;
}

void destroyWaveBufferSet(WaveBufferSet* set) {
    if (set == nullptr) return;
    for (platform::SoundVoice* buffer : set->buffers) platform::destroyVoice(buffer);
    // The record is kept for reuse, not freed, and the next createWaveBufferSet may return the
    // same pointer. Destroy a set once only and drop every pointer to it.
    setStore.keep(set);
}

platform::SoundVoice* nextFreeWaveBuffer(WaveBufferSet* set) {
    if (set == nullptr || set->buffers.empty()) return nullptr;
    platform::SoundVoice* buffer = set->buffers[static_cast<std::size_t>(set->current)];
    if (!platform::isVoicePlaying(buffer)) return buffer;
    // A set with a single voice is never cut: while it plays, the caller gets null and no new play
    // starts.
    if (set->bufferCount < 2) return nullptr;
    // The voices are used in a ring, so the one after the current was started longest ago. With 3
    // voices and current at 2, (2 + 1) % 3 gives voice 0.
    set->current = (set->current + 1) % set->bufferCount;
    buffer = set->buffers[static_cast<std::size_t>(set->current)];
    if (platform::isVoicePlaying(buffer)) {  // the oldest voice is cut
        platform::stopVoice(buffer);
        platform::setVoicePosition(buffer, 0);
    }
    return buffer;
}

bool playWaveBufferSet(WaveBufferSet* set, bool loop) {
    // Looping is accepted only for a set with exactly one voice. If that voice is still playing,
    // nextFreeWaveBuffer gives null and the result is false.
    if (set == nullptr || (loop && set->bufferCount != 1)) return false;
    platform::SoundVoice* buffer = nextFreeWaveBuffer(set);
    return buffer != nullptr && platform::startVoice(buffer, loop);
}

bool stopWaveBufferSet(WaveBufferSet* set) {
    if (set == nullptr) return false;
    for (platform::SoundVoice* buffer : set->buffers) {
        platform::stopVoice(buffer);
        // Rewound so that the next play starts at the beginning of the sound; the current index
        // stays where it is.
        platform::setVoicePosition(buffer, 0);
    }
    return true;
}

bool isWaveBufferSetPlaying(const WaveBufferSet* set) {
    if (set == nullptr || set->buffers.empty()) return false;
    // Looks only at the current voice, the one nextFreeWaveBuffer handed out last.
    return platform::isVoicePlaying(set->buffers[static_cast<std::size_t>(set->current)]);
}
