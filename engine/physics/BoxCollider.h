#pragma once
// A box collider, aligned with the scene object's axes. The world size is the size times the world scale.
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    Kind kind() const override { return Kind::Box; }
    /// Full edge lengths in the object's local frame.
    const glm::vec3& size() const { return m_Size; }
    void SetSize(const glm::vec3& size);
    /// Half edge lengths in world units.
    glm::vec3 worldHalfExtents() const;

private:
    glm::vec3 m_Size{1.f};
};

}  // namespace Engine
