#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "engine/audio/AudioModule.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace Engine {

AudioClip::AudioClip(std::vector<std::uint8_t> fileBytes) : m_File(std::move(fileBytes)) {}

AudioClip::~AudioClip() {
    FreeChunk();
}

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::vector<std::uint8_t> fileBytes, std::string name) {
    if (fileBytes.size() < 12) return nullptr;
    auto clip = std::make_shared<AudioClip>(std::move(fileBytes));
    clip->SetName(std::move(name));
    const auto& file = clip->m_File;
    if (std::memcmp(file.data(), "OggS", 4) == 0) return clip;  // length known once decoded
    if (std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(file.data() + 8, "WAVE", 4) != 0)
        return nullptr;
    // Decoding the header and samples here needs no audio device; it also proves the file is whole.
    SDL_AudioSpec wavFormat{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!SDL_LoadWAV_RW(rw, 1, &wavFormat, &samples, &bytes)) return nullptr;
    SDL_FreeWAV(samples);
    const int sampleBytes = SDL_AUDIO_BITSIZE(wavFormat.format) / 8;
    if (wavFormat.freq <= 0 || wavFormat.channels == 0 || sampleBytes <= 0) return nullptr;
    clip->m_Frequency = wavFormat.freq;
    clip->m_Channels = wavFormat.channels;
    clip->m_Length =
        static_cast<float>(bytes) / static_cast<float>(wavFormat.freq * wavFormat.channels * sampleBytes);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::string& file) {
    auto bytes = Files::ReadBytes(file);
    if (!bytes) return nullptr;
    auto clip = FromMemory(std::move(*bytes), Files::Stem(file));
    if (clip) {
        // Checked whole above; read again at the first play. Most clips of a run never play, and
        // the rest need only their decoded sound.
        clip->m_Path = file;
        std::vector<std::uint8_t>().swap(clip->m_File);
    }
    return clip;
}

void AudioClip::FreeChunk() {
    // Freeing also halts any channel still playing it.
    if (m_Chunk) Mix_FreeChunk(m_Chunk);
    m_Chunk = nullptr;
}

Mix_Chunk* AudioClip::Chunk() {
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) return nullptr;  // no device open
    const int generation = AudioModule::DeviceGeneration();
    if (m_ChunkGeneration == generation) return m_Chunk;
    FreeChunk();
    m_ChunkGeneration = generation;
    std::vector<std::uint8_t> read;
    if (m_File.empty() && !m_Path.empty()) {
        if (auto bytes = Files::ReadBytes(m_Path)) read = std::move(*bytes);
    }
    const std::vector<std::uint8_t>& file = m_File.empty() ? read : m_File;
    SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    m_Chunk = Mix_LoadWAV_RW(rw, 1);  // decodes the whole clip: the bytes are not needed after
    if (!m_Chunk) {
        Log::Warning(Format("AudioClip: cannot decode '{0}' ({1})", name(), Mix_GetError()));
        return nullptr;
    }
    if (m_Length <= 0.f) {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        const int frameBytes = channels * (SDL_AUDIO_BITSIZE(format) / 8);
        if (freq > 0 && frameBytes > 0)
            m_Length = static_cast<float>(m_Chunk->alen) / static_cast<float>(freq * frameBytes);
    }
    return m_Chunk;
}

}  // namespace Engine
