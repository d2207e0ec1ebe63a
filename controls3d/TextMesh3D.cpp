/*
 * Turns a string into a textured quad in the scene. SetText stores the string and, once awake,
 * calls Rebuild, which copies glyph pictures from the font's page, composes them into one image
 * and sizes a child quad to fit. The quad is made on the first successful pass and reused later.
 * Visibility is kept apart from the text, so either can change first.
 */
#include "controls3d/TextMesh3D.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/gfx/GfxModule.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/ui/TrueTypeFont.h"
#include "engine/ui/Utf8.h"

namespace Game {
namespace {

/// Font size the glyphs are asked for, in font units; the page holds them at this size times the
/// raster scale, which is plenty for a label a few hundred pixels wide.
constexpr int kFontSize = 64;

// One glyph's own copy of its pixels, with the pen position it is to be drawn at.
struct GlyphPixels {
    float pen = 0.f;  ///< pen position in font units
    Engine::UI::GlyphInfo info;
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;  ///< rows from the top
};

}  // namespace

void TextMesh3D::Awake() {
    m_Awake = true;
    Rebuild();
}

void TextMesh3D::SetText(const std::string& text) {
    // An unchanged text is skipped if it already has a renderer, or if Awake will draw it anyway.
    // Awake but without a renderer, the same text tries again.
    if (text == m_Text && (m_Renderer || !m_Awake)) return;
    m_Text = text;
    if (m_Awake) Rebuild();
}

void TextMesh3D::SetVisible(bool visible) {
    m_Visible = visible;
    // Empty text stays undrawn even when visible; m_Visible keeps the wish for the next Rebuild.
    if (m_Renderer) m_Renderer->SetEnabled(visible && !m_Text.empty());
}

void TextMesh3D::Rebuild() {
    if (!sceneObject().engine().GetModule<Engine::GfxModule>()) return;
    auto font = Engine::UI::TrueTypeFont::Default();
    if (!font) return;
    if (!m_Renderer) {
        Engine::SceneObject& quad = sceneObject().engine().CreateObject("text", &sceneObject());
        quad.SetLayer(sceneObject().layer());
        m_Renderer = &quad.AddComponent<Engine::MeshRenderer>(Engine::Mesh::Quad(), nullptr);
    }
    // Copy each glyph's picture out of the shared page at once: a later glyph may start a new page.
    std::vector<GlyphPixels> glyphs;
    float pen = 0.f;
    char32_t previous = 0;
    float pixelsPerUnit = 0.f;
    for (char32_t ch : Engine::UI::Utf8ToU32(m_Text)) {
        GlyphPixels g;
        // A glyph the font cannot supply takes no space and does not become the left neighbour for
        // kerning.
        if (!font->GetGlyph(ch, kFontSize, bold, g.info)) continue;
        if (previous) pen += font->GetKerning(previous, ch, kFontSize, bold);
        previous = ch;
        g.pen = pen;
        pen += g.info.advance;
        if (g.info.hasQuad) {
            auto page = font->texture();
            // The width serves for both axes, so the page is taken to be square.
            const int size = page->width;
            const int x0 = static_cast<int>(std::lround(g.info.uv0.x * size));
            const int x1 = static_cast<int>(std::lround(g.info.uv1.x * size));
            // Texture v runs upwards while rows run down, hence the flip: uv1.y = 0.75 on a 1024
            // page is row 256.
            const int top = static_cast<int>(std::lround((1.f - g.info.uv1.y) * size));
            const int bottom = static_cast<int>(std::lround((1.f - g.info.uv0.y) * size));
            g.width = x1 - x0;
            g.height = bottom - top;
            g.alpha.resize(static_cast<size_t>(std::max(0, g.width * g.height)));
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x)
                    g.alpha[static_cast<size_t>(y * g.width + x)] =
                        page->rgba[(static_cast<size_t>(top + y) * size + (x0 + x)) * 4 + 3];
            // The first glyph with a width sets the scale for the whole line: 40 pixels across 20
            // font units give 2.
            if (pixelsPerUnit == 0.f && g.info.v1.x > g.info.v0.x)
                pixelsPerUnit = static_cast<float>(g.width) / (g.info.v1.x - g.info.v0.x);
        }
        glyphs.push_back(std::move(g));
    }
    // Empty text or spaces alone leave no scale. Stopping here hides the old picture and avoids a
    // division by zero further down.
    if (pixelsPerUnit == 0.f) {
        m_Renderer->SetEnabled(false);
        return;
    }
    const float ascent = font->Ascent(kFontSize);
    const int pad = 4;
    // At 2 pixels per unit, a pen of 100 gives 200 + 8 = 208 pixels in width, and the height is
    // ceil(153.6) + 8 = 162.
    const int width = static_cast<int>(std::ceil(pen * pixelsPerUnit)) + 2 * pad;
    const int height = static_cast<int>(std::ceil(kFontSize * 1.2f * pixelsPerUnit)) + 2 * pad;
    const float baseline = pad + ascent * pixelsPerUnit;
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0);
    // Clear pixels are white too, so filtering at glyph edges blends in no dark fringe and the
    // material colour tints evenly.
    for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
    for (const GlyphPixels& g : glyphs) {
        const int left = pad + static_cast<int>(std::lround((g.pen + g.info.v0.x) * pixelsPerUnit));
        // v1.y is the glyph's top above the baseline, while image rows count downwards, hence the
        // subtraction.
        const int top = static_cast<int>(std::lround(baseline - g.info.v1.y * pixelsPerUnit));
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                const int px = left + x, py = top + y;
                if (px < 0 || py < 0 || px >= width || py >= height) continue;
                std::uint8_t& a = rgba[(static_cast<size_t>(py) * width + px) * 4 + 3];
                // Taking the larger alpha keeps a glyph's empty box from erasing a neighbour it
                // overlaps.
                a = std::max(a, g.alpha[static_cast<size_t>(y * g.width + x)]);
            }
    }
    auto texture = Engine::Texture::FromImageRows(width, height, rgba.data());
    texture->wrap = Engine::TextureWrap::Clamp;
    auto material = std::make_shared<Engine::Material>(Engine::ShaderKind::Unlit);
    material->name = "text";
    material->mainTexture = texture;
    // Colour, like bold and characterSize, is read here only; a later change shows at the next
    // Rebuild.
    material->color = color;
    material->MakeTransparent();
    material->doubleSided = true;
    m_Renderer->SetSharedMaterial(material);
    // The padding is added on top of characterSize: 0.4 * 162 / 153.6 = 0.42, so the letters keep
    // their size whatever the border.
    const float h = characterSize * static_cast<float>(height) / (kFontSize * 1.2f * pixelsPerUnit);
    m_Renderer->transform().SetLocalScale(
        {h * static_cast<float>(width) / static_cast<float>(height), h, 1.f});
    m_Renderer->SetEnabled(m_Visible && !m_Text.empty());
}

}  // namespace Game
