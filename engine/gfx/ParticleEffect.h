#pragma once
// A simple particle effect: camera-facing sprites that start at the object's position with a random
// direction, then move, grow or shrink and fade over their lifetime. A burst on Play and, while
// `looping`, a steady emission rate. Updated every frame in scaled time (unscaled with
// `useUnscaledTime`); drawn in the transparent queue on the object's layer.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/gfx/Material.h"

namespace Engine {

struct ParticleSettings {
    int burstCount = 12;       ///< sprites emitted at once by Play
    float emissionRate = 0.f;  ///< sprites per second while playing and looping
    bool looping = false;
    float duration = 1.f;          ///< seconds of emission before a non-looping effect stops emitting
    float lifetime = 0.8f;         ///< seconds each sprite lives
    float startSpeed = 2.f;        ///< world units per second
    float speedJitter = 0.5f;      ///< speed varies by up to this fraction
    glm::vec3 direction{0, 1, 0};  ///< main direction in the object's local frame
    float spreadDegrees = 180.f;   ///< cone around the direction; 180 emits all round
    bool flat = false;             ///< keep velocities in the object's local x-z plane
    float startSize = 0.5f;        ///< world units
    float endSize = 0.1f;
    glm::vec4 startColor{1.f};
    glm::vec4 endColor{1.f, 1.f, 1.f, 0.f};
    glm::vec3 gravity{0.f};  ///< world units per second squared
    bool playOnEnable = true;
    bool useUnscaledTime = false;
    BlendMode blend = BlendMode::Additive;
    std::shared_ptr<Texture> texture;  ///< nothing: a soft disc
    std::uint32_t seed = 1;
};

class ParticleEffect final : public Component {
public:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
    };

    ParticleEffect() = default;
    explicit ParticleEffect(const ParticleSettings& settings) : m_Settings(settings) {}

    ParticleSettings& settings() { return m_Settings; }
    const ParticleSettings& settings() const { return m_Settings; }

    void Play();
    /// Stops emitting; `clear` also removes the sprites alive now.
    void Stop(bool clear = false);
    /// Freezes the sprites where they are, emission included, until the next Play.
    void Pause() { m_Paused = true; }
    bool isPaused() const { return m_Paused; }
    bool isPlaying() const { return m_Playing; }
    /// Emitting or with sprites still alive.
    bool isAlive() const { return m_Playing || !m_Particles.empty(); }
    const std::vector<Particle>& particles() const { return m_Particles; }

    /// Advances the sprites by `dt` seconds (the frame hook calls it; tests may call it directly).
    void Simulate(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Emit(int count);
    float Random01();

    ParticleSettings m_Settings;
    std::vector<Particle> m_Particles;
    bool m_Playing = false;
    bool m_Paused = false;
    float m_PlayTime = 0.f;
    float m_EmitDebt = 0.f;
    std::uint32_t m_Rng = 1;
};

}  // namespace Engine
