// TextLayout::Print: glyph quads with the markup's colours and styles.
#include <cmath>

#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMarkup.h"

namespace Engine::UI::TextLayout {
namespace {

// The styles in force at the current character. Most toggles are counters, so nested tags close
// one by one: after [b][b][/b] text is still bold. The colour stack must hold a bottom entry,
// which Print pushes before the first tag, because back() is read without a check.
struct StyleState {
    std::vector<Color> colors;
    int bold = 0, italic = 0, underline = 0, strike = 0;
    int sub = 0;  ///< 1 sub, 2 sup
    int ignoreColor = 0;

    void Apply(const MarkupTag& t) {
        int d = t.closing ? -1 : 1;
        // Stops at 0, so a stray closing tag does not swallow a later opening one.
        auto bump = [d](int& v) { v = std::max(0, v + d); };
        switch (t.type) {
            case MarkupType::Bold:
                bump(bold);
                break;
            case MarkupType::Italic:
                bump(italic);
                break;
            case MarkupType::Underline:
                bump(underline);
                break;
            case MarkupType::Strike:
                bump(strike);
                break;
            case MarkupType::Sub:
                // Sub and sup share one slot: the later tag replaces the earlier, and either
                // closing tag ends both.
                sub = t.closing ? 0 : 1;
                break;
            case MarkupType::Sup:
                sub = t.closing ? 0 : 2;
                break;
            case MarkupType::IgnoreColor:
                bump(ignoreColor);
                break;
            case MarkupType::Color: {
                Color c = t.color;
                // Alpha multiplies through nesting: [FFFFFF80] inside another gives about 0.5 *
                // 0.5 = 0.25. A 6-digit colour takes over the alpha below it.
                c.a = t.hasAlpha ? c.a * colors.back().a : colors.back().a;
                colors.push_back(c);
                break;
            }
            case MarkupType::ColorEnd:
                // The bottom colour stays, so a surplus [-] does nothing.
                if (colors.size() > 1) colors.pop_back();
                break;
            case MarkupType::None:
                break;
        }
    }
};

}  // namespace

void Print(const TextSettings& s, std::u32string_view text, const PrintStyle& ps, UIGeometry& out) {
    if (!s.font || text.empty()) return;
    s.font->Prepare(text, s.fontSize, s.bold());
    // Measured up front, because centring and right alignment need a line's width before its first
    // glyph.
    const std::vector<float> widths = LineWidths(s, text);
    const float size = static_cast<float>(s.fontSize);
    const float ascent = s.font->Ascent(s.fontSize);
    const glm::vec2 solid = s.font->solidUV();

    StyleState st;
    st.colors.push_back(Color(1.f, 1.f, 1.f, 1.f));
    size_t line = 0;
    float x = 0.f;
    char32_t prev = 0;

    auto lineStart = [&](size_t l) {
        float w = l < widths.size() ? widths[l] : 0.f;
        switch (s.alignment) {
            case TextAlignment::Left:
                return 0.f;
            case TextAlignment::Center:
                // Rounded to a whole unit: a line of 45 in a width of 100 starts at 28, not 27.5.
                return std::round((ps.alignWidth - w) * 0.5f);
            case TextAlignment::Right:
                return ps.alignWidth - w;
        }
        return 0.f;
    };
    x = lineStart(0);

    // yInLine runs from 0 at the bottom of the font size's height to size at its top. Where the
    // label's colour is ignored, the tint's alpha still applies, so the text fades with its label.
    auto colorAt = [&](float yInLine) {
        Color c = st.colors.back();
        if (!st.ignoreColor) {
            c *= ps.tint;
            if (ps.gradient) {
                float t = std::clamp(yInLine / size, 0.f, 1.f);
                c *= ps.gradientBottom + (ps.gradientTop - ps.gradientBottom) * t;
            }
        } else {
            c.a *= ps.tint.a;
        }
        return c;
    };

    for (size_t i = 0; i < text.size(); ++i) {
        char32_t ch = text[i];
        if (ch == U'\n') {
            ++line;
            x = lineStart(line);
            prev = 0;
            continue;
        }
        if (s.encoding) {
            if (MarkupTag tag = ParseMarkup(text, i)) {
                st.Apply(tag);
                i += static_cast<size_t>(tag.length) - 1;
                continue;
            }
        }
        GlyphInfo g;
        if (!s.font->GetGlyph(ch, s.fontSize, s.bold(), g)) continue;
        if (prev) x += s.font->GetKerning(prev, ch, s.fontSize, s.bold());
        // Lines go down from the origin: with a line height of 24, line index 2 has its top at
        // -48.
        const float top = -static_cast<float>(line) * s.lineHeight();
        const float baseline = top - ascent;

        if (g.hasQuad) {
            float scale = st.sub ? 0.75f : 1.f;
            // Taken from the full font size, not the reduced glyph: at size 20 a sub sinks by 2
            // and a sup rises by 7.
            float lift = st.sub == 1 ? -0.1f * size : st.sub == 2 ? 0.35f * size : 0.f;
            glm::vec2 p0 = glm::vec2(x, baseline + lift) + g.v0 * scale;
            glm::vec2 p1 = glm::vec2(x, baseline + lift) + g.v1 * scale;
            // Sampled at the glyph's own edges, so tall and short letters show parts of one
            // gradient that spans the line.
            Color cBottom = colorAt(p0.y - (top - size));
            Color cTop = colorAt(p1.y - (top - size));
            const bool italic = s.italic() || st.italic > 0;
            const float shear = italic ? 0.2f : 0.f;
            // Bold from markup draws the glyph twice, the second time shifted right by at least 1
            // unit, or 2 at size 50. Bold from the settings goes to the font instead, through
            // s.bold().
            const int passes = st.bold > 0 ? 2 : 1;
            for (int pass = 0; pass < passes; ++pass) {
                float dx = pass * std::max(1.f, size * 0.04f);
                // The slant pivots on the baseline: an edge 10 above it moves right by 2, and one
                // below it moves left.
                float s0 = (p0.y - baseline) * shear, s1 = (p1.y - baseline) * shear;
                out.vertices.push_back({{p0.x + dx + s0, p0.y, 0.f}, {g.uv0.x, g.uv0.y}, cBottom});
                out.vertices.push_back({{p0.x + dx + s1, p1.y, 0.f}, {g.uv0.x, g.uv1.y}, cTop});
                out.vertices.push_back({{p1.x + dx + s1, p1.y, 0.f}, {g.uv1.x, g.uv1.y}, cTop});
                out.vertices.push_back({{p1.x + dx + s0, p0.y, 0.f}, {g.uv1.x, g.uv0.y}, cBottom});
            }
        }
        // Includes the letter spacing, so underline and strike run on across the gap to the next
        // character.
        float advance = g.advance + s.spacingX;
        if (st.underline || st.strike) {
            const float thick = std::max(1.f, size * 0.06f);
            Color c = colorAt(size * 0.5f);
            if (st.underline) {
                float y = baseline - size * 0.1f;
                // The solid texture coordinates let the bar share the glyphs' geometry and
                // texture.
                out.AddQuad({x, y - thick}, {x + advance, y}, solid, solid, c);
            }
            if (st.strike) {
                float y = baseline + size * 0.28f;
                out.AddQuad({x, y - thick * 0.5f}, {x + advance, y + thick * 0.5f}, solid, solid, c);
            }
        }
        x += advance;
        prev = ch;
    }
}

}  // namespace Engine::UI::TextLayout
