/*
 * Sends touches through a UI camera and checks which object receives which events, and in what
 * order. Touches are queued on a test world and handled when it steps, so several may be worked
 * off in one frame. Most targets carry a box collider and a component that writes each event with
 * its object's name to a shared log, which makes order and receiver visible in one comparison. The
 * last test does without that world and connects the camera to the real input module.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestWorld.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"

using namespace Engine::UI;
using Engine::TouchPhase;

namespace {

// Writes entries such as "item.down". The log pointer has to be set before the first event
// arrives, since the handlers use it unchecked.
struct EventLog : Engine::Component, UIEventHandler {
    std::vector<std::string>* log = nullptr;
    void OnPress(bool p) override { log->push_back(sceneObject().name() + (p ? ".down" : ".up")); }
    void OnClick() override { log->push_back(sceneObject().name() + ".click"); }
    void OnDragStart() override { log->push_back(sceneObject().name() + ".dragstart"); }
    void OnDrag(glm::vec2 d) override {
        log->push_back(sceneObject().name() + ".drag");
        // Adds up the deltas so that a test can tell how much of the finger's way was delivered as
        // dragging.
        dragSum += d;
    }
    void OnDragEnd() override { log->push_back(sceneObject().name() + ".dragend"); }
    glm::vec2 dragSum{0.f};
};

class UICameraTest : public ::testing::Test {
protected:
    /// A widget with a collider and an event log at a UI position.
    EventLog& Target(const std::string& name, Engine::SceneObject* parent, glm::vec2 pos, int depth,
                     glm::ivec2 size = {200, 100}) {
        UIWidget& w = world.Widget(name, parent, pos, size, depth);
        w.sceneObject().AddComponent<UIBoxCollider>();
        EventLog& e = w.sceneObject().AddComponent<EventLog>();
        e.log = &log;
        return e;
    }
    UITest::World world;
    std::vector<std::string> log;
};

TEST_F(UICameraTest, RaycastOrdersByPanelDepthThenWidgetDepthAndHonoursExclusions) {
    UIPanel& low = world.Panel("low", 1);
    UIPanel& high = world.Panel("high", 5);
    // Widget depth 100 loses to depth 1 here because the panel depth, 1 against 5, is compared
    // first.
    Target("lowDeep", &low.sceneObject(), {0, 0}, 100);
    Target("highShallow", &high.sceneObject(), {0, 0}, 1);
    Target("highDeep", &high.sceneObject(), {0, 0}, 7);
    // Has the greatest depth of its panel but lies away from the tested point, so it must not turn
    // up in the hits.
    Target("elsewhere", &high.sceneObject(), {500, 0}, 50);

    auto names = [](const std::vector<UIHit>& hits) {
        std::vector<std::string> n;
        for (const UIHit& h : hits) n.push_back(h.object->name());
        return n;
    };
    glm::vec2 p = world.Screen({10, 10});
    EXPECT_EQ(names(world.camera->Raycast(p)),
              (std::vector<std::string>{"highDeep", "highShallow", "lowDeep"}));
    const Engine::SceneObject* excluded = world.engine().Find("highDeep");
    // Leaving an object out uncovers what is beneath it and does not change the order of the rest.
    EXPECT_EQ(names(world.camera->Raycast(p, UICamera::kMaxHits, {excluded})),
              (std::vector<std::string>{"highShallow", "lowDeep"}));
    EXPECT_EQ(names(world.camera->Raycast(p, 1)), std::vector<std::string>{"highDeep"});
    EXPECT_TRUE(world.camera->IsOverUI(p));
    // A point with no collider under it, so the pointer does not count as over the UI.
    EXPECT_FALSE(world.camera->IsOverUI(world.Screen({-700, 300})));
}

TEST_F(UICameraTest, RaycastStopsAtFiftyHits) {
    UIPanel& panel = world.Panel("p", 0);
    // Sixty stacked targets with depths 0 to 59 exceed the limit by ten.
    for (int i = 0; i < 60; ++i) {
        std::string name = "w";
        name += std::to_string(i);
        Target(name, &panel.sceneObject(), {0, 0}, i);
    }
    auto hits = world.camera->Raycast(world.Screen({0, 0}));
    ASSERT_EQ(hits.size(), 50u);
    EXPECT_EQ(hits.front().widgetDepth, 59);
    // Depths 59 down to 10 remain. The cut drops the lowest ten, so it must come after sorting;
    // cutting first could lose the top object.
    EXPECT_EQ(hits.back().widgetDepth, 10);
}

TEST_F(UICameraTest, ClickReachesOnlyTheTopObjectAfterPressAndRelease) {
    UIPanel& panel = world.Panel("p", 0);
    Target("under", &panel.sceneObject(), {0, 0}, 1);
    Target("over", &panel.sceneObject(), {0, 0}, 2);
    world.Tap({0, 0});
    // The release is delivered before the click, and the covered object hears nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"over.down", "over.up", "over.click"}));
}

TEST_F(UICameraTest, ColliderOutsideItsClippingPanelIsNotHit) {
    UIPanel& clip = world.Panel("clip", 3);
    clip.SetClipping(UIPanel::Clipping::SoftClip);
    clip.SetBaseClipRegion({0, 0, 200, 200});
    UIPanel& back = world.Panel("back", 0);
    Target("behind", &back.sceneObject(), {300, 0}, 0);
    // Its panel is in front, 3 against 0, so without the clipping it would take the tap from the
    // object behind.
    Target("clippedAway", &clip.sceneObject(), {300, 0}, 0);
    world.Tap({300, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"behind.down", "behind.up", "behind.click"}));
}

TEST_F(UICameraTest, DragPastTheClickThresholdDragsAndDoesNotClick) {
    UIPanel& panel = world.Panel("p", 0);
    EventLog& e = Target("item", &panel.sceneObject(), {0, 0}, 0, {400, 400});
    world.Touch(TouchPhase::Began, {0, 0});
    world.Step();
    // 5 pixels are too few to start a drag, so nothing is logged beyond the press.
    world.Touch(TouchPhase::Moved, {5, 0});
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"item.down"}));  // still under the drag threshold
    world.Touch(TouchPhase::Moved, {40, 0});
    world.Step();
    world.Touch(TouchPhase::Ended, {40, 0});
    world.Step();
    // The move that passes the threshold brings both the start and the first drag. On release the
    // drag ends before the up event, and no click follows.
    EXPECT_EQ(log, (std::vector<std::string>{"item.down", "item.dragstart", "item.drag", "item.dragend",
                                             "item.up"}));
    // 40 - 5 = 35: the 5 pixels moved before the drag began are not made up for.
    EXPECT_FLOAT_EQ(e.dragSum.x, 35.f);  // deltas since the previous event, in pixels
}

TEST_F(UICameraTest, ReleaseOverAnotherObjectDoesNotClickEither) {
    UIPanel& panel = world.Panel("p", 0);
    Target("a", &panel.sceneObject(), {0, 0}, 0, {20, 20});
    // The targets are 20 wide and 21 apart, so the release point is over b and outside a.
    Target("b", &panel.sceneObject(), {21, 0}, 0, {20, 20});
    world.Touch(TouchPhase::Began, {0, 0});
    world.Touch(TouchPhase::Ended, {21, 0});
    world.Step();
    // The release goes to the object that was pressed, not to the one under the finger, and b
    // hears nothing at all.
    EXPECT_EQ(log, (std::vector<std::string>{"a.down", "a.up"}));
}

TEST_F(UICameraTest, ATouchThatBeginsAgainReleasesWhatItHeld) {
    UIPanel& panel = world.Panel("p", 0);
    Target("a", &panel.sceneObject(), {0, 0}, 0, {20, 20});
    Target("b", &panel.sceneObject(), {100, 0}, 0, {20, 20});
    world.Touch(TouchPhase::Began, {0, 0});
    world.Touch(TouchPhase::Began, {100, 0});  // the end of the first was lost
    world.Touch(TouchPhase::Ended, {100, 0});
    world.Step();
    // The second begin first lets go of a, without a click since no real release took place, and
    // then b gets a complete tap.
    EXPECT_EQ(log, (std::vector<std::string>{"a.down", "a.up", "b.down", "b.up", "b.click"}));
}

TEST_F(UICameraTest, CurrentTouchAndPressedStateDuringATouch) {
    UIPanel& panel = world.Panel("p", 0);
    UIWidget& w = world.Widget("w", &panel.sceneObject(), {0, 0}, {100, 100});
    w.sceneObject().AddComponent<UIBoxCollider>();
    // Starts at a value the drag cannot produce, so a handler that was not called would be
    // noticed.
    glm::vec2 seen{-1.f};
    UIEventListener::Get(w.sceneObject()).onDrag.Add([&](Engine::SceneObject&, glm::vec2) {
        // Read inside the handler, while currentTouch refers to the touch being delivered.
        seen = UICamera::currentTouch->totalDelta;
    });
    world.Touch(TouchPhase::Began, {0, 0});
    world.Step();
    EXPECT_TRUE(world.camera->IsPressed(w.sceneObject()));
    world.Touch(TouchPhase::Moved, {0, 30});
    world.Step();
    EXPECT_EQ(seen, glm::vec2(0, 30));
    // Kept in screen pixels, hence the conversion of the UI position.
    EXPECT_EQ(UICamera::lastTouchPosition, world.Screen({0, 30}));
    world.Touch(TouchPhase::Ended, {0, 30});
    world.Step();
    EXPECT_FALSE(world.camera->IsPressed(w.sceneObject()));
}

TEST_F(UICameraTest, ButtonClickSubscribersCanBeReplacedAndADisabledButtonIsSilent) {
    UIPanel& panel = world.Panel("p", 0);
    UIWidget& w = world.Widget("btn_ok", &panel.sceneObject(), {0, 0}, {100, 100});
    w.sceneObject().AddComponent<UIBoxCollider>();
    UIButton& b = w.sceneObject().AddComponent<UIButton>();
    std::vector<std::string> calls;
    b.onClick.Add([&] { calls.push_back("first"); });
    // Set() drops the earlier subscribers, unlike Add(). The handler also checks that current
    // names the clicked button while it runs.
    b.onClick.Set([&] { calls.push_back(UIButton::current == &b ? "second" : "?"); });
    EXPECT_EQ(b.onClick.Count(), 1);
    world.Tap({0, 0});
    EXPECT_EQ(calls, std::vector<std::string>{"second"});

    b.SetIsEnabled(false);
    EXPECT_EQ(b.state(), UIButton::State::Disabled);
    world.Tap({0, 0});
    // Still the one call from before, so the tap on the disabled button was not passed on.
    EXPECT_EQ(calls.size(), 1u);
    b.SetIsEnabled(true);
    world.Touch(TouchPhase::Began, {0, 0});
    world.Step();
    // Pressing works again after enabling, so the disabled state leaves nothing behind.
    EXPECT_EQ(b.state(), UIButton::State::Pressed);
}

// A window hidden while a finger holds one of its buttons: the release reaches no inactive object,
// so the button must not come back pressed (dark and shrunk) when the window shows again.
TEST_F(UICameraTest, AButtonHiddenWhileHeldComesBackInItsNormalLook) {
    UIPanel& window = world.Panel("window", 0);
    UIWidget& w = world.Widget("btn_ok", &window.sceneObject(), {0, 0}, {100, 100});
    w.sceneObject().AddComponent<UIBoxCollider>();
    UIButton& b = w.sceneObject().AddComponent<UIButton>();
    world.Step();
    world.Touch(TouchPhase::Began, {0, 0});
    world.Step();
    ASSERT_EQ(b.state(), UIButton::State::Pressed);
    // Hidden between press and release, so the button is inactive when the touch ends and is not
    // told about it.
    window.sceneObject().SetActive(false);
    world.Touch(TouchPhase::Ended, {0, 0});
    world.Step();
    window.sceneObject().SetActive(true);
    world.Step();
    EXPECT_EQ(b.state(), UIButton::State::Normal);
    // The state alone would not be enough: tint and scale must also be back at their normal values
    // one step after showing.
    EXPECT_EQ(w.color(), Color(1.f));
    EXPECT_EQ(w.transform().localScale(), glm::vec3(1.f));
}

TEST_F(UICameraTest, AHandlerThatDestroysItsObjectEndsTheDeliveryToThatObject) {
    UIPanel& panel = world.Panel("p", 0);
    UIWidget& w = world.Widget("w", &panel.sceneObject(), {0, 0}, {100, 100});
    w.sceneObject().AddComponent<UIBoxCollider>();
    auto& l = UIEventListener::Get(w.sceneObject());
    l.onPress.Add([&](Engine::SceneObject& o, bool down) {
        // Frees the object at once, in the middle of its own event delivery. Presses are let
        // through so that it happens on the release, just before the click would be due.
        if (!down) world.engine().DestroyImmediate(&o);
    });
    int clicks = 0;
    l.onClick.Add([&](Engine::SceneObject&) { ++clicks; });
    world.Tap({0, 0});  // the release destroys it: no click afterwards, no touch of freed memory
    EXPECT_EQ(world.engine().Find("w"), nullptr);
    EXPECT_EQ(clicks, 0);
}

}  // namespace

namespace {

// Builds its own host, because here the touches have to come through the input module and not from
// the test world's queue.
TEST(UIInputBridgeTest, TouchesOfTheInputModuleClickAndThePointerQueryAsksTheCamera) {
    Engine::HeadlessHost host;
    // Added before the UI root, which connects to the input module when it is created.
    host.engine().AddModule<Engine::Input>();
    UIRoot::SetScreenSize({1920, 1080});
    Engine::SceneObject& root = host.engine().CreateObject("UI Root");
    root.AddComponent<UIRoot>();  // connects the camera to the input module
    host.engine().CreateObject("Camera", &root).AddComponent<UICamera>();
    Engine::SceneObject& button = host.engine().CreateObject("btn", &root);
    button.transform().SetLocalPosition({-500, 0, 0});
    button.AddComponent<UIWidget>().SetDimensions(200, 200);
    button.AddComponent<UIBoxCollider>();
    int clicks = 0;
    UIEventListener::Get(button).onClick.Add([&](Engine::SceneObject&) { ++clicks; });

    // UI positions count from the screen's centre and touches from its bottom left corner. At 1920
    // by 1080 the button at (-500, 0) is therefore at (960 - 500, 540) = (460, 540).
    const glm::vec2 onButton(460, 540), elsewhere(1500, 100);  // screen pixels from the bottom left
    EXPECT_TRUE(Engine::Input::IsPointerOverUI(onButton));
    EXPECT_FALSE(Engine::Input::IsPointerOverUI(elsewhere));
    Engine::Input::InjectTouch(0, Engine::TouchPhase::Began, onButton);
    // Press and release are injected before any step, so a tap shorter than a frame still has to
    // give one click.
    Engine::Input::InjectTouch(0, Engine::TouchPhase::Ended, onButton);
    host.Step(3);
    EXPECT_EQ(clicks, 1);
    // The touch source and the pointer query are static and would outlive this host, so both are
    // cleared for the tests that run afterwards in the same process.
    UICamera::touchSource = nullptr;
    Engine::Input::SetPointerOverUIQuery(nullptr);
}

}  // namespace
