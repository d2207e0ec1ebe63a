/*
 * Builds a sine clip as a 44-byte header followed by samples, and measures the peak of such a
 * file; both rely on the samples starting at byte 44.
 */
#pragma once
// Makes small 16-bit mono WAV files in memory for the audio tests.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace AudioTest {

// Half a second at 22050 Hz is 11025 frames, 22050 data bytes and 22094 bytes in all.
inline std::vector<std::uint8_t> SineWav(double seconds, double hz = 440.0, double amplitude = 0.5,
                                         int rate = 22050) {
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = frames * 2;
    std::vector<std::uint8_t> out(44 + dataBytes);
    // WAV numbers are little-endian; writing byte by byte keeps that on any machine.
    auto put32 = [&](size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    auto put16 = [&](size_t at, std::uint16_t v) {
        out[at] = static_cast<std::uint8_t>(v);
        out[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    std::memcpy(&out[0], "RIFF", 4);
    // Counts what follows the first 8 bytes: 44 - 8 = 36, plus the data.
    put32(4, 36 + dataBytes);
    std::memcpy(&out[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);  // PCM
    put16(22, 1);  // mono
    put32(24, static_cast<std::uint32_t>(rate));
    put32(28, static_cast<std::uint32_t>(rate) * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&out[36], "data", 4);
    put32(40, dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        double s = amplitude * std::sin(2.0 * M_PI * hz * i / rate);
        // Amplitude 1 reaches 32767, the 16-bit maximum, so it must not be larger.
        put16(44 + 2 * i, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767.0))));
    }
    return out;
}

/// Peak of a 16-bit PCM WAV's samples, 0..1 (plain 44-byte headers, as SineWav and the synthesiser write).
inline double WavPeak(const std::vector<std::uint8_t>& wav) {
    int peak = 0;
    // An odd last byte is ignored, and a file without samples gives 0.
    for (size_t i = 44; i + 1 < wav.size(); i += 2)
        peak =
            std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(wav[i] | (wav[i + 1] << 8)))));
    return peak / 32768.0;
}

}  // namespace AudioTest
