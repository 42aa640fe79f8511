// The sound manager: the bag of playing sounds and its polling pass.
#include "ZSoundManager.h"

#include "ZReport.h"
#include "ZSound.h"
#include "audio.h"

ZSoundManager* gSoundManager = nullptr;

ZSoundManager::ZSoundManager() : mediaAvailable(platform::isSoundServiceAvailable()) {
    // Room for every sound of the game at once: starting and ending effects during play then
    // never resizes the bag.
    playingSounds.setMinSize(16);
    if (!mediaAvailable) showWarningBox("ZSoundManager", "DirectX not installed");
}

// The sounds still playing are stopped while the manager is whole: releasing the bag would
// otherwise destroy them, and a sound that is destroyed playing stops itself through the manager.
ZSoundManager::~ZSoundManager() {
    stopAll();
}

void ZSoundManager::add(ZSound* sound) {
    playingSounds.append(sound);
}

void ZSoundManager::remove(ZSound* sound) {
    playingSounds.remove(sound);
}

ZSound* ZSoundManager::getPlayingSound(std::int32_t index) const {
    return static_cast<ZSound*>(playingSounds.getAt(index));
}

void ZSoundManager::update() {
    // Sounds restarted in this pass wait at the end of the bag and are not looked at again:
    // one too short to be heard would otherwise keep the pass going round.
    std::int32_t restartedAtEnd = 0;
    std::int32_t i = 0;
    std::int32_t n = playingSounds.getCount();
    while (i < n) {
        ZSound* sound = getPlayingSound(i);
        if (!sound->hasComplete()) {
            ++i;
            continue;
        }
        // Either way the sound leaves place i (a stopped one the bag, a restarted one for its
        // end), so i stays.
        const bool looping = sound->isLooping();
        if (looping)
            sound->restart();
        else
            sound->stop(true);
        const std::int32_t count = playingSounds.getCount();
        if (looping && count > 0 && getPlayingSound(count - 1) == sound) ++restartedAtEnd;
        n = count - restartedAtEnd;
        if (i < n && getPlayingSound(i) == sound) ++i;  // it could not be stopped: go past it
    }
}

void ZSoundManager::stopAll() {
    while (playingSounds.getCount() > 0) {
        const std::int32_t before = playingSounds.getCount();
        ZSound* sound = getPlayingSound(0);
        sound->stop(true);
        // A sound whose stop failed stays marked playing: let go of it all the same, so that
        // the loop ends.
        if (playingSounds.getCount() == before && getPlayingSound(0) == sound)
            playingSounds.removeAt(0);
    }
}
