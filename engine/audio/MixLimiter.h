#pragma once
// Keeps the mixed output under full scale however many voices sound at once. The mixer sums voices in
// 32-bit float without clamping; this limiter then scales each output frame so that no sample reaches
// the ceiling. Gain drops at once when a frame would pass the ceiling (no overshoot, no clipped
// sample) and recovers smoothly over the release time. Output that stays under the ceiling passes
// unchanged, so one sound alone keeps its level and the voices keep their relative volumes.
// All channels of a frame share one gain, so the stereo image does not move. Runs on the audio
// device's thread; one limiter per output stream.
#include <cstddef>

namespace Engine {

class MixLimiter {
public:
    /// Largest absolute sample the limiter lets out (just under full scale, 1.0).
    static constexpr float kCeiling = 0.98f;
    /// Seconds for the gain to recover most of the way (1/e of the reduction left) after a peak.
    static constexpr float kReleaseSeconds = 0.08f;

    MixLimiter(int frequency, int channels);

    /// Limits `frames` interleaved frames of `channels()` float samples in place.
    void Process(float* samples, std::size_t frames);

    int channels() const { return m_Channels; }
    /// The gain applied to the last frame processed (1 when nothing was limited).
    float gain() const { return m_Envelope > kCeiling ? kCeiling / m_Envelope : 1.f; }

private:
    int m_Channels;
    float m_ReleasePerFrame;  ///< envelope decay factor per output frame
    float m_Envelope = 0.f;   ///< peak follower: jumps up to each peak, decays over the release time
};

}  // namespace Engine
