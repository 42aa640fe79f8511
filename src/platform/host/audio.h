// Sound: the parser of RIFF WAVE data, the one sound device, and voices (sounds made playable
// in the device's format, each on a mixer channel of its own).
//
// Whether a voice is still sounding is decided here from its length on the platform clock
// (clock.h), never by asking the mixer, which runs in real time on its own thread: under the
// simulated clock a sound ends exactly when its length has passed, however fast the program
// runs. The mixer (SDL2_mixer) only makes the sound heard.
//
// With SDL_AUDIODRIVER=dummy, or when the real device does not open, the device runs on SDL's
// silent dummy driver; voices, positions and lengths behave exactly the same.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// --- RIFF WAVE data ------------------------------------------------------------------------

// The format chunk, as it stands in the data (little-endian fields).
struct WaveFormat {
    std::uint16_t formatTag = 0;  // 1 = PCM, 3 = IEEE float
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSecond = 0;
    std::uint32_t averageBytesPerSecond = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;  // 0 when the chunk is the short 14-byte form without it
};

struct WaveData {
    WaveFormat format;
    const unsigned char* samples = nullptr;  // inside the parsed block, not copied
    std::uint32_t sampleBytes = 0;
};

// Parses a RIFF WAVE block: "RIFF", a 32-bit little-endian size, "WAVE", then chunks (4-byte id,
// 32-bit little-endian size, the body padded to an even length) up to 8 + the RIFF size. The
// first "fmt " chunk gives the format (shorter than 14 bytes: refused), the first "data" chunk the
// samples; the walk ends once both are found. Refused (false, *out untouched) when the block is
// not RIFF WAVE, when the RIFF size reaches past the block, when a chunk's body reaches past the
// end of the RIFF data, or when either chunk is missing. Never reads outside [data, data + size).
bool parseWave(const unsigned char* data, std::size_t size, WaveData* out);

// Whether a voice can be made of this format: PCM of 8, 16 or 32 bits or 32-bit float, 1 to 8
// channels, 1000 to 384000 samples per second, a block alignment of channels x bytes per sample.
bool isPlayableWaveFormat(const WaveFormat& format);

// --- The sound device ----------------------------------------------------------------------

// Whether the sound service can start at all (a real driver, or else the dummy one). A probe: it
// leaves no device open.
bool isSoundServiceAvailable();

// The device is held: each openSoundDevice that answers true takes one hold, each
// closeSoundDevice drops one, and the device really closes when the last hold goes. Every voice
// holds the device while it exists, so the device never closes under a voice. openSoundDevice
// answers false (and takes no hold) only when not even the dummy driver starts.
bool openSoundDevice();
void closeSoundDevice();
bool isSoundDeviceOpen();
// True while the open device is the silent dummy driver.
bool isSoundDeviceSilent();

// --- Voices --------------------------------------------------------------------------------

struct SoundVoice;

// A voice of the samples of parsed WAVE data at their own rate, converted once, here, to the
// device's format (so nothing is converted when it plays). Opens the device (a hold of its own).
// Null when the format is not playable, the data holds no whole sample frame, or no device opens.
SoundVoice* createWaveVoice(const WaveData& wave);
// The same for data that stays at its address, unchanged, for the process's life (the program's
// resources): the converted samples are kept while the device stays open, so a voice made again
// of the same data shares them and is made without converting or allocating anything.
SoundVoice* createResourceVoice(const WaveData& wave);
// A second voice sharing the first's samples, on a channel of its own (null when none).
SoundVoice* duplicateVoice(const SoundVoice* voice);

enum class SoundFileResult { Loaded, NoDevice, NotRendered };
// A voice of a sound file (framework path syntax, see files.h): RIFF WAVE data goes through
// parseWave (a damaged file is refused); other kinds (OGG, FLAC, MP3...) are decoded by the mixer.
// The whole sound is decoded at load. Null on failure; *result (if given) says why.
SoundVoice* loadSoundFile(const std::string& frameworkPath, SoundFileResult* result);

// Stops the voice, frees its channel and drops its hold on the device. Null is ignored.
void destroyVoice(SoundVoice* voice);

// Starts the voice from its position (from the start when it is at the end). A looping voice
// always starts from the start and sounds until stopped. Starting a voice that is playing does
// nothing. False when the mixer refuses.
bool startVoice(SoundVoice* voice, bool loop);
// Stops the voice where it is; the position stays (rewind with setVoicePosition).
void stopVoice(SoundVoice* voice);
// Moves the position (milliseconds, limited to the length). A playing voice goes on from there.
void setVoicePosition(SoundVoice* voice, std::uint32_t milliseconds);

// True from a start until the voice's length has passed on the platform clock (or until it is
// stopped; a looping voice until it is stopped).
bool isVoicePlaying(const SoundVoice* voice);
// The length in milliseconds (at least 1) and the position on the platform clock.
std::uint32_t voiceLength(const SoundVoice* voice);
std::uint32_t voicePosition(const SoundVoice* voice);

}  // namespace platform
