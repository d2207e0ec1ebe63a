#pragma once
// Collider: the shape of a scene object in the physics world. Without a Rigidbody on the same object it
// is static; with one it moves with that body. Registers with the world while enabled and active.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/PhysicMaterial.h"

namespace Engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    enum class Kind { Sphere, Box };

    virtual Kind kind() const = 0;

    /// Centre of the shape in the scene object's local frame (scaled with it).
    const glm::vec3& center() const { return m_Center; }
    void SetCenter(const glm::vec3& center);

    /// A trigger reports overlaps and never pushes; switch at any time.
    bool isTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger);

    const PhysicMaterial& material() const { return m_Material; }
    void SetMaterial(const PhysicMaterial& material);

    /// Distance between surfaces at which a solid contact already counts as touching (world units).
    /// Negative means the world's default contact offset.
    float contactOffset() const;
    void SetContactOffset(float offset);

    /// The body this collider moves with, or nullptr when it is static.
    Rigidbody* attachedRigidbody() const;

    /// Called while registered: every enable and active change.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// A shape property changed: the world rebuilds the shape before its next step or query.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    PhysicsWorld* m_World = nullptr;      ///< set while registered; the world outlives every component
    uint64_t m_PhysicsId = 0;             ///< registration order, for deterministic ordering of contacts
    Rigidbody* m_AttachedBody = nullptr;  ///< the body it was last built into
    glm::vec3 m_Center{0.f};
    bool m_IsTrigger = false;
    PhysicMaterial m_Material;
    float m_ContactOffset = -1.f;
};

}  // namespace Engine
