/*
 * Moves the marker from the pad's displacement and holds it inside a circle around a rest
 * position. Start stores that position in world space, and both SlideBallPivot and Reset depend on
 * it.
 */
#include "table/BallPivotController.h"

#include <cmath>

#include "controls3d/CircularSlider.h"
#include "controls3d/MenuControllerGenerator.h"
#include "engine/core/Transform.h"

namespace Game {

void BallPivotController::Start() {
    strPosition = transform().position();
    if (CircularSlider* pad = circularSlider.Get())
        pad->CircularSliderPress +=
            Delegate<void(CircularSlider&)>::Bind(this, &BallPivotController::SlideBallPivot);
}

void BallPivotController::SlideBallPivot(CircularSlider& pad) {
    if (MenuController* c = MenuControllerGenerator::controller()) c->canControlCue = false;
    transform().SetLocalPosition({-pad.displacementZ, pad.displacementX, 0.f});
    const glm::vec3 p = transform().position();
    const float d = glm::distance(p, strPosition);
    // Pulls the marker back towards rest by the excess: at distance 1 with radius 0.75 it moves
    // 0.25. d is above zero here for a non-negative radius.
    if (d > radius) transform().SetPosition(p + (strPosition - p) / d * (d - radius));
}

void BallPivotController::Reset() {
    transform().SetPosition(strPosition);
}

void BallPivotController::SetPosition(const glm::vec3& l) {
    glm::vec3 p = l;
    if (std::abs(p.x) < 0.15f) p.x = 0.f;
    if (std::abs(p.y) < 0.15f) p.y = 0.f;
    transform().SetLocalPosition(radius * p);
}

}  // namespace Game
