// The dispatcher: ray, blocking wall, candidate order, press / hold / release rules, pause, pointer
// movement, and the real pointer source over injected touches.
#include "ControlsFixture.h"
#include "controls3d/CircularSlider.h"
#include "controls3d/MenuTouch.h"
#include "engine/gfx/Input.h"

namespace ControlsTest {
namespace {

using Game::Button;

class MenuTest : public ControlsFixture {};

TEST_F(MenuTest, WallInFrontBlocksEveryControl) {
    Counter clicks;
    Button& button = AddButton("Play", {0, 0, 0}, [&](Button& b) { b.ButtonClick += clicks.Handler(); });
    menu->buttons = {&button};
    // The wall's front is at z = -1.1 and the button's at -0.1. Seen from the camera at z = -10,
    // the ray meets the wall first.
    menu->wall = Box("wall", {0, 0, -1}, {4, 4, 0.2f}).GetComponent<Engine::BoxCollider>();
    Tap({0, 0, 0});
    Wait(1.0);
    EXPECT_EQ(clicks.count, 0);
    EXPECT_FALSE(button.isDown);
    // The wall is still recorded as the collider under the pointer; it blocks the controls, not
    // the ray.
    EXPECT_TRUE(menu->wall.Is(menu->curentCollider.Get()));

    // Without the wall the same tap clicks.
    menu->wall.Get()->sceneObject().SetActive(false);
    Tap({0, 0, 0});
    Wait(1.0);
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(MenuTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    Counter clicksA, clicksB;
    Button& a = AddButton("A", {-2, 0, 0}, [&](Button& b) { b.ButtonClick += clicksA.Handler(); });
    Button& b = AddButton("B", {2, 0, 0}, [&](Button& x) { x.ButtonClick += clicksB.Handler(); });
    menu->buttons = {&a, &b};

    Press({-2, 0, 0});
    EXPECT_TRUE(a.isDown);
    Release({2, 0, 0});  // marks B as pressed; the reset at the end of the frame clears both
    EXPECT_FALSE(a.isDown);
    EXPECT_FALSE(b.isDown);
    Wait(1.0);
    // The wait outlasts SendTime, so a click that was merely pending would show up here.
    EXPECT_EQ(clicksA.count + clicksB.count, 0);

    Tap({2, 0, 0});
    // Wait rounds up to whole frames: 0.25 s takes 8 frames (0.267 s) and 0.06 s another 2 (0.333
    // s in all). The default SendTime has to end between the two, so changing it or the frame
    // length can break this test.
    Wait(0.25);
    EXPECT_EQ(clicksB.count, 0) << "the click waits for SendTime";
    Wait(0.06);
    EXPECT_EQ(clicksB.count, 1);
    EXPECT_EQ(clicksA.count, 0);
}

TEST_F(MenuTest, DisabledClickButtonIsChosenOnPressAndReleaseButNeverOnHold) {
    Counter clicks, downs, presses;
    Button& button = AddButton("Item", {0, 0, 0}, [&](Button& b) {
        b.ButtonClick += clicks.Handler();
        b.ButtonDown += downs.Handler();
        b.ButtonPressed += presses.Handler();
    });
    menu->buttons = {&button};
    // Disabled after its wake, so the handlers are attached and the button stays in the
    // dispatcher's list.
    button.SetEnabled(false);

    Press({0, 0, 0});
    EXPECT_TRUE(button.isDown);
    // 20 frames are 0.67 s, longer than the default SendTime, so a pressed notice started by the
    // hold would have been counted at the end.
    for (int i = 0; i < 20; ++i) Hold({0, 0, 0});
    EXPECT_FALSE(button.state) << "the hold never chooses a disabled button";
    Release({0, 0, 0});
    Wait(1.0);
    EXPECT_EQ(clicks.count, 1);
    EXPECT_EQ(downs.count, 1) << "a press that chose it also delivers its down notice";
    EXPECT_EQ(presses.count, 0);
}

TEST_F(MenuTest, HoldMarksTheHeldButtonAndPressFrameAlreadyHolds) {
    Counter presses;
    Button& first = AddButton("First", {-2, 0, 0});
    // This button precedes the held one in the list, so the hold passes it on the way and clears
    // its look.
    first.state = true;  // a look left on by someone else: a hold further down the list clears it
    Button& held = AddButton("Held", {2, 0, 0}, [&](Button& b) { b.ButtonPressed += presses.Handler(); });
    menu->buttons = {&first, &held};
    Press({2, 0, 0});
    EXPECT_TRUE(held.state);
    // Looks up the pending call by its name, so the string must match the registered spelling
    // letter for letter.
    EXPECT_TRUE(held.IsInvoking("SendOnButtonPresset")) << "the press frame runs the hold dispatch too";
    EXPECT_FALSE(first.state);
    // Held for a second: the pressed notice repeats every SendTime.
    for (int i = 0; i < 30; ++i) Hold({2, 0, 0});
    // 30 holds last one second. With a SendTime of about 0.3 s that gives three notices, and the
    // upper bound leaves room for one more through frame rounding.
    EXPECT_GE(presses.count, 3);
    EXPECT_LE(presses.count, 4);
    Release({2, 0, 0});
    EXPECT_FALSE(held.state) << "the end-of-frame reset clears a plain button's look";
}

TEST_F(MenuTest, PadTakesThePressBeforeAButtonThatIsAlsoHit) {
    Counter downs;
    Button& button = AddButton("Frame", {0, 0, 5}, [&](Button& b) { b.ButtonDown += downs.Handler(); });
    // The pad sits inside the button's object, so its collider also counts as a hit on the button.
    Engine::SceneObject& padObject = Box("Pad", {0, 0, 0}, {2, 2, 0.2f}, &button.sceneObject());
    // The pad's front at z = -0.1 is also nearer to the camera than the button at z = 5. One press
    // could serve both controls, and the missing down notice shows that the pad used it up.
    auto& pad = padObject.AddComponent<Game::CircularSlider>();
    menu->buttons = {&button};
    menu->circularSliders = {&pad};

    Press({0, 0, 0});
    EXPECT_TRUE(pad.isSelected);
    EXPECT_FALSE(controller.canRotateCue);
    Release({0, 0, 0});
    Wait(1.0);
    EXPECT_EQ(downs.count, 0);
    EXPECT_TRUE(controller.canRotateCue);
}

TEST_F(MenuTest, PausedControllerStopsDispatchAndPointerRecord) {
    Counter clicks;
    Button& button = AddButton("Play", {0, 0, 0}, [&](Button& b) { b.ButtonClick += clicks.Handler(); });
    menu->buttons = {&button};
    controller.isPaused = true;
    Press({0, 0, 0});
    // The pointer moves one unit here, which would give a mouseSpeed of 1 in x if movement were
    // recorded during the pause.
    Hold({1, 0, 0});
    Release({1, 0, 0});
    Wait(1.0);
    EXPECT_EQ(clicks.count, 0);
    EXPECT_FALSE(button.isDown);
    EXPECT_EQ(menu->mouseSpeed, glm::vec3(0.f));
    controller.isPaused = false;
    // The same button works right after the pause, so the ignored press left no state behind that
    // would block a new one.
    Tap({0, 0, 0});
    Wait(1.0);
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(MenuTest, PointerMovementAndItsShareAlongAnAxis) {
    Box("backdrop", {0, 0, 1}, {40, 40, 0.2f});
    Press({0, 0, 0});
    Hold({1, 0.5f, 0});
    EXPECT_TRUE(menu->mouseIsMove);
    EXPECT_NEAR(menu->mouseSpeed.x, 1.f, 1e-3f);
    EXPECT_NEAR(menu->mouseSpeed.y, 0.5f, 1e-3f);
    EXPECT_NEAR(menu->mouseScreenSpeed.x, 72.f, 0.1f);  // 720 pixels span 10 units

    // Orthographic: the movement's length along the axis line, for any axis not near perpendicular.
    menu->mouseSpeed = {1.f, 1.f, 0.f};
    // The movement (1, 1) has a share of 1 along x, and the cosine between the two is 0.707; 1 /
    // 0.707 = 1.414 is the full length laid along the axis. The axis is given with length 2, which
    // does not scale the result.
    glm::vec3 along = menu->GetMouseLocalSpeed({0, 0, 0}, {2, 0, 0});
    EXPECT_NEAR(along.x, std::sqrt(2.f), 1e-4f);
    EXPECT_NEAR(along.y, 0.f, 1e-6f);
    // Nearly perpendicular: the divisor stops at 0.01.
    menu->mouseSpeed = {0.f, 1.f, 0.f};
    // The share along x is 0, and 0 / 0.01 is still 0. Without the lower limit this would divide
    // zero by zero.
    EXPECT_NEAR(glm::length(menu->GetMouseLocalSpeed({0, 0, 0}, {1, 0, 0})), 0.f, 1e-6f);

    // Same point as the frame before, so the difference is zero although the pointer is still
    // held.
    Hold({1, 0.5f, 0});
    EXPECT_FALSE(menu->mouseIsMove) << "a still pointer does not move";
    Release({1, 0.5f, 0});
    EXPECT_FALSE(menu->mouseIsMove);

    // Perspective: scaled by the point's distance over the near plane's.
    camera->SetOrthographic(false);
    // The origin is 10 units from the camera and the near plane 0.5, a factor of 20: a movement of
    // 0.1 becomes 2 at the point.
    camera->SetNearClipPlane(0.5f);
    menu->mouseSpeed = {0.1f, 0.f, 0.f};
    EXPECT_NEAR(menu->GetMouseLocalSpeed({0, 0, 0}, {1, 0, 0}).x, 0.1f * 10.f / 0.5f, 1e-4f);
}

TEST_F(MenuTest, PointerBelongsToTheControlsOverAControlAndFromAPressOnOneToItsRelease) {
    Button& button = AddButton("Play", {0, 0, 0});
    menu->buttons = {&button};
    Box("Backdrop", {0, 0, 2}, {40, 40, 0.2f});
    // TakesPointer works on screen pixels, so world points are projected first and their z is
    // dropped.
    auto at = [&](glm::vec3 world) { return glm::vec2(Screen(world)); };
    EXPECT_TRUE(Game::Menu::TakesPointer(at({0, 0, 0})));
    EXPECT_FALSE(Game::Menu::TakesPointer(at({4, 0, 0}))) << "a backdrop is no control";

    Press({0, 0, 0});
    Hold({4, 0, 0});
    // The pointer is over the backdrop now, the same spot that was refused before the press. What
    // counts during a hold is where the press landed, and the release ends the claim.
    EXPECT_TRUE(Game::Menu::TakesPointer(at({4, 0, 0}))) << "the press went to a control";
    Release({4, 0, 0});
    EXPECT_FALSE(Game::Menu::TakesPointer(at({4, 0, 0})));

    // A press beside the controls leaves the pointer to the table.
    Press({4, 0, 0});
    // The backdrop was hit, but it is in none of the dispatcher's lists, so this press claims
    // nothing.
    EXPECT_FALSE(Game::Menu::TakesPointer(at({4, 0, 0})));
    Release({4, 0, 0});

    // A disabled dispatcher claims nothing.
    menu->sceneObject().SetActive(false);
    // Asked over the button itself, a point that was claimed while the dispatcher was active.
    EXPECT_FALSE(Game::Menu::TakesPointer(at({0, 0, 0})));
}

TEST_F(MenuTest, ButtonByName) {
    Button& play = AddButton("Play", {0, 0, 0});
    // The empty slot comes first, so the search has to step over it to find "Play". An unknown
    // name gives null, which callers must check.
    menu->buttons = {nullptr, &play};
    EXPECT_EQ(menu->button("Play"), &play);
    EXPECT_EQ(menu->button("Quit"), nullptr);
}

TEST_F(MenuTest, TouchDispatcherClicksOnAnInjectedTap) {
    engine().AddModule<Engine::Input>();
    auto& touchMenu = engine().CreateObject("TouchMenu").AddComponent<Game::MenuTouch>();
    touchMenu.guiCamera = camera;
    // Switches the fake pointer off so that the touch dispatcher alone can cause the click.
    menu->sceneObject().SetActive(false);
    Counter clicks;
    Button& button = AddButton("Play", {0, 0, 0}, [&](Button& b) { b.ButtonClick += clicks.Handler(); });
    touchMenu.buttons = {&button};
    // The world origin lies in the middle of the 1280 x 720 screen, at pixel (640, 360).
    const glm::vec2 at(Screen({0, 0, 0}));
    Engine::Input::InjectTouch(0, Engine::TouchPhase::Began, at);
    Engine::Input::InjectTouch(0, Engine::TouchPhase::Ended, at);
    // Both touch events are queued before any frame runs; these frames let the dispatcher see the
    // press and then the release, and the wait after them covers SendTime.
    Step(3);
    Wait(0.5);
    EXPECT_EQ(clicks.count, 1);
    // Starts at zero game time, so a value above 0 shows that the press recorded its time.
    EXPECT_GT(touchMenu.KeepDownTime(), 0.f);
}

}  // namespace
}  // namespace ControlsTest
