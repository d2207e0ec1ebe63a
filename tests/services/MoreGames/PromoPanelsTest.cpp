/*
 * Runs the promotion and quit panels in a headless engine and reads back which objects are active
 * and where the sliding row stands. Each test builds its scene from named objects, wires them into
 * a component's pointers by hand, and then steps the host, because the components act only as time
 * advances. The slider tests follow the shared page index in UISdkInterstitial together with the
 * row's x position, and the last test checks the easing function alone.
 */
#include "services/MoreGames/PromoPanels.h"

#include <gtest/gtest.h>

#include "engine/gfx/Input.h"
#include "services/MoreGames/UISdkInterstitial.h"
#include "services/SDK/TarvoSdk.h"
#include "services/ServicesFixture.h"

namespace ServicesTest {
namespace {

class PromoPanelsTest : public ::testing::Test {
protected:
    Engine::SceneObject& Object(const char* name) { return fx.engine().CreateObject(name); }
    ServicesFixture fx;
};

TEST_F(PromoPanelsTest, TheBackKeyShowsTheFirstQuitDialog) {
    fx.engine().AddModule<Engine::Input>();
    Object("sdk").AddComponent<TarvoSdk>();
    Engine::SceneObject& dialog = Object("dialog");
    // Hidden before the first step, so the dialog can become active only through the Escape key
    // injected further down.
    dialog.SetActive(false);
    QuitGameNormal& quit = Object("quit").AddComponent<QuitGameNormal>();
    quit.quitgameObj = &dialog;
    Engine::SceneObject& second = Object("quit2");
    second.AddComponent<QuitGameNormal>();
    Object("keys").AddComponent<RateMoreGame>();
    // The two copies settle here: the one added first stays as Instance, before any key arrives.
    fx.host->Step();
    EXPECT_EQ(QuitGameNormal::Instance(), &quit);
    EXPECT_EQ(fx.engine().Find("quit2"), nullptr);  // the copy destroyed its own object
    EXPECT_FALSE(dialog.activeSelf());

    Engine::Input::InjectKey(Engine::Key::Escape, true);
    fx.host->Step();
    EXPECT_TRUE(dialog.activeSelf());
    quit.UnShowUI();
    EXPECT_FALSE(dialog.activeSelf());
}

TEST_F(PromoPanelsTest, TheMaskShowsWhileAnyPanelDoes) {
    PanelMask& panel = Object("maskHost").AddComponent<PanelMask>();
    Engine::SceneObject& pop = Object("pop");
    Engine::SceneObject& more = Object("more");
    Engine::SceneObject& mask = Object("mask");
    panel.popad = &pop;
    panel.moreGame = &more;
    panel.mask = &mask;  // no quit panel in this scene
    pop.SetActive(false);
    more.SetActive(false);
    fx.host->Step();
    EXPECT_FALSE(mask.activeSelf());
    more.SetActive(true);
    fx.host->Step();
    EXPECT_TRUE(mask.activeSelf());
}

TEST_F(PromoPanelsTest, TheSecondSliderEasesToEachPageWithoutOvershoot) {
    Engine::SceneObject& row = Object("row");
    ScrollViewController& slider = Object("slider").AddComponent<ScrollViewController>();
    slider.content = &row;
    fx.host->Step();
    EXPECT_FLOAT_EQ(row.transform().localPosition().x, UISdkInterstitial::PageDistance);
    // Tracks the smallest x over every frame, since a brief overshoot below 0 would be gone by the
    // time the end position is checked.
    float lowest = UISdkInterstitial::PageDistance;
    for (int frame = 0; frame < 30 * 4; ++frame) {  // to 4 s: page 1
        fx.host->Step();
        lowest = std::min(lowest, row.transform().localPosition().x);
    }
    EXPECT_EQ(UISdkInterstitial::_index, 1);
    EXPECT_NEAR(row.transform().localPosition().x, 0.f, 1.f);
    EXPECT_GE(lowest, 0.f);
    fx.host->RunFor(4.0);  // 8 s: page 2
    EXPECT_EQ(UISdkInterstitial::_index, 2);
    // Pages lie at PageDistance * (1 - index), so index 2 gives -PageDistance.
    EXPECT_NEAR(row.transform().localPosition().x, -UISdkInterstitial::PageDistance, 1.f);
    fx.host->RunFor(2.5);  // past 10 s: back to page 0
    EXPECT_EQ(UISdkInterstitial::_index, 0);
    // Exact equality, unlike the eased pages: half a second after the wrap the row stands
    // precisely at its start.
    EXPECT_FLOAT_EQ(row.transform().localPosition().x, UISdkInterstitial::PageDistance);
}

TEST(SmoothDampTest, ReachesTheTargetWithoutPassingIt) {
    float velocity = 0.f;
    float x = 892.f;
    // 300 steps of 1/30 s make 10 s, many times the 0.3 s smoothing time. The velocity lives
    // outside the loop so the motion continues from step to step.
    for (int i = 0; i < 300; ++i) {
        x = SmoothDamp(x, 0.f, velocity, 0.3f, 1.f / 30.f);
        ASSERT_GE(x, 0.f);
    }
    EXPECT_NEAR(x, 0.f, 0.01f);
}

}  // namespace
}  // namespace ServicesTest
