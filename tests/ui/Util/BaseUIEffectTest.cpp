/*
 * Checks when a UI effect switches itself off, how scaling and pausing act on its particles, and
 * where those particles are drawn between widgets. The first three tests build their effect with
 * MakeEffect and move the fixture's clock, with run times chosen to fall clearly on one side of a
 * limit. The last test builds a panel of widgets and compares the collected draw order before and
 * after a depth change.
 */
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/gfx/ParticleEffect.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "ui/UIFixture.h"
#include "ui/Util/BaseUIEffect.h"
#include "ui/Util/UIEffectDepth.h"
#include "ui/Util/UIRendererDepth.h"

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
        // Added after the particle child, so the component meets a complete object tree from its
        // first call on.
        return o.AddComponent<BaseUIEffect>();
    }
    // Set by MakeEffect and owned by the engine's object; a second call would point it at the
    // newer effect.
    Engine::ParticleEffect* particles = nullptr;
};

TEST_F(BaseUIEffectTest, AFixedLifeTimeStopsTheEffectOnScaledTime) {
    BaseUIEffect& effect = MakeEffect(10.f);  // particles outlive the life time
    effect.SetLifeTimeMax(2.f);
    effect.Play();
    EXPECT_EQ(particles->particles().size(), 12u);  // activation and Play give one burst
    // 1.9 s stays below the limit of 2 s, the 5 s at time scale 0 add nothing, and the final 0.2 s
    // carry the timer past it.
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
    // Emission lasts 0.1 s and a particle 0.5 s, so particles still live at 0.3 s, while by the
    // second check at 0.7 s the last one has died.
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
    // The repeated call must not multiply again: 0.5 becomes 1 and not 2, the speed of 2 becomes 4
    // and not 8.
    effect.SetEffScale(2.f);
    EXPECT_FLOAT_EQ(particles->settings().startSize, 1.f);
    EXPECT_FLOAT_EQ(particles->settings().startSpeed, 4.f);
    EXPECT_EQ(particles->sceneObject().layer(), Engine::Layers::NameToLayer("UI"));

    effect.Play();
    // One frame first, so that front() below has a live particle to read; the lifetime of 10 s
    // keeps it there through the paused second.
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

TEST_F(BaseUIEffectTest, EffectsAreDrawnAtTheDepthOfTheWidgetTheyDecorate) {
    Engine::SceneObject& panelObject = engine().CreateObject("panel", &uiRoot->sceneObject());
    panelObject.AddComponent<Engine::UI::UIPanel>();
    auto widgetAt = [&](const char* name, int depth) -> Engine::UI::UIWidget& {
        auto& w = engine().CreateObject(name, &panelObject).AddComponent<Engine::UI::UIWidget>();
        w.SetDepth(depth);
        return w;
    };
    widgetAt("below", 4);
    widgetAt("above", 6);
    Engine::UI::UIWidget& star = widgetAt("star", 5);
    Engine::ParticleSettings settings;
    settings.burstCount = 3;
    settings.lifetime = 0.5f;
    Engine::SceneObject& shown = engine().CreateObject("ps", &star.sceneObject());
    auto& particles = shown.AddComponent<Engine::ParticleEffect>(settings);
    Engine::SceneObject& idle = engine().CreateObject("ps_idle", &star.sceneObject());
    idle.SetActive(false);
    idle.AddComponent<Engine::ParticleEffect>(settings);
    // Added once both particle children exist, because its list is checked straight away without a
    // frame in between.
    auto& depth = star.sceneObject().AddComponent<Util::UIEffectDepth>();

    ASSERT_EQ(depth.rendererDepths().size(), 1u);  // active effects only
    Util::UIRendererDepth* renderer = depth.rendererDepths().front().Get();
    ASSERT_EQ(&renderer->sceneObject(), &shown);
    EXPECT_EQ(renderer->particleRenderer(), &particles);
    EXPECT_EQ(renderer->depth(), 5);
    EXPECT_EQ(idle.GetComponent<Util::UIRendererDepth>(), nullptr);

    auto order = [&] {
        std::vector<std::string> names;
        for (Engine::UI::UIWidget* w : Engine::UI::UIDrawList::CollectWidgets(*uiRoot))
            names.push_back(w->sceneObject().name());
        return names;
    };
    // "star" and "ps" share depth 5, so this also fixes that the particles come directly after
    // their widget and not before it.
    EXPECT_EQ(order(), (std::vector<std::string>{"below", "star", "ps", "above"}));
    star.SetDepth(7);  // the window was restacked
    // The new depth is checked after a frame; 7 is above the 6 of "above", so the widget and its
    // particles move to the end.
    Step();
    EXPECT_EQ(renderer->depth(), 7);
    EXPECT_EQ(order().back(), "ps");

    Engine::UI::UIGeometry g;
    renderer->OnFill(g);
    EXPECT_EQ(g.QuadCount(), 3);  // one quad per live particle
    RunFor(0.6);
    // Emptied first, so that Empty() speaks of the second fill alone: after 0.6 s the particles of
    // 0.5 s are gone.
    g.Clear();
    renderer->OnFill(g);
    EXPECT_TRUE(g.Empty());
}

}  // namespace
