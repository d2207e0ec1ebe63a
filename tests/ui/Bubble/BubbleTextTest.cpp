/*
 * Exercises a speech bubble built from its registered template in a live UI tree: how the
 * background follows the text, and how the bubble moves so that its arrow tip meets a target. Each
 * test gets a fresh bubble from the fixture's constructor. Sizes are read from the background
 * widget, and tip positions from a marker object inside each arrow.
 */
#include <gtest/gtest.h>

#include "engine/platform/Template.h"
#include "engine/platform/TemplateRegistry.h"
#include "engine/ui/UILabel.h"
#include "ui/Bubble/BubbleText.h"
#include "ui/UIFixture.h"

using namespace Game::UI;
using Dir = BubbleText::ArrowDir;

namespace {

class BubbleTextTest : public UITest::UIFixture {
protected:
    BubbleTextTest() {
        auto tmpl = Engine::TemplateRegistry::Find(BubbleText::kResPath);
        Engine::SceneObject& go = Engine::Instantiate(*tmpl, &uiRoot->sceneObject());
        bubble = go.GetComponent<BubbleText>();
    }
    glm::ivec2 Size() const { return {bubble->background()->width(), bubble->background()->height()}; }
    glm::vec3 Tip(Dir d) const {
        return bubble->arrow(d)->sceneObject().FindChild("pos_point_to")->transform().position();
    }
    BubbleText* bubble = nullptr;
};

TEST_F(BubbleTextTest, TheBackgroundGrowsWithItsTextFromAMinimum) {
    ASSERT_NE(bubble, nullptr);
    // With the margins used below, this text would need 68 + 104 = 172 by 34 + 106 = 140, so both
    // minimum sides apply.
    bubble->SetText("Hi");  // 2 x 34 wide: far below the minimum
    EXPECT_EQ(Size(), glm::ivec2(378, 146));
    bubble->SetText("A long line of text\nand a second one");  // 19 characters of 34
    // Width is the longest line plus side margins: 646 + 104 = 750. Height is two lines, one gap
    // of 6 and the margins: 74 + 106 = 180.
    EXPECT_EQ(Size(), glm::ivec2(19 * 34 + 39 + 65, 2 * 34 + 6 + 39 + 67));
    const int refreshes = bubble->anchorRefreshes();
    bubble->SetText("A long line of text\nand a second one");
    EXPECT_EQ(bubble->anchorRefreshes(), refreshes);  // same size: no anchor refresh
}

TEST_F(BubbleTextTest, TheArrowTipLandsOnTheTarget) {
    bubble->SetText("Pointing");
    // Up on a new bubble changes no arrow.
    EXPECT_TRUE(bubble->arrow(Dir::Up)->sceneObject().activeSelf());
    bubble->SetArrowDir(Dir::Up);
    EXPECT_FALSE(bubble->arrow(Dir::Down)->sceneObject().activeSelf());
    const glm::vec3 target(200.f, 100.f, 0.f);
    bubble->SetPointTo(target);
    EXPECT_NEAR(Tip(Dir::Up).y, target.y, 0.5f);
    EXPECT_NEAR(bubble->transform().position().x, target.x, 0.5f);
    EXPECT_LT(bubble->transform().position().y + bubble->background()->height() * 0.5f,
              target.y);  // below it

    bubble->SetArrowDir(Dir::Right);
    EXPECT_TRUE(bubble->arrow(Dir::Right)->sceneObject().activeSelf());
    EXPECT_FALSE(bubble->arrow(Dir::Up)->sceneObject().activeSelf());
    // The target is passed again after the turn, because the bubble now has to stand beside it
    // instead of under it.
    bubble->SetPointTo(target);
    EXPECT_NEAR(Tip(Dir::Right).x, target.x, 0.5f);
    EXPECT_LT(bubble->transform().position().x, target.x);  // to the left of it
}

}  // namespace
