// The resource sound layer: the sound device of the embedded wave resources, the count of
// resource sounds that keep it open, and WaveBufferSet, one "WAV" resource made playable on one
// or more buffers (platform voices) that can sound at the same time.
#pragma once
#include <cstdint>
#include <vector>

#include "audio.h"

struct WaveBufferSet {
    const unsigned char* waveData;  // the sample bytes inside the resource
    std::uint32_t waveSize;
    std::int32_t bufferCount;  // at least 1
    std::int32_t current;      // the buffer started last
    std::vector<platform::SoundVoice*> buffers;
};

// The device of the resource sounds: opened on first need (a failure is written out by the
// platform and leaves it closed, so the next load tries again), closed by closeSoundDevice.
bool openSoundDevice();
void closeSoundDevice();
bool isSoundDeviceOpen();

// Resource sounds that hold a WaveBufferSet. When the count returns to 0 the device is closed.
std::int32_t getLoadedResourceSounds();
void resourceSoundLoaded();
void resourceSoundUnloaded();

// The "WAV" resource with that id, parsed (false when missing or damaged).
bool findWaveResource(std::int16_t id, platform::WaveData* wave);
// One buffer holding the whole sample data of the resource (null on any failure).
platform::SoundVoice* loadWaveBuffer(std::int16_t id);

// The resource on n buffers (n below 1 becomes 1); buffers after the first share its samples.
// Null when the resource or any buffer cannot be made.
WaveBufferSet* createWaveBufferSet(std::int16_t id, std::int32_t n);
void destroyWaveBufferSet(WaveBufferSet* set);
// The buffer to start next: the current one when it is free; with several buffers the next one,
// cutting it off if it still sounds. Null when the only buffer is playing.
platform::SoundVoice* nextFreeWaveBuffer(WaveBufferSet* set);
// Starts the next free buffer; looping only with a single buffer.
bool playWaveBufferSet(WaveBufferSet* set, bool loop);
// Stops and rewinds every buffer; false only for no set.
bool stopWaveBufferSet(WaveBufferSet* set);
// Whether the buffer started last is still sounding.
bool isWaveBufferSetPlaying(const WaveBufferSet* set);
