#pragma once
// The audio device: opens the mixer when added to the engine and closes it when the engine goes.
// Voices are mixed in float and the sum limited under full scale (MixLimiter), so the output never
// clips however many sounds meet.
// Opening may fail (no sound device, no driver): that is logged once per process and everything that
// plays sound then plays nothing. Main thread only; one engine with audio at a time.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

struct Mix_Chunk;

namespace Engine {

class AudioModule final : public EngineModule {
public:
    struct Settings {
        int frequency = 44100;  ///< output samples per second
        int channels = 2;       ///< output channels (stereo)
        int bufferSamples = 1024;
        int voices = 32;  ///< mixer channels made at open; more are added when all are busy
    };

    AudioModule() : AudioModule(Settings{}) {}
    explicit AudioModule(Settings settings);
    ~AudioModule() override;

    bool isOpen() const { return m_Open; }
    int frequency() const { return m_Frequency; }
    int outputChannels() const { return m_Channels; }
    /// The module of the current engine, or nullptr.
    static AudioModule* Current();
    /// Changes each time the device is opened anew; clips decoded for an earlier opening decode again.
    static int DeviceGeneration();

    /// One playing sound: the mixer channel and the serial of the play that holds it.
    struct Voice {
        int channel = -1;
        std::uint64_t serial = 0;
    };
    /// Most starts of one chunk within one frame; further starts of it that frame are refused.
    static constexpr int kMaxStartsPerClipPerFrame = 3;

    /// Starts the chunk on a free channel; an empty voice when audio is off, no channel could be had, or
    /// the chunk already started kMaxStartsPerClipPerFrame times this frame. `volume` is 0..1.
    Voice Play(Mix_Chunk* chunk, bool loop, float volume);
    /// True while that play still sounds (its channel was not taken over since).
    bool IsPlaying(const Voice& voice) const;
    void Stop(const Voice& voice);
    void SetVolume(const Voice& voice, float volume);
    int voiceCount() const { return static_cast<int>(m_Serials.size()); }

    /// Output frames (one sample per output channel) the device has taken from the mixer since this
    /// module opened it; 0 while closed. Any thread.
    std::uint64_t framesMixed() const;
    /// Blocks until the device has taken at least `frames` frames since the open. Returns false at once
    /// when the device is not open. The wait ends on the device's own progress, never on a timer.
    bool WaitForFramesMixed(std::uint64_t frames) const;

    /// Start of every frame: the per-frame start counts begin again.
    void OnFrameStart() override;

private:
    bool Owns(const Voice& voice) const;
    /// Counts a start of `chunk` in this frame; false when it has had its share.
    bool TakeStart(Mix_Chunk* chunk);
    struct MixOutput;

    bool m_Open = false;
    int m_Frequency = 0;
    int m_Channels = 0;
    std::vector<std::uint64_t> m_Serials;  ///< per mixer channel: serial of the play that holds it
    std::uint64_t m_NextSerial = 1;
    std::vector<std::pair<Mix_Chunk*, int>> m_StartsThisFrame;  ///< chunk, starts; main thread
    std::unique_ptr<MixOutput> m_Mixed;  ///< limits and counts each mixed buffer on the device's thread
};

}  // namespace Engine
