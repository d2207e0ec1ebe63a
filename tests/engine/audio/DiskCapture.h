#pragma once
// Points SDL's disk audio driver at a file for the life of this object, so a test can read back what
// the mixer actually sent to the device (32-bit float frames, the mixer's own format). The device must
// be closed (its engine gone) before Samples() reads a complete file.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "support/TempDir.h"

namespace AudioTest {

class DiskCapture {
public:
    DiskCapture() : m_File(m_Dir / "mix.raw") {
        const char* old = std::getenv("SDL_AUDIODRIVER");
        m_SavedDriver = old ? old : "";
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", m_File.c_str(), 1);
        ::setenv("SDL_DISKAUDIODELAY", "5", 1);  // ms per buffer: faster than real time
    }
    ~DiskCapture() { ::setenv("SDL_AUDIODRIVER", m_SavedDriver.c_str(), 1); }
    DiskCapture(const DiskCapture&) = delete;
    DiskCapture& operator=(const DiskCapture&) = delete;

    std::vector<float> Samples() const {
        const auto bytes = Engine::Files::ReadBytes(m_File).value_or(std::vector<std::uint8_t>{});
        std::vector<float> samples(bytes.size() / sizeof(float));
        if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }

private:
    TestSupport::TempDir m_Dir;
    std::string m_File;
    std::string m_SavedDriver;
};

/// Largest absolute sample, 0..1 for unclipped output.
inline double Peak(const std::vector<float>& samples) {
    float peak = 0.f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

/// Samples at or past full scale: what a 16-bit device would clip.
inline long ClippedSamples(const std::vector<float>& samples) {
    return std::count_if(samples.begin(), samples.end(), [](float s) { return std::fabs(s) >= 1.f; });
}

}  // namespace AudioTest
