// ZSpeech: the speech service. Its engine is absent on this platform, so the voice catalogue
// stays empty and no configuration file is ever read; nothing in the system speaks.
#pragma once

#include "ZBag.h"
#include "ZString.h"
#include "ZThing.h"

class ZSpeech : public ZThing {
  public:
    ZSpeech();
    ~ZSpeech() override;

    bool isEnginePresent() const { return enginePresent; }
    std::int32_t getVoiceCount() const { return voiceNames.getCount(); }

  private:
    ZBag voiceDescriptions;
    ZString defaultVoiceDescription;
    ZString currentVoiceDescription;
    ZBag voiceNames;
    ZString currentVoiceName;
    bool enginePresent;
};

extern ZSpeech* gSpeech;
