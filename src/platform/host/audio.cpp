// The sound device over SDL2_mixer and the voices on its channels. The voices' timing is ours
// (the platform clock); the mixer's thread only renders what the voices start and stop.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "audio.h"
#include "clock.h"
#include "files.h"
#include "host_testing.h"
#include "report.h"

namespace platform {

struct SoundVoice {
    std::shared_ptr<const std::vector<Uint8>> samples;  // in the device's format
    std::uint32_t lengthMs = 1;
    int channel = -1;
    Mix_Chunk view{};  // the part of the samples handed to the mixer at the last start

    bool playing = false;  // started and not stopped (it may have run out on the clock since)
    bool looping = false;
    std::uint32_t startedAt = 0;      // clock at the start
    std::uint32_t startPosition = 0;  // position at the start, ms
    std::uint32_t position = 0;       // position while not playing, ms

    SoundVoice* nextFree = nullptr;  // in the list of records kept for reuse
};

namespace {

// Longest decoded sound we keep in memory (about 50 minutes of 44.1 kHz stereo).
constexpr std::uint64_t kMostSampleBytes = 512ull << 20;
// Largest sound file read.
constexpr std::uint64_t kMostFileBytes = 256ull << 20;

struct Device {
    int holds = 0;
    bool open = false;
    bool silent = false;
    bool onDummy = false;  // the real driver failed once: the process stays on the dummy one
    int openings = 0;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    std::vector<bool> channelUsed;
};
Device device;

// The samples of resource data converted to the device's format, by the data's address, size
// and format (resources stay in place and unchanged for the process's life): a one-shot effect
// is unloaded at its end and made again at its next play, which then converts nothing. Only
// valid for the device's format, so let go of when the device closes (and at process end).
struct ConvertedResource {
    const unsigned char* data = nullptr;
    std::uint32_t bytes = 0;
    WaveFormat format;
    std::shared_ptr<const std::vector<Uint8>> samples;
    std::uint32_t lengthMs = 1;
};

// Voice records of destroyed voices, kept for the next voices made: with them (and the converted
// samples above) making a voice again allocates nothing. Freed when the device closes and at
// process end.
struct VoiceStore {
    std::vector<ConvertedResource> converted;
    SoundVoice* freeRecords = nullptr;

    VoiceStore() = default;
    VoiceStore(const VoiceStore&) = delete;
    VoiceStore& operator=(const VoiceStore&) = delete;
    ~VoiceStore() { release(); }

    void release() {
        converted.clear();
        while (freeRecords != nullptr) {
            SoundVoice* record = freeRecords;
            freeRecords = record->nextFree;
            delete record;
        }
    }
};
VoiceStore store;

bool sameFormat(const WaveFormat& a, const WaveFormat& b) {
    return a.formatTag == b.formatTag && a.channels == b.channels &&
           a.samplesPerSecond == b.samplesPerSecond && a.blockAlign == b.blockAlign &&
           a.bitsPerSample == b.bitsPerSample;
}

const ConvertedResource* findConverted(const WaveData& wave) {
    for (const ConvertedResource& entry : store.converted) {
        if (entry.data == wave.samples && entry.bytes == wave.sampleBytes &&
            sameFormat(entry.format, wave.format))
            return &entry;
    }
    return nullptr;
}

SoundVoice* newVoiceRecord() {
    SoundVoice* record = store.freeRecords;
    if (record == nullptr) return new SoundVoice;
    store.freeRecords = record->nextFree;
    *record = SoundVoice{};
    return record;
}

void keepVoiceRecord(SoundVoice* record) {
    record->samples.reset();
    record->nextFree = store.freeRecords;
    store.freeRecords = record;
}

// Sample frames the mixer renders per pass. On a device that is heard, 1024 (23 ms at 44.1 kHz):
// an effect starts within that of being asked for. The silent dummy driver has nobody to hear
// it, and its thread only sleeps a pass's length between passes: there a long pass (186 ms)
// wakes it 5 times a second instead of 43, each wake costing more than the mixing itself, while
// the voices' timing, which is ours (the platform clock), stays the same.
constexpr int kHeardBufferFrames = 1024;
constexpr int kSilentBufferFrames = 8192;

// Whether the audio subsystem runs on the driver that sounds nothing.
bool onSilentDriver() {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver == nullptr || std::strcmp(driver, "dummy") == 0;
}

bool startDriver() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    const int frames = onSilentDriver() ? kSilentBufferFrames : kHeardBufferFrames;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, frames) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool startDevice() {
    bool started = !device.onDummy && startDriver();
    if (!started) {
        if (!device.onDummy)
            std::fprintf(stderr, "sound: no sound device (%s); playing silently\n", SDL_GetError());
        device.onDummy = true;
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        started = startDriver();
    }
    if (!started) {
        std::fprintf(stderr, "sound: Create Failed (%s)\n", SDL_GetError());
        return false;
    }
    // The decoders of sound files; those that are missing just leave their kinds unplayable.
    static const bool decoders = (Mix_Init(MIX_INIT_OGG | MIX_INIT_FLAC | MIX_INIT_MP3), true);
    (void)decoders;
    Mix_QuerySpec(&device.frequency, &device.format, &device.channels);
    device.silent = onSilentDriver();
    Mix_AllocateChannels(16);
    device.channelUsed.assign(16, false);
    device.open = true;
    device.openings += 1;
    return true;
}

void stopDevice() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device.open = false;
    device.silent = false;
    device.channelUsed.clear();
    store.release();  // no voice is left (each holds the device)
}

int takeChannel() {
    auto free = std::find(device.channelUsed.begin(), device.channelUsed.end(), false);
    const int channel = static_cast<int>(free - device.channelUsed.begin());
    if (free == device.channelUsed.end()) {
        device.channelUsed.resize(device.channelUsed.size() + 16, false);
        Mix_AllocateChannels(static_cast<int>(device.channelUsed.size()));
    }
    device.channelUsed[static_cast<std::size_t>(channel)] = true;
    return channel;
}

std::uint32_t deviceFrameBytes() {
    return static_cast<std::uint32_t>(SDL_AUDIO_BITSIZE(device.format) / 8 * device.channels);
}

// Milliseconds, rounded up, that `frames` last at `rate`; at least 1.
std::uint32_t lengthOf(std::uint64_t frames, std::uint64_t rate) {
    const std::uint64_t ms = (frames * 1000 + rate - 1) / rate;
    return static_cast<std::uint32_t>(std::clamp<std::uint64_t>(ms, 1, 0xFFFFFFFFull));
}

std::uint64_t elapsedSinceStart(const SoundVoice* v) {
    return static_cast<std::uint32_t>(clockMilliseconds() - v->startedAt);
}

bool runsOnClock(const SoundVoice* v) {
    return v->playing && (v->looping || v->startPosition + elapsedSinceStart(v) < v->lengthMs);
}

std::uint32_t positionOf(const SoundVoice* v) {
    if (!v->playing) return v->position;
    const std::uint64_t at = v->startPosition + elapsedSinceStart(v);
    if (v->looping) return static_cast<std::uint32_t>(at % v->lengthMs);
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(at, v->lengthMs));
}

// A voice that has run out on the clock is no longer playing; its position is its end.
void settle(SoundVoice* v) {
    if (v->playing && !runsOnClock(v)) {
        v->playing = false;
        v->position = v->lengthMs;
    }
}

// Hands the mixer the samples from `ms` on (a looping voice: all of them, repeated).
bool play(SoundVoice* v, std::uint32_t ms, bool loop) {
    Mix_HaltChannel(v->channel);       // the mixer lets go of the view before it changes
    if (!loop && ms >= v->lengthMs) {  // nothing left to sound
        v->playing = false;
        v->position = v->lengthMs;
        return true;
    }
    const std::uint32_t frameBytes = deviceFrameBytes();
    const std::uint64_t total = v->samples->size();
    std::uint64_t offset = static_cast<std::uint64_t>(ms) * device.frequency / 1000 * frameBytes;
    if (loop || offset >= total) offset = 0;
    v->view.allocated = 0;
    v->view.abuf = const_cast<Uint8*>(v->samples->data()) + offset;
    v->view.alen = static_cast<Uint32>(total - offset);
    v->view.volume = MIX_MAX_VOLUME;
    if (Mix_PlayChannel(v->channel, &v->view, loop ? -1 : 0) == -1) {
        v->playing = false;
        v->position = ms;
        return false;
    }
    v->playing = true;
    v->looping = loop;
    v->startedAt = clockMilliseconds();
    v->startPosition = loop ? 0 : ms;
    return true;
}

SoundVoice* makeVoice(std::shared_ptr<const std::vector<Uint8>> samples, std::uint32_t lengthMs) {
    if (!openSoundDevice()) return nullptr;
    SoundVoice* voice = newVoiceRecord();
    voice->samples = std::move(samples);
    voice->lengthMs = lengthMs;
    voice->channel = takeChannel();
    return voice;
}

SDL_AudioFormat sourceFormat(const WaveFormat& format) {
    if (format.formatTag == 3) return AUDIO_F32LSB;
    switch (format.bitsPerSample) {
        case 8:
            return AUDIO_U8;
        case 16:
            return AUDIO_S16LSB;
        default:
            return AUDIO_S32LSB;
    }
}

// The whole frames of the wave in the device's format; empty when they cannot be converted.
std::vector<Uint8> convertToDevice(const WaveData& wave) {
    const WaveFormat& f = wave.format;
    const std::uint64_t frames = wave.sampleBytes / f.blockAlign;
    const std::uint64_t outFrames = frames * device.frequency / f.samplesPerSecond + 64;
    if (frames == 0 || wave.sampleBytes > 0x7FFFFFFFu ||
        outFrames * deviceFrameBytes() > kMostSampleBytes) {
        return {};
    }
    SDL_AudioStream* stream = SDL_NewAudioStream(
        sourceFormat(f), static_cast<Uint8>(f.channels), static_cast<int>(f.samplesPerSecond),
        device.format, static_cast<Uint8>(device.channels), device.frequency);
    if (stream == nullptr) return {};
    std::vector<Uint8> out;
    if (SDL_AudioStreamPut(stream, wave.samples, static_cast<int>(frames * f.blockAlign)) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        out.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
        const int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
        out.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    SDL_FreeAudioStream(stream);
    return out;
}

// The file's bytes; nullptr, or why they cannot be had.
const char* readWholeFile(const std::string& path, std::vector<unsigned char>* bytes) {
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return "the file is missing";
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return "the file cannot be opened";
    const std::streamoff size = in.tellg();
    if (size <= 0) return "the file is empty or cannot be read";
    if (static_cast<std::uint64_t>(size) > kMostFileBytes)
        return "the file is larger than any sound the game plays";
    in.seekg(0);
    bytes->resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes->data()), size);
    return in ? nullptr : "the file cannot be read";
}

// A file the mixer decodes into the device's format: kinds other than RIFF, and the RIFF forms
// the strict wave reader does not take (compressed, extensible, 24-bit). Null, with the mixer's
// reason in *why, when it cannot.
SoundVoice* decodeWithMixer(const std::vector<unsigned char>& bytes, std::string* why) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) return nullptr;
    // The source is closed here, not by the mixer: asked to close it, the mixer leaves it open
    // when the data is too short to tell its kind.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
    SDL_RWclose(source);
    if (chunk == nullptr) {
        *why = std::string("the mixer cannot decode it (") + Mix_GetError() + ")";
        return nullptr;
    }
    const std::uint32_t frameBytes = deviceFrameBytes();
    const std::uint32_t frames = frameBytes > 0 ? chunk->alen / frameBytes : 0;
    SoundVoice* voice = nullptr;
    if (frames > 0) {
        auto samples = std::make_shared<std::vector<Uint8>>(
            chunk->abuf, chunk->abuf + static_cast<std::size_t>(frames) * frameBytes);
        voice = makeVoice(std::move(samples),
                          lengthOf(frames, static_cast<std::uint64_t>(device.frequency)));
    } else {
        *why = "it holds no sound";
    }
    Mix_FreeChunk(chunk);
    return voice;
}

// A RIFF file: the strict reader when it takes the file and can voice its format, the mixer
// otherwise. For the mixer, sizes that reach past the end are cut back to the end, the RIFF
// size and the chunk that runs over: a damaged size must not make it ask for gigabytes, and a
// file cut short plays what it has.
SoundVoice* decodeRiffFile(std::vector<unsigned char>& bytes, std::string* why) {
    WaveData wave;
    if (parseWave(bytes.data(), bytes.size(), &wave) && isPlayableWaveFormat(wave.format)) {
        if (SoundVoice* voice = createWaveVoice(wave)) return voice;
    }
    auto size32 = [&](std::size_t at) {
        return std::uint64_t(bytes[at]) | (std::uint64_t(bytes[at + 1]) << 8) |
               (std::uint64_t(bytes[at + 2]) << 16) | (std::uint64_t(bytes[at + 3]) << 24);
    };
    auto setSize32 = [&](std::size_t at, std::uint64_t value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
    };
    if (bytes.size() >= 12) {
        std::uint64_t end = 8 + size32(4);
        if (end > bytes.size()) {
            end = bytes.size();
            setSize32(4, end - 8);
        }
        for (std::uint64_t at = 12; at + 8 <= end;) {
            const std::uint64_t body = size32(at + 4);
            if (at + 8 + body > end) {
                setSize32(at + 4, end - at - 8);
                break;
            }
            at += 8 + body + (body & 1u);
        }
    }
    return decodeWithMixer(bytes, why);
}

}  // namespace

bool isSoundServiceAvailable() {
    if (device.open) return true;
    if (!device.onDummy && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return true;
    }
    // The device falls back to the dummy driver, which is always built into SDL.
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        if (std::strcmp(SDL_GetAudioDriver(i), "dummy") == 0) return true;
    }
    return false;
}

bool openSoundDevice() {
    if (!device.open && !startDevice()) return false;
    device.holds += 1;
    return true;
}

void closeSoundDevice() {
    if (device.holds == 0) return;
    device.holds -= 1;
    if (device.holds == 0 && device.open) stopDevice();
}

bool isSoundDeviceOpen() {
    return device.open;
}
bool isSoundDeviceSilent() {
    return device.open && device.silent;
}
int soundDeviceOpenings() {
    return device.openings;
}

SoundVoice* createWaveVoice(const WaveData& wave) {
    if (wave.samples == nullptr || !isPlayableWaveFormat(wave.format)) return nullptr;
    if (wave.sampleBytes / wave.format.blockAlign == 0) return nullptr;
    if (!openSoundDevice()) return nullptr;  // the conversion needs the device's format
    SoundVoice* voice = nullptr;
    std::vector<Uint8> converted = convertToDevice(wave);
    if (!converted.empty()) {
        const std::uint64_t frames = wave.sampleBytes / wave.format.blockAlign;
        voice = makeVoice(std::make_shared<const std::vector<Uint8>>(std::move(converted)),
                          lengthOf(frames, wave.format.samplesPerSecond));
    }
    closeSoundDevice();
    return voice;
}

SoundVoice* createResourceVoice(const WaveData& wave) {
    if (wave.samples == nullptr || !isPlayableWaveFormat(wave.format)) return nullptr;
    if (!openSoundDevice()) return nullptr;
    if (const ConvertedResource* entry = findConverted(wave)) {
        SoundVoice* voice = makeVoice(entry->samples, entry->lengthMs);
        closeSoundDevice();
        return voice;
    }
    SoundVoice* voice = createWaveVoice(wave);
    if (voice != nullptr) {
        store.converted.push_back(
            {wave.samples, wave.sampleBytes, wave.format, voice->samples, voice->lengthMs});
    }
    closeSoundDevice();
    return voice;
}

SoundVoice* duplicateVoice(const SoundVoice* voice) {
    if (voice == nullptr) return nullptr;
    return makeVoice(voice->samples, voice->lengthMs);
}

SoundVoice* loadSoundFile(const std::string& frameworkPath, SoundFileResult* result) {
    SoundFileResult why = SoundFileResult::NotRendered;
    SoundVoice* voice = nullptr;
    std::vector<unsigned char> bytes;
    if (!openSoundDevice()) {
        why = SoundFileResult::NoDevice;
    } else if (!frameworkPath.empty()) {
        std::string problem;
        if (const char* unreadable = readWholeFile(resolvePath(frameworkPath), &bytes)) {
            problem = unreadable;
        } else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0) {
            voice = decodeRiffFile(bytes, &problem);
        } else {
            voice = decodeWithMixer(bytes, &problem);
        }
        if (voice != nullptr)
            why = SoundFileResult::Loaded;
        else
            reportUnusableDataFile(frameworkPath.c_str(), problem.empty()
                                                              ? "the sound cannot be decoded"
                                                              : problem.c_str());
        closeSoundDevice();
    } else {
        closeSoundDevice();
    }
    if (result != nullptr) *result = why;
    return voice;
}

void destroyVoice(SoundVoice* voice) {
    if (voice == nullptr) return;
    if (device.open) {
        Mix_HaltChannel(voice->channel);
        const auto channel = static_cast<std::size_t>(voice->channel);
        if (channel < device.channelUsed.size()) device.channelUsed[channel] = false;
    }
    keepVoiceRecord(voice);
    closeSoundDevice();
}

bool startVoice(SoundVoice* voice, bool loop) {
    if (voice == nullptr) return false;
    settle(voice);
    if (voice->playing) return true;
    std::uint32_t from = voice->position >= voice->lengthMs ? 0 : voice->position;
    return play(voice, from, loop);
}

void stopVoice(SoundVoice* voice) {
    if (voice == nullptr) return;
    voice->position = positionOf(voice);
    voice->playing = false;
    Mix_HaltChannel(voice->channel);
}

void setVoicePosition(SoundVoice* voice, std::uint32_t milliseconds) {
    if (voice == nullptr) return;
    settle(voice);
    const std::uint32_t to = std::min(milliseconds, voice->lengthMs);
    if (voice->playing)
        play(voice, to, voice->looping);
    else
        voice->position = to;
}

namespace {
// A voice asked about that ends on the clock: the program's idle pause need not wait past its
// end, where the one who asked has work.
void wakeAtEnd(const SoundVoice* v) {
    if (!runsOnClock(v) || v->looping) return;
    const std::uint64_t at = v->startPosition + elapsedSinceStart(v);
    wakeWithin(static_cast<std::uint32_t>(v->lengthMs - at));
}
}  // namespace

bool isVoicePlaying(const SoundVoice* voice) {
    if (voice == nullptr) return false;
    wakeAtEnd(voice);
    return runsOnClock(voice);
}

std::uint32_t voiceLength(const SoundVoice* voice) {
    return voice != nullptr ? voice->lengthMs : 0;
}

std::uint32_t voicePosition(const SoundVoice* voice) {
    if (voice == nullptr) return 0;
    wakeAtEnd(voice);
    return positionOf(voice);
}

}  // namespace platform
