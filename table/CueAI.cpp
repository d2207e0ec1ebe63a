/*
 * Chooses and plays one stroke for the computer. StepAI is the timeline: it waits, calls Decide,
 * starts TurnCue as a routine of its own and, after a second wait, sets the power and strikes.
 * Decide tries Search for a clear pot and then Fallback for a bare direction; both leave their
 * result in CueDir, which TurnCue applies to the cue. Table state is read through the controller's
 * cueControllerData, so nothing is decided until that and the pockets exist.
 */
#include "table/CueAI.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "table/BallController.h"
#include "table/CueController.h"
#include "table/CueControllerData.h"
#include "table/CuePlayer.h"
#include "table/GameResponse.h"
#include "table/HolleController.h"
#include "table/VectorOperator.h"

namespace Game {
namespace {

using VO = VectorOperator;

/// Out-quad: fast at first, settling on the end.
float OutQuad(float t) {
    // Half way, at t = 0.5, this gives 1 - 0.25 = 0.75; at t = 1 it gives exactly 1, so the turn
    // ends on its goal.
    return 1.f - (1.f - t) * (1.f - t);
}

}  // namespace

bool CueAI::Decide() {
    targetPoint = glm::vec3(0.f);
    targetBallController = nullptr;
    if (!cueController || !cueController->cueControllerData) return false;
    CueControllerData* d = cueController->cueControllerData;
    if (d->HolleControllers.empty()) return false;
    std::vector<BallController*> candidates;
    if (const CuePlayer::BallList* group = cuePlayer ? cuePlayer->TargetBalls() : nullptr)
        for (const Engine::Ref<BallController>& b : *group)
            if (b) candidates.push_back(b.Get());
    // A player without a group, or with one whose references are all dead, chooses among all the
    // listed balls.
    if (candidates.empty()) candidates = d->ballControllers;
    const bool chosen = Search(candidates) || Fallback(candidates);
    // Passed on after a fallback too, when it is still null: Fallback sets a direction but no
    // target ball.
    if (cuePlayer) cuePlayer->setTargetBall(targetBallController);
    return chosen;
}

bool CueAI::Search(const std::vector<BallController*>& candidates) {
    CueControllerData* d = cueController->cueControllerData;
    Engine::PhysicsWorld* world = cueController->sceneObject().engine().GetModule<Engine::PhysicsWorld>();
    if (!world || !d->ballController || !d->cuePivot) return false;
    const float r = d->ballRadius;
    for (BallController* ball : candidates) {
        if (!cuePlayer || !cuePlayer->IsValidBall(ball)) continue;
        const glm::vec3 ballPos = ball->transform().position();
        for (const Target& aim : d->targetsAI) {
            if (!aim.point) continue;
            const glm::vec3 a = aim.point->transform().position();
            const glm::vec3 P{a.x, r, a.z};
            const glm::vec3 dir = VO::Normalized(P - ballPos);
            if (dir == glm::vec3(0.f)) continue;
            // Where the cue ball's centre must be at contact, on the side of the ball away from
            // the pocket. With r = 0.5, a ball at x = 2 and the pocket towards +x, that is x = 2 -
            // 0.995 = 1.005.
            targetPoint = ballPos - 1.99f * r * dir;
            // Into the pocket: the first thing the ball would meet must be a pocket's trigger.
            auto pocket =
                world->SphereCast(ballPos + 2.f * r * dir, 0.99f * r, dir, kPocketCastLength,
                                  Engine::kDefaultRaycastLayers, Engine::QueryTriggerInteraction::Collide);
            if (!pocket || !pocket->collider) continue;
            Engine::SceneObject& met = pocket->collider->sceneObject();
            if (met.GetComponent<BallController>() || !met.GetComponent<HolleController>()) continue;
            // From the cue ball to the ghost ball: nothing in the way.
            cueBallStartPosition = d->ballController->transform().position();
            const glm::vec3 toGhost = targetPoint - cueBallStartPosition;
            const float D = glm::length(toGhost);
            if (D < 1e-5f) continue;
            // The cast is slimmer than a ball and stops 0.02 r early, so on a straight shot it
            // ends 2.01 r from the object ball's centre and does not report the target itself as
            // an obstacle. Triggers must count, because resting balls have trigger colliders.
            auto blocked = world->SphereCast(cueBallStartPosition, 0.99f * r, toGhost / D, D - 0.02f * r,
                                             d->wallAndBallMask, Engine::QueryTriggerInteraction::Collide);
            if (blocked) continue;
            targetBallController = ball;
            CueDir = VO::Normalized(targetPoint - d->cuePivot->transform().position());
            // Flattening to the table plane shortens the vector, hence the second normalizing.
            CueDir = VO::Normalized(VO::getProjectXZ(CueDir, false));
            cueRotation = Engine::Transform::LookRotation(CueDir);
            return true;
        }
    }
    return false;
}

// Takes the first playable ball in list order with no test of the path, passing over the cue ball,
// balls that are out and a black that is not yet a target.
bool CueAI::Fallback(const std::vector<BallController*>& candidates) {
    CueControllerData* d = cueController->cueControllerData;
    if (candidates.empty()) Engine::Log::Info("没有目标球");
    Engine::Log::Info("没有找到合适的目标球，那么就任意击打其中一个目标球");
    if (!d->cuePivot) return false;
    for (BallController* b : candidates) {
        if (b->isMain || b->ballIsOut) continue;
        if (b->isBlack && !(cuePlayer && cuePlayer->BlackIsTarget())) continue;
        const glm::vec3 dir =
            VO::getProjectXZ(b->transform().position() - d->cuePivot->transform().position(), false);
        if (glm::length(dir) < 1e-5f) continue;
        CueDir = VO::Normalized(dir);
        return true;
    }
    return false;
}

Engine::Routine CueAI::TurnCue(glm::vec3 from, glm::vec3 to) {
    for (float t = 0.f;;) {
        co_await Engine::NextFrame{};
        t += Engine::Time::deltaTime();
        // The clamp makes the last step exactly 1 whatever the frame length, so the cue finishes
        // on `to` and the loop ends.
        const float k = std::min(1.f, t / kCueTurn);
        cueController->SetCueForward(glm::mix(from, to, OutQuad(k)));
        if (k >= 1.f) co_return;
    }
}

Engine::Routine CueAI::StepAI() {
    co_await Engine::WaitForSeconds{kWaitBeforeSearch};
    if (!cueController || !cueController->cueControllerData) co_return;
    CueControllerData* d = cueController->cueControllerData;
    if (d->HolleControllers.empty()) co_return;
    if (Decide() && d->cuePivot) {
        const glm::vec3 from = d->cuePivot->transform().forward();
        cueController->StopCoroutine("AITurnCue");
        // Runs beside this routine: the 0.6 s turn fits within the 3 s wait below, so the cue has
        // settled before the stroke.
        cueController->StartCoroutine(TurnCue(from, CueDir), "AITurnCue");
    }
    co_await Engine::WaitForSeconds{kWaitBeforeStroke};
    // Reached even when Decide found nothing; the stroke then goes along the cue's present
    // direction.
    d->cueDisplacement = d->cueMaxDisplacement;
    d->cueBallPivotX = 0.f;
    d->cueBallPivotY = 0.f;
    cueController->CheckShotCue();
}

Engine::Routine CueAI::Test() {
    CueControllerData* d = cueController->cueControllerData;
    cueRotation = Engine::Transform::LookRotation(VO::Normalized(cueController->GetTargetBallDir(1, 1)));
    cueController->SetCueRotation(cueRotation, false);
    co_await Engine::WaitForSeconds{99.f};
    (void)d;
    if (GameResponse* facade = GameResponse::InstanceIfAlive()) {
        facade->MoveCue(1.f);
        facade->ShotCue();
    }
}

}  // namespace Game
