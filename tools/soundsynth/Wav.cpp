/*
 * Stores a buffer as a 44-byte header followed by its samples, all sent through the little-endian
 * writers Put16 and Put32.
 */
#include "Wav.h"

#include <cstdio>

namespace SoundSynth {
namespace {

// Writing byte by byte fixes the order on any host: 0x1234 goes out as 34 12.
void Put16(std::FILE* f, unsigned v) {
    std::fputc(static_cast<int>(v & 0xff), f);
    std::fputc(static_cast<int>((v >> 8) & 0xff), f);
}
void Put32(std::FILE* f, unsigned long v) {
    Put16(f, static_cast<unsigned>(v & 0xffff));
    Put16(f, static_cast<unsigned>((v >> 16) & 0xffff));
}

}  // namespace

bool WriteWav(const std::string& path, const Buffer& buffer) {
    // Written beside the target and renamed, so an interrupted build never leaves half a file behind.
    const std::string temp = path + ".part";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    const unsigned long dataBytes = buffer.size() * 2;
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own 8-byte start: 36 more header bytes plus the samples.
    Put32(f, 36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    Put32(f, 16);
    Put16(f, 1);  // PCM
    Put16(f, 1);  // mono
    Put32(f, static_cast<unsigned long>(buffer.rate));
    Put32(f, static_cast<unsigned long>(buffer.rate) * 2);
    Put16(f, 2);
    Put16(f, 16);
    std::fwrite("data", 1, 4, f);
    Put32(f, dataBytes);
    for (float s : buffer.samples) {
        // Limiting before scaling keeps the value inside a short: 1.5 gives 32767 and -1.0 gives
        // -32767.
        long v = std::lround(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0);
        Put16(f, static_cast<unsigned>(static_cast<unsigned short>(static_cast<short>(v))));
    }
    bool ok = std::fflush(f) == 0;
    // fclose stands first in the condition so that the file is closed even after a failed flush.
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace SoundSynth
