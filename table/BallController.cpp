/*
 * Takes a ball through a stroke: ShotBall asks for the cue ball's body, OnShotActivated gives it
 * the shot velocities once BodyInitializer has made it, and ScriptedFirstContact replaces the
 * first ball contact with predicted velocities. The balls share CueControllerData, whose
 * inRoundFirstTouch, once set by a scripted contact or a cushion, keeps both from running again
 * until it is cleared. A ball marked ballIsOut goes to the drop, which FixedUpdate starts, Update
 * advances and EndDrop closes by destroying the body.
 */
#include "table/BallController.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "framework/ObjPool/PoolHelper.h"
#include "table/BodyInitializer.h"
#include "table/CueController.h"
#include "table/CueControllerData.h"
#include "table/HolleController.h"
#include "table/ProfilerSample.h"
#include "table/VectorOperator.h"

namespace Game {
namespace {

// Keeps the direction and shortens the length: (3, 0, 4) with max 2.5 becomes (1.5, 0, 2). A zero
// vector comes back unchanged, without a division.
glm::vec3 ClampLength(const glm::vec3& v, float max) {
    const float len = glm::length(v);
    return len > max && len > 0.f ? v * (max / len) : v;
}

}  // namespace

CueControllerData* BallController::Data() const {
    return cueController ? cueController->cueControllerData : nullptr;
}

Engine::Rigidbody* BallController::body() const {
    return bodyInitializer ? bodyInitializer->body() : sceneObject().GetComponent<Engine::Rigidbody>();
}

void BallController::Awake() {
    if (!bodyInitializer) bodyInitializer = sceneObject().GetComponent<BodyInitializer>();
}

float BallController::DropDuration(float speed, float maxSpeed) {
    return 1.f - std::clamp(maxSpeed > 0.f ? speed / maxSpeed : 1.f, 0.f, 1.f);
}

// The spin is compared as speed at the ball's surface: with r 0.35, 0.28 rad/s is 0.098 and passes
// as rest.
bool BallController::IsSleeping() const {
    const Engine::Rigidbody* b = body();
    if (!b) return true;
    const CueControllerData* data = Data();
    const float r = data ? data->ballRadius : 0.35f;
    constexpr float kSleep = 0.1f;  // the table's physics sleep threshold
    return glm::length(b->velocity()) < kSleep && glm::length(b->angularVelocity()) * r < kSleep;
}

void BallController::ShotBall() {
    if (!bodyInitializer || !cueController) return;
    // Subscribed before the balls are activated, so the handler is in place when the body arrives
    // in a later fixed step.
    bodyInitializer->OnActivate +=
        Delegate<void(BodyInitializer&)>::Bind(this, &BallController::OnShotActivated);
    cueController->ActiveMainBall_AndTargetBall();
    if (CueControllerData* data = Data())
        for (BallController* b : data->ballControllers) b->animate = false;
}

void BallController::OnShotActivated(BodyInitializer& init) {
    CueControllerData* data = Data();
    // Removed ahead of the early returns, so a handler from this stroke cannot fire on the next
    // activation.
    init.OnActivate -= Delegate<void(BodyInitializer&)>::Bind(this, &BallController::OnShotActivated);
    if (!data) return;
    cueController->OnPlayCueSound(glm::length(data->ballShotVelocity) / data->ballMaxVelocity);
    Engine::Rigidbody* b = body();
    if (!b) return;
    if (!b->isKinematic()) {
        b->SetVelocity(ClampLength(data->ballShotVelocity, data->ballMaxVelocity));
        b->SetAngularVelocity(ClampLength(data->ballShotAngularVelocity, b->maxAngularVelocity()));
    }
    // Starts the smoothed copies at the shot's values. ScriptedFirstContact reads the spin from
    // checkAngularVelocity, which would otherwise still hold the previous stroke's remains.
    checkVelocity = b->velocity();
    checkAngularVelocity = data->ballShotAngularVelocity;
    // The spin goes in twice: as the velocity above and as this impulse (the shots are tuned on it).
    b->AddTorque(b->mass() * data->ballShotAngularVelocity, Engine::ForceMode::Impulse);
    firstHitIsChecked = false;
    data->cueBallPivotLocalPosition = glm::vec3(0.f);
    data->cueRotationLocalPosition = glm::vec3(0.f);
}

// Needs a body, which FixedUpdate checks before the call. It runs ahead of the physics step, so
// the contact is decided here before the solver can see it.
void BallController::ScriptedFirstContact() {
    CueControllerData* data = Data();
    if (!isMain || data->inRoundFirstTouch || !data->currentHitBallController) return;
    Engine::Rigidbody* b = body();
    BallController* hit = data->currentHitBallController;
    const float d = glm::distance(transform().position(), hit->transform().position());
    const float v = glm::length(b->velocity());
    const float dt = sceneObject().engine().time().fixedDeltaTime;
    // Fires one step early if this step's travel would reach the hit distance. At speed 60 and a
    // 0.02 s step the travel is 1.2, so from 1.5 away with a hit distance of 0.7 the test is 0.3
    // <= 0.7.
    if (!(d <= data->HitDistance() || d - v * dt <= data->HitDistance())) return;

    cueController->ActiveOther({id});
    data->inRoundFirstTouch = true;
    // Saved before the cue ball's velocity is replaced below; the struck ball's handler and the
    // impact sound both need the speed at impact.
    data->ballHitVelocity = b->velocity();
    const float m = glm::length(data->ballShotVelocity);
    const float m2 = glm::length(b->velocity());
    // The horizontal part of the spin, turned a quarter in the plane and scaled by the radius,
    // becomes a velocity along the cloth that is added to the predicted path.
    const glm::vec3 s = data->ballRadius * VectorOperator::getPerpendicularXZ(
                                               VectorOperator::getProjectXZ(checkAngularVelocity, false));
    const float a = data->ballVelocityCurve.Evaluate(data->cueForceValue);
    // The prediction was made for the full shot speed, so it is scaled to the speed left. A shot
    // of 40 that arrives at 30 uses 0.75 of it. The clamp to m2 keeps the added spin from making
    // the ball faster than it came in.
    if (m > 0.f) b->SetVelocity(ClampLength((m2 / m) * (data->secondVelocity + a * s), m2));
    // The data pointer is passed as a parameter because a coroutine copies its parameters into its
    // frame, while a lambda's captures would die with the temporary lambda at the first
    // suspension.
    StartCoroutine(
        [](CueControllerData* owner) -> Engine::Routine {
            co_await Engine::WaitForFixedUpdate{};
            co_await Engine::WaitForFixedUpdate{};
            owner->currentHitBallController = nullptr;
        }(data),
        "ClearCurrentHitBall");
    if (BodyInitializer* hitInit = hit->bodyInitializer) {
        // One shot: the struck ball leaves along the predicted line when its body comes next step.
        // Keyed by the struck ball, so the handler removes itself by a rebuilt value and holds no
        // reference to itself.
        using Handler = Delegate<void(BodyInitializer&)>;
        static constexpr const char* kTag = "ScriptedFirstContact";
        hitInit->OnActivate += Handler::FromLambda(hit, kTag, [data, hit](BodyInitializer& init) {
            init.OnActivate -= Handler::FromLambda(hit, kTag, [](BodyInitializer&) {});
            // Same scaling as for the cue ball: the struck ball gets its predicted velocity times
            // impact speed over shot speed. A shot speed of zero leaves the new body as it is.
            const float shot = glm::length(data->ballShotVelocity);
            if (Engine::Rigidbody* hb = hit->body(); hb && shot > 0.f)
                hb->SetVelocity((glm::length(data->ballHitVelocity) / shot) * data->hitBallVelocity);
        });
    } else {
        Engine::Log::Error("bodyInitializer is null!");
    }
    data->firstHitBall = hit;
    PlayImpactSound("Ball", std::clamp(glm::length(data->ballHitVelocity) / data->ballMaxVelocity, 0.f, 1.f));
    cueController->OnBallHitEnter(this, "Ball", hit);
}

void BallController::FixedUpdate() {
    CueControllerData* data = Data();
    if (!data || !data->ballsIsCreated) return;
    ProfilerSample::BeginSample("BallController.FixedUpdate");
    Engine::Rigidbody* b = body();
    if (b && !data->allIsSleeping) ScriptedFirstContact();
    // isAnimate latches the drop so it starts once per pocketing; AwakeBall clears it.
    if (ballIsOut && !isAnimate) {
        // InHodeSpeed holds the speed at the claim: the body went kinematic then and reads 0 now.
        isAnimate = true;
        StartDrop();
    }
    // A drop of zero length ends inside StartDrop and destroys the body, so its state is tested
    // again here.
    if (b && !b->destroyQueued()) {
        const float dt = sceneObject().engine().time().fixedDeltaTime;
        if (!ballIsOut && !ballIsSelected && inMove && !b->isKinematic()) {
            velocityNormalized = glm::length(b->velocity()) / data->ballMaxVelocity;
            // Below 1% of the maximum (0.85 at max 85) extra damping brings the ball to the rest
            // test sooner. With a 0.02 s step it takes 10% of the velocity and 3% of the spin each
            // step.
            if (velocityNormalized < 0.01f) {
                b->SetVelocity(glm::mix(b->velocity(), glm::vec3(0.f), dt * 5.f));
                b->SetAngularVelocity(glm::mix(b->angularVelocity(), glm::vec3(0.f), dt * 1.5f));
            }
        }
        // Follows the body with a lag, closing 20% of the gap per 0.02 s step, so a sudden change
        // shows here gradually.
        checkVelocity = glm::mix(checkVelocity, b->velocity(), dt * 10.f);
        checkAngularVelocity = glm::mix(checkAngularVelocity, b->angularVelocity(), dt * 10.f);
    }
    ProfilerSample::EndSample();
}

void BallController::OnCollisionEnter(const Engine::Collision& collision) {
    CueControllerData* data = Data();
    if (!data) return;
    const std::string& layer = collision.layerName();
    if (layer != "Wall" && layer != "Ball") return;
    BallController* other =
        collision.sceneObject ? collision.sceneObject->GetComponent<BallController>() : nullptr;
    cueController->OnBallHitEnter(this, layer, other);
    PlayImpactSound(layer,
                    std::clamp(glm::length(collision.relativeVelocity) / data->ballMaxVelocity, 0.f, 1.f));
    Engine::Rigidbody* b = body();
    // Setting the flag also turns ScriptedFirstContact off, so a ball hit after the cushion is
    // left to ordinary physics.
    if (isMain && layer == "Wall" && b && !b->isKinematic() && !ballIsOut && !data->inRoundFirstTouch) {
        // A stroke whose cue ball reaches a cushion first wakes the whole table now.
        data->inRoundFirstTouch = true;
        cueController->ActiveOther({id});
    }
}

// Cushions ignore the strength; ball hits use it, in 0..1, to choose the clip.
void BallController::PlayImpactSound(const std::string& layerName, float strength) {
    if (layerName == "Wall") {
        cueController->PlaySound(CueControllerData::edgeClip, 1.f);
        return;
    }
    cueController->PlaySound(CueControllerData::ballClips[CueControllerData::SoundIndex(strength)], 1.f);
}

void BallController::OnSetHoleSpline(float /*length*/, int holleId) {
    holleController = cueController ? cueController->GetHoleById(holleId) : nullptr;
}

// A zero duration ends here at once, because AdvanceDrop divides by it. The start point is not
// taken yet: Update reads it on the first drop frame.
void BallController::StartDrop() {
    const CueControllerData* data = Data();
    m_DropTime = 0.f;
    m_DropDuration = DropDuration(InHodeSpeed, data ? data->ballMaxVelocity : 85.f);
    m_Dropping = true;
    if (m_DropDuration <= 0.f) EndDrop();
}

void BallController::AdvanceDrop(float dt) {
    m_DropTime += dt;
    const float t = std::clamp(m_DropTime / m_DropDuration, 0.f, 1.f);
    // Fast at first, slow at the end: halfway through the time, t 0.5 gives 0.875 of the path.
    const float eased = 1.f - (1.f - t) * (1.f - t) * (1.f - t);  // out-cubic
    std::vector<glm::vec3> points;
    if (holleController) points = holleController->PathPoints();
    if (!points.empty()) {
        // Straight segments through the path, spaced by their lengths.
        std::vector<glm::vec3> path{m_DropFrom};
        path.insert(path.end(), points.begin(), points.end());
        float total = 0.f;
        for (size_t i = 1; i < path.size(); ++i) total += glm::distance(path[i - 1], path[i]);
        // Walks the segments, using up the distance. With lengths 2 and 6 and eased 0.875, along
        // is 7; the first segment leaves 5, so the ball sits 5/6 into the second. If rounding
        // leaves a remainder, the last point stands.
        float along = eased * total;
        glm::vec3 at = path.back();
        for (size_t i = 1; i < path.size(); ++i) {
            const float seg = glm::distance(path[i - 1], path[i]);
            if (along <= seg && seg > 0.f) {
                at = glm::mix(path[i - 1], path[i], along / seg);
                break;
            }
            along -= seg;
        }
        transform().SetPosition(at);
    }
    // Without a path the ball stays where it is, but the time still runs and the drop still ends.
    if (t >= 1.f) EndDrop();
}

void BallController::EndDrop() {
    m_Dropping = false;
    // Needed for a zero-length drop, which gets here without any AdvanceDrop step to carry the
    // ball to the end.
    if (holleController) {
        const std::vector<glm::vec3> points = holleController->PathPoints();
        if (!points.empty()) transform().SetPosition(points.back());
    }
    if (!ballIsOut) return;
    if (Engine::Rigidbody* b = body()) sceneObject().engine().DestroyImmediate(b);
    sceneObject().SetActive(false);
    if (!isMain) SetEnabled(false);
}

void BallController::Update() {
    if (m_Dropping) {
        if (m_DropTime == 0.f) m_DropFrom = transform().position();
        AdvanceDrop(sceneObject().engine().time().deltaTime);
    }
    if (!ballIsOut) {
        UpdateShadow();
        if (Engine::SceneObject* eff = curDoublEff.Get())
            eff->transform().SetPosition(transform().position());
    }
}

void BallController::LateUpdate() {
    // The drawn ball rolls over the cloth with the body's travel and turns with its side spin.
    Engine::Rigidbody* b = body();
    if (!ballLook || !b || ballIsOut) return;
    // The starting rotation is taken once and then accumulated in m_Look; AwakeBall clears the
    // flag so it is read afresh.
    if (!m_LookTaken) {
        m_Look = ballLook->transform().rotation();
        m_LookTaken = true;
    }
    const CueControllerData* data = Data();
    const float r = data ? data->ballRadius : 0.35f;
    // Rolling without slip: the axis is level and square to the travel. With v (3.5, 0, 0) and r
    // 0.35, w is (0, 0, -10) rad/s. The body's own level spin is left out, so draw or follow does
    // not show.
    const glm::vec3 v = b->velocity();
    const glm::vec3 w =
        glm::cross(glm::vec3(0.f, 1.f, 0.f), v) / r + glm::vec3(0.f, b->angularVelocity().y, 0.f);
    const float speed = glm::length(w);
    const float dt = sceneObject().engine().time().deltaTime;
    // The threshold also guards the division by speed for a still ball. Normalizing stops rounding
    // errors from building up in the quaternion.
    if (speed * dt > 1e-6f) m_Look = glm::normalize(glm::angleAxis(speed * dt, w / speed) * m_Look);
    ballLook->transform().SetRotation(m_Look);
}

void BallController::UpdateShadow() {
    if (!ballShadow) return;
    const CueControllerData* data = Data();
    const float r = data ? data->ballRadius : 0.35f;
    // Both positions are local, so the shadow must share the ball's parent space to lie under it.
    ballShadow->transform().SetLocalPosition(transform().localPosition() - glm::vec3(0.f, r, 0.f));
}

namespace {

/// Takes an instance of the effect at `path` from its pool into `slot` at `position`; none when one is
/// shown already or the pool has none.
void ShowPooled(Engine::Ref<Engine::SceneObject>& slot, const char* path, const glm::vec3& position) {
    if (slot) return;
    Engine::SceneObject* eff = PoolHelper::Pop(path);
    if (!eff) return;
    eff->transform().SetPosition(position);
    slot = eff;
}

// Emptying the slot lets ShowPooled fill it again. An already empty slot is accepted, so clearing
// twice does no harm.
void ReturnPooled(Engine::Ref<Engine::SceneObject>& slot) {
    if (Engine::SceneObject* eff = slot.Get()) PoolHelper::Push(eff);
    slot.Reset();
}

}  // namespace

void BallController::PlayEff(const char* path, const glm::vec3& position) {
    ShowPooled(curDoublEff, path, position);
}

void BallController::ClearEff() {
    ReturnPooled(curDoublEff);
}

void BallController::PlayTargetEff(const char* path, const glm::vec3& position) {
    ShowPooled(curTargetEff, path, position);
}

void BallController::ClearTargetEff() {
    ReturnPooled(curTargetEff);
}

// Changes the shared ball list, so it must not be called from inside a loop over that list. The
// cue ball loses its shadow and markers but stays listed.
void BallController::OnCheckHolle() {
    if (ballShadow) ballShadow->SetActive(false);
    // A ball leaving the table takes its markers with it.
    ClearEff();
    ClearTargetEff();
    CueControllerData* data = Data();
    if (!data || isMain) return;
    std::erase(data->ballControllers, this);
}

// Leaves the ball without a body and with a trigger collider; BodyInitializer::Activate makes it
// solid again. Stopping the drop first keeps Update from moving the restored ball.
void BallController::AwakeBall() {
    if (Engine::Rigidbody* b = body()) sceneObject().engine().DestroyImmediate(b);
    m_Dropping = false;
    if (ballShadow) ballShadow->SetActive(true);
    SetEnabled(true);
    isAnimate = false;
    ballIsOut = false;
    InHodeSpeed = 0.f;
    if (auto* c = sceneObject().GetComponent<Engine::SphereCollider>()) {
        c->SetEnabled(true);
        c->SetIsTrigger(true);
    }
    sceneObject().SetActive(true);
    if (CueControllerData* data = Data()) {
        // The cue ball is not removed by OnCheckHolle, and a ball may be restored without having
        // been pocketed, so the search prevents a double entry.
        if (std::find(data->ballControllers.begin(), data->ballControllers.end(), this) ==
            data->ballControllers.end())
            data->ballControllers.push_back(this);
    }
    m_LookTaken = false;
    UpdateShadow();
}

}  // namespace Game
