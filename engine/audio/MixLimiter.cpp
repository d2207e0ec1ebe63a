/*
 * Follows the loudest sample of each interleaved frame with an envelope and scales the frame when
 * that envelope is over the ceiling. The envelope carries over between Process calls, so the
 * buffers of a stream must pass through one instance in order.
 */
#include "engine/audio/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// At 48000 Hz the release spans 0.08 * 48000 = 3840 frames, so the factor is exp(-1/3840), about
// 0.99974. The lower bounds of 1 prevent a division by zero.
MixLimiter::MixLimiter(int frequency, int channels)
    : m_Channels(std::max(1, channels)),
      m_ReleasePerFrame(std::exp(-1.f / (kReleaseSeconds * static_cast<float>(std::max(1, frequency))))) {}

void MixLimiter::Process(float* samples, std::size_t frames) {
    const auto channels = static_cast<std::size_t>(m_Channels);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        float* sample = samples + frame * channels;
        float peak = 0.f;
        for (std::size_t c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(sample[c]));
        // The envelope never falls below the frame's own peak, so peak * gain <= kCeiling.
        m_Envelope = std::max(peak, m_Envelope * m_ReleasePerFrame);
        if (m_Envelope <= kCeiling) continue;
        // An envelope of 1.96 gives a gain of 0.5, which brings a sample of 1.96 down to 0.98.
        const float gain = kCeiling / m_Envelope;
        for (std::size_t c = 0; c < channels; ++c) sample[c] *= gain;
    }
}

}  // namespace Engine
