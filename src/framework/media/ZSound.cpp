// ZSound over the platform's voices: a sound file is decoded into one voice ("the graph"), a
// wave resource is played through the resource sound layer (WaveBufferSet).
#include "ZSound.h"

#include "WaveBufferSet.h"
#include "ZKeyboard.h"
#include "ZReport.h"
#include "ZSoundManager.h"
#include "audio.h"
#include "clock.h"

namespace {
ZString withNumber(const char* text, std::int16_t id) {
    ZString number;
    number.setInteger(id);
    return ZString(text) + number;
}

// Keeps a held sound alive while one of its own operations runs: stopping drops the manager's
// reference, which may be the last one; the sound then goes when the operation is over. (A sound
// that nobody holds yet is left alone: a reference taken and dropped would destroy it.)
class KeepAlive {
  public:
    explicit KeepAlive(ZSound* sound)
        : held(sound->isOnHeap() && sound->getRefCount() > 1 ? sound : nullptr) {
        if (held != nullptr) ZThing::assign(held);
    }
    ~KeepAlive() { ZThing::unassign(held); }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

  private:
    ZSound* held;
};
}  // namespace

ZSound::ZSound()
    : sourceKind(FileSound),
      resourceID(0),
      loaded(false),
      playing(false),
      loop(false),
      level(0),
      graphState(Unloaded),
      graph(nullptr),
      bufferSet(nullptr) {}

ZSound::~ZSound() {
    if (playing) stopSound(true);
    unloadSound();
}

void ZSound::setResource(std::int16_t id) {
    unload();
    resourceID = id;
    sourceKind = ResourceSound;
}

void ZSound::setFile(const ZFile& soundFile) {
    unload();
    file = soundFile;
    sourceKind = FileSound;
}

void ZSound::setFile(const ZString& path) {
    ZFile named;
    named.setName(path);
    setFile(named);
    load();
}

void ZSound::load() {
    if (loaded) return;
    if (sourceKind == FileSound) {
        if (graphState != Unloaded) return;
        const ZString& path = file.getName();
        if (path.getLength() == 0) return;
        platform::SoundFileResult result = platform::SoundFileResult::NotRendered;
        graph = platform::loadSoundFile(path.getText(), &result);
        if (graph == nullptr) {
            if (result == platform::SoundFileResult::NoDevice)
                showWarningBox("ZSound::load",
                               (ZString("could not CoCreateInstance for ") + path).getText());
            else
                showWarningBox("ZSound::load()",
                               (ZString("could not RenderFile for ") + path).getText());
            return;
        }
        graphState = Ready;
        playing = false;
        return;
    }
    // A device that does not open leaves the sound silent and unreported (the platform writes
    // the failure out); the next load tries again.
    if (!openSoundDevice()) return;
    bufferSet = createWaveBufferSet(resourceID, 1);
    if (bufferSet == nullptr) {
        // Nothing else needs the device yet: do not keep it open for a sound that cannot play.
        if (getLoadedResourceSounds() == 0) closeSoundDevice();
        return;
    }
    loaded = true;
    playing = false;
    resourceSoundLoaded();
}

void ZSound::play(bool wait, std::int32_t playLevel) {
    if (playing) return;  // a sound never overlaps itself
    KeepAlive keep(this);
    if (sourceKind == FileSound) {
        if (graphState == Unloaded) load();
        if (graphState != Ready) return;
        if (!platform::startVoice(graph, false)) return;  // a failed run is silent
        graphState = Running;
        playing = true;
        level = playLevel;
        if (gSoundManager != nullptr) gSoundManager->add(this);
    } else {
        load();
        if (bufferSet == nullptr) return;
        if (!playWaveBufferSet(bufferSet, false)) {
            showWarningBox("ZSound::play",
                           withNumber("could not start sound ", resourceID).getText());
            return;
        }
        playing = true;
        if (gSoundManager != nullptr) gSoundManager->add(this);
        level = playLevel;
    }
    if (wait) {
        // No message pumping here: only the clock moves on (and ends the wait under the
        // simulated clock) and the keyboard is asked.
        while (!hasComplete() && !ZKeyboard::isEscapePressed()) platform::idlePause();
        stop(true);
    }
}

bool ZSound::hasComplete() {
    if (!playing) return true;
    if (sourceKind == FileSound) {
        if (graphState != Running) return true;
        return !(platform::voicePosition(graph) < platform::voiceLength(graph));
    }
    if (bufferSet == nullptr) return true;
    return !isWaveBufferSetPlaying(bufferSet);
}

void ZSound::stop(bool unloadToo) {
    if (!playing) return;
    KeepAlive keep(this);
    stopSound(unloadToo);
}

void ZSound::stopSound(bool unloadToo) {
    if (!playing) return;
    if (sourceKind == FileSound) {
        if (graphState == Running) {
            platform::stopVoice(graph);
            platform::setVoicePosition(graph, 0);
        }
        graphState = Ready;
    } else {
        if (bufferSet == nullptr) return;
        if (!stopWaveBufferSet(bufferSet))
            showWarningBox("ZSound::stop", withNumber("error with sound ", resourceID).getText());
    }
    playing = false;
    if (gSoundManager != nullptr) gSoundManager->remove(this);
    if (unloadToo) unloadSound();
}

void ZSound::restart() {
    if (!playing) return;
    KeepAlive keep(this);
    stopSound(false);
    play(false, level);
}

void ZSound::unload() {
    KeepAlive keep(this);
    unloadSound();
}

void ZSound::unloadSound() {
    if (playing) stopSound(false);
    if (sourceKind == FileSound) {
        if (graph == nullptr && graphState == Unloaded) return;
        platform::destroyVoice(graph);
        graph = nullptr;
        graphState = Unloaded;
        playing = false;
        return;
    }
    if (!loaded) return;
    destroyWaveBufferSet(bufferSet);
    bufferSet = nullptr;
    playing = false;
    loaded = false;
    resourceSoundUnloaded();
}
