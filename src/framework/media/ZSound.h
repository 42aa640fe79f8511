// ZSound: one playable sound, from an embedded "WAV" resource or from a sound file. Playing is
// fire-and-forget: play starts the sound and hands it to the sound manager, whose polling pass
// stops it at its end (or starts a looping one again).
#pragma once
#include <cstdint>

#include "ZFile.h"
#include "ZString.h"
#include "ZThing.h"

namespace platform {
struct SoundVoice;
}
struct WaveBufferSet;

class ZSound : public ZThing {
  public:
    enum SourceKind : std::int32_t { FileSound = 0, ResourceSound = 1 };
    // A file sound's playback objects: none, made and stopped, running.
    enum GraphState : std::int32_t { Unloaded = 0, Ready = 1, Running = 2 };

    ZSound();
    ~ZSound() override;

    // Both unload first; nothing is loaded yet (the path form loads at once).
    void setResource(std::int16_t id);
    void setFile(const ZFile& soundFile);
    void setFile(const ZString& path);
    void setLoop(bool value) { loop = value; }

    bool isPlaying() const { return playing; }
    // Prepares the playback objects; play calls it when needed.
    void load();
    // Starts the sound (never a second voice of a sound that plays); with wait, returns when it
    // is over or Escape is held, and then stops and unloads it. The level is kept, not applied.
    void play(bool wait = false, std::int32_t playLevel = 255);
    // True when the sound is not (or no longer) sounding.
    bool hasComplete();
    // Stops and rewinds a playing sound; with unloadToo also releases the playback objects.
    void stop(bool unloadToo);
    // A playing sound from its start again, with the stored level.
    void restart();
    void unload();

    std::int32_t getSourceKind() const { return sourceKind; }
    std::int16_t getResourceID() const { return resourceID; }
    const ZFile& getFile() const { return file; }
    bool isLoaded() const { return loaded; }
    bool isLooping() const { return loop; }
    std::int32_t getLevel() const { return level; }
    std::int32_t getGraphState() const { return graphState; }

  private:
    void stopSound(bool unloadToo);
    void unloadSound();

    std::int32_t sourceKind;
    ZFile file;
    std::int16_t resourceID;
    bool loaded;
    bool playing;
    bool loop;
    std::int32_t level;
    std::int32_t graphState;
    platform::SoundVoice* graph;  // the decoded sound file
    WaveBufferSet* bufferSet;
};
