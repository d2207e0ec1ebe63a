#pragma once
// UIFont: glyph metrics and glyph pictures for labels. Metrics are in UI units for a font size in UI
// units (the height of a line); y is up, relative to the pen on the baseline.
#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/ui/UIGeometry.h"

namespace Engine::UI {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

struct GlyphInfo {
    float advance = 0.f;
    glm::vec2 v0{0.f}, v1{0.f};    ///< quad corners (bottom-left, top-right) from the pen
    glm::vec2 uv0{0.f}, uv1{0.f};  ///< texture corners of the quad
    bool hasQuad = false;          ///< false for spaces and glyphs without outline
};

class UIFont {
public:
    virtual ~UIFont() = default;
    /// False when no face of the font has the character.
    virtual bool GetGlyph(char32_t ch, int size, bool bold, GlyphInfo& out) = 0;
    virtual float GetKerning(char32_t /*prev*/, char32_t /*ch*/, int /*size*/, bool /*bold*/) { return 0.f; }
    /// Distance from the top of a line to its baseline.
    virtual float Ascent(int size) const = 0;
    /// Makes sure the glyphs of `text` are in the texture before a batch of lookups.
    virtual void Prepare(std::u32string_view /*text*/, int /*size*/, bool /*bold*/) {}
    /// The texture the glyph quads sample; null for fonts that only measure.
    virtual std::shared_ptr<UITextureData> texture() const { return nullptr; }
    /// A texture coordinate that samples full coverage (underline and strike bars).
    virtual glm::vec2 solidUV() const { return {0.f, 0.f}; }
};

}  // namespace Engine::UI
