#pragma once
// Background music on one looping source and sound effects on a growing pool of one-shot sources.
// Owns the music and effect switches, loads every clip under "Audio/" at start-up into a table keyed
// by clip name, fades and cross-fades the music, and lets a clip start at most once per frame.
// Scene layout: "[SoundManager]" holds "[_BGM]" (the music source) and "[_SOUND]" (the effect
// sources "sound_<n>"). Kept across scene loads. Main thread only; fades run in scaled game time.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "framework/Singleton/ComponentSingleton.h"
#include "framework/Sound/SoundSource.h"

namespace Game {

class SoundManager : public ComponentSingleton<SoundManager> {
public:
    using AudioClipPtr = std::shared_ptr<Engine::AudioClip>;

    /// When effect requests play: at once, or deferred to this manager's per-frame or late step.
    enum class PlayMode { Immediate = 0, Update = 1, LateUpdate = 2 };

    struct SoundPlayInfo {
        std::string soundName;
        AudioClipPtr clip;
        bool is3D = false;
        glm::vec3 position{0.f};
        float volume = 1.f;
        PlayMode playMode = PlayMode::Immediate;
    };

    // ---- music ----
    /// True when started (or set while the music is off); false without a clip or music source.
    bool PlayBGM(const AudioClipPtr& clip, float volume);
    bool PlayBGM(std::string_view clipName, float volume) { return PlayBGM(GetAudioClip(clipName), volume); }
    /// True when the fade routine started.
    bool PlayBGMFadeIn(const AudioClipPtr& clip, float fadeInTime, float volume,
                       std::function<void()> onFinish = {});
    bool PlayBGMFadeIn(std::string_view clipName, float fadeInTime, float volume,
                       std::function<void()> onFinish = {}) {
        return PlayBGMFadeIn(GetAudioClip(clipName), fadeInTime, volume, std::move(onFinish));
    }
    void StopBGM(bool clearCurrentClip);
    void StopBGMFadeOut(float fadeOutTime, std::function<void()> onFinish = {});
    /// Fades the music out, then fades `clip` in. The name form looks the clip up when the fade-out ends.
    void CrossFadeBGM(const AudioClipPtr& clip, float fadeOutTime, float fadeInTime, float volume);
    void CrossFadeBGM(std::string_view clipName, float fadeOutTime, float fadeInTime, float volume);
    /// Stops and forgets the running fade routine.
    void CheckFadeCoroutineAndStop();
    void EnableBGM();
    void DisableBGM();
    void SetBGMVolume(float volume);
    bool IsBGMPlaying() const;

    // ---- effects ----
    void EnableSound() { m_IsSoundOn = true; }
    void DisableSound();
    /// False only when there is no clip.
    bool PlaySound2D(const AudioClipPtr& clip, float volume);
    bool PlaySound2D(std::string_view clipName, float volume) {
        return PlaySound2D(GetAudioClip(clipName), volume);
    }
    bool PlaySound3D(const AudioClipPtr& clip, const glm::vec3& position, float volume);
    bool PlaySound3D(std::string_view clipName, const glm::vec3& position, float volume) {
        return PlaySound3D(GetAudioClip(clipName), position, volume);
    }
    void StopSound(const AudioClipPtr& clip);
    void StopSound(std::string_view clipName);
    void StopAllSound();

    // ---- clips ----
    /// From the table; else the resource of exactly that name at the resource root, cached. Null if none.
    AudioClipPtr GetAudioClip(std::string_view soundName);
    AudioClipPtr LoadAudioClip(std::string_view soundPath);

    // ---- state ----
    bool isBGMOn() const { return m_IsBGMOn; }
    bool isSoundOn() const { return m_IsSoundOn; }
    PlayMode playMode() const { return m_PlayMode; }
    void SetPlayMode(PlayMode mode) { m_PlayMode = mode; }  ///< scene set-up only
    Engine::AudioSource* bgmSource() const { return m_BGM.Get(); }
    Sound::SoundSource& soundSource() { return m_SoundSource; }
    size_t clipCount() const { return m_AudioClipsDic.size(); }

    /// Every frame: finished effect sources go back to the pool; deferred mode 1 plays its requests.
    void Update() override;
    /// After every per-frame step: ends the frame's requests (deferred mode 2 plays them first).
    void LateUpdate() override;

protected:
    void OnInit() override;

private:
    void InitAudioSource();
    void LoadSounds();
    bool _PlaySound(const AudioClipPtr& clip, bool is3D, const glm::vec3& position, float volume,
                    PlayMode playMode);
    void _PlaySoundImmediate(const SoundPlayInfo& request);
    void _UpdateSound();
    Engine::Routine _PlayBGMFadeIn(AudioClipPtr clip, float fadeInTime, float volume,
                                   std::function<void()> onFinish);
    Engine::Routine _StopBGMFadeOut(float fadeOutTime, std::function<void()> onFinish);

    std::unordered_map<std::string, AudioClipPtr> m_AudioClipsDic;
    Engine::Ref<Engine::AudioSource> m_BGM;
    Engine::Ref<Engine::SceneObject> m_SoundRoot;
    Sound::SoundSource m_SoundSource;
    bool m_HasSoundSource = false;
    std::vector<SoundPlayInfo> m_SoundPlayList;
    PlayMode m_PlayMode = PlayMode::Immediate;
    bool m_IsBGMOn = true;
    bool m_IsSoundOn = true;
    Engine::RoutineId m_CurrentBGMFadeCoroutine;
};

}  // namespace Game
