#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/MixLimiter.h"

using Engine::MixLimiter;

namespace {

constexpr int kRate = 44100;

/// `seconds` of stereo float: `voices` copies of a 0.9 sine summed, as the mixer sums them.
std::vector<float> Summed(int voices, double seconds) {
    std::vector<float> out(static_cast<size_t>(seconds * kRate) * 2);
    for (size_t i = 0; i < out.size() / 2; ++i) {
        const float s = voices * 0.9f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * i / kRate));
        out[2 * i] = s;
        out[2 * i + 1] = 0.5f * s;
    }
    return out;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(MixLimiterTest, NoSampleReachesFullScaleWhateverTheNumberOfVoices) {
    for (int voices : {2, 4, 16, 64}) {
        SCOPED_TRACE(voices);
        auto samples = Summed(voices, 0.25);
        MixLimiter limiter(kRate, 2);
        limiter.Process(samples.data(), samples.size() / 2);
        EXPECT_LE(Peak(samples), MixLimiter::kCeiling * (1.f + 1e-6f));  // to the rounding of one product
        EXPECT_GT(Peak(samples), 0.9f * MixLimiter::kCeiling);           // limited, not muted
    }
}

TEST(MixLimiterTest, OutputUnderTheCeilingPassesUnchanged) {
    const auto original = Summed(1, 0.25);  // one 0.9 voice
    auto samples = original;
    MixLimiter limiter(kRate, 2);
    limiter.Process(samples.data(), samples.size() / 2);
    EXPECT_EQ(samples, original);
    EXPECT_EQ(limiter.gain(), 1.f);
}

TEST(MixLimiterTest, AfterALoudMomentTheGainRecoversAndTheChannelsKeepTheirBalance) {
    MixLimiter limiter(kRate, 2);
    auto loud = Summed(8, 0.05);
    limiter.Process(loud.data(), loud.size() / 2);
    EXPECT_LT(limiter.gain(), 0.2f);
    // Both channels of a frame take one gain: the right channel stays half the left.
    for (size_t i = 0; i < loud.size(); i += 2) ASSERT_NEAR(loud[i + 1], 0.5f * loud[i], 1e-6f);

    auto quiet = Summed(1, 10 * MixLimiter::kReleaseSeconds);
    const auto original = quiet;
    limiter.Process(quiet.data(), quiet.size() / 2);
    EXPECT_EQ(limiter.gain(), 1.f);
    const size_t lastTenth = quiet.size() * 9 / 10;
    for (size_t i = lastTenth; i < quiet.size(); ++i) ASSERT_EQ(quiet[i], original[i]);
}

}  // namespace
