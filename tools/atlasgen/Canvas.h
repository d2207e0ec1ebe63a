#pragma once
// A small anti-aliased rasteriser for sprite pictures: shapes are signed distance functions in
// pixels (negative inside), coverage is the distance clamped over one pixel, and paints are blended
// over what is there. Pixels are premultiplied while drawing; rows run from the top.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace AtlasGen {

using Vec2 = glm::vec2;
using Color = glm::vec4;  ///< straight RGBA 0..1
using Sdf = std::function<float(Vec2)>;
using Paint = std::function<Color(Vec2)>;

Color Hex(const std::string& rrggbb, float alpha = 1.f);
Color Mix(const Color& a, const Color& b, float t);

// ---- shapes ----
float RoundRect(Vec2 p, Vec2 center, Vec2 halfSize, float radius);
float Circle(Vec2 p, Vec2 center, float radius);
float Capsule(Vec2 p, Vec2 a, Vec2 b, float radius);
float Polygon(Vec2 p, const std::vector<Vec2>& points);
std::vector<Vec2> StarPoints(Vec2 center, float outer, float inner, int spikes, float rotation = 0.f);

// ---- paints ----
Paint Solid(const Color& c);
/// From `top` at y0 to `bottom` at y1.
Paint Vertical(const Color& top, const Color& bottom, float y0, float y1);
/// From `inner` at the centre to `outer` at `radius`.
Paint Radial(const Color& inner, const Color& outer, Vec2 center, float radius);

class Canvas {
public:
    Canvas(int w, int h) : m_W(w), m_H(h), m_Px(static_cast<size_t>(w) * h, Color(0.f)) {}
    int width() const { return m_W; }
    int height() const { return m_H; }
    Vec2 center() const { return {m_W * 0.5f, m_H * 0.5f}; }

    void Fill(const Sdf& shape, const Paint& paint, float alpha = 1.f);
    /// A band of `width` pixels centred on the shape's outline.
    void Stroke(const Sdf& shape, float width, const Paint& paint, float alpha = 1.f);
    /// Blends a coverage mask (0..255, `w` x `h`) at integer offset.
    void Mask(const std::vector<unsigned char>& cov, int w, int h, int x0, int y0, const Color& c);
    /// Straight RGBA bytes.
    std::vector<unsigned char> Bytes() const;

private:
    void Blend(int x, int y, const Color& straight, float coverage);
    int m_W, m_H;
    std::vector<Color> m_Px;  ///< premultiplied
};

/// Draws text centred on `center` with the bold system font; false when no font file was found.
bool DrawText(Canvas& c, const std::string& utf8, Vec2 center, float pixelHeight, const Color& color);

}  // namespace AtlasGen
