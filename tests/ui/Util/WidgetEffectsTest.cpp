#include <gtest/gtest.h>

#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "ui/UIFixture.h"
#include "ui/Util/UIAnimationHelper.h"
#include "ui/Util/UIButtonTargetEnableCtrl.h"
#include "ui/Util/UIGrayScale.h"
#include "ui/Util/UIMaskClipProgressBar.h"
#include "ui/Util/UIMath.h"

using namespace Game::UI;

namespace {

class WidgetEffectsTest : public UITest::UIFixture {
protected:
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
    icon.SetActive(false);
    Util::UIGrayScale* g = Util::UIGrayScale::Get(&button);
    EXPECT_EQ(Util::UIGrayScale::Get(&button), g);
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
    a.transform().SetPosition({-100, 0, 0});
    b.transform().SetPosition({300, 0, 0});
    bar.foreground = Engine::Ref<Engine::SceneObject>(&fg);
    bar.progressStartPos = Engine::Ref<Engine::SceneObject>(&a);
    bar.progressEndPos = Engine::Ref<Engine::SceneObject>(&b);
    EXPECT_FLOAT_EQ(bar.value(), -1.f);
    bar.SetValue(0.f);
    EXPECT_FLOAT_EQ(fg.transform().position().x, -100.f);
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
        glm::vec2 p{9.f};
        EXPECT_EQ(Core::UIMath::CalculateIntersection(c.a0, c.a1, c.b0, c.b1, p), c.found);
        EXPECT_EQ(p, c.at);
    }
    EXPECT_EQ(Core::UIMath::GetEdgePointType({0, 0}, {1920, 1080}), 3);
    EXPECT_EQ(Core::UIMath::GetEdgePointType({500, 1080.2f}, {1920, 1080}), 1);
}

TEST(UIMathTest, NearestIntersectionTable) {
    struct Case {
        glm::vec2 src0, src1, a0, a1, b0, b1, near;
        bool found;
        glm::vec2 at;
    };
    const Case cases[] = {
        {{0, 0}, {1, 1}, {3, 0}, {3, 1}, {0, 5}, {1, 5}, {2, 2}, true, {3, 3}},    // the first is nearer
        {{0, 0}, {1, 1}, {3, 0}, {3, 1}, {0, 5}, {1, 5}, {6, 6}, true, {5, 5}},    // the second is nearer
        {{0, 0}, {1, 0}, {-2, 0}, {-2, 1}, {2, 0}, {2, 1}, {0, 0}, true, {2, 0}},  // equally near: the second
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {3, 0}, {3, 1}, {0, 0}, true, {3, 0}},    // only the second meets
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 0}, false, {0, 0}},   // parallel to both
    };
    for (const Case& c : cases) {
        glm::vec2 p{9.f};
        EXPECT_EQ(Core::UIAnimationHelper::CalculateNearestIntersection(c.src0, c.src1, c.a0, c.a1, c.b0,
                                                                        c.b1, p, c.near),
                  c.found);
        EXPECT_EQ(p, c.at);
    }
}

class UIAnimationHelperTest : public UITest::UIFixture {};

TEST_F(UIAnimationHelperTest, EachSideRunsPastItsNextCornerToTheScreenEdge) {
    EXPECT_FALSE(Core::UIAnimationHelper::CalculateTweenLines(nullptr, {}, {}, {}, {}, 4.f));
    auto ui = [&](float x, float y) { return camera->ScreenToUI({x, y}); };
    const auto lines = Core::UIAnimationHelper::CalculateTweenLines(camera, ui(860, 440), ui(860, 640),
                                                                    ui(1060, 640), ui(1060, 440), 4.f);
    ASSERT_TRUE(lines);
    const struct {
        glm::vec2 start, edge;
        int type;
    } expected[] = {
        {{860, 440}, {860, 1080}, 1},  // up the left side to the top
        {{860, 640}, {1920, 640}, 4},  // along the top to the right
        {{1060, 640}, {1060, 0}, 2},   // down the right side to the bottom
        {{1060, 440}, {0, 440}, 3},    // along the bottom to the left
    };
    for (size_t i = 0; i < 4; ++i) {
        const Core::UIAnimationHelper::LineInfo& line = (*lines)[i];
        EXPECT_TRUE(line.isValid);
        EXPECT_EQ(line.edgeType, expected[i].type) << i;
        EXPECT_LT(glm::distance(Screen(line.point1_widget_world), expected[i].start), 0.01f) << i;
        EXPECT_LT(glm::distance(Screen(line.point2_edge_world), expected[i].edge), 0.01f) << i;
        EXPECT_EQ(line.width, 4.f);
    }
}

TEST(UIAnimationHelperLineTest, TheEdgePointMovesOnByHalfTheWidthOverTheSlope) {
    Core::UIAnimationHelper::LineInfo line;
    line.width = 4.f;
    line.point2_edge_world = {10, 10, 0};
    line.edgeType = 3;  // left: 2 x |10 / 10| along the line
    line.CalculateBetterEdgePoint_world();
    EXPECT_NEAR(line.point2_edge_world.x, 10.f + std::sqrt(2.f), 1e-4f);
    EXPECT_NEAR(line.point2_edge_world.y, 10.f + std::sqrt(2.f), 1e-4f);

    line.point2_edge_world = {0, 20, 0};
    line.edgeType = 1;  // straight up to the top: no slope, no move
    line.CalculateBetterEdgePoint_world();
    EXPECT_EQ(line.point2_edge_world, glm::vec3(0, 20, 0));
    line.edgeType = 0;
    line.point2_edge_world = {5, 20, 0};
    line.CalculateBetterEdgePoint_world();
    EXPECT_EQ(line.point2_edge_world, glm::vec3(5, 20, 0));
}

}  // namespace
