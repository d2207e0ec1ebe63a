/*
 * Polls the listed balls on a timer and pushes those that overlap this object's box out along its
 * forward axis. Start schedules CheckBalls by name, so the string there and the one in the method
 * table must stay the same.
 */
#include "table/BallCheckers.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "table/BallController.h"
#include "table/CueController.h"
#include "table/CueControllerData.h"
#include "table/VectorOperator.h"

namespace Game {

const Engine::MethodTable& BallCheckers::Methods() const {
    static const Engine::MethodTable table = Engine::MethodTableBuilder<BallCheckers>(Component::Methods())
                                                 .Method("CheckBalls", &BallCheckers::CheckBalls)
                                                 .Build();
    return table;
}

void BallCheckers::Start() {
    InvokeRepeating("CheckBalls", 0.f, 0.3f);
}

void BallCheckers::CheckBalls() {
    if (!cueController) return;
    const CueControllerData* data = cueController->cueControllerData;
    const float r = data->ballRadius;
    const Engine::Transform& zone = transform();
    for (BallController* ball : data->ballControllers) {
        if (ball->ballIsOut) continue;
        const glm::vec3 p = ball->transform().position();
        if (!VectorOperator::sphereInCube(p, -r, zone)) continue;
        const float z = VectorOperator::getLocalPosition(zone, p).z;
        // With r 0.35, a zone 1 deep and z 0.2, the push is (0.35 - 0.2 + 0.5) * 1.01 = 0.6565.
        // The ball ends at z 0.8565, just past the 0.85 where it would still touch the face.
        const glm::vec3 moved = p + zone.forward() * ((r - z + zone.lossyScale().z / 2.f) * 1.01f);
        if (Engine::Rigidbody* b = ball->body())
            b->SetPosition(moved);
        else
            ball->transform().SetPosition(moved);
    }
}

}  // namespace Game
