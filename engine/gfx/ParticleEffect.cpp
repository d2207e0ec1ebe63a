/*
 * Spawns particles in world space and moves them until they expire. Play resets the clock,
 * generator and emission debt, then emits the burst. Update picks a time step and hands it to
 * Simulate, which moves and expires the existing particles before adding new ones, so fresh
 * particles start at age zero. Ending emission does not stop that motion: live particles finish
 * unless they are cleared.
 */
#include "engine/gfx/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Engine {

void ParticleEffect::OnEnable() {
    if (m_Settings.playOnEnable) Play();
}

void ParticleEffect::OnDisable() {
    Stop(true);
}

void ParticleEffect::Play() {
    // Xorshift turns zero into zero for ever, so a seed of 0 becomes 1.
    m_Rng = m_Settings.seed ? m_Settings.seed : 1u;
    m_Playing = true;
    m_Paused = false;
    m_PlayTime = 0.f;
    m_EmitDebt = 0.f;
    Emit(m_Settings.burstCount);
}

void ParticleEffect::Stop(bool clear) {
    m_Playing = false;
    if (clear) m_Particles.clear();
}

void ParticleEffect::Update() {
    if (m_Paused) return;
    Simulate(m_Settings.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

float ParticleEffect::Random01() {
    // xorshift32: cheap and the same on every platform, so effects replay identically.
    m_Rng ^= m_Rng << 13;
    m_Rng ^= m_Rng >> 17;
    m_Rng ^= m_Rng << 5;
    // 24 bits fit a float exactly, so the result lies in [0, 1) and cannot round up to 1.
    return static_cast<float>(m_Rng & 0xFFFFFF) / static_cast<float>(0x1000000);
}

void ParticleEffect::Emit(int count) {
    if (count <= 0) return;
    const Transform& t = transform();
    const glm::vec3 origin = t.position();
    const glm::quat rot = t.rotation();
    glm::vec3 axis =
        glm::length(m_Settings.direction) > 0 ? glm::normalize(m_Settings.direction) : glm::vec3(0, 1, 0);
    // Two directions perpendicular to the axis.
    glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    glm::vec3 u = glm::normalize(glm::cross(axis, helper)), v = glm::cross(axis, u);
    const float maxAngle = glm::radians(std::clamp(m_Settings.spreadDegrees, 0.f, 180.f));
    for (int i = 0; i < count; ++i) {
        glm::vec3 dir;
        if (m_Settings.flat) {
            float a = Random01() * glm::two_pi<float>();
            dir = glm::vec3(std::cos(a), 0.f, std::sin(a));
        } else {
            float cosMax = std::cos(maxAngle);
            float c = 1.f - Random01() * (1.f - cosMax);  // uniform over the spherical cap
            float s = std::sqrt(std::max(0.f, 1.f - c * c));
            float a = Random01() * glm::two_pi<float>();
            dir = axis * c + (u * std::cos(a) + v * std::sin(a)) * s;
        }
        // With startSpeed 2 and speedJitter 0.5, speeds fall between 1 and 3.
        float speed = m_Settings.startSpeed * (1.f + (Random01() * 2.f - 1.f) * m_Settings.speedJitter);
        // The minimum lifetime keeps the renderer's age / lifetime division away from zero.
        m_Particles.push_back({origin, rot * dir * speed, 0.f, std::max(0.01f, m_Settings.lifetime)});
    }
}

void ParticleEffect::Simulate(float dt) {
    if (dt <= 0.f) return;
    for (Particle& p : m_Particles) {
        p.age += dt;
        p.velocity += m_Settings.gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!m_Playing) return;
    m_PlayTime += dt;
    if (!m_Settings.looping && m_PlayTime >= m_Settings.duration) {
        m_Playing = false;
        return;
    }
    if (m_Settings.emissionRate > 0.f) {
        m_EmitDebt += m_Settings.emissionRate * dt;
        // Whole particles are emitted and the fraction carries over: rate 10 and dt 0.25 give 2.5,
        // so 2 now and 0.5 kept.
        int n = static_cast<int>(m_EmitDebt);
        m_EmitDebt -= static_cast<float>(n);
        Emit(n);
    }
}

}  // namespace Engine
