#pragma once
// Rigidbody: makes its scene object's colliders move under the physics world. Added and removed at run
// time (also from inside a contact callback); the body joins the world before its next step or query.
// Values set while the body is not in the world (inactive object, no world) are kept and applied when it
// joins.
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace Engine {

class PhysicsWorld;
namespace Detail {
struct Actor;
}

enum class ForceMode {
    Force,           ///< mass * distance / s^2, spread over the next step
    Acceleration,    ///< distance / s^2, spread over the next step, mass ignored
    Impulse,         ///< mass * distance / s, applied at once
    VelocityChange,  ///< distance / s, applied at once, mass ignored
};

/// Axes the solver may not move or turn the body along.
enum RigidbodyConstraints : unsigned {
    RigidbodyConstraintsNone = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

/// Kept for data compatibility: the world never tunnels because it sub-steps fast bodies, whatever the mode.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return m_Mass; }
    void SetMass(float mass);
    /// Linear drag per second: with no other force the speed decays as exp(-drag * t).
    float drag() const { return m_Drag; }
    void SetDrag(float drag);
    float angularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return m_UseGravity; }
    void SetUseGravity(bool use);
    /// A kinematic body follows its Transform and pushes dynamic bodies without being pushed.
    bool isKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool kinematic);
    unsigned constraints() const { return m_Constraints; }
    void SetConstraints(unsigned constraints);
    /// Radians per second; the angular speed is clamped to it after every internal step and every set.
    float maxAngularVelocity() const { return m_MaxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond);
    /// Overlaps are resolved by moving positions (split impulses), which adds no velocity, so this cap
    /// always holds; the value is kept for data compatibility.
    float maxDepenetrationVelocity() const { return m_MaxDepenetrationVelocity; }
    void SetMaxDepenetrationVelocity(float speed) { m_MaxDepenetrationVelocity = speed; }
    CollisionDetectionMode collisionDetectionMode() const { return m_CollisionDetection; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode) { m_CollisionDetection = mode; }

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    /// Radians per second about the world axes.
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& velocity);
    /// World pose of the body (the scene object's between steps).
    glm::vec3 position() const;
    glm::quat rotation() const;
    /// Moves the body at once, keeping its velocity.
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    /// Asleep: its mass-normalised kinetic energy stayed under the world's sleep threshold for
    /// kSleepDelaySeconds; its velocities are held at zero until it is set moving or hit.
    bool IsSleeping() const { return m_Sleeping; }
    void Sleep();
    void WakeUp();

    /// Seconds a body must stay under the sleep threshold before it sleeps, so a ball that passes
    /// through a slow moment (turning at a cushion) keeps going.
    static constexpr float kSleepDelaySeconds = 0.4f;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    /// The world's body for this component, built on demand; nullptr while not in a world.
    Detail::Actor* Built() const;
    void PropertiesChanged();
    void ClampAngular(glm::vec3& w) const;

    PhysicsWorld* m_World = nullptr;
    Detail::Actor* m_Actor = nullptr;
    float m_Mass = 1.f;
    float m_Drag = 0.f;
    float m_AngularDrag = 0.05f;
    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    unsigned m_Constraints = RigidbodyConstraintsNone;
    float m_MaxAngularVelocity = 7.f;
    float m_MaxDepenetrationVelocity = std::numeric_limits<float>::max();
    CollisionDetectionMode m_CollisionDetection = CollisionDetectionMode::Discrete;
    // Values while not in the world; copied into the body when it joins.
    glm::vec3 m_Velocity{0.f};
    glm::vec3 m_AngularVelocity{0.f};
    // Forces (N, N m) and accelerations (per s^2) waiting for the next step; cleared after it.
    glm::vec3 m_PendingForce{0.f};
    glm::vec3 m_PendingAcceleration{0.f};
    glm::vec3 m_PendingTorque{0.f};
    glm::vec3 m_PendingAngularAcceleration{0.f};
    bool m_Sleeping = false;
    float m_SleepTimer = kSleepDelaySeconds;
};

}  // namespace Engine
