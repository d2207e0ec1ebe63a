// The circular pad: marker inside the radius, on the rim outside it, the clamped displacements, the
// cue-turn interlock, and the release that reaches no control.
#include "ControlsFixture.h"
#include "controls3d/CircularSlider.h"

namespace ControlsTest {
namespace {

using Game::CircularSlider;

class CircularSliderTest : public ControlsFixture {
protected:
    CircularSliderTest() {
        // The pad faces the camera: its right is +x and its forward (the second axis) is +y.
        Engine::SceneObject& o = Box("Pad", {0, 0, 0}, {4, 0.2f, 4});
        o.transform().SetEulerAngles({-90.f, 0.f, 0.f});
        o.SetActive(false);
        Engine::SceneObject& marker = engine().CreateObject("Marker", &o);
        marker.transform().SetPosition({0, 0, -0.2f});
        markerRenderer = &marker.AddComponent<Engine::MeshRenderer>();
        pad = &o.AddComponent<CircularSlider>();
        pad->touch = &marker;
        pad->radius = 1.f;
        pad->cueCamera = camera;
        o.SetActive(true);
        pad->CircularSliderPress += Game::Delegate<void(CircularSlider&)>::FromLambda(
            this, "press", [this](CircularSlider&) { ++presses; });
        menu->circularSliders = {pad};
        backdrop = &Box("Backdrop", {0, 0, 2}, {40, 40, 0.2f});
        Step();
    }
    glm::vec3 MarkerPosition() const { return pad->touch->transform().position(); }

    CircularSlider* pad = nullptr;
    Engine::MeshRenderer* markerRenderer = nullptr;
    Engine::SceneObject* backdrop = nullptr;
    int presses = 0;
};

TEST_F(CircularSliderTest, MarkerFollowsInsideTheRadiusAndStopsOnTheRim) {
    EXPECT_FALSE(markerRenderer->enabled()) << "hidden at rest";
    Press({0, 0, 0});
    EXPECT_TRUE(pad->isSelected);
    EXPECT_TRUE(markerRenderer->enabled());
    EXPECT_FALSE(controller.canRotateCue);

    Hold({0.5f, 0.25f, 0});
    EXPECT_NEAR(pad->displacementX, 0.5f, 1e-3f);
    EXPECT_NEAR(pad->displacementZ, 0.25f, 1e-3f);

    // On the pad but past the radius, and off the pad on the backdrop: the rim in the finger's direction.
    for (glm::vec3 finger :
         {glm::vec3(1.5f, 0.f, 0.f), glm::vec3(0.f, -6.f, 0.f), glm::vec3(3.f, 3.f, 0.f)}) {
        Hold(finger);
        SCOPED_TRACE(testing::Message() << "finger at " << finger.x << ", " << finger.y);
        const glm::vec3 rest(0, 0, -0.2f);
        EXPECT_NEAR(glm::length(MarkerPosition() - rest), 1.f, 1e-3f);
        const glm::vec2 expected = glm::normalize(glm::vec2(finger));
        EXPECT_NEAR(pad->displacementX, expected.x, 1e-3f);
        EXPECT_NEAR(pad->displacementZ, expected.y, 1e-3f);
        EXPECT_LE(std::abs(pad->displacementX), 1.f);
    }
    EXPECT_EQ(presses, 5) << "the press frame holds too";

    Release({3, 3, 0});
    EXPECT_FALSE(pad->isSelected);
    EXPECT_TRUE(controller.canRotateCue);
    EXPECT_FALSE(markerRenderer->enabled());
    EXPECT_EQ(pad->displacementX, 0.f);
    EXPECT_EQ(pad->displacementZ, 0.f);
    EXPECT_NEAR(MarkerPosition().x, 0.f, 1e-6f);
}

TEST_F(CircularSliderTest, ReleaseOffEveryColliderStillDeselectsThePad) {
    backdrop->SetActive(false);
    Press({0, 0, 0});
    Hold({0.5f, 0, 0});
    ASSERT_TRUE(pad->isSelected);
    Release({20, 0, 0});  // the ray meets nothing
    EXPECT_FALSE(pad->isSelected);
    EXPECT_TRUE(controller.canRotateCue);
    EXPECT_EQ(pad->displacementX, 0.f);

    // Later holds on the pad no longer drive it, so aiming is free again.
    const int before = presses;
    menu->held = true;
    Hold({0.5f, 0, 0});
    EXPECT_EQ(presses, before);
    EXPECT_TRUE(controller.canRotateCue);
}

TEST_F(CircularSliderTest, ReleaseOnTheWallStillDeselectsThePad) {
    menu->wall = backdrop->GetComponent<Engine::BoxCollider>();
    Press({0, 0, 0});
    Release({10, 0, 0});
    EXPECT_FALSE(pad->isSelected);
    EXPECT_TRUE(controller.canRotateCue);
}

TEST_F(CircularSliderTest, PressOutsideThePadLeavesItAndTheCueAlone) {
    Press({6, 0, 0});
    EXPECT_FALSE(pad->isSelected);
    EXPECT_TRUE(controller.canRotateCue);
    Hold({0, 0, 0});
    EXPECT_EQ(presses, 0);
}

}  // namespace
}  // namespace ControlsTest
