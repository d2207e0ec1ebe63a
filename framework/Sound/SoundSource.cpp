/*
 * Keeps effect sources in two lists, idle and playing, and moves entries between them. Playing a
 * clip takes the entry at the front of the idle list, or makes one if the cap allows, and sets it
 * up for that clip. Stopping an entry, or finding it finished in OnUpdate, resets it and puts it
 * at the back of the idle list. OnUpdate has to run regularly, or finished sources stay in the
 * playing list and new ones are made instead.
 */
#include "framework/Sound/SoundSource.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Game::Sound {

void SoundSource::AudioSourceInfo::Reset() {
    clip.reset();
    if (auto* s = source.Get()) s->SetClip(nullptr);
    if (auto* o = go.Get()) {
        o->SetActive(false);
        o->transform().SetLocalPosition(glm::vec3(0.f));
    }
}

void SoundSource::Init(Engine::Transform* root, int preInitSourceCount, int maxCount) {
    m_Root = root ? &root->sceneObject() : nullptr;
    m_MaxCount = maxCount;
    for (int i = 0; i < preInitSourceCount; ++i) {
        auto info = CreateAudioSource();
        if (info) m_AudioSourceIdleList.push_back(std::move(*info));
    }
}

std::optional<SoundSource::AudioSourceInfo> SoundSource::CreateAudioSource() {
    // Both lists count, so a cap of 5 refuses the sixth source whether the first five are busy or
    // not.
    if (m_MaxCount > 0 && SourceCount() >= m_MaxCount) return std::nullopt;
    Engine::SceneObject* root = m_Root.Get();
    Engine::Engine& engine = root ? root->engine() : Engine::Engine::Current();
    // Entries do not leave the pool, so the count gives the next free number: after sound_0 to
    // sound_2 comes sound_3. The caller must put the result in a list before making another, or
    // the number repeats.
    Engine::SceneObject& go = engine.CreateObject(Engine::Format("sound_{0}", SourceCount()));
    if (root) go.SetParent(root, false);
    auto& source = go.AddComponent<Engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetLoop(false);
    AudioSourceInfo info{nullptr, &source, &go};
    info.Reset();
    return info;
}

SoundSource::AudioSourceInfo* SoundSource::PopIdleSource() {
    if (m_AudioSourceIdleList.empty()) {
        if (auto info = CreateAudioSource()) m_AudioSourceIdleList.push_back(std::move(*info));
    }
    if (m_AudioSourceIdleList.empty()) return nullptr;
    m_AudioSourceUsingList.push_back(std::move(m_AudioSourceIdleList.front()));
    m_AudioSourceIdleList.erase(m_AudioSourceIdleList.begin());
    AudioSourceInfo& info = m_AudioSourceUsingList.back();
    if (auto* o = info.go.Get()) o->SetActive(true);
    return &info;
}

bool SoundSource::Play(AudioSourceInfo& info, const std::shared_ptr<Engine::AudioClip>& clip, float volume,
                       float blend) {
    Engine::AudioSource* source = info.source.Get();
    if (source == nullptr) return false;
    info.clip = clip;
    source->SetClip(clip);
    source->SetVolume(volume);
    source->SetLoop(false);
    source->SetSpatialBlend(blend);
    source->Play();
    return true;
}

bool SoundSource::PlayClip2D(const std::shared_ptr<Engine::AudioClip>& clip, float volume) {
    AudioSourceInfo* info = PopIdleSource();
    return info != nullptr && Play(*info, clip, volume, 0.f);
}

bool SoundSource::PlayClip3D(const std::shared_ptr<Engine::AudioClip>& clip, const glm::vec3& position,
                             float volume) {
    AudioSourceInfo* info = PopIdleSource();
    if (info == nullptr) return false;
    // Placed in world space before Play, so the sound starts at its position; Reset later returns
    // the object to its parent's origin.
    if (auto* o = info->go.Get()) o->transform().SetPosition(position);
    return Play(*info, clip, volume, 1.f);
}

// The entry is moved out before the erase, which shifts later entries down by one. Callers that
// loop therefore go from the end: stopping index 1 of 3 moves entry 2 to index 1, but entry 2 was
// already visited.
void SoundSource::StopAt(size_t usingIndex) {
    AudioSourceInfo info = std::move(m_AudioSourceUsingList[usingIndex]);
    m_AudioSourceUsingList.erase(m_AudioSourceUsingList.begin() + static_cast<std::ptrdiff_t>(usingIndex));
    if (auto* s = info.source.Get()) s->Stop();
    info.Reset();
    m_AudioSourceIdleList.push_back(std::move(info));
}

void SoundSource::OnUpdate() {
    for (size_t i = m_AudioSourceUsingList.size(); i-- > 0;) {
        Engine::AudioSource* source = m_AudioSourceUsingList[i].source.Get();
        if (source == nullptr || !source->isPlaying()) StopAt(i);
    }
}

void SoundSource::StopClipAll(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (!clip) return;
    for (size_t i = m_AudioSourceUsingList.size(); i-- > 0;)
        if (m_AudioSourceUsingList[i].clip == clip) StopAt(i);
}

void SoundSource::StopClipAll(std::string_view clipName) {
    for (size_t i = m_AudioSourceUsingList.size(); i-- > 0;) {
        const auto& clip = m_AudioSourceUsingList[i].clip;
        // The clip may have been unloaded while its entry was in use, so IsAlive is checked before
        // the name is read.
        if (clip && clip->IsAlive() && clip->name() == clipName) StopAt(i);
    }
}

void SoundSource::StopAll() {
    if (m_AudioSourceUsingList.empty()) return;
    for (AudioSourceInfo& info : m_AudioSourceUsingList) {
        if (auto* s = info.source.Get()) s->Stop();
        info.Reset();
        m_AudioSourceIdleList.push_back(std::move(info));
    }
    m_AudioSourceUsingList.clear();
}

}  // namespace Game::Sound
