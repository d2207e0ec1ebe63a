#pragma once
// Draws a mesh with a material at its scene object's pose, on the object's layer. Drawn while the
// component is enabled and its object active.
#include <memory>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"

namespace Engine {

class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : m_Mesh(std::move(mesh)), m_Material(std::move(material)) {}

    const std::shared_ptr<Mesh>& mesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }

    /// The material as shared with other renderers.
    const std::shared_ptr<Material>& sharedMaterial() const { return m_Material; }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        m_Material = std::move(material);
        m_OwnsInstance = false;
    }
    /// This renderer's own material: copied from the shared one on first use, so that changes (a
    /// per-ball texture, an alpha fade) touch only this renderer.
    Material& material();

    /// The world-space box around the mesh at the object's pose now; a box of no size at the
    /// object's position without a mesh or vertices.
    Bounds bounds() const;

    /// Drawn after every renderer of a lower order within the same render queue.
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

private:
    std::shared_ptr<Mesh> m_Mesh;
    std::shared_ptr<Material> m_Material;
    bool m_OwnsInstance = false;
    int m_SortingOrder = 0;
};

}  // namespace Engine
