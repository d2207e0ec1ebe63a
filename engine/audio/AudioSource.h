#pragma once
// A component that plays one clip at a time, flat (2D): volume, loop, mute, play when enabled.
// Playback goes through the engine's AudioModule; without one, or with the device closed, it is silent
// and isPlaying stays false. Main thread only.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioSource final : public Component {
public:
    const std::shared_ptr<AudioClip>& clip() const { return m_Clip; }
    /// A different clip stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    /// 0..1; applies at once to a playing sound.
    float volume() const { return m_Volume; }
    void SetVolume(float volume);
    bool loop() const { return m_Loop; }
    /// Takes effect at the next Play.
    void SetLoop(bool loop) { m_Loop = loop; }
    bool mute() const { return m_Mute; }
    void SetMute(bool mute);
    /// Plays the clip whenever the source becomes enabled and active.
    bool playOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }
    /// 0 = flat, 1 = positioned. Stored for callers; mixing is always flat.
    float spatialBlend() const { return m_SpatialBlend; }
    void SetSpatialBlend(float blend) { m_SpatialBlend = blend; }

    /// Starts the clip from its beginning (restarts it when playing). Nothing without a clip.
    void Play();
    void Stop();
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioModule* Module() const;
    float EffectiveVolume() const { return m_Mute ? 0.f : m_Volume; }

    std::shared_ptr<AudioClip> m_Clip;
    float m_Volume = 1.f;
    bool m_Loop = false;
    bool m_Mute = false;
    bool m_PlayOnAwake = true;
    float m_SpatialBlend = 0.f;
    AudioModule::Voice m_Voice;
};

}  // namespace Engine
