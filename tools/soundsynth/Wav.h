#pragma once
// Writes a mono buffer as a 16-bit PCM WAV file (with dither-free rounding and hard limiting).
#include <string>

#include "Dsp.h"

namespace SoundSynth {

bool WriteWav(const std::string& path, const Buffer& buffer);

}  // namespace SoundSynth
