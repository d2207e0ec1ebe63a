/*
 * Drives at most one voice of the engine's AudioModule from the component's settings and its
 * enable, disable and destroy hooks. m_Voice ties the two together: Play stores what the module
 * returns, Stop hands it back and resets it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace Engine {

AudioModule* AudioSource::Module() const {
    return sceneObject().engine().GetModule<AudioModule>();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Stop comes before the assignment, which may release the last reference to the clip still
    // sounding.
    if (clip == m_Clip) return;
    Stop();
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.f, 1.f);
    if (AudioModule* module = Module()) module->SetVolume(m_Voice, EffectiveVolume());
}

// m_Volume is left alone, so unmuting brings back the volume set before or during the mute.
void AudioSource::SetMute(bool mute) {
    m_Mute = mute;
    if (AudioModule* module = Module()) module->SetVolume(m_Voice, EffectiveVolume());
}

// Stop runs before the checks, so a Play that is refused still ends the earlier sound.
void AudioSource::Play() {
    Stop();
    AudioModule* module = Module();
    if (!module || !module->isOpen() || !m_Clip || !m_Clip->IsAlive() || !isActiveAndEnabled()) return;
    m_Voice = module->Play(m_Clip->Chunk(), m_Loop, EffectiveVolume());
}

void AudioSource::Stop() {
    if (m_Voice.channel < 0) return;
    if (AudioModule* module = Module()) module->Stop(m_Voice);
    m_Voice = {};
}

bool AudioSource::isPlaying() const {
    AudioModule* module = Module();
    return module && module->IsPlaying(m_Voice);
}

void AudioSource::OnEnable() {
    if (m_PlayOnAwake && m_Clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace Engine
