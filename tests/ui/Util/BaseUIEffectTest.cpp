#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/gfx/ParticleEffect.h"
#include "ui/UIFixture.h"
#include "ui/Util/BaseUIEffect.h"

using namespace Game::UI;

namespace {

class BaseUIEffectTest : public UITest::UIFixture {
protected:
    /// An effect object with one particle effect of sprites living `lifetime` seconds.
    BaseUIEffect& MakeEffect(float lifetime = 0.5f) {
        Engine::SceneObject& o = engine().CreateObject("eff_star", &uiRoot->sceneObject());
        Engine::ParticleSettings settings;
        settings.lifetime = lifetime;
        settings.duration = 0.1f;
        settings.startSize = 0.5f;
        settings.startSpeed = 2.f;
        particles = &engine().CreateObject("ps", &o).AddComponent<Engine::ParticleEffect>(settings);
        return o.AddComponent<BaseUIEffect>();
    }
    Engine::ParticleEffect* particles = nullptr;
};

TEST_F(BaseUIEffectTest, AFixedLifeTimeStopsTheEffectOnScaledTime) {
    BaseUIEffect& effect = MakeEffect(10.f);  // particles outlive the life time
    effect.SetLifeTimeMax(2.f);
    effect.Play();
    EXPECT_EQ(particles->particles().size(), 12u);  // activation and Play give one burst
    RunFor(1.9);
    EXPECT_TRUE(effect.sceneObject().activeSelf());
    Engine::Time::SetTimeScale(0.f);  // paused game: the timer stands still
    RunFor(5.0);
    EXPECT_TRUE(effect.sceneObject().activeSelf());
    Engine::Time::SetTimeScale(1.f);
    RunFor(0.2);
    EXPECT_FALSE(effect.sceneObject().activeSelf());
    EXPECT_TRUE(particles->particles().empty());
    EXPECT_EQ(effect.lifeTimer(), 0.f);
}

TEST_F(BaseUIEffectTest, WithoutLifeTimeTheEffectStopsWhenItsParticlesAreGone) {
    BaseUIEffect& effect = MakeEffect(0.5f);
    effect.Play();
    RunFor(0.3);
    EXPECT_TRUE(effect.sceneObject().activeSelf());
    RunFor(0.4);
    EXPECT_FALSE(effect.sceneObject().activeSelf());

    effect.checkDisable = false;  // unwatched: it stays until stopped
    effect.Play();
    RunFor(1.0);
    EXPECT_TRUE(effect.sceneObject().activeSelf());
    effect.Stop();
    EXPECT_FALSE(effect.sceneObject().activeSelf());
}

TEST_F(BaseUIEffectTest, ScalingStartsFromTheRecordedValuesAndPauseFreezes) {
    BaseUIEffect& effect = MakeEffect(10.f);
    effect.SetEffScale(2.f);
    effect.SetEffScale(2.f);
    EXPECT_FLOAT_EQ(particles->settings().startSize, 1.f);
    EXPECT_FLOAT_EQ(particles->settings().startSpeed, 4.f);
    EXPECT_EQ(particles->sceneObject().layer(), Engine::Layers::NameToLayer("UI"));

    effect.Play();
    Step();
    effect.Pause();
    const float age = particles->particles().front().age;
    RunFor(1.0);
    EXPECT_FLOAT_EQ(particles->particles().front().age, age);
    effect.Play();  // a new play runs again
    Step();
    EXPECT_GT(particles->particles().back().age, 0.f);
    EXPECT_FALSE(particles->isPaused());
}

}  // namespace
