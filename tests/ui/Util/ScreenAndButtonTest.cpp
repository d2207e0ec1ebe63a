#include <gtest/gtest.h>

#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "ui/UIFixture.h"
#include "ui/Util/ScreenAdaptUtil.h"
#include "ui/Util/UIHelper.h"

using namespace Game::UI;

namespace {

TEST(ScreenAdaptUtilTest, LengthsStretchOnlyForOtherAspectRatios) {
    const glm::vec2 fourThree(1024, 768), twoOne(2000, 1000);
    EXPECT_NEAR(ScreenAdaptUtil::LengthFromHeight(100.f, fourThree), 133.33f, 0.01f);
    EXPECT_FLOAT_EQ(ScreenAdaptUtil::LengthFromHeight(100.f, twoOne), 100.f);
    EXPECT_FLOAT_EQ(ScreenAdaptUtil::LengthFromWidth(100.f, twoOne), 112.5f);
    EXPECT_FLOAT_EQ(ScreenAdaptUtil::LengthFromWidth(100.f, fourThree), 100.f);
    EXPECT_EQ(ScreenAdaptUtil::LengthFromHeight(100, fourThree), 133);
}

class UIHelperTest : public UITest::UIFixture {};

TEST_F(UIHelperTest, ButtonSwitchingTouchesOnlyWhatChanges) {
    Engine::SceneObject& o = engine().CreateObject("btn", &uiRoot->sceneObject());
    o.AddComponent<Engine::UI::UIWidget>();
    auto& box = o.AddComponent<Engine::UI::UIBoxCollider>();
    auto& button = o.AddComponent<Engine::UI::UIButton>();
    UIHelper::SetButtonEnable(&button, false);
    EXPECT_FALSE(box.enabled());
    EXPECT_EQ(button.state(), Engine::UI::UIButton::State::Disabled);
    box.SetEnabled(true);  // enabled again by hand; the state stays
    UIHelper::SetButtonEnable(&button, true);
    EXPECT_EQ(button.state(), Engine::UI::UIButton::State::Disabled);  // already enabled: nothing changed
    UIHelper::SetButtonEnable(nullptr, true);
}

TEST_F(UIHelperTest, SetContentPosKeepsTheClippedAreaOnScreen) {
    auto& panel =
        engine().CreateObject("Scroll View", &uiRoot->sceneObject()).AddComponent<Engine::UI::UIPanel>();
    panel.SetClipping(Engine::UI::UIPanel::Clipping::SoftClip);
    UIHelper::SetContentPos(&panel, {-300, 40, 0});
    EXPECT_EQ(panel.transform().localPosition(), glm::vec3(-300, 40, 0));
    EXPECT_EQ(panel.clipOffset(), glm::vec2(300, -40));
}

}  // namespace
