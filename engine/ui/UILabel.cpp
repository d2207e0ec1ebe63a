/*
 * Lays out a label's text lazily and turns it into quads. Setters that affect layout mark it
 * dirty; ProcessText then wraps, shrinks or resizes, and keeps the wrapped text, printed size and
 * final font size until a setting or the dimensions change. The measuring getters and OnFill call
 * ProcessText first, so merely reading a size can resize the widget.
 */
#include "engine/ui/UILabel.h"

#include <cmath>

#include "engine/ui/TrueTypeFont.h"
#include "engine/ui/Utf8.h"

namespace Engine::UI {
namespace {
std::shared_ptr<UIFont>& DefaultFontSlot() {
    static std::shared_ptr<UIFont> font;
    return font;
}
}  // namespace

void UILabel::SetDefaultFont(std::shared_ptr<UIFont> font) {
    DefaultFontSlot() = std::move(font);
}

std::shared_ptr<UIFont> UILabel::DefaultFont() {
    // Filled on first need; after SetDefaultFont(nullptr) the next request asks TrueTypeFont
    // again.
    if (!DefaultFontSlot()) DefaultFontSlot() = TrueTypeFont::Default();
    return DefaultFontSlot();
}

UILabel::UILabel() {
    m_Color = Color(1.f);
}

void UILabel::SetText(std::string text) {
    if (text == m_Text) return;
    m_Text = std::move(text);
    m_Dirty = true;
}

void UILabel::SetFont(std::shared_ptr<UIFont> font) {
    m_Font = std::move(font);
    m_Dirty = true;
}

void UILabel::SetFontSize(int size) {
    Change(m_FontSize, std::max(1, size));
}

TextSettings UILabel::Settings(float regionWidth, float regionHeight) const {
    TextSettings s;
    s.font = m_Font.get();
    s.fontSize = m_FontSize;
    s.style = m_FontStyle;
    s.spacingX = m_SpacingX;
    s.spacingY = m_SpacingY;
    s.maxLines = m_MaxLines;
    s.regionWidth = regionWidth;
    s.regionHeight = regionHeight;
    s.encoding = m_Encoding;
    s.alignment = EffectiveAlignment();
    return s;
}

TextAlignment UILabel::EffectiveAlignment() const {
    switch (m_Alignment) {
        case Alignment::Left:
            return TextAlignment::Left;
        case Alignment::Center:
            return TextAlignment::Center;
        case Alignment::Right:
            return TextAlignment::Right;
        case Alignment::Automatic:
            break;
    }
    // Automatic follows the pivot column: 0 aligns left, 0.5 centres, 1 aligns right.
    float px = pivotOffset().x;
    return px < 0.25f ? TextAlignment::Left : px > 0.75f ? TextAlignment::Right : TextAlignment::Center;
}

void UILabel::ProcessText() {
    if (!m_Font) m_Font = DefaultFont();
    // The size is compared as well, because new dimensions call for a new layout even when no text
    // setting changed.
    if (!m_Dirty && m_ProcessedFor == glm::ivec2(m_Width, m_Height)) return;
    m_Dirty = false;
    const std::u32string text = Utf8ToU32(m_Text);
    const bool freeWidth = m_Overflow == Overflow::ResizeFreely;
    const bool freeHeight = freeWidth || m_Overflow == Overflow::ResizeHeight;
    // A million units acts as no limit on a side that follows the text.
    TextSettings s = Settings(freeWidth ? 1000000.f : static_cast<float>(m_Width),
                              freeHeight ? 1000000.f : static_cast<float>(m_Height));
    if (!m_Font || text.empty()) {
        m_Processed.clear();
        m_PrintedSize = {0.f, 0.f};
        m_FinalSize = m_FontSize;
    } else {
        for (;;) {
            // Each try wraps the original text again, one font size smaller. Text set at 32 that
            // first fits at 29 is wrapped four times. The loop ends at size 1 even if the text
            // still does not fit; the other overflow modes take the first result.
            bool fits = TextLayout::WrapText(s, text, m_Processed);
            if (m_Overflow == Overflow::ShrinkContent && !fits && s.fontSize > 1) {
                --s.fontSize;
                continue;
            }
            break;
        }
        m_FinalSize = s.fontSize;
        m_PrintedSize = TextLayout::CalculatePrintedSize(s, m_Processed);
    }
    if (freeWidth) {
        // Rounded up so that the box is not smaller than the text: a printed width of 120.3 asks
        // for 121.
        SetDimensions(static_cast<int>(std::ceil(m_PrintedSize.x)),
                      static_cast<int>(std::ceil(m_PrintedSize.y)));
    } else if (freeHeight) {
        SetDimensions(m_Width, static_cast<int>(std::ceil(m_PrintedSize.y)));
    }
    // Stored after SetDimensions, so the label's own resize does not count as a change on the next
    // call.
    m_ProcessedFor = {m_Width, m_Height};
}

std::string UILabel::processedText() {
    ProcessText();
    return U32ToUtf8(m_Processed);
}

glm::vec2 UILabel::printedSize() {
    ProcessText();
    return m_PrintedSize;
}

int UILabel::finalFontSize() {
    ProcessText();
    return m_FinalSize;
}

bool UILabel::Wrap(const std::string& text, std::string& finalText, char32_t returnSymbol) {
    if (!m_Font) m_Font = DefaultFont();
    std::u32string out;
    // Uses the full font size, not the shrunk one, and leaves the height open whatever the
    // overflow mode. The label's own processed text stays untouched.
    bool fits = TextLayout::WrapText(Settings(static_cast<float>(m_Width), 1000000.f), Utf8ToU32(text), out,
                                     returnSymbol);
    finalText = U32ToUtf8(out);
    return fits;
}

void UILabel::MakePixelPerfect() {
    Overflow keep = m_Overflow;
    // Borrows ResizeFreely for one layout so that the widget takes the size of its unwrapped text.
    // The cached result belongs to that mode, hence the second dirty mark after the old mode is
    // restored.
    m_Overflow = Overflow::ResizeFreely;
    m_Dirty = true;
    ProcessText();
    m_Overflow = keep;
    m_Dirty = true;
}

void UILabel::OnFill(UIGeometry& geometry) {
    ProcessText();
    if (m_Processed.empty() || !m_Font) return;
    TextSettings s = Settings(static_cast<float>(m_Width), static_cast<float>(m_Height));
    // Settings gives the requested size; printing must use the size the text was wrapped at.
    s.fontSize = m_FinalSize;
    PrintStyle ps;
    ps.tint = Color(glm::vec3(m_Color), finalAlpha());
    ps.gradient = applyGradient;
    ps.gradientTop = gradientTop;
    ps.gradientBottom = gradientBottom;
    ps.alignWidth = static_cast<float>(m_Width);

    UIGeometry text;
    TextLayout::Print(s, m_Processed, ps, text);

    // Place the block in the rectangle: left edge, and top, middle or bottom by the pivot row.
    Rect r = localRect();
    float py = pivotOffset().y;
    float spare = static_cast<float>(m_Height) - m_PrintedSize.y;
    // With height 40 and printed height 30, spare is 10: the block starts 0, 5 or 10 units below
    // the top edge for a top, middle or bottom pivot.
    float top = r.max.y - (py > 0.75f ? 0.f : py < 0.25f ? spare : std::round(spare * 0.5f));
    glm::vec3 origin(r.min.x, top, 0.f);
    for (UIVertex& v : text.vertices) v.position += origin;

    auto addCopy = [&](glm::vec2 d) {
        for (const UIVertex& v : text.vertices) {
            UIVertex c = v;
            c.position += glm::vec3(d, 0.f);
            // Takes the effect's colour but multiplies in the glyph's alpha, so the effect fades
            // together with the text.
            c.color = Color(glm::vec3(m_EffectColor), m_EffectColor.a * v.color.a);
            geometry.vertices.push_back(c);
        }
    };
    const glm::vec2 d = m_EffectDistance;
    switch (m_Effect) {
        case Effect::None:
            break;
        case Effect::Shadow:
            addCopy({d.x, -d.y});
            break;
        case Effect::Outline:
            addCopy({d.x, -d.y});
            addCopy({-d.x, d.y});
            addCopy({d.x, d.y});
            addCopy({-d.x, -d.y});
            break;
        case Effect::Outline8:
            for (glm::vec2 o : {glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(-1, -1),
                                glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)})
                addCopy(o * d);
            break;
    }
    // The text goes in after its effect copies so that it draws over them.
    geometry.vertices.insert(geometry.vertices.end(), text.vertices.begin(), text.vertices.end());
}

}  // namespace Engine::UI
