#pragma once
// TrueTypeFont: a UIFont over TrueType files read with stb_truetype. Each style has a chain of faces;
// a character comes from the first face that has it (DejaVu Sans, then a face with Chinese glyphs).
// Glyphs are rasterised on first use into one shared page, at the size they take on screen. A bold
// character that only a regular face has (Chinese: the fallback face has no bold cut) is drawn thicker,
// so a bold caption does not mix heavy Latin with thin Chinese strokes.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/UIFont.h"

namespace Engine::UI {

class TrueTypeFont final : public UIFont {
public:
    /// Font files in fallback order for the regular and the bold style; unreadable files are logged
    /// and skipped.
    TrueTypeFont(const std::vector<std::string>& regularPaths, const std::vector<std::string>& boldPaths);
    ~TrueTypeFont() override;

    /// The system font: DejaVu Sans (and Bold) with Droid Sans Fallback for Chinese. The environment
    /// variables POOL_UI_FONT, POOL_UI_FONT_BOLD and POOL_UI_FONT_CJK name other files. Null when no
    /// face could be read.
    static std::shared_ptr<TrueTypeFont> Default();
    /// Screen pixels per UI unit; glyphs are rasterised at font size times this.
    static void SetRasterScale(float pixelsPerUnit);

    bool valid() const { return !m_Regular.empty(); }

    bool GetGlyph(char32_t ch, int size, bool bold, GlyphInfo& out) override;
    float GetKerning(char32_t prev, char32_t ch, int size, bool bold) override;
    float Ascent(int size) const override;
    std::shared_ptr<UITextureData> texture() const override { return m_Texture; }
    glm::vec2 solidUV() const override;

private:
    struct Face;
    struct Picture {
        glm::vec2 v0, v1, uv0, uv1;
        bool hasQuad;
    };
    int FaceFor(char32_t ch, bool bold, int& glyph) const;
    /// Pixels a bold character of face `face` is thickened by at that size: 0 for a real bold face.
    int Embolden(int face, bool bold, int pixelSize) const;
    const Picture* Rasterise(int face, int glyph, int pixelSize, int embolden);
    void ResetPage(int size);

    std::vector<std::unique_ptr<Face>> m_Faces;
    std::vector<int> m_Regular, m_Bold;  ///< indices into m_Faces
    std::unordered_map<unsigned long long, Picture> m_Pictures;
    std::shared_ptr<UITextureData> m_Texture;
    int m_PenX = 0, m_PenY = 0, m_RowHeight = 0;
};

}  // namespace Engine::UI
