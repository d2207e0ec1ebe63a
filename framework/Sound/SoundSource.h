#pragma once
// The pool of effect sources: one scene object "sound_<n>" with an audio source per sound playing at
// once. Sources are made on demand (up to a cap) and never destroyed. Main thread only.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Game::Sound {

class SoundSource {
public:
    struct AudioSourceInfo {
        std::shared_ptr<Engine::AudioClip> clip;  ///< the clip it plays, or none
        Engine::Ref<Engine::AudioSource> source;
        Engine::Ref<Engine::SceneObject> go;
        /// Clears the clip, deactivates the object and puts it back at its parent's origin.
        void Reset();
    };

    /// `maxCount` 0 or less means no cap.
    void Init(Engine::Transform* root, int preInitSourceCount, int maxCount);
    /// A new, inactive source under the root; nullopt when the cap is reached.
    std::optional<AudioSourceInfo> CreateAudioSource();
    /// A free source (made when none is free), moved to the playing list and activated; nullptr when
    /// none can be had. The pointer is valid until the lists next change.
    AudioSourceInfo* PopIdleSource();
    bool PlayClip2D(const std::shared_ptr<Engine::AudioClip>& clip, float volume);
    bool PlayClip3D(const std::shared_ptr<Engine::AudioClip>& clip, const glm::vec3& position, float volume);
    /// Every frame: sources that have finished go back to the free list.
    void OnUpdate();
    void StopClipAll(const std::shared_ptr<Engine::AudioClip>& clip);
    void StopClipAll(std::string_view clipName);
    void StopAll();
    bool IsPlaying() const { return !m_AudioSourceUsingList.empty(); }

    int SourceCount() const {
        return static_cast<int>(m_AudioSourceIdleList.size() + m_AudioSourceUsingList.size());
    }
    const std::vector<AudioSourceInfo>& idleSources() const { return m_AudioSourceIdleList; }
    const std::vector<AudioSourceInfo>& usingSources() const { return m_AudioSourceUsingList; }

private:
    bool Play(AudioSourceInfo& info, const std::shared_ptr<Engine::AudioClip>& clip, float volume,
              float blend);
    void StopAt(size_t usingIndex);

    std::vector<AudioSourceInfo> m_AudioSourceIdleList;
    std::vector<AudioSourceInfo> m_AudioSourceUsingList;
    Engine::Ref<Engine::SceneObject> m_Root;
    int m_MaxCount = 0;
};

}  // namespace Game::Sound
