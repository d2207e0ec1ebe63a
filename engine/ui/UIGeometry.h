#pragma once
// Geometry a widget produces for drawing: quads in the widget's local space (corners in the order
// bottom-left, top-left, top-right, bottom-right), with texture coordinates and vertex colours.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Engine::UI {

struct UIVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

/// Pixels that the renderer uploads as a texture. `version` grows whenever the pixels change, so the
/// renderer knows to upload again; `handle` is the renderer's texture name (0 until uploaded).
struct UITextureData {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  ///< width * height * channels bytes, rows from the top
    /// 4: RGBA; 2: grey and alpha (glyph pages: white glyphs), drawn as grey, grey, grey, alpha in half
    /// the memory.
    int channels = 4;
    int version = 1;
    int generation = 0;    ///< grows when earlier texture coordinates became invalid
    bool mipmaps = false;  ///< glyph pages are drawn scaled down: smooth them with mip levels
    unsigned handle = 0;
    int uploadedVersion = 0;
    int contextGeneration = 0;  ///< GL context the handle belongs to

    static std::shared_ptr<UITextureData> White();
};

class UIGeometry {
public:
    std::vector<UIVertex> vertices;  ///< four per quad

    void Clear() { vertices.clear(); }
    bool Empty() const { return vertices.empty(); }
    int QuadCount() const { return static_cast<int>(vertices.size() / 4); }

    /// Adds an axis-aligned quad from (x0, y0) to (x1, y1) with texture corners uv0 (bottom-left) and uv1.
    void AddQuad(glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1, const glm::vec4& color) {
        vertices.push_back({{p0.x, p0.y, 0.f}, {uv0.x, uv0.y}, color});
        vertices.push_back({{p0.x, p1.y, 0.f}, {uv0.x, uv1.y}, color});
        vertices.push_back({{p1.x, p1.y, 0.f}, {uv1.x, uv1.y}, color});
        vertices.push_back({{p1.x, p0.y, 0.f}, {uv1.x, uv0.y}, color});
    }
};

}  // namespace Engine::UI
