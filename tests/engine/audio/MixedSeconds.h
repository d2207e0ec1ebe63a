#pragma once
// Waits on the audio device's own progress: the frames it takes from the mixer, not wall-clock time.
#include <cstdint>

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"

namespace AudioTest {

/// Lets the device mix until `source` falls silent or `limitSeconds` of output were mixed; returns the
/// seconds of output mixed meanwhile (frames taken / output rate).
inline double SecondsMixedUntilSilent(const Engine::AudioModule& audio, const Engine::AudioSource& source,
                                      double limitSeconds) {
    const std::uint64_t start = audio.framesMixed();
    const auto limit = start + static_cast<std::uint64_t>(limitSeconds * audio.frequency());
    std::uint64_t now = start;
    while (source.isPlaying() && now < limit) {
        if (!audio.WaitForFramesMixed(now + 1)) break;
        now = audio.framesMixed();
    }
    return static_cast<double>(now - start) / audio.frequency();
}

}  // namespace AudioTest
