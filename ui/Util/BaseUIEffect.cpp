/*
 * Drives a group of particle effects as one unit. Init caches them with their original start size
 * and speed, and playback, pausing and scaling all walk that cache, skipping references that have
 * become null. Each frame the disable check either counts the life timer or asks the cached
 * effects whether they are alive, and ends in Stop.
 */
#include "ui/Util/BaseUIEffect.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/ParticleEffect.h"
#include "engine/ui/UICamera.h"
#include "ui/Core/UITools.h"

namespace Game::UI {

void BaseUIEffect::Init() {
    if (m_IsInit) return;
    m_IsInit = true;
    Core::UITools::SetLayer(&sceneObject(), "UI");
    // The three vectors grow together, so one index names the same effect in all of them;
    // SetEffScale relies on that.
    for (auto* ps : sceneObject().GetComponentsInChildren<Engine::ParticleEffect>(true)) {
        m_ParticleSystems.emplace_back(ps);
        m_PSInitStartSizes.push_back(ps->settings().startSize);
        m_PSInitStartSpeeds.push_back(ps->settings().startSpeed);
    }
    if (!useRenderInfo) return;
    for (auto* renderer : sceneObject().GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        renderer->SetSortingOrder(renderInfo.sortingOrder);
        if (renderer->sharedMaterial()) renderer->material().renderQueue = renderInfo.renderQueue;
    }
}

void BaseUIEffect::Play() {
    sceneObject().SetActive(true);
    m_LifeTimer = 0.f;
    for (auto& ps : m_ParticleSystems) {
        Engine::ParticleEffect* p = ps.Get();
        // A running effect (also one the activation has just started) keeps its burst; a paused one
        // starts again.
        if (p && (!p->isPlaying() || p->isPaused())) p->Play();
    }
}

void BaseUIEffect::Stop() {
    for (auto& ps : m_ParticleSystems)
        if (Engine::ParticleEffect* p = ps.Get()) p->Stop(true);
    sceneObject().SetActive(false);
    m_LifeTimer = 0.f;
}

void BaseUIEffect::Pause() {
    for (auto& ps : m_ParticleSystems)
        if (Engine::ParticleEffect* p = ps.Get()) p->Pause();
}

void BaseUIEffect::SetEffScale(float scale) {
    for (size_t i = 0; i < m_ParticleSystems.size(); ++i) {
        Engine::ParticleEffect* p = m_ParticleSystems[i].Get();
        if (!p) continue;
        // Scales the recorded values, not the current ones, so calls do not accumulate: a recorded
        // size of 2 scaled by 3 and then by 0.5 gives 6 and then 1.
        p->settings().startSize = m_PSInitStartSizes[i] * scale;
        p->settings().startSpeed = m_PSInitStartSpeeds[i] * scale;
    }
}

void BaseUIEffect::Update() {
    if (checkDisable) CheckDisable(Engine::Time::deltaTime());
}

void BaseUIEffect::CheckDisable(float deltaTime) {
    // A positive life time decides alone, whatever particles are left. With 1.0 s and frames of
    // 0.4 s the timer reads 0.4, 0.8, 1.2, and the third frame stops the effect.
    if (m_LifeTimeMax > 0.f) {
        m_LifeTimer += deltaTime;
        if (m_LifeTimer >= m_LifeTimeMax) Stop();
        return;
    }
    // An empty list counts as not alive, so an object without particle effects is stopped at its
    // first check.
    const bool alive = std::any_of(m_ParticleSystems.begin(), m_ParticleSystems.end(), [](const auto& ps) {
        const Engine::ParticleEffect* p = ps.Get();
        return p && p->isAlive();
    });
    if (!alive) Stop();
}

void BaseUIEffect::LateUpdate() {
    if (!m_IsBillboard) return;
    if (Engine::UI::UICamera* camera = Engine::UI::UICamera::main())
        transform().SetRotation(camera->transform().rotation());
}

}  // namespace Game::UI
