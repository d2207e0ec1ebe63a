/*
 * Checks small widget helpers: greying a button, moving a clipped progress bar, a two-state
 * switch, and the line geometry behind them. The component tests build their objects below the UI
 * root through Obj and read results straight after each setter, while the switch also needs real
 * taps and therefore frames. The geometry test is table-driven and needs no engine.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "ui/UIFixture.h"
#include "ui/Util/UIButtonTargetEnableCtrl.h"
#include "ui/Util/UIGrayScale.h"
#include "ui/Util/UIMaskClipProgressBar.h"
#include "ui/Util/UIMath.h"

using namespace Game::UI;

namespace {

class WidgetEffectsTest : public UITest::UIFixture {
protected:
    // Without a parent the object goes directly below the UI root.
    Engine::SceneObject& Obj(const char* name, Engine::SceneObject* parent = nullptr) {
        return engine().CreateObject(name, parent ? parent : &uiRoot->sceneObject());
    }
};

TEST_F(WidgetEffectsTest, GreyLookReachesTheSpritesButNotTheLabels) {
    Engine::SceneObject& button = Obj("btn");
    auto& bg = button.AddComponent<Engine::UI::UISprite>();
    auto& caption = Obj("Label", &button).AddComponent<Engine::UI::UILabel>();
    Engine::SceneObject& icon = Obj("icon", &button);
    auto& iconSprite = icon.AddComponent<Engine::UI::UISprite>();
    // Switched off before the grey look is applied, so the check on iconSprite proves that
    // inactive children are reached as well.
    icon.SetActive(false);
    Util::UIGrayScale* g = Util::UIGrayScale::Get(&button);
    // A second Get returns the same component instead of stacking another one on the button.
    EXPECT_EQ(Util::UIGrayScale::Get(&button), g);
    // Values above 1 are clamped: 1.5 reads back as 1 on the sprites, while the label stays at 0.
    g->SetGrayScale(1.5f);
    EXPECT_FLOAT_EQ(bg.grayScale(), 1.f);
    EXPECT_FLOAT_EQ(iconSprite.grayScale(), 1.f);
    EXPECT_FLOAT_EQ(caption.grayScale(), 0.f);
    g->SetGrayScale(0.f);
    EXPECT_FLOAT_EQ(bg.grayScale(), 0.f);
}

TEST_F(WidgetEffectsTest, MaskClipProgressBarMovesBetweenItsAnchors) {
    auto& bar = Obj("bar").AddComponent<Util::UIMaskClipProgressBar>();
    Engine::SceneObject& fg = Obj("fg");
    Engine::SceneObject& a = Obj("start");
    Engine::SceneObject& b = Obj("end");
    // The anchors are 400 apart in world space, so value 0 puts the foreground at -100 and value 1
    // at 300.
    a.transform().SetPosition({-100, 0, 0});
    b.transform().SetPosition({300, 0, 0});
    bar.foreground = Engine::Ref<Engine::SceneObject>(&fg);
    bar.progressStartPos = Engine::Ref<Engine::SceneObject>(&a);
    bar.progressEndPos = Engine::Ref<Engine::SceneObject>(&b);
    // -1 marks a bar whose value was not set yet, which keeps it distinct from an empty bar at 0.
    EXPECT_FLOAT_EQ(bar.value(), -1.f);
    bar.SetValue(0.f);
    EXPECT_FLOAT_EQ(fg.transform().position().x, -100.f);
    // The clamp applies to the stored value as well as to the position, so the foreground stops at
    // the end anchor.
    bar.SetValue(1.5f);
    EXPECT_FLOAT_EQ(bar.value(), 1.f);
    EXPECT_FLOAT_EQ(fg.transform().position().x, 300.f);
}

TEST_F(WidgetEffectsTest, SwitchNotifiesOnClicksOnly) {
    Engine::SceneObject& sw = Obj("switch");
    sw.AddComponent<Engine::UI::UIWidget>().SetDimensions(100, 50);
    sw.AddComponent<Engine::UI::UIBoxCollider>();
    auto& ctrl = sw.AddComponent<Util::UIButtonTargetEnableCtrl>();
    auto& on = Obj("on", &sw).AddComponent<Engine::UI::UIWidget>();
    auto& off = Obj("off", &sw).AddComponent<Engine::UI::UIWidget>();
    ctrl.enableTarget = Engine::Ref<Engine::UI::UIWidget>(&on);
    ctrl.disableTarget = Engine::Ref<Engine::UI::UIWidget>(&off);
    std::vector<bool> told;
    ctrl.onStateChanged = [&](bool s) { told.push_back(s); };
    // Setting the state from code swaps the two targets but leaves the callback silent; only the
    // later tap reports, once, with the new state.
    ctrl.SetIsTargetEnable(true);
    EXPECT_TRUE(on.sceneObject().activeSelf());
    EXPECT_FALSE(off.sceneObject().activeSelf());
    EXPECT_TRUE(told.empty());
    Tap(sw);  // checkClick off: nothing
    EXPECT_TRUE(ctrl.IsTargetEnable());
    ctrl.checkClick = true;
    Tap(sw);
    EXPECT_FALSE(ctrl.IsTargetEnable());
    EXPECT_EQ(told, std::vector<bool>{false});
}

TEST(UIMathTest, IntersectionTable) {
    struct Case {
        glm::vec2 a0, a1, b0, b1;
        bool found;
        glm::vec2 at;
    };
    const Case cases[] = {
        {{0, 0}, {0, 1}, {2, 0}, {2, 1}, false, {0, 0}},  // two verticals
        {{0, 0}, {1, 1}, {0, 1}, {1, 2}, false, {0, 0}},  // equal slopes
        {{0, 0}, {1, 0}, {3, 5}, {3, 9}, true, {3, 0}},   // the x axis and x = 3
        {{3, 5}, {3, 9}, {0, 0}, {1, 1}, true, {3, 3}},   // the first vertical
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
    };
    for (const Case& c : cases) {
        // Starts at 9 so that the failing cases show the output being written too: it must come
        // back as (0, 0).
        glm::vec2 p{9.f};
        EXPECT_EQ(Core::UIMath::CalculateIntersection(c.a0, c.a1, c.b0, c.b1, p), c.found);
        EXPECT_EQ(p, c.at);
    }
    EXPECT_EQ(Core::UIMath::GetEdgePointType({0, 0}, {1920, 1080}), 3);
    // A point 0.2 beyond the height of 1080 still counts as lying on that edge, so the comparison
    // has a tolerance.
    EXPECT_EQ(Core::UIMath::GetEdgePointType({500, 1080.2f}, {1920, 1080}), 1);
}

}  // namespace
