// The in-table controls driven through the real touch dispatcher on a started table: the spin pad
// moves the spin marker (within its radius, back at rest after the stroke) and blocks aiming while
// held; the elevation slider sets the cue's pitch; the camera pad turns and pitches its rig.
#include <cmath>

#include "TableFixture.h"
#include "controls3d/CircularSlider.h"
#include "controls3d/SliderSprite.h"
#include "engine/core/Layers.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Input.h"
#include "engine/gfx/Screen.h"
#include "table/BallPivotController.h"
#include "table/BallType.h"
#include "table/Camera3DController.h"
#include "table/CueForce.h"
#include "table/CueTouch.h"

namespace TableTest {
namespace {

Game::BallInfo OnAxis(int id, float x) {
    return {Game::BallType::BallID_To_BallType(id), id, x, 0.f};
}

class TableControlsTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        Engine::Screen::SetSize(1280, 720);
        engine().AddModule<Engine::Input>();
        Start(Layout({OnAxis(0, -5.f), OnAxis(1, 3.f)}));
        ASSERT_GT(RunToRest(), 0);
    }
    const Game::TableControlObjects& controls() const { return table.controls; }
    /// One frame of finger 0 at a world point of the GUI.
    void Finger(Engine::TouchPhase phase, glm::vec3 world) {
        Engine::Input::InjectTouch(0, phase, glm::vec2(controls().guiCamera->WorldToScreenPoint(world)));
        Frames(1);
    }
    glm::vec3 MarkerPosition() const { return controls().spinMarker->transform().position(); }
    Game::MenuController& menuController() { return *Game::MenuControllerGenerator::controller(); }
};

TEST_F(TableFixture, ANarrowScreenWidensTheTableAndTheControlsCamerasAndEachDrawsItsOwnLayers) {
    Engine::Screen::SetSize(1024, 768);
    Start(Layout({OnAxis(0, -5.f)}));
    Engine::Camera& tableCamera = *data().camera2D;
    EXPECT_NEAR(tableCamera.orthographicSize(), FixtureTable().camera.orthographicSize * 4.f / 3.f, 1e-4f);
    const unsigned gui = 1u << Engine::Layers::NameToLayer("GUI");
    EXPECT_EQ(tableCamera.cullingMask() & gui, 0u);
    EXPECT_EQ(table.controls.guiCamera->cullingMask(), gui);
    EXPECT_NEAR(table.controls.guiCamera->orthographicSize(), 5.f * 4.f / 3.f, 1e-4f)
        << "the controls scale alike";
    Engine::Screen::SetSize(1280, 720);
}

TEST_F(TableControlsTest, TouchOnTheSpinPadMovesTheSpinMarker) {
    ASSERT_EQ(Game::MenuControllerLink::controller(), &menuController())
        << "the controls see the table's controller";
    const glm::vec3 rest = MarkerPosition();
    const glm::vec3 centre = controls().spinPad->transform().position();
    Finger(Engine::TouchPhase::Began, centre);
    EXPECT_TRUE(controls().spinPad->isSelected);
    EXPECT_FALSE(menuController().canRotateCue);

    // Right on the pad is right on the ball's face, forward is up.
    const float r = controls().spinPad->radius;
    Finger(Engine::TouchPhase::Moved, centre + r * glm::vec3(0.6f, 0.4f, 0.f));
    EXPECT_NEAR(controls().spinPad->displacementX, 0.6f, 1e-3f);
    EXPECT_NEAR(controls().spinPad->displacementZ, 0.4f, 1e-3f);
    const glm::vec3 moved = MarkerPosition() - rest;
    EXPECT_NEAR(moved.x, 0.6f, 1e-3f);
    EXPECT_NEAR(moved.y, 0.4f, 1e-3f);
    EXPECT_FALSE(menuController().canControlCue) << "aiming is blocked while the pad is held";

    // Dragged off the pad: the marker stops at its radius in the finger's direction.
    Finger(Engine::TouchPhase::Moved, centre + glm::vec3(4.f, 0.f, 0.f));
    EXPECT_NEAR(glm::distance(MarkerPosition(), rest), controls().spinMarker->radius, 1e-3f);
    EXPECT_NEAR(MarkerPosition().x - rest.x, controls().spinMarker->radius, 1e-3f);

    const glm::vec3 chosen = MarkerPosition();
    Finger(Engine::TouchPhase::Ended, centre + glm::vec3(4.f, 0.f, 0.f));
    EXPECT_FALSE(controls().spinPad->isSelected);
    EXPECT_TRUE(menuController().canRotateCue);
    EXPECT_NEAR(glm::distance(MarkerPosition(), chosen), 0.f, 1e-5f)
        << "the spin stays until the table rests";

    ASSERT_TRUE(Strike({1.f, 0.f, 0.f}, 0.3f));
    ASSERT_GT(RunToRest(), 0);
    EXPECT_NEAR(glm::distance(MarkerPosition(), rest), 0.f, 1e-4f);
}

TEST_F(TableControlsTest, ElevationSliderDragSetsTheCuePitch) {
    Game::SliderSprite& slider = *controls().elevationSlider;
    Game::CueForce& elevation = *controls().elevation;
    ASSERT_EQ(data().cueVerticalControll, &elevation);
    EXPECT_FLOAT_EQ(elevation.cueForceValue, 7.5f);
    const glm::vec3 handle = slider.slideObject->transform().position();
    const float travel = slider.maxMove - slider.minMove;

    // The slider takes the drag once its button's press notice arrives (0.1 s after the press).
    Finger(Engine::TouchPhase::Began, handle);
    for (int i = 0; i < 15; ++i) Finger(Engine::TouchPhase::Stationary, handle);
    ASSERT_TRUE(slider.canMove);
    const int steps = 10;
    for (int i = 1; i <= steps; ++i)
        Finger(Engine::TouchPhase::Moved, handle + glm::vec3(0.f, travel * 0.5f * i / steps, 0.f));
    Finger(Engine::TouchPhase::Stationary, handle + glm::vec3(0.f, travel * 0.5f, 0.f));
    EXPECT_NEAR(slider.Value, 16.25f, 0.1f);  // half way
    EXPECT_FLOAT_EQ(elevation.cueForceValue, slider.Value);
    EXPECT_NEAR(elevation.transform().localScale().x, slider.Value / 25.f, 1e-4f) << "the bar fills";
    Frames(1);
    EXPECT_NEAR(data().verticalControl->transform().localEulerAngles().x, slider.Value, 0.01f)
        << "the cue takes the pitch";

    // The drag turned no cue: touch aiming leaves the pointer to the controls while they hold it.
    const glm::quat aim = data().cuePivot->transform().rotation();
    auto screen = [&](glm::vec3 world) { return glm::vec2(controls().guiCamera->WorldToScreenPoint(world)); };
    const glm::vec2 from = screen(handle), to = screen(handle + glm::vec3(3.f, 1.f, 0.f));
    facade->OnTouchMove(Game::TouchInfo(to, from, false, {}));
    Frames(1);
    EXPECT_NEAR(std::abs(glm::dot(data().cuePivot->transform().rotation(), aim)), 1.f, 1e-6f);

    // Past the top: exactly the slider's maximum.
    Finger(Engine::TouchPhase::Moved, handle + glm::vec3(0.f, travel * 2.f, 0.f));
    Finger(Engine::TouchPhase::Ended, handle + glm::vec3(0.f, travel * 2.f, 0.f));
    EXPECT_FLOAT_EQ(elevation.cueForceValue, 25.f);
    EXPECT_FALSE(slider.canMove);
    // Released, the same drag on the cloth aims.
    facade->OnTouchMove(Game::TouchInfo({700.f, 500.f}, {640.f, 300.f}, false, {}));
    Frames(1);
    EXPECT_LT(std::abs(glm::dot(data().cuePivot->transform().rotation(), aim)), 1.f - 1e-4f);

    // The delayed reset puts the slider back at its start and keeps the cue's value.
    elevation.StartCoroutine("WaitAndRessetValue");
    Frames(1);
    EXPECT_FLOAT_EQ(slider.Value, elevation.startValue);
    EXPECT_NEAR(slider.slideObject->transform().localPosition().y, 0.f, 1e-5f);
    EXPECT_FLOAT_EQ(elevation.cueForceValue, 25.f);

    // The table's rest after a stroke puts the control back at the bottom, handle included.
    ASSERT_TRUE(Strike({1.f, 0.f, 0.f}, 0.3f));
    ASSERT_GT(RunToRest(), 0);
    EXPECT_FLOAT_EQ(elevation.cueForceValue, 7.5f);
    EXPECT_NEAR(slider.slideObject->transform().localPosition().y, 0.f, 1e-5f);
}

}  // namespace
}  // namespace TableTest

namespace TableTest {
namespace {

TEST(CueTouchTest, TracksOneFingerAndWhetherItMovedInTheFrame) {
    Engine::HeadlessHost host;
    host.engine().AddModule<Engine::Input>();
    auto& touch = host.engine().CreateObject("Cue").AddComponent<Game::CueTouch>();
    struct Case {
        Engine::TouchPhase phase;
        glm::vec2 at;
        glm::vec2 last, cur;
        bool moving;
    };
    using P = Engine::TouchPhase;
    const Case cases[] = {
        {P::Began, {10, 10}, {0, 0}, {10, 10}, false},
        {P::Moved, {20, 10}, {10, 10}, {20, 10}, true},
        {P::Moved, {20.3f, 10}, {20, 10}, {20.3f, 10}, false},
        {P::Moved, {25, 10}, {20.3f, 10}, {25, 10}, true},
        {P::Stationary, {25, 10}, {25, 10}, {25, 10}, false},
        {P::Moved, {30, 10}, {25, 10}, {30, 10}, true},
        {P::Ended, {30, 10}, {25, 10}, {30, 10}, false},
    };
    for (const Case& c : cases) {
        Engine::Input::InjectTouch(0, c.phase, c.at);
        host.Step();
        touch.MyControleCueThenDraw();
        SCOPED_TRACE(testing::Message() << "touch at " << c.at.x);
        EXPECT_EQ(glm::vec2(touch.LastTouchPos()), c.last);
        EXPECT_EQ(glm::vec2(touch.CurTouchPos()), c.cur);
        EXPECT_EQ(touch.FingerInMove(), c.moving);
    }

    // Two fingers: nothing is tracked.
    Engine::Input::InjectTouch(0, P::Began, {50, 50});
    Engine::Input::InjectTouch(1, P::Began, {60, 60}, true);
    host.Step();
    touch.MyControleCueThenDraw();
    EXPECT_EQ(glm::vec2(touch.CurTouchPos()), glm::vec2(30, 10));
}

/// A held camera pad, by its displacements: the rig's yaw and the rotator's pitch per second.
TEST(Camera3DControllerTest, PitchFollowsThePadWithinItsLimitsAndTheRigTurns) {
    Engine::HeadlessHost host;
    Engine::Engine& engine = host.engine();
    auto& pad = engine.CreateObject("CameraPad").AddComponent<Game::CircularSlider>();
    Engine::SceneObject& rig = engine.CreateObject("CameraRig");
    rig.SetActive(false);
    Engine::SceneObject& rotator = engine.CreateObject("Rotator", &rig);
    rotator.transform().SetLocalEulerAngles({30.f, 0.f, 0.f});
    auto& camera = rig.AddComponent<Game::Camera3DController>();
    camera.camera3dSlider = &pad;
    camera.rotator = &rotator;
    rig.SetActive(true);
    ASSERT_NEAR(camera.rotation, 30.f, 1e-3f);

    // One second held at the positive end of x: 5 x 0.5 degrees lower; at the negative end as much higher.
    auto hold = [&](float x, float z, int frames) {
        pad.displacementX = x;
        pad.displacementZ = z;
        for (int i = 0; i < frames; ++i) {
            host.Step(1, 0.1);
            pad.CircularSliderPress.Invoke(pad);
        }
    };
    hold(1.f, 0.f, 10);
    EXPECT_NEAR(camera.rotation, 27.5f, 1e-3f);
    EXPECT_NEAR(rotator.transform().localEulerAngles().x, 27.5f, 1e-2f);
    hold(-1.f, 0.f, 20);
    EXPECT_NEAR(camera.rotation, 32.5f, 1e-3f);
    hold(-1.f, 0.f, 400);
    EXPECT_FLOAT_EQ(camera.rotation, 45.f);
    hold(1.f, 0.f, 1000);
    EXPECT_FLOAT_EQ(camera.rotation, 10.f);

    // Forward on the pad turns the rig to the left about its up axis: 5 degrees a second.
    const float yaw = rig.transform().eulerAngles().y;
    hold(0.f, 1.f, 10);
    EXPECT_NEAR(std::remainder(rig.transform().eulerAngles().y - yaw, 360.f), -5.f, 1e-2f);
}

}  // namespace
}  // namespace TableTest
