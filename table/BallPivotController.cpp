#include "table/BallPivotController.h"

#include <cmath>

#include "controls3d/MenuControllerGenerator.h"
#include "engine/core/Transform.h"

namespace Game {

void BallPivotController::Start() {
    strPosition = transform().position();
}

void BallPivotController::SlideBallPivot(float displacementX, float displacementZ) {
    if (MenuController* c = MenuControllerGenerator::controller()) c->canControlCue = false;
    transform().SetLocalPosition({-displacementZ, displacementX, 0.f});
    const glm::vec3 p = transform().position();
    const float d = glm::distance(p, strPosition);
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
