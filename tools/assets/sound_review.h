// A picture of a sound for review: its waveform and its spectrogram.
#pragma once
#include <string>

#include "sounds.h"

namespace art {

bool writeSoundReview(const std::string& path, const Sound& sound);

}  // namespace art
