// Fuzz target of the sound files of the Data folder, through the loader the game's sounds use:
// any bytes as Data/GAMEOVER.WAV, loaded (RIFF WAVE through the strict reader or, in the forms
// it refuses, the mixer's decoder; anything else through the mixer), then played, wound and
// stopped on the simulated clock. A voice made of any file must keep the voices' promises.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "audio.h"
#include "clock.h"

namespace {
namespace fs = std::filesystem;

// The scratch folder of the run (its Data folder holds the sound); removed at the end.
struct ScratchFolder {
    fs::path root;
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "kolbi-sound-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        root = pattern;
        fs::create_directories(root / "Data");
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

// The sound's path, once the run is set up.
const fs::path& soundPath() {
    static ScratchFolder folder;  // libFuzzer ends its run with exit(): the folder goes
    static const fs::path path = folder.root / "Data" / "GAMEOVER.WAV";
    static bool ready = false;
    if (!ready) {
        ready = true;
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::useSimulatedClock(1000);
        if (!platform::openSoundDevice()) std::abort();  // held for the whole run
    }
    return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& path = soundPath();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (size > 0) out.write(reinterpret_cast<const char*>(data), static_cast<long>(size));
    }
    platform::SoundFileResult result = platform::SoundFileResult::NoDevice;
    platform::SoundVoice* voice = platform::loadSoundFile(path.string(), &result);
    if ((voice != nullptr) != (result == platform::SoundFileResult::Loaded)) std::abort();
    if (voice == nullptr) return 0;
    const std::uint32_t length = platform::voiceLength(voice);
    if (length < 1) std::abort();
    platform::startVoice(voice, false);
    platform::advanceSimulatedClock(length / 2);
    if (platform::voicePosition(voice) > length) std::abort();
    platform::setVoicePosition(voice, length + 10);
    if (platform::voicePosition(voice) > length) std::abort();
    platform::stopVoice(voice);
    platform::destroyVoice(voice);
    return 0;
}
