/*
 * Keeps a local box size and scales it to world units on demand.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/SceneObject.h"

namespace Engine {

void BoxCollider::SetSize(const glm::vec3& size) {
    if (size == m_Size) return;
    m_Size = glm::max(size, glm::vec3(0.f));
    ShapeChanged();
}

glm::vec3 BoxCollider::worldHalfExtents() const {
    // The abs keeps mirrored objects positive: size 2 at scale -3 gives 3.
    return 0.5f * m_Size * glm::abs(transform().lossyScale());
}

}  // namespace Engine
