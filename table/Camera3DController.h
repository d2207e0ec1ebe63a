#pragma once
// Camera3DController: turns a 3D camera rig with a circular pad. Every hold frame the rig turns about
// its own up axis with the pad's forward displacement and `rotator` pitches with its right
// displacement, kept within [minAngle, maxAngle] degrees; touch aiming is blocked meanwhile.
// Main thread.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Game {

class CircularSlider;

class Camera3DController : public Engine::Component {
public:
    Engine::Ref<CircularSlider> camera3dSlider;  ///< the camera pad; subscribed at wake
    Engine::Ref<Engine::SceneObject> rotator;    ///< pitches the camera
    float rotationSpeed = 5.f;                   ///< degrees per second at full displacement
    float minAngle = 10.f, maxAngle = 45.f;
    float rotation = 0.f;  ///< the current pitch, degrees

    /// One hold frame of the camera pad.
    void Rotate3DCamera(CircularSlider& pad);

    void Awake() override;
};

}  // namespace Game
