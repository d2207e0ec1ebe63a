/*
 * Gives a renderer its private material when first asked and measures its mesh in world space.
 */
#include "engine/gfx/MeshRenderer.h"

#include "engine/core/Transform.h"

namespace Engine {

Material& MeshRenderer::material() {
    if (!m_Material) {
        m_Material = std::make_shared<Material>();
        m_OwnsInstance = true;
    } else if (!m_OwnsInstance) {
        // References from sharedMaterial() now yield the copy, while other renderers keep the
        // original.
        m_Material = m_Material->Clone();
        m_OwnsInstance = true;
    }
    return *m_Material;
}

Bounds MeshRenderer::bounds() const {
    const Transform& t = transform();
    if (!m_Mesh || m_Mesh->vertices.empty()) return Bounds::At(t.position());
    const glm::mat4 toWorld = t.localToWorldMatrix();
    Bounds box = Bounds::At(glm::vec3(toWorld * glm::vec4(m_Mesh->vertices.front().position, 1.f)));
    // Transforming each vertex keeps the box tight under rotation, at a cost that grows with the
    // mesh.
    for (const Vertex& v : m_Mesh->vertices) box.Encapsulate(glm::vec3(toWorld * glm::vec4(v.position, 1.f)));
    return box;
}

}  // namespace Engine
