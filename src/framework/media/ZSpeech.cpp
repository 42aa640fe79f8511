// The speech service without its engine.
#include "ZSpeech.h"

#include "ZMachine.h"

ZSpeech* gSpeech = nullptr;

// Without the engine the catalogue is not read at all.
ZSpeech::ZSpeech() : enginePresent(ZMachine::hasFeature(ZMachine::SpeechEngine, 1)) {}

ZSpeech::~ZSpeech() = default;
