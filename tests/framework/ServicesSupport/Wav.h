/*
 * Builds a complete WAV file in memory, a 44-byte header followed by zero samples, and writes it
 * to disk for tests that need real clips.
 */
#pragma once
// Silent PCM WAV files for sound tests.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace FrameworkTest {

/// A mono 16-bit WAV of `seconds` of silence at 8000 samples per second.
inline std::vector<std::uint8_t> SilentWav(float seconds) {
    const std::uint32_t rate = 8000;
    // Cut to whole samples before doubling, so the byte count stays even: 0.5 s gives 4000 samples
    // and 8000 bytes.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(seconds * rate) * 2;
    std::vector<std::uint8_t> out;
    auto put32 = [&](std::uint32_t v) {
        // Low byte first, as RIFF demands, whatever the byte order of the host.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // The size counts what follows this field: 4 bytes for WAVE, 8 + 16 for the format chunk and 8
    // for the data chunk's header make 36, plus the samples.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(rate);
    // Bytes per second, then bytes per sample frame and bits per sample; with one channel of 16
    // bits, a frame has 2 bytes.
    put32(rate * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    out.resize(out.size() + dataBytes, 0);
    return out;
}

inline void WriteWav(const std::filesystem::path& file, float seconds) {
    std::filesystem::create_directories(file.parent_path());
    auto bytes = SilentWav(seconds);
    // The stream is a temporary, so the file is flushed and closed when this statement ends.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace FrameworkTest
