#include "engine/audio/AudioModule.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixLimiter.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace Engine {
namespace {

bool g_FailureLogged = false;  // main thread only
int g_Generation = 0;
constexpr int kMaxVoices = 256;

int ToMixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

/// The mixer's post-mix hook, on the device's thread: limits the summed voices, then counts the frames
/// the device takes.
struct AudioModule::MixOutput {
    MixOutput(int frequency, int channels) : limiter(frequency, channels) {}

    MixLimiter limiter;  ///< device thread only
    std::mutex mutex;
    std::condition_variable mixed;
    std::uint64_t frames = 0;

    static void PostMix(void* self, Uint8* stream, int bytes) {
        auto* output = static_cast<MixOutput*>(self);
        const auto frameBytes = sizeof(float) * static_cast<std::size_t>(output->limiter.channels());
        const std::size_t frames = static_cast<std::size_t>(std::max(0, bytes)) / frameBytes;
        output->limiter.Process(reinterpret_cast<float*>(stream), frames);
        {
            std::lock_guard lock(output->mutex);
            output->frames += frames;
        }
        output->mixed.notify_all();
    }
};

AudioModule::AudioModule(Settings settings) {
    Resources::EnsureKind<AudioClip>();  // plain asset loads find clips from now on
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (!g_FailureLogged)
            Log::Warning(Format("AudioModule: no audio ({0}); sound is off", SDL_GetError()));
        g_FailureLogged = true;
        return;
    }
    const bool firstOpen = Mix_QuerySpec(nullptr, nullptr, nullptr) == 0;
    // Float mixing: the mixer sums voices without clamping, and the limiter brings the sum under full
    // scale before SDL converts it to whatever the device takes.
    if (Mix_OpenAudio(settings.frequency, AUDIO_F32SYS, settings.channels, settings.bufferSamples) != 0) {
        if (!g_FailureLogged)
            Log::Warning(
                Format("AudioModule: cannot open the audio device ({0}); sound is off", Mix_GetError()));
        g_FailureLogged = true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&m_Frequency, &format, &m_Channels);
    if (format != AUDIO_F32SYS) {  // the mixer keeps the format asked for; anything else is a broken build
        if (!g_FailureLogged) Log::Warning("AudioModule: the mixer did not open in float; sound is off");
        g_FailureLogged = true;
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_Open = true;
    if (firstOpen) ++g_Generation;
    const int voices = std::clamp(settings.voices, 1, kMaxVoices);
    Mix_AllocateChannels(voices);
    m_Serials.assign(static_cast<size_t>(voices), 0);
    m_Mixed = std::make_unique<MixOutput>(m_Frequency, m_Channels);
    Mix_SetPostMix(&MixOutput::PostMix, m_Mixed.get());
}

AudioModule::~AudioModule() {
    if (!m_Open) return;
    Mix_SetPostMix(nullptr, nullptr);  // takes the device's lock: no post-mix call runs after this
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::uint64_t AudioModule::framesMixed() const {
    if (!m_Mixed) return 0;
    std::lock_guard lock(m_Mixed->mutex);
    return m_Mixed->frames;
}

bool AudioModule::WaitForFramesMixed(std::uint64_t frames) const {
    if (!m_Open || !m_Mixed) return false;
    std::unique_lock lock(m_Mixed->mutex);
    m_Mixed->mixed.wait(lock, [&] { return m_Mixed->frames >= frames; });
    return true;
}

AudioModule* AudioModule::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetModule<AudioModule>() : nullptr;
}

int AudioModule::DeviceGeneration() {
    return g_Generation;
}

void AudioModule::OnFrameStart() {
    m_StartsThisFrame.clear();
}

bool AudioModule::TakeStart(Mix_Chunk* chunk) {
    auto it = std::find_if(m_StartsThisFrame.begin(), m_StartsThisFrame.end(),
                           [chunk](const auto& entry) { return entry.first == chunk; });
    if (it == m_StartsThisFrame.end()) {
        m_StartsThisFrame.emplace_back(chunk, 1);
        return true;
    }
    if (it->second >= kMaxStartsPerClipPerFrame) return false;
    ++it->second;
    return true;
}

AudioModule::Voice AudioModule::Play(Mix_Chunk* chunk, bool loop, float volume) {
    if (!m_Open || !chunk) return {};
    // Copies of one clip started together sound as one louder copy: past a few, they add only level.
    if (!TakeStart(chunk)) return {};
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 && static_cast<int>(m_Serials.size()) < kMaxVoices) {
        // Every channel is busy: the game's effect pool has no cap, so the mixer grows with it.
        const int more = std::min(kMaxVoices, static_cast<int>(m_Serials.size()) * 2);
        Mix_AllocateChannels(more);
        m_Serials.resize(static_cast<size_t>(more), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0 || channel >= static_cast<int>(m_Serials.size())) return {};
    Mix_Volume(channel, ToMixVolume(volume));
    Voice voice{channel, m_NextSerial++};
    m_Serials[static_cast<size_t>(channel)] = voice.serial;
    return voice;
}

bool AudioModule::Owns(const Voice& voice) const {
    return m_Open && voice.channel >= 0 && voice.channel < static_cast<int>(m_Serials.size()) &&
           m_Serials[static_cast<size_t>(voice.channel)] == voice.serial;
}

bool AudioModule::IsPlaying(const Voice& voice) const {
    return Owns(voice) && Mix_Playing(voice.channel) != 0;
}

void AudioModule::Stop(const Voice& voice) {
    if (!Owns(voice)) return;
    Mix_HaltChannel(voice.channel);
    m_Serials[static_cast<size_t>(voice.channel)] = 0;
}

void AudioModule::SetVolume(const Voice& voice, float volume) {
    if (Owns(voice)) Mix_Volume(voice.channel, ToMixVolume(volume));
}

}  // namespace Engine
