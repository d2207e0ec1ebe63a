#pragma once
// How a mesh is shaded: shader kind, colour, main texture with scale and offset, named float and colour
// properties, blending and render queue. Shared by renderers through std::shared_ptr; a renderer's
// material() makes a per-instance copy first (changes then touch only that renderer).
//
// Named properties: "_Color" is the main colour, "_Alpha" (default 1) multiplies its alpha; any other
// float is kept for the game to read back.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/gfx/Texture.h"

namespace Engine {

enum class ShaderKind {
    Lit,    ///< directional light, ambient and a specular highlight
    Unlit,  ///< texture times colour
};

enum class BlendMode { Opaque, Alpha, Additive };

/// Render queues, drawn in ascending order; from Transparent on, back to front.
struct RenderQueue {
    static constexpr int Background = 1000;
    static constexpr int Geometry = 2000;
    static constexpr int AlphaTest = 2450;
    static constexpr int Transparent = 3000;
    static constexpr int Overlay = 4000;
};

class Material {
public:
    explicit Material(ShaderKind shader = ShaderKind::Lit) : shader(shader) {}

    std::string name;
    ShaderKind shader;
    glm::vec4 color{1.f};
    std::shared_ptr<Texture> mainTexture;  ///< nothing: plain colour
    glm::vec2 mainTextureScale{1.f};
    glm::vec2 mainTextureOffset{0.f};
    float specular = 0.f;    ///< strength of the highlight (Lit)
    float shininess = 32.f;  ///< exponent of the highlight (Lit)
    BlendMode blend = BlendMode::Opaque;
    int renderQueue = RenderQueue::Geometry;
    bool doubleSided = false;
    bool depthWrite = true;  ///< transparent materials usually turn it off
    bool depthTest = true;

    /// An alpha-blended material in the transparent queue, depth writes off.
    void MakeTransparent(BlendMode mode = BlendMode::Alpha);
    bool transparent() const { return blend != BlendMode::Opaque || renderQueue >= RenderQueue::Transparent; }

    void SetFloat(std::string_view property, float value);
    /// The property's value, or `fallback` when it was never set ("_Alpha" defaults to 1).
    float GetFloat(std::string_view property, float fallback = 0.f) const;
    bool HasProperty(std::string_view property) const;
    void SetColor(std::string_view property, const glm::vec4& value);
    glm::vec4 GetColor(std::string_view property) const;

    /// Colour as drawn: `color` with its alpha times "_Alpha".
    glm::vec4 EffectiveColor() const;

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

private:
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, glm::vec4, std::less<>> m_Colors;
};

}  // namespace Engine
