// The sound manager before sound playback exists: an empty list of playing sounds.
#include "ZSoundManager.h"

ZSoundManager* gSoundManager = nullptr;

// The media service of this platform is the mixer, which the sound issue opens on demand.
ZSoundManager::ZSoundManager() : mediaAvailable(true) {}

ZSoundManager::~ZSoundManager() = default;

void ZSoundManager::update() {}

void ZSoundManager::stopAll() {}
