/*
 * Links the pad's press event to the rig: Awake reads the starting pitch and subscribes, and each
 * press callback then steps yaw and pitch by that frame's time.
 */
#include "table/Camera3DController.h"

#include <algorithm>

#include "controls3d/CircularSlider.h"
#include "controls3d/MenuControllerGenerator.h"
#include "engine/core/Engine.h"

namespace Game {

void Camera3DController::Awake() {
    // Seeds the pitch from the pose in the scene, so the first press moves on from there.
    if (Engine::SceneObject* r = rotator.Get()) rotation = r->transform().localEulerAngles().x;
    if (CircularSlider* pad = camera3dSlider.Get())
        pad->CircularSliderPress +=
            Delegate<void(CircularSlider&)>::Bind(this, &Camera3DController::Rotate3DCamera);
}

void Camera3DController::Rotate3DCamera(CircularSlider& pad) {
    if (MenuController* c = MenuControllerGenerator::controller()) c->canControlCue = false;
    const float dt = static_cast<float>(sceneObject().engine().time().deltaTime);
    transform().Rotate({0.f, -(rotationSpeed * pad.displacementZ * dt), 0.f});
    // Pitch runs at half the yaw speed and in reverse: at speed 5, displacement 1 and a 0.1 s
    // frame, 20 degrees becomes 19.75. A start outside the limits jumps to the nearest one at the
    // first press.
    rotation = std::clamp(rotation + rotationSpeed * -0.5f * pad.displacementX * dt, minAngle, maxAngle);
    if (Engine::SceneObject* r = rotator.Get()) r->transform().SetLocalEulerAngles({rotation, 0.f, 0.f});
}

}  // namespace Game
