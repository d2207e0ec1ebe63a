/*
 * Stores a material's named values and derives its drawn colour. "_Color" is routed to the `color`
 * field instead of the map, while "_Alpha" is an ordinary float entry that EffectiveColor folds
 * into the alpha.
 */
#include "engine/gfx/Material.h"

namespace Engine {

void Material::MakeTransparent(BlendMode mode) {
    // Asking for Opaque still gives Alpha, so the result blends whatever the argument.
    blend = mode == BlendMode::Opaque ? BlendMode::Alpha : mode;
    // The queue is only ever raised: Geometry (2000) becomes 3000, Overlay (4000) stays.
    if (renderQueue < RenderQueue::Transparent) renderQueue = RenderQueue::Transparent;
    depthWrite = false;
}

void Material::SetFloat(std::string_view property, float value) {
    auto it = m_Floats.find(property);
    if (it == m_Floats.end())
        m_Floats.emplace(std::string(property), value);
    else
        it->second = value;
}

float Material::GetFloat(std::string_view property, float fallback) const {
    auto it = m_Floats.find(property);
    if (it != m_Floats.end()) return it->second;
    // An unset "_Alpha" ignores the caller's fallback, though HasProperty still reports it as
    // absent.
    return property == "_Alpha" ? 1.f : fallback;
}

bool Material::HasProperty(std::string_view property) const {
    return property == "_Color" || m_Floats.count(property) > 0 || m_Colors.count(property) > 0;
}

void Material::SetColor(std::string_view property, const glm::vec4& value) {
    if (property == "_Color") {
        color = value;
        return;
    }
    auto it = m_Colors.find(property);
    if (it == m_Colors.end())
        m_Colors.emplace(std::string(property), value);
    else
        it->second = value;
}

glm::vec4 Material::GetColor(std::string_view property) const {
    if (property == "_Color") return color;
    auto it = m_Colors.find(property);
    return it == m_Colors.end() ? glm::vec4(0.f) : it->second;
}

glm::vec4 Material::EffectiveColor() const {
    glm::vec4 c = color;
    c.a *= GetFloat("_Alpha", 1.f);
    return c;
}

}  // namespace Engine
