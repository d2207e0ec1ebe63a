#pragma once
// A sound file of the package ("Audio/Hit_1 #1.wav"), named by its file stem, decoded for the mixer on
// first play, so clips load (and report their length) even while no audio device is open. A clip read
// from a file keeps only its path until then (the decoded sound is all that plays); one made from
// memory keeps the bytes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Asset.h"

struct Mix_Chunk;

namespace Engine {

class AudioClip final : public Asset {
public:
    /// `fileBytes` is a whole WAV or Ogg file; nullptr when it is neither.
    static std::shared_ptr<AudioClip> FromMemory(std::vector<std::uint8_t> fileBytes, std::string name);
    ~AudioClip() override;

    /// Seconds of sound; for Ogg files known once decoded, 0 before.
    float length() const { return m_Length; }
    int frequency() const { return m_Frequency; }
    int channels() const { return m_Channels; }
    /// The clip decoded for the open device, or nullptr while audio is off or the data cannot be decoded.
    Mix_Chunk* Chunk();

    // ---- kind description for Resources ----
    static std::vector<std::string> FileExtensions() { return {".wav", ".ogg"}; }
    static std::shared_ptr<AudioClip> LoadFromFile(const std::string& file);

    explicit AudioClip(std::vector<std::uint8_t> fileBytes);

private:
    void FreeChunk();

    std::vector<std::uint8_t> m_File;  ///< the whole file, for a clip made from memory
    std::string m_Path;                ///< the file, for a clip read from one
    float m_Length = 0.f;
    int m_Frequency = 0;
    int m_Channels = 0;
    Mix_Chunk* m_Chunk = nullptr;
    int m_ChunkGeneration = -1;
    bool m_DecodeFailed = false;  ///< reported once, not retried for the same device
};

}  // namespace Engine
