/*
 * Keeps a body's settings and motion in step with its Bullet counterpart. Setters store the value
 * in a member and mark the scene object dirty, while velocities are also written straight into the
 * Bullet body when Built() finds one. Getters prefer the live body and fall back to the members or
 * the Transform. Continuous forces only add up in the pending members, whereas impulses and
 * velocity changes go through the velocity setters at once.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/WorldImpl.h"

namespace Engine {

namespace {
// Turns the freeze bits into a multiplier per axis: FreezePositionY alone gives (1, 0, 1), so a
// velocity of (3, 4, 5) becomes (3, 0, 5).
glm::vec3 LinearFactor(unsigned c) {
    return {c & FreezePositionX ? 0.f : 1.f, c & FreezePositionY ? 0.f : 1.f,
            c & FreezePositionZ ? 0.f : 1.f};
}
glm::vec3 AngularFactor(unsigned c) {
    return {c & FreezeRotationX ? 0.f : 1.f, c & FreezeRotationY ? 0.f : 1.f,
            c & FreezeRotationZ ? 0.f : 1.f};
}
}  // namespace

Rigidbody::~Rigidbody() {
    if (m_World) m_World->Unregister(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld* world = sceneObject().engine().GetModule<PhysicsWorld>();
    if (world) world->Register(*this);
}

void Rigidbody::OnDisable() {
    if (m_World) m_World->Unregister(*this);
}

void Rigidbody::OnDestroy() {
    if (m_World) m_World->Unregister(*this);
}

// The actor is shared by the whole scene object, so the last test makes sure its body is driven by
// this very component. Callers treat null as "use the stored values".
Detail::Actor* Rigidbody::Built() const {
    if (!m_World) return nullptr;
    Detail::Actor* actor = m_World->BuiltActor(sceneObject());
    return actor && actor->body && actor->rigidbody == this ? actor : nullptr;
}

void Rigidbody::PropertiesChanged() {
    if (m_World) m_World->MarkDirty(sceneObject());
}

// Scales the whole vector, so the spin axis is kept. With a limit of 7, (0, 6, 8) has length 10
// and becomes (0, 4.2, 5.6).
void Rigidbody::ClampAngular(glm::vec3& w) const {
    float len2 = glm::dot(w, w);
    if (len2 > m_MaxAngularVelocity * m_MaxAngularVelocity && len2 > 0.f)
        w *= m_MaxAngularVelocity / std::sqrt(len2);
}

void Rigidbody::SetMass(float mass) {
    // Written as a negation so that NaN is refused too; AddForce divides by the mass.
    if (!(mass > 0.f)) {
        Log::Warning(Format("Rigidbody.SetMass: mass {0} must be positive; kept {1}", mass, m_Mass));
        return;
    }
    m_Mass = mass;
    PropertiesChanged();
}

void Rigidbody::SetDrag(float drag) {
    m_Drag = std::max(0.f, drag);
    PropertiesChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
    m_AngularDrag = std::max(0.f, drag);
    PropertiesChanged();
}

void Rigidbody::SetUseGravity(bool use) {
    m_UseGravity = use;
    PropertiesChanged();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == m_IsKinematic) return;
    // Must run before the flag changes and the object is marked dirty, while the getters still
    // read the body's present motion.
    if (kinematic) {  // a kinematic body keeps no velocity of its own
        m_Velocity = velocity();
        m_AngularVelocity = angularVelocity();
    }
    m_IsKinematic = kinematic;
    PropertiesChanged();
}

void Rigidbody::SetConstraints(unsigned constraints) {
    m_Constraints = constraints;
    PropertiesChanged();
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    m_MaxAngularVelocity = std::max(0.f, radiansPerSecond);
    // Setting the current velocity again passes it through the clamp, so a lowered limit acts at
    // once.
    SetAngularVelocity(angularVelocity());
}

glm::vec3 Rigidbody::velocity() const {
    if (Detail::Actor* a = Built()) return Detail::ToGlm(a->body->getLinearVelocity());
    return m_Velocity;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    m_Velocity = v * LinearFactor(m_Constraints);
    if (Detail::Actor* a = Built()) a->body->setLinearVelocity(Detail::ToBt(m_Velocity));
    // Setting zero does not wake a sleeping body.
    if (m_Velocity != glm::vec3(0.f)) WakeUp();
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (Detail::Actor* a = Built()) return Detail::ToGlm(a->body->getAngularVelocity());
    return m_AngularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    m_AngularVelocity = w * AngularFactor(m_Constraints);
    // Clamped after the frozen axes are removed, so they do not use up the limit: with
    // FreezeRotationX and a limit of 7, (24, 6, 0) stays (0, 6, 0).
    ClampAngular(m_AngularVelocity);
    if (Detail::Actor* a = Built()) a->body->setAngularVelocity(Detail::ToBt(m_AngularVelocity));
    if (m_AngularVelocity != glm::vec3(0.f)) WakeUp();
}

glm::vec3 Rigidbody::position() const {
    if (Detail::Actor* a = Built()) return Detail::ToGlm(a->body->getWorldTransform().getOrigin());
    return transform().position();
}

glm::quat Rigidbody::rotation() const {
    if (Detail::Actor* a = Built()) return Detail::ToGlm(a->body->getWorldTransform().getRotation());
    return transform().rotation();
}

void Rigidbody::SetPosition(const glm::vec3& p) {
    transform().SetPosition(p);
    if (m_World) m_World->SyncTransforms();
}

void Rigidbody::SetRotation(const glm::quat& r) {
    transform().SetRotation(r);
    if (m_World) m_World->SyncTransforms();
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (m_IsKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            m_PendingForce += force;
            break;
        case ForceMode::Acceleration:
            m_PendingAcceleration += force;
            break;
        case ForceMode::Impulse:
            // An impulse of 6 on a mass of 2 adds 3 to the speed; SetVelocity then drops the
            // frozen axes.
            SetVelocity(velocity() + force / m_Mass);
            break;
        case ForceMode::VelocityChange:
            SetVelocity(velocity() + force);
            break;
    }
    // The pending modes do not pass through SetVelocity, so they need this wake-up.
    if (force != glm::vec3(0.f)) WakeUp();
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (m_IsKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            m_PendingTorque += torque;
            break;
        case ForceMode::Acceleration:
            m_PendingAngularAcceleration += torque;
            break;
        case ForceMode::Impulse:
            if (Detail::Actor* a = Built()) {
                // The change of angular velocity is I^-1 * torque, with the body's world inertia.
                btVector3 dw = a->body->getInvInertiaTensorWorld() * Detail::ToBt(torque);
                SetAngularVelocity(angularVelocity() + Detail::ToGlm(dw));
            } else {
                Log::Warning("Rigidbody.AddTorque: an impulse needs the body in a physics world; ignored");
            }
            break;
        case ForceMode::VelocityChange:
            SetAngularVelocity(angularVelocity() + torque);
            break;
    }
    if (torque != glm::vec3(0.f)) WakeUp();
}

void Rigidbody::Sleep() {
    if (Detail::Actor* a = Built()) {
        a->body->setLinearVelocity(btVector3(0, 0, 0));
        a->body->setAngularVelocity(btVector3(0, 0, 0));
    }
    // The members are cleared as well, so the getters report zero with or without a body.
    m_Velocity = m_AngularVelocity = glm::vec3(0.f);
    m_Sleeping = true;
    m_SleepTimer = 0.f;
}

// Restarts the full delay, so a body woken again and again does not fall asleep in between.
void Rigidbody::WakeUp() {
    m_Sleeping = false;
    m_SleepTimer = kSleepDelaySeconds;
}

}  // namespace Engine
