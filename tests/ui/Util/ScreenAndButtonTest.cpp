/*
 * Checks the helpers that fit a layout to other screen shapes, switch buttons, place scroll
 * content, forward drags and tint pressed buttons. The length functions are plain arithmetic and
 * run without an engine; the other tests use the fixture, whose constructor puts the screen back
 * to the design size each time. Several expectations pin down what a helper must leave alone, not
 * only what it changes.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "ui/UIFixture.h"
#include "ui/Util/BtnColor.h"
#include "ui/Util/ScreenAdaptUtil.h"
#include "ui/Util/UIHelper.h"

using namespace Game::UI;

namespace {

TEST(ScreenAdaptUtilTest, LengthsStretchOnlyForOtherAspectRatios) {
    const glm::vec2 fourThree(1024, 768), twoOne(2000, 1000);
    // The numbers follow from a 16:9 design: 4:3 is narrower by (16/9)/(4/3) = 1.333, so heights
    // grow to 133.33, and 2:1 is wider by 2/(16/9) = 1.125, so widths grow to 112.5. The other
    // dimension stays at 100.
    EXPECT_NEAR(ScreenAdaptUtil::LengthFromHeight(100.f, fourThree), 133.33f, 0.01f);
    EXPECT_FLOAT_EQ(ScreenAdaptUtil::LengthFromHeight(100.f, twoOne), 100.f);
    EXPECT_FLOAT_EQ(ScreenAdaptUtil::LengthFromWidth(100.f, twoOne), 112.5f);
    EXPECT_FLOAT_EQ(ScreenAdaptUtil::LengthFromWidth(100.f, fourThree), 100.f);
    // The integer form drops the fraction of 133.33.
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
    // Whether there is anything to do is judged by the collider, not by the button's state, so a
    // collider that is already on ends the call early.
    UIHelper::SetButtonEnable(&button, true);
    EXPECT_EQ(button.state(), Engine::UI::UIButton::State::Disabled);  // already enabled: nothing changed
    // A null button must be accepted; the check is that the call returns.
    UIHelper::SetButtonEnable(nullptr, true);
}

TEST_F(UIHelperTest, SetContentPosKeepsTheClippedAreaOnScreen) {
    auto& panel =
        engine().CreateObject("Scroll View", &uiRoot->sceneObject()).AddComponent<Engine::UI::UIPanel>();
    panel.SetClipping(Engine::UI::UIPanel::Clipping::SoftClip);
    UIHelper::SetContentPos(&panel, {-300, 40, 0});
    EXPECT_EQ(panel.transform().localPosition(), glm::vec3(-300, 40, 0));
    // The clip offset is the negated position, so the two cancel out: -300 + 300 and 40 - 40 leave
    // the clip window where it was while the content moves.
    EXPECT_EQ(panel.clipOffset(), glm::vec2(300, -40));
}

TEST_F(UIHelperTest, PositionsDrawnForTheDesignMoveOutOnOtherScreens) {
    Engine::UI::UIRoot::SetScreenSize({1024, 768});  // 4:3, narrower than the design
    Engine::SceneObject& o = engine().CreateObject("adapt", &uiRoot->sceneObject());
    // Size and position are set before the component is added, because it adapts the position
    // without waiting for a frame. Only y stretches on 4:3: 100 * 1.333 = 133.33.
    o.transform().SetLocalPosition({300, 100, 5});
    o.AddComponent<Util::UIAdaptPosFromDesign>();
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, 300.f);
    EXPECT_NEAR(o.transform().localPosition().y, 133.33f, 0.01f);
    EXPECT_FLOAT_EQ(o.transform().localPosition().z, 5.f);
}

TEST_F(UIHelperTest, DragsOnListItemsScrollTheListOnlyWhereAParentAlreadyDoes) {
    Engine::SceneObject& list = engine().CreateObject("list", &uiRoot->sceneObject());
    Engine::SceneObject& item = engine().CreateObject("item", &list);
    Engine::SceneObject& hidden = engine().CreateObject("btn", &item);
    hidden.SetActive(false);
    for (Engine::SceneObject* o : {&item, &hidden}) {
        o->AddComponent<Engine::UI::UIWidget>();
        o->AddComponent<Engine::UI::UIBoxCollider>();
    }
    UIHelper::AddDragScrollViewIfNeed(&item);  // no parent forwards drags: nothing
    EXPECT_EQ(hidden.GetComponent<Engine::UI::UIDragScrollView>(), nullptr);
    // Added in the disabled state, so that the copy on the button can be told apart from a newly
    // added, enabled one.
    list.AddComponent<Engine::UI::UIDragScrollView>().SetEnabled(false);
    UIHelper::AddDragScrollViewIfNeed(&item);  // the parent's state is copied, inactive colliders too
    ASSERT_NE(hidden.GetComponent<Engine::UI::UIDragScrollView>(), nullptr);
    EXPECT_FALSE(hidden.GetComponent<Engine::UI::UIDragScrollView>()->enabled());
    // With false the item's own forwarder ends up enabled although the one on the list is still
    // disabled.
    UIHelper::AddDragScrollViewIfNeed(&item, false);
    EXPECT_TRUE(item.GetComponent<Engine::UI::UIDragScrollView>()->enabled());
}

TEST_F(UIHelperTest, APressedButtonTakesItsDownColour) {
    Engine::SceneObject& o = engine().CreateObject("btn", &uiRoot->sceneObject());
    auto& sprite = o.AddComponent<Engine::UI::UISprite>();
    o.AddComponent<Engine::UI::UIBoxCollider>();
    auto& colour = o.AddComponent<Misc::BtnColor>();
    colour.up = {1.f, 1.f, 1.f, 0.f};
    colour.down = {0.5f, 0.5f, 0.5f, 1.f};
    // The first frame applies the up colour, with its alpha raised from 0 to 1/255.
    Step();
    EXPECT_FLOAT_EQ(sprite.color().a, 1.f / 255.f);  // an invisible up colour would hide the button
    const glm::vec2 at = Screen(o.transform().position());
    camera->SubmitTouch(0, Engine::TouchPhase::Began, at);
    Step();
    EXPECT_EQ(sprite.color(), colour.down);
    camera->SubmitTouch(0, Engine::TouchPhase::Ended, at);
    Step();
    EXPECT_EQ(sprite.color(), colour.up);
}

}  // namespace
