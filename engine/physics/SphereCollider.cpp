/*
 * Holds a sphere's local radius and announces changes through ShapeChanged().
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace Engine {

void SphereCollider::SetRadius(float radius) {
    if (radius == m_Radius) return;
    m_Radius = std::max(0.f, radius);
    ShapeChanged();
}

// Absolute values keep mirrored scales positive: radius 0.5 under scale (1, -3, 2) gives 1.5.
float SphereCollider::worldRadius() const {
    return m_Radius * [](const glm::vec3& s) {
        return std::max(std::abs(s.x), std::max(std::abs(s.y), std::abs(s.z)));
    }(transform().lossyScale());
}

}  // namespace Engine
