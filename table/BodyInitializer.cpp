/*
 * Gives a ball its rigid body on demand and takes it away again. Activate records a request by
 * clearing isAdd, and the next FixedUpdate builds the body and raises OnActivate. InitializeBodies
 * must come first, since it sets haveBody, the mass and the collider.
 */
#include "table/BodyInitializer.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "table/CueController.h"
#include "table/CueControllerData.h"
#include "table/ProfilerSample.h"

namespace Game {

namespace {
// The ball template's drags (per second). The scene's drag floats never reach the bodies: the template
// carries no reference to them, and the shots are tuned on these values.
constexpr float kDrag = 0.5f;
constexpr float kAngularDrag = 0.7f;
}  // namespace

// A body queued for destruction counts as gone, so a new one can be made while the old one is
// still waiting.
Engine::Rigidbody* BodyInitializer::body() const {
    Engine::Rigidbody* b = m_Body.Get();
    return b && !b->destroyQueued() ? b : nullptr;
}

void BodyInitializer::InitializeBodies(float mass) {
    haveBody = true;
    bodyMass = mass;
    ballCollider = sceneObject().GetComponent<Engine::SphereCollider>();
    position = transform().position();
    rotation = transform().rotation();
}

// If a body already exists, FixedUpdate just clears the request: the position is not applied and
// OnActivate is not raised.
void BodyInitializer::Activate(const glm::vec3& where) {
    position = where;
    isAdd = false;
    if (ballCollider) ballCollider->SetIsTrigger(false);
}

void BodyInitializer::DeActivate() {
    if (Engine::Rigidbody* b = body()) {
        position = b->position();
        rotation = b->rotation();
        sceneObject().engine().DestroyImmediate(b);
    }
    if (ballCollider) ballCollider->SetIsTrigger(true);
}

void BodyInitializer::FixedUpdate() {
    if (isAdd) return;
    ProfilerSample::BeginSample("BodyInitializer.FixedUpdate");
    isAdd = true;
    if (haveBody && !body()) {
        const CueControllerData* data = cueController ? cueController->cueControllerData : nullptr;
        auto& b = sceneObject().AddComponent<Engine::Rigidbody>();
        m_Body = &b;
        // Kinematic during setup, so the body becomes dynamic with its position, mass and limits
        // already in place.
        b.SetIsKinematic(true);
        transform().SetPosition(position);
        b.SetConstraints(Engine::FreezePositionY);
        b.SetUseGravity(false);
        b.SetCollisionDetectionMode(Engine::CollisionDetectionMode::Continuous);
        b.SetDrag(kDrag);
        b.SetAngularDrag(kAngularDrag);
        b.SetPosition(position);
        b.SetMass(bodyMass);
        b.SetIsKinematic(false);
        b.SetMaxDepenetrationVelocity(data && data->ballMaxVelocity != 0.f ? data->ballMaxVelocity : 75.f);
        b.SetMaxAngularVelocity(100.f);
        if (ballCollider) ballCollider->SetContactOffset(0.01f);
        // Raised last because handlers set velocities, and BallController skips that for a
        // kinematic body.
        OnActivate.Invoke(*this);
    }
    ProfilerSample::EndSample();
}

}  // namespace Game
