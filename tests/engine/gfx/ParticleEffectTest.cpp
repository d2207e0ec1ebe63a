/*
 * Steps particle effects by hand with Simulate and checks counts, positions and velocities against
 * simple arithmetic. Two clocks matter: a particle's lifetime, and the duration for which the
 * effect counts as playing.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessHost.h"
#include "engine/gfx/ParticleEffect.h"

using namespace Engine;

namespace {

ParticleSettings Settings() {
    ParticleSettings s;
    s.burstCount = 10;
    s.lifetime = 0.5f;
    s.duration = 1.f;
    s.startSpeed = 2.f;
    // Without jitter the particles all start at exactly startSpeed, which makes the distances
    // predictable.
    s.speedJitter = 0.f;
    return s;
}

TEST(ParticleEffectTest, BurstStartsAtTheObjectAndDiesAfterItsLifetime) {
    HeadlessHost host;
    SceneObject& o = host.engine().CreateObject("fx");
    o.transform().SetPosition({3, 1, -2});
    ParticleEffect& fx = o.AddComponent<ParticleEffect>(Settings());
    // The burst is already there when AddComponent returns, before any step.
    ASSERT_EQ(fx.particles().size(), 10u);
    for (const auto& p : fx.particles()) {
        EXPECT_EQ(p.position, glm::vec3(3, 1, -2));
        EXPECT_NEAR(glm::length(p.velocity), 2.f, 1e-4f);
    }
    fx.Simulate(0.25f);
    EXPECT_EQ(fx.particles().size(), 10u);
    // Speed 2 for 0.25 s covers 0.5 units.
    EXPECT_NEAR(glm::distance(fx.particles()[0].position, glm::vec3(3, 1, -2)), 0.5f, 1e-4f);
    // The age is now 0.55 s, past the lifetime of 0.5 but short of the duration of 1. The next
    // call reaches 1.05 s and ends the effect.
    fx.Simulate(0.3f);
    EXPECT_TRUE(fx.particles().empty());
    EXPECT_TRUE(fx.isPlaying()) << "emission lasts its duration";
    fx.Simulate(0.5f);
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_FALSE(fx.isAlive());
}

TEST(ParticleEffectTest, LoopingEffectEmitsAtItsRateAndDisablingClearsIt) {
    HeadlessHost host;
    ParticleSettings s = Settings();
    s.burstCount = 0;
    s.looping = true;
    s.emissionRate = 20.f;
    s.lifetime = 10.f;
    SceneObject& o = host.engine().CreateObject("fx");
    ParticleEffect& fx = o.AddComponent<ParticleEffect>(s);
    for (int i = 0; i < 40; ++i) fx.Simulate(0.05f);  // 2 s
    // 20 per second for 2 s is 40. The lifetime of 10 s keeps them all alive, and the margin of
    // one absorbs rounding in the summed time steps.
    EXPECT_NEAR(static_cast<double>(fx.particles().size()), 40.0, 1.0);
    EXPECT_TRUE(fx.isPlaying());
    o.SetActive(false);
    EXPECT_TRUE(fx.particles().empty());
    EXPECT_FALSE(fx.isPlaying());
}

TEST(ParticleEffectTest, FlatEffectsStayInTheObjectsPlaneAndConesKeepTheirSpread) {
    HeadlessHost host;
    ParticleSettings s = Settings();
    s.flat = true;
    s.burstCount = 50;
    SceneObject& flat = host.engine().CreateObject("flat");
    for (const auto& p : flat.AddComponent<ParticleEffect>(s).particles())
        EXPECT_NEAR(p.velocity.y, 0.f, 1e-5f);
    s.flat = false;
    s.spreadDegrees = 10.f;
    SceneObject& cone = host.engine().CreateObject("cone");
    // A direction within 10 degrees of straight up has a unit y of at least cos(10°), about 0.985.
    for (const auto& p : cone.AddComponent<ParticleEffect>(s).particles())
        EXPECT_GT(glm::normalize(p.velocity).y, std::cos(glm::radians(10.f)) - 1e-4f);
}

}  // namespace
