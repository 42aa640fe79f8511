// ZSoundManager: the registry of the sounds that are playing, polled once per idle pass: it stops
// the sounds that have finished and starts the looping ones again. The application creates it
// after the window manager and releases it before it.
#pragma once
#include <cstdint>

#include "ZBag.h"
#include "ZThing.h"

class ZSound;

class ZSoundManager : public ZThing {
  public:
    // Probes the sound service: without one, the warning "DirectX not installed".
    ZSoundManager();
    ~ZSoundManager() override;

    // Appends a playing sound (a counted reference); remove drops the first entry that is it.
    void add(ZSound* sound);
    void remove(ZSound* sound);
    // The polling pass: finished sounds stop and unload, looping ones start again.
    void update();
    // Stops and unloads every playing sound.
    void stopAll();

    std::int32_t getPlayingCount() const { return playingSounds.getCount(); }
    ZSound* getPlayingSound(std::int32_t index) const;
    bool isMediaAvailable() const { return mediaAvailable; }

  private:
    ZBag playingSounds;
    bool mediaAvailable;
};

extern ZSoundManager* gSoundManager;
