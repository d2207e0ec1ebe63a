/*
 * Plays music through one looping source and effects through a pool of sources, both placed under
 * this manager's object. Names are turned into clips through a table filled at start-up, and the
 * name forms then join the clip forms. One fade routine is tracked: a new fade stops the previous
 * one, and a cross-fade chains its fade-in to the fade-out's completion callback. Effect requests
 * pass through a list that filters repeats and, in the deferred modes, holds them until Update or
 * LateUpdate. The list has to be emptied each frame, or a clip recorded in it could not start
 * again.
 */
#include "framework/Sound/SoundManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Resources.h"
#include "framework/Resource/ResourceManager.h"
#include "framework/Sound/SoundDefine.h"

namespace Game {
namespace {

/// The child of `parent` named `name`: found by name, else made; parented keeping its local values.
Engine::SceneObject& ChildNamed(Engine::SceneObject& parent, const char* name) {
    Engine::Engine& engine = parent.engine();
    Engine::SceneObject* child = engine.Find(name);
    if (child == nullptr) child = &engine.CreateObject(name);
    child->SetParent(&parent, false);
    return *child;
}

}  // namespace

void SoundManager::OnInit() {
    m_BGM.Reset();
    m_SoundRoot.Reset();
    InitAudioSource();
    LoadSounds();
    sceneObject().engine().KeepAcrossLoads(sceneObject());
}

void SoundManager::InitAudioSource() {
    if (!m_BGM) {
        Engine::SceneObject& bgm = ChildNamed(sceneObject(), "[_BGM]");
        Engine::AudioSource& source = bgm.GetOrAddComponent<Engine::AudioSource>();
        source.SetPlayOnAwake(false);
        source.SetSpatialBlend(0.f);
        m_BGM = &source;
    }
    if (!m_HasSoundSource) {
        Engine::SceneObject& root = ChildNamed(sceneObject(), "[_SOUND]");
        m_SoundRoot = &root;
        // Three sources are made up front; the cap of -1 is not above 0, so the pool grows without
        // limit.
        m_SoundSource.Init(&root.transform(), 3, -1);
        m_HasSoundSource = true;
    }
}

void SoundManager::LoadSounds() {
    m_AudioClipsDic.clear();
    for (const char* folder : SoundDefine::soundsPaths) {
        for (auto& clip : Engine::Resources::LoadAll<Engine::AudioClip>(folder)) {
            // The key is the bare clip name, so clips of the same name in two folders collide: the
            // first one loaded stays, and later ones are logged and skipped.
            if (m_AudioClipsDic.contains(clip->name())) {
                Engine::Log::Warning(Engine::Format(
                    "SoundManager.LoadSounds() : clip is Exist in m_AudioClipsDic, clip.name = {0}",
                    clip->name()));
                continue;
            }
            m_AudioClipsDic.emplace(clip->name(), clip);
        }
    }
    Engine::Log::Info(Engine::Format("SoundManager: LoadSounds() : Finished! AudioClips.Count = {0}",
                                     m_AudioClipsDic.size()));
}

SoundManager::AudioClipPtr SoundManager::GetAudioClip(std::string_view soundName) {
    if (soundName.empty()) return nullptr;
    const std::string key(soundName);
    if (auto it = m_AudioClipsDic.find(key); it != m_AudioClipsDic.end()) {
        // A cached clip may have been unloaded since. Its dead entry is then dropped and the clip
        // is loaded again below. A failed load is not cached, so the next request for that name
        // tries again.
        if (it->second && it->second->IsAlive()) return it->second;
        m_AudioClipsDic.erase(it);
    }
    AudioClipPtr clip = LoadAudioClip(soundName);
    if (clip) m_AudioClipsDic[key] = clip;
    return clip;
}

SoundManager::AudioClipPtr SoundManager::LoadAudioClip(std::string_view soundPath) {
    ResourceManager* resources = ResourceManager::Instance();
    return resources ? resources->Load<Engine::AudioClip>(soundPath) : nullptr;
}

// ---------------------------------------------------------------- music

bool SoundManager::PlayBGM(const AudioClipPtr& clip, float volume) {
    Engine::AudioSource* bgm = m_BGM.Get();
    if (!clip || bgm == nullptr) return false;
    if (bgm->isPlaying()) bgm->Stop();
    bgm->SetClip(clip);
    bgm->SetVolume(volume);
    bgm->SetLoop(true);
    bgm->SetSpatialBlend(0.f);
    if (m_IsBGMOn) bgm->Play();
    return true;
}

bool SoundManager::PlayBGMFadeIn(const AudioClipPtr& clip, float fadeInTime, float volume,
                                 std::function<void()> onFinish) {
    if (!clip || !m_BGM) return false;
    CheckFadeCoroutineAndStop();
    m_CurrentBGMFadeCoroutine = StartCoroutine(_PlayBGMFadeIn(clip, fadeInTime, volume, std::move(onFinish)));
    return true;
}

Engine::Routine SoundManager::_PlayBGMFadeIn(AudioClipPtr clip, float fadeInTime, float volume,
                                             std::function<void()> onFinish) {
    // The Ref is resolved again after each wait, since the source can be destroyed between frames;
    // the loop then runs on without it and onFinish is still called.
    Engine::Ref<Engine::AudioSource> bgmRef = m_BGM;
    if (Engine::AudioSource* bgm = bgmRef.Get()) {
        if (bgm->isPlaying()) bgm->Stop();
        bgm->SetClip(clip);
        bgm->SetVolume(0.f);
        bgm->SetLoop(true);
        bgm->SetSpatialBlend(0.f);
        if (m_IsBGMOn) bgm->Play();
    }
    float progress = 0.f;
    // Progress per second. With fadeInTime 2 and a frame of 0.1 s, progress grows by 0.05 a frame.
    // With 0 the floor of 0.0001 gives 10000 per second, so a frame of 0.016 s reaches 160,
    // clamped to 1: full volume on the first step.
    const float speed = 1.f / std::max(0.0001f, fadeInTime);
    while (progress < 1.f) {
        progress += speed * Engine::Time::deltaTime();
        if (Engine::AudioSource* bgm = bgmRef.Get()) bgm->SetVolume(volume * std::min(progress, 1.f));
        co_await Engine::NextFrame{};
    }
    m_CurrentBGMFadeCoroutine = {};
    if (onFinish) onFinish();
}

// When nothing is playing, onFinish runs at once, inside this call; without a music source it is
// not called at all.
void SoundManager::StopBGMFadeOut(float fadeOutTime, std::function<void()> onFinish) {
    Engine::AudioSource* bgm = m_BGM.Get();
    if (bgm == nullptr) return;
    if (bgm->isPlaying()) {
        CheckFadeCoroutineAndStop();
        m_CurrentBGMFadeCoroutine = StartCoroutine(_StopBGMFadeOut(fadeOutTime, std::move(onFinish)));
    } else if (onFinish) {
        onFinish();
    }
}

Engine::Routine SoundManager::_StopBGMFadeOut(float fadeOutTime, std::function<void()> onFinish) {
    Engine::Ref<Engine::AudioSource> bgmRef = m_BGM;
    float progress = 0.f;
    const float speed = 1.f / std::max(0.0001f, fadeOutTime);
    // Fades from the current volume rather than from 1, so a fade-in cut short at 0.4 goes down
    // from 0.4 and is at 0.2 halfway.
    const float startVolume = bgmRef ? bgmRef->volume() : 0.f;
    while (progress < 1.f) {
        progress += speed * Engine::Time::deltaTime();
        if (Engine::AudioSource* bgm = bgmRef.Get())
            bgm->SetVolume(startVolume * (1.f - std::min(progress, 1.f)));
        co_await Engine::NextFrame{};
    }
    if (Engine::AudioSource* bgm = bgmRef.Get()) bgm->Stop();  // the clip stays
    // The handle has to be empty before the callback: in a cross-fade onFinish calls
    // PlayBGMFadeIn, which stops the tracked routine, and that would be this one.
    m_CurrentBGMFadeCoroutine = {};
    if (onFinish) onFinish();
}

void SoundManager::CrossFadeBGM(const AudioClipPtr& clip, float fadeOutTime, float fadeInTime, float volume) {
    // The completion runs inside this manager's own routine (or at once), so `this` is alive.
    StopBGMFadeOut(fadeOutTime,
                   [this, clip, fadeInTime, volume] { PlayBGMFadeIn(clip, fadeInTime, volume); });
}

void SoundManager::CrossFadeBGM(std::string_view clipName, float fadeOutTime, float fadeInTime,
                                float volume) {
    // The name is copied into a string because the caller's view may be gone when the fade-out
    // ends. If the name then finds no clip, PlayBGMFadeIn returns false and the music stays
    // stopped.
    StopBGMFadeOut(fadeOutTime, [this, name = std::string(clipName), fadeInTime, volume] {
        PlayBGMFadeIn(GetAudioClip(name), fadeInTime, volume);
    });
}

// A stopped routine does not reach its onFinish, so a cross-fade interrupted during its fade-out
// drops the clip it was waiting to start.
void SoundManager::CheckFadeCoroutineAndStop() {
    if (m_CurrentBGMFadeCoroutine) StopCoroutine(m_CurrentBGMFadeCoroutine);
    m_CurrentBGMFadeCoroutine = {};
}

void SoundManager::StopBGM(bool clearCurrentClip) {
    Engine::AudioSource* bgm = m_BGM.Get();
    if (bgm == nullptr) return;
    if (bgm->isPlaying()) bgm->Stop();
    if (clearCurrentClip) bgm->SetClip(nullptr);
}

void SoundManager::EnableBGM() {
    m_IsBGMOn = true;
    Engine::AudioSource* bgm = m_BGM.Get();
    if (bgm && bgm->clip()) bgm->Play();
}

void SoundManager::DisableBGM() {
    StopBGM(false);
    m_IsBGMOn = false;
}

void SoundManager::SetBGMVolume(float volume) {
    if (Engine::AudioSource* bgm = m_BGM.Get()) bgm->SetVolume(volume);
}

bool SoundManager::IsBGMPlaying() const {
    Engine::AudioSource* bgm = m_BGM.Get();
    return bgm != nullptr && bgm->isPlaying();
}

// ---------------------------------------------------------------- effects

void SoundManager::DisableSound() {
    m_SoundSource.StopAll();
    m_IsSoundOn = false;
}

bool SoundManager::PlaySound2D(const AudioClipPtr& clip, float volume) {
    return _PlaySound(clip, false, glm::vec3(0.f), volume, m_PlayMode);
}

bool SoundManager::PlaySound3D(const AudioClipPtr& clip, const glm::vec3& position, float volume) {
    return _PlaySound(clip, true, position, volume, m_PlayMode);
}

bool SoundManager::_PlaySound(const AudioClipPtr& clip, bool is3D, const glm::vec3& position, float volume,
                              PlayMode playMode) {
    if (!clip) return false;
    // One start per clip per frame, whether or not effects are on.
    for (const SoundPlayInfo& request : m_SoundPlayList)
        if (request.clip == clip || request.soundName == clip->name()) return true;
    // The request is recorded even when it plays right away, since this record is what blocks a
    // second start in the same frame. A repeat returns true, but its own volume and position are
    // ignored.
    m_SoundPlayList.push_back({clip->name(), clip, is3D, position, volume, playMode});
    if (playMode != PlayMode::Immediate) return true;
    _PlaySoundImmediate(m_SoundPlayList.back());
    return true;
}

void SoundManager::_PlaySoundImmediate(const SoundPlayInfo& request) {
    if (!m_IsSoundOn || !request.clip) return;
    if (request.is3D)
        m_SoundSource.PlayClip3D(request.clip, request.position, request.volume);
    else
        m_SoundSource.PlayClip2D(request.clip, request.volume);
}

void SoundManager::_UpdateSound() {
    // Immediate requests were already handled when they were made; they can be in the list here if
    // the play mode changed during the frame.
    for (const SoundPlayInfo& request : m_SoundPlayList)
        if (request.playMode != PlayMode::Immediate) _PlaySoundImmediate(request);
    m_SoundPlayList.clear();
}

void SoundManager::StopSound(const AudioClipPtr& clip) {
    m_SoundSource.StopClipAll(clip);
}
void SoundManager::StopSound(std::string_view clipName) {
    m_SoundSource.StopClipAll(clipName);
}
void SoundManager::StopAllSound() {
    m_SoundSource.StopAll();
}

void SoundManager::Update() {
    // Finished sources are freed first so that deferred requests played next can reuse them
    // instead of growing the pool.
    m_SoundSource.OnUpdate();
    if (m_PlayMode == PlayMode::Update) _UpdateSound();
}

void SoundManager::LateUpdate() {
    if (m_PlayMode == PlayMode::Immediate) {
        if (!m_SoundPlayList.empty()) m_SoundPlayList.clear();
    } else if (m_PlayMode == PlayMode::LateUpdate) {
        _UpdateSound();
    }
}

}  // namespace Game
