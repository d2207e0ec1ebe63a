#pragma once
// A directional light shining along its scene object's forward axis. The renderer uses the first
// enabled one; the ambient light is a render setting of the graphics module.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Engine {

class Light final : public Component {
public:
    const glm::vec3& color() const { return m_Color; }
    void SetColor(const glm::vec3& rgb) { m_Color = rgb; }
    float intensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }

private:
    glm::vec3 m_Color{1.f};
    float m_Intensity = 1.f;
};

}  // namespace Engine
