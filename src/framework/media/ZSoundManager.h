// ZSoundManager: the registry of the sounds that are playing, polled once per idle pass.
//
// Sound playback (ZSound, the embedded wave resources and the sound files) arrives with its own
// issue; until then the manager knows no sound, so its polling pass and stopAll have nothing to
// do. The application creates it after the window manager and releases it before it.
#pragma once

#include "ZBag.h"
#include "ZThing.h"

class ZSoundManager : public ZThing {
  public:
    ZSoundManager();
    ~ZSoundManager() override;

    // The polling pass of the application's idle pass: finished sounds stop, looping ones
    // start again. Nothing plays yet.
    void update();
    // Stops and unloads every playing sound.
    void stopAll();

    std::int32_t getPlayingCount() const { return playingSounds.getCount(); }
    bool isMediaAvailable() const { return mediaAvailable; }

  private:
    ZBag playingSounds;
    bool mediaAvailable;
};

extern ZSoundManager* gSoundManager;
