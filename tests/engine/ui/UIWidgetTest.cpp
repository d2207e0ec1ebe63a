/*
 * Covers the rules widgets follow in the tree: how alpha is inherited, in what order they are
 * drawn, and how pivots, anchors, grids and progress bars place or size them. Each test creates
 * its own world, whose root has the design size of 1920 x 1080 with the origin in the centre, so
 * expected positions can be worked out by hand. Most results are read right after the change; only
 * the anchors' reaction to a new screen size waits for a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestWorld.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIProgressBar.h"

using namespace Engine::UI;

namespace {

TEST(UIWidgetTest, AlphaMultipliesDownThroughPanelsAndWidgets) {
    UITest::World world;
    UIPanel& outer = world.Panel("outer", 0);
    outer.SetAlpha(0.5f);
    UIPanel& inner = world.Panel("inner", 1, &outer.sceneObject());
    inner.SetAlpha(0.8f);
    UIWidget& parent = world.Widget("parent", &inner.sceneObject(), {0, 0}, {10, 10});
    parent.SetAlpha(0.5f);
    Engine::SceneObject& plain = world.Object("plain", &parent.sceneObject());  // no widget: passes through
    UIWidget& child = world.Widget("child", &plain, {0, 0}, {10, 10});
    child.SetAlpha(0.25f);

    // Each alpha is the product of its own and its ancestors': 0.5, x 0.8 = 0.4, x 0.5 = 0.2, x
    // 0.25 = 0.05. Panels and widgets share the UIRect base, so one table holds both.
    struct Case {
        const UIRect* rect;
        float expected;
    } cases[] = {{&outer, 0.5f}, {&inner, 0.4f}, {&parent, 0.2f}, {&child, 0.05f}};
    for (const Case& c : cases)
        EXPECT_NEAR(c.rect->finalAlpha(), c.expected, 1e-6f) << c.rect->sceneObject().name();

    outer.SetAlpha(1.f);
    // The change at the top reaches the innermost widget without a frame in between: 0.8 x 0.5 x
    // 0.25 = 0.1.
    EXPECT_NEAR(child.finalAlpha(), 0.1f, 1e-6f);
}

TEST(UIWidgetTest, DrawOrderIsPanelDepthThenWidgetDepthThenTreeOrder) {
    UITest::World world;
    UIPanel& top = world.Panel("top", 10);
    UIPanel& bottom = world.Panel("bottom", -3);
    world.Widget("t2", &top.sceneObject(), {0, 0}, {10, 10}, 2);
    world.Widget("t1", &top.sceneObject(), {0, 0}, {10, 10}, -5);
    world.Widget("b9", &bottom.sceneObject(), {0, 0}, {10, 10}, 9);
    world.Widget("b0a", &bottom.sceneObject(), {0, 0}, {10, 10}, 0);
    world.Widget("b0b", &bottom.sceneObject(), {0, 0}, {10, 10}, 0);
    UIWidget& hidden = world.Widget("hidden", &bottom.sceneObject(), {0, 0}, {10, 10}, 1);
    hidden.sceneObject().SetActive(false);

    std::vector<std::string> order;
    for (UIWidget* w : UIDrawList::CollectWidgets(*world.root)) order.push_back(w->sceneObject().name());
    // Later entries are drawn over earlier ones. t1 has depth -5 but still follows b9 with depth
    // 9, because panel depth is compared first. b0a and b0b tie and keep the order they were
    // created in, and the inactive widget is left out.
    EXPECT_EQ(order, (std::vector<std::string>{"b0a", "b0b", "b9", "t1", "t2"}));

    top.SetDepth(-10);
    order.clear();
    for (UIWidget* w : UIDrawList::CollectWidgets(*world.root)) order.push_back(w->sceneObject().name());
    EXPECT_EQ(order, (std::vector<std::string>{"t1", "t2", "b0a", "b0b", "b9"}));
}

TEST(UIWidgetTest, CornersFollowPivotAndTheColliderFollowsTheWidget) {
    UITest::World world;
    UIWidget& w = world.Widget("w", nullptr, {100, 50}, {40, 20});
    // The rectangle spans x 80 to 120 and y 40 to 60. Moving the pivot to its top left shifts the
    // transform, not these edges.
    w.SetPivot(UIWidget::Pivot::TopLeft);  // keeps the rectangle where it was
    auto c = w.worldCorners();
    // Corner 0 is the bottom left and corner 2 the top right.
    EXPECT_EQ(glm::vec2(c[0]), glm::vec2(80, 40));
    EXPECT_EQ(glm::vec2(c[2]), glm::vec2(120, 60));
    auto& box = w.sceneObject().AddComponent<UIBoxCollider>();
    EXPECT_TRUE(box.Contains({119, 41, 0}));
    w.SetDimensions(100, 20);
    // With a top-left pivot the widget grows to the right, to x 80 to 180. The point at 170 was
    // outside before, so the collider must have taken over the new size.
    EXPECT_TRUE(box.Contains({170, 41, 0}));
    int calls = 0;
    w.onSizeChanged.Add([&] { ++calls; });
    // Setting the size it already has must not raise the event; only the step to 101 counts.
    w.SetDimensions(100, 20);
    w.SetDimensions(101, 20);
    EXPECT_EQ(calls, 1);
}

TEST(UIWidgetTest, EdgeAnchorsStretchToTheScreenAndCornerAnchorsFollowIt) {
    UITest::World world;
    UIWidget& bar = world.Widget("bar", nullptr, {0, 0}, {10, 10});
    // The offsets are left, bottom, right and top, so the bar keeps 20 units clear on either side.
    bar.SetAnchor(world.rootObject, 20, 0, -20, 0);
    // Ties the bottom edge to the top of the screen (relative 1) and lowers it by 100. With the
    // top edge at 540 the strip's centre lies at 490.
    bar.bottomAnchor = {Engine::Ref<Engine::SceneObject>(world.rootObject), 1.f,
                        -100.f};  // a 100 high top strip
    bar.UpdateAnchors();
    EXPECT_EQ(bar.width(), 1920 - 40);
    EXPECT_EQ(bar.height(), 100);
    EXPECT_EQ(glm::vec2(bar.transform().localPosition()), glm::vec2(0, 540 - 50));

    Engine::SceneObject& corner = world.Object("Anchor_TopRight");
    auto& a = corner.AddComponent<UIAnchor>();
    a.side = UIAnchor::Side::TopRight;
    a.Reposition();
    EXPECT_EQ(glm::vec2(corner.transform().localPosition()), glm::vec2(960, 540));

    // A wider screen: the UI gets wider, the anchors follow at the next frame.
    UIRoot::SetScreenSize({2400, 1080});
    world.Step();
    EXPECT_EQ(bar.width(), 2400 - 40);
    EXPECT_EQ(glm::vec2(corner.transform().localPosition()), glm::vec2(1200, 540));
    UIRoot::SetScreenSize({1440, 1080});  // narrower: the design width still fits, the height grows
    // The root answers without a step. Its height follows from the window's shape: 1920 x 1080 /
    // 1440 = 1440.
    EXPECT_FLOAT_EQ(world.root->activeWidth(), 1920.f);
    EXPECT_FLOAT_EQ(world.root->activeHeight(), 1440.f);
}

TEST(UIWidgetTest, GridPlacesVisibleChildrenInRows) {
    UITest::World world;
    Engine::SceneObject& g = world.Object("grid");
    auto& grid = g.AddComponent<UIGrid>();
    grid.cellWidth = 100;
    grid.cellHeight = 50;
    grid.maxPerLine = 2;
    for (int i = 0; i < 5; ++i) {
        std::string name = "i";
        name += std::to_string(i);
        world.Object(name, &g);
    }
    // An inactive child takes no cell, so child 2 moves up into the second column and the four
    // visible ones fill two rows. Rows run downwards, hence the negative y.
    g.GetChild(1)->SetActive(false);
    grid.Reposition();
    std::vector<glm::vec2> got;
    for (int i : {0, 2, 3, 4}) got.push_back(glm::vec2(g.GetChild(i)->transform().localPosition()));
    EXPECT_EQ(got, (std::vector<glm::vec2>{{0, 0}, {100, 0}, {0, -50}, {100, -50}}));
}

TEST(UIWidgetTest, ProgressBarResizesOrFillsItsForeground) {
    UITest::World world;
    UIWidget& fg = world.Widget("fg", nullptr, {0, 0}, {200, 20});
    // With a left pivot the left edge stays in place while the width changes.
    fg.SetPivot(UIWidget::Pivot::Left);
    auto& bar = world.Object("bar").AddComponent<UIProgressBar>();
    bar.foreground = &fg.sceneObject();
    std::vector<float> seen;
    bar.onChange.Add([&](float v) { seen.push_back(v); });
    bar.SetValue(0.25f);
    EXPECT_EQ(fg.width(), 50);
    bar.SetValue(1.5f);
    // The value is clamped to 1, and the foreground returns to its full 200 although it was just
    // 50 wide: the share is taken of the original width, not the current one.
    EXPECT_EQ(fg.width(), 200);
    bar.SetValue(0.f);
    // At zero the widget is disabled instead of being given no width.
    EXPECT_FALSE(fg.enabled());
    // Listeners receive the clamped value, so 1.5 arrives as 1.
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.f, 0.f}));
}

}  // namespace
