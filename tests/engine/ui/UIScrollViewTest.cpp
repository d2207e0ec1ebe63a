#include <gtest/gtest.h>

#include "UITestWorld.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIScrollView.h"

using namespace Engine::UI;
using Engine::TouchPhase;

namespace {

/// A horizontal list: a 400 x 100 clip region over ten 100 x 100 items (content from -200 to 800).
class UIScrollViewTest : public ::testing::Test {
protected:
    UIScrollViewTest() {
        panel = &world.Panel("Scroll View", 1);
        panel->SetClipping(UIPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion({0, 0, 400, 100});
        view = &panel->sceneObject().AddComponent<UIScrollView>();
        view->onStoppedMoving.Add([this] { ++stopped; });
        for (int i = 0; i < 10; ++i) {
            UIWidget& item = world.Widget("item" + std::to_string(i), &panel->sceneObject(),
                                          {-150 + 100 * i, 0}, {100, 100});
            item.sceneObject().AddComponent<UIBoxCollider>();
            item.sceneObject().AddComponent<UIDragScrollView>();
        }
    }
    float contentX() const { return panel->transform().localPosition().x; }
    /// Drags from `from` by `step` per frame for `frames` frames, then releases.
    void Fling(glm::vec2 from, glm::vec2 step, int frames) {
        world.Touch(TouchPhase::Began, from);
        world.Step();
        for (int i = 1; i <= frames; ++i) {
            world.Touch(TouchPhase::Moved, from + step * static_cast<float>(i));
            world.Step();
        }
        world.Touch(TouchPhase::Ended, from + step * static_cast<float>(frames));
        world.Step();
    }

    UITest::World world;
    UIPanel* panel = nullptr;
    UIScrollView* view = nullptr;
    int stopped = 0;
};

TEST_F(UIScrollViewTest, AFlingKeepsMovingAfterReleaseThenComesToRestOnce) {
    Fling({0, 0}, {-30, 0}, 6);
    const float atRelease = contentX();
    EXPECT_LT(atRelease, -150.f);  // dragging past the threshold moved it
    EXPECT_LT(view->currentMomentum.x, 0.f);
    world.Step(10);
    const float later = contentX();
    EXPECT_LT(later, atRelease - 20.f);  // momentum carries it on
    world.Step(300);
    EXPECT_EQ(view->currentMomentum, glm::vec3(0.f));
    EXPECT_EQ(stopped, 1);
    // The clip region stayed where it was on screen while the content moved.
    EXPECT_NEAR(contentX() + panel->clipOffset().x, 0.f, 1e-3f);
    // And the content is inside its bounds.
    EXPECT_LT(glm::length(view->ConstrainOffset()), 0.5f);
    EXPECT_GE(contentX(), -600.f - 0.5f);  // the last item reaches the right edge at -600
}

TEST_F(UIScrollViewTest, PullingPastTheStartSpringsBackAndTellsItsArrivalOnce) {
    Fling({0, 0}, {40, 0}, 5);  // the first item is already at the left edge
    EXPECT_GT(contentX(), 10.f);
    auto* spring = panel->sceneObject().GetComponent<SpringPanel>();
    ASSERT_NE(spring, nullptr);
    EXPECT_TRUE(spring->enabled());
    EXPECT_EQ(spring->target.x, 0.f);
    world.Step(180);
    EXPECT_FALSE(spring->enabled());
    EXPECT_EQ(contentX(), 0.f);
    EXPECT_NEAR(panel->clipOffset().x, 0.f, 1e-3f);
    EXPECT_EQ(stopped, 1);
}

TEST_F(UIScrollViewTest, DraggingPastTheEdgeFollowsAtHalfSpeedAndPressStopsTheMomentum) {
    world.Touch(TouchPhase::Began, {0, 0});
    world.Step();
    world.Touch(TouchPhase::Moved, {20, 0});  // past the drag threshold, not yet moving past the edge
    world.Step();
    const float x0 = contentX();
    world.Touch(TouchPhase::Moved, {60, 0});
    world.Step();
    EXPECT_NEAR(contentX() - x0, 20.f, 1e-3f);
    world.Touch(TouchPhase::Ended, {60, 0});
    world.Step();

    Fling({0, 0}, {-30, 0}, 6);
    EXPECT_NE(view->currentMomentum.x, 0.f);
    world.Touch(TouchPhase::Began, {0, 0});
    world.Step();
    EXPECT_EQ(view->currentMomentum, glm::vec3(0.f));
}

TEST_F(UIScrollViewTest, AListHiddenWhileHeldLetsGoAndSpringsBackWhenShown) {
    int finished = 0;
    view->onDragFinished.Add([&] { ++finished; });
    world.Touch(TouchPhase::Began, {0, 0});
    world.Step();
    for (int i = 1; i <= 4; ++i) {
        world.Touch(TouchPhase::Moved, {40.f * static_cast<float>(i), 0});
        world.Step();
    }
    ASSERT_TRUE(view->isDragging());
    ASSERT_GT(contentX(), 10.f);  // pulled past the start
    panel->sceneObject().SetActive(false);
    world.Touch(TouchPhase::Ended, {160, 0});  // reaches no inactive object
    world.Step();
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(finished, 1);
    panel->sceneObject().SetActive(true);
    world.Step(180);
    EXPECT_NEAR(contentX(), 0.f, 0.5f);
    EXPECT_EQ(stopped, 1);
}

TEST(SpringPanelTest, ArrivalCallbackRunsOnceAndMovesTheClipBack) {
    UITest::World world;
    UIPanel& p = world.Panel("p", 0);
    p.SetClipping(UIPanel::Clipping::SoftClip);
    int arrived = 0;
    int clipMoves = 0;
    p.onClipMove = [&](UIPanel&) { ++clipMoves; };
    SpringPanel::Begin(p.sceneObject(), {-300, 0, 0}, 10.f).onFinished = [&] { ++arrived; };
    world.engine().time().timeScale = 0.f;  // springs of lists run on real time
    world.Step(120);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(p.transform().localPosition(), glm::vec3(-300, 0, 0));
    EXPECT_EQ(p.clipOffset(), glm::vec2(300, 0));
    EXPECT_GT(clipMoves, 1);
}

}  // namespace
