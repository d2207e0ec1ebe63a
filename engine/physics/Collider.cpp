/*
 * Ties a collider to the physics world and passes its edits on. Enabling registers it, which sets
 * m_World, and later calls test that pointer before reaching the world. Unregistering clears it,
 * so edits made meanwhile are only stored.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

void Collider::OnEnable() {
    PhysicsWorld* world = sceneObject().engine().GetModule<PhysicsWorld>();
    if (!world) {
        static bool warned = false;
        if (!warned)
            Log::Warning("Collider enabled with no PhysicsWorld module; it takes no part in physics");
        warned = true;
        return;
    }
    world->Register(*this);
}

void Collider::OnDisable() {
    if (m_World) m_World->Unregister(*this);
}

void Collider::OnDestroy() {
    // Does nothing if OnDisable already unregistered the collider, since m_World is then null.
    if (m_World) m_World->Unregister(*this);
}

void Collider::ShapeChanged() {
    // Only marks the object, so several edits before a step can share one rebuild.
    if (m_World) m_World->MarkDirty(sceneObject());
}

void Collider::SetCenter(const glm::vec3& center) {
    if (center == m_Center) return;
    m_Center = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == m_IsTrigger) return;
    m_IsTrigger = trigger;
    ShapeChanged();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
    m_Material = material;
    ShapeChanged();
}

float Collider::contactOffset() const {
    // Zero is an explicit offset; only negatives fall back, to 0.01 while unregistered.
    if (m_ContactOffset >= 0.f) return m_ContactOffset;
    return m_World ? m_World->defaultContactOffset() : 0.01f;
}

void Collider::SetContactOffset(float offset) {
    m_ContactOffset = offset;
}

Rigidbody* Collider::attachedRigidbody() const {
    // The body may have left the world since the last build; comparing worlds rejects it then.
    return m_World && m_AttachedBody && m_AttachedBody->m_World == m_World ? m_AttachedBody : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

}  // namespace Engine
