#include "engine/gfx/MeshRenderer.h"

namespace Engine {

Material& MeshRenderer::material() {
    if (!m_Material) {
        m_Material = std::make_shared<Material>();
        m_OwnsInstance = true;
    } else if (!m_OwnsInstance) {
        m_Material = m_Material->Clone();
        m_OwnsInstance = true;
    }
    return *m_Material;
}

}  // namespace Engine
