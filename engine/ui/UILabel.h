#pragma once
// UILabel: a widget that prints text with inline markup (see TextMarkup.h), effects, letter spacing,
// a line limit and an overflow mode. Text is UTF-8.
#include <memory>
#include <string>

#include "engine/ui/TextLayout.h"
#include "engine/ui/UIWidget.h"

namespace Engine::UI {

class UILabel : public UIWidget {
public:
    enum class Overflow {
        ShrinkContent,  ///< keep the size, shrink the font until the text fits
        ClampContent,   ///< keep the size, cut what does not fit
        ResizeFreely,   ///< the size follows the text (no wrapping except "\n")
        ResizeHeight,   ///< fixed width, the height follows the wrapped text
    };
    enum class Effect { None, Shadow, Outline, Outline8 };
    enum class Alignment { Automatic, Left, Center, Right };

    UILabel();

    /// The font of labels that were given none (the system font unless replaced, e.g. in tests).
    static void SetDefaultFont(std::shared_ptr<UIFont> font);
    static std::shared_ptr<UIFont> DefaultFont();

    const std::string& text() const { return m_Text; }
    void SetText(std::string text);

    const std::shared_ptr<UIFont>& font() const { return m_Font; }
    void SetFont(std::shared_ptr<UIFont> font);
    int fontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle s) { Change(m_FontStyle, s); }
    bool supportEncoding() const { return m_Encoding; }
    void SetSupportEncoding(bool on) { Change(m_Encoding, on); }

    Overflow overflow() const { return m_Overflow; }
    void SetOverflow(Overflow o) { Change(m_Overflow, o); }
    Alignment alignment() const { return m_Alignment; }
    void SetAlignment(Alignment a) { Change(m_Alignment, a); }
    float spacingX() const { return m_SpacingX; }
    void SetSpacingX(float s) { Change(m_SpacingX, s); }
    float spacingY() const { return m_SpacingY; }
    void SetSpacingY(float s) { Change(m_SpacingY, s); }
    int maxLineCount() const { return m_MaxLines; }
    void SetMaxLineCount(int n) { Change(m_MaxLines, std::max(0, n)); }

    Effect effectStyle() const { return m_Effect; }
    void SetEffectStyle(Effect e) { m_Effect = e; }
    const Color& effectColor() const { return m_EffectColor; }
    void SetEffectColor(const Color& c) { m_EffectColor = c; }
    glm::vec2 effectDistance() const { return m_EffectDistance; }
    void SetEffectDistance(glm::vec2 d) { m_EffectDistance = d; }

    bool applyGradient = false;
    Color gradientTop{1.f};
    Color gradientBottom{0.7f, 0.7f, 0.7f, 1.f};

    /// The text after wrapping (UTF-8) and the size it prints to, in UI units.
    std::string processedText();
    glm::vec2 printedSize();
    /// The font size after shrinking.
    int finalFontSize();
    /// Settings that measure text as this label does (for the rich-text tools).
    TextSettings Settings(float regionWidth, float regionHeight) const;
    /// Wraps `text` to this label's width with its font and style.
    bool Wrap(const std::string& text, std::string& finalText, char32_t returnSymbol = U'\n');

    void MakePixelPerfect() override;
    void OnFill(UIGeometry& geometry) override;
    std::shared_ptr<UITextureData> mainTexture() const override {
        return m_Font ? m_Font->texture() : nullptr;
    }

private:
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        m_Dirty = true;
    }
    void ProcessText();
    TextAlignment EffectiveAlignment() const;

    std::string m_Text;
    std::u32string m_Processed;
    std::shared_ptr<UIFont> m_Font;
    int m_FontSize = 32;
    int m_FinalSize = 32;
    FontStyle m_FontStyle = FontStyle::Normal;
    bool m_Encoding = true;
    Overflow m_Overflow = Overflow::ShrinkContent;
    Alignment m_Alignment = Alignment::Automatic;
    float m_SpacingX = 0.f, m_SpacingY = 0.f;
    int m_MaxLines = 0;
    Effect m_Effect = Effect::None;
    Color m_EffectColor{0.f, 0.f, 0.f, 1.f};
    glm::vec2 m_EffectDistance{2.f, 2.f};
    glm::vec2 m_PrintedSize{0.f};
    bool m_Dirty = true;
    glm::ivec2 m_ProcessedFor{-1, -1};
};

}  // namespace Engine::UI
