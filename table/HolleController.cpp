/*
 * Splits a pocketing in two: OnTriggerEnter does the immediate work, then starts the RessetBall
 * coroutine, which reports the ball once a fixed update has passed. The ball's ballIsOut flag is
 * shared by the pockets, so the first trigger to set it wins and later entries return early.
 * Results go into the controller's CueControllerData. PlayEff and ClearEff are a separate pair
 * that moves one pooled object through curDoublEff.
 */
#include "table/HolleController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "framework/ObjPool/PoolHelper.h"
#include "table/BallController.h"
#include "table/CueController.h"
#include "table/CueControllerData.h"

namespace Game {

std::vector<glm::vec3> HolleController::PathPoints() const {
    std::vector<glm::vec3> out;
    for (const Engine::SceneObject* p : paths)
        if (p) out.push_back(p->transform().position());
    return out;
}

// The volume only picks the clip, through SoundIndex; playback itself is at 1.
void HolleController::OnPlaySound(float volume) {
    if (cueController)
        cueController->PlaySound(CueControllerData::holeClips[CueControllerData::SoundIndex(volume)], 1.f);
}

void HolleController::PlayEff(const char* path, const glm::vec3& position) {
    ClearEff();
    Engine::SceneObject* eff = PoolHelper::Pop(path);
    if (!eff) return;
    eff->transform().SetPosition(EffNode ? EffNode->transform().position() : position);
    curDoublEff = eff;
}

void HolleController::ClearEff() {
    if (Engine::SceneObject* eff = curDoublEff.Get()) PoolHelper::Push(eff);
    curDoublEff.Reset();
}

void HolleController::OnTriggerEnter(Engine::Collider& other) {
    BallController* ball = other.sceneObject().GetComponent<BallController>();
    if (!ball || ball->ballIsOut || !cueController) return;
    const CueControllerData* data = cueController->cueControllerData;
    Engine::Rigidbody* body = ball->body();
    // Must be read before the body turns kinematic. With ballMaxVelocity 40, a ball entering at 10
    // gives a volume of 0.25, and at 60 it clamps to 1.
    const float speed = body ? glm::length(body->velocity()) : 0.f;
    OnPlaySound(std::clamp(speed / data->ballMaxVelocity, 0.f, 1.f));
    ball->ballIsOut = true;
    // The drop's length comes from this speed; the kinematic body below reads 0 from the next step.
    ball->InHodeSpeed = speed;
    // While it drops the ball follows its path and touches nothing.
    if (body) body->SetIsKinematic(true);
    if (auto* c = ball->sceneObject().GetComponent<Engine::SphereCollider>()) c->SetIsTrigger(true);
    ball->OnSetHoleSpline(splineCurrentLungth, id);
    StartCoroutine(RessetBall(ball), "RessetBall");
}

Engine::Routine HolleController::RessetBall(BallController* ballPtr) {
    // A Ref, because the ball may be destroyed during the waits below; it is tested again after
    // them.
    Engine::Ref<BallController> ball(ballPtr);
    co_await Engine::WaitForFixedUpdate{};
    if (!ball || !cueController) co_return;
    ball->OnCheckHolle();
    cueController->BallInHoleCallBack(ball.Get(), id);
    CueControllerData* data = cueController->cueControllerData;
    if (!ball->isMain) {
        if (ball->isBlack) data->isBlackInHole = true;
        co_return;
    }
    data->isMainInHole = true;
    cueController->OnBallIsOut(true);
    co_await Engine::WaitForSeconds{2.f};
    co_await Engine::WaitUntil{[data] { return data->othersSleeping; }};
    if (ball) ball->animate = false;
    // Closes the OnBallIsOut(true) above, so it runs even if the ball itself has gone.
    cueController->OnBallIsOut(false);
}

}  // namespace Game
