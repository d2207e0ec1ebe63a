#pragma once
// BallPivotController: the spin marker on the cue ball's face. While the spin pad is held it follows
// the pad within `radius` of its rest position and blocks touch aiming; the controller puts it back
// whenever the table comes to rest. Main thread.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {

class CircularSlider;

class BallPivotController : public Engine::Component {
public:
    Engine::Ref<CircularSlider> circularSlider;  ///< the spin pad; subscribed on the first frame
    float radius = 0.75f;
    glm::vec3 strPosition{0.f};

    /// One hold frame of the spin pad: the marker follows its displacements (each in -1..1).
    void SlideBallPivot(CircularSlider& pad);
    void Reset();
    /// The marker at radius x (x, y, z) locally, with x and y under 0.15 in magnitude set to 0.
    void SetPosition(const glm::vec3& localPosition);

    void Start() override;
};

}  // namespace Game
