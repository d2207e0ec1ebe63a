#pragma once
// BodyInitializer: creates and removes a ball's rigid body. A resting ball has no body and a trigger
// collider, so resting balls never push each other; Activate makes the collider solid and the body
// comes at the next fixed step; DeActivate keeps the pose and makes the collider a trigger again.
// Main thread.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/Core/Event.h"

namespace Engine {
class Rigidbody;
class SphereCollider;
}  // namespace Engine

namespace Game {

class CueController;

class BodyInitializer : public Engine::Component {
public:
    /// Raised when a body has just been created (in the fixed step, before the physics step).
    Event<BodyInitializer&> OnActivate;
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    float bodyMass = 1.f;
    /// No body creation is pending.
    bool isAdd = true;
    /// Bodies may be created (the ball template carries one).
    bool haveBody = false;
    CueController* cueController = nullptr;
    Engine::SphereCollider* ballCollider = nullptr;

    /// Marks the ball as one that may get bodies of `mass`; keeps its pose. Once, after adding.
    void InitializeBodies(float mass = 1.f);
    /// A body at `position` from the next fixed step on; the collider becomes solid.
    void Activate(const glm::vec3& position);
    /// Removes the body (keeping its pose); the collider becomes a trigger.
    void DeActivate();
    Engine::Rigidbody* body() const;

    void FixedUpdate() override;

private:
    /// The body this component made; asked several times per ball and step, so kept, not searched.
    Engine::Ref<Engine::Rigidbody> m_Body;
};

}  // namespace Game
