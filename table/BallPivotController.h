#pragma once
// BallPivotController: the spin marker on the cue ball's face. While the spin pad is held it follows
// the pad within `radius` of its rest position and blocks touch aiming; the controller puts it back
// whenever the table comes to rest. Main thread.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Game {

class BallPivotController : public Engine::Component {
public:
    float radius = 0.75f;
    glm::vec3 strPosition{0.f};

    /// One frame of the pad held at (displacementX, displacementZ), each in -1..1.
    void SlideBallPivot(float displacementX, float displacementZ);
    void Reset();
    /// The marker at radius x (x, y, z) locally, with x and y under 0.15 in magnitude set to 0.
    void SetPosition(const glm::vec3& localPosition);

    void Start() override;
};

}  // namespace Game
