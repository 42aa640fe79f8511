// The game's sounds, synthesised: the fifteen wave resources and the spoken title.
#pragma once
#include <cstdint>
#include <vector>

#include "art_kit.h"

namespace art {

// Unsigned 8-bit mono samples (128 is silence) at `rate` samples per second.
struct Sound {
    int id = 0;            // resource id; 0 for a file
    const char* use = "";  // what it is played for
    int rate = 22050;
    std::vector<std::uint8_t> samples;
};

std::vector<Sound> makeGameSounds();  // ids 16384..16398, in order
Sound makeSpokenTitle();              // Data/GAMEOVER.WAV

Bytes encodeWav(const Sound& sound);  // RIFF WAVE, PCM, 8-bit mono

}  // namespace art
