#pragma once
// Measuring, wrapping and printing of label text with markup. A service of its own so that the rich
// text tools can wrap and measure with a label's settings without drawing it. Markup takes no width.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UIFont.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIMath.h"

namespace Engine::UI {

enum class TextAlignment { Left, Center, Right };

struct TextSettings {
    UIFont* font = nullptr;
    int fontSize = 20;  ///< height of a line in UI units
    FontStyle style = FontStyle::Normal;
    float spacingX = 0.f;
    float spacingY = 0.f;
    int maxLines = 0;  ///< 0 = no limit
    float regionWidth = 1000000.f;
    float regionHeight = 1000000.f;
    bool encoding = true;  ///< parse markup
    TextAlignment alignment = TextAlignment::Left;

    bool bold() const { return style == FontStyle::Bold || style == FontStyle::BoldItalic; }
    bool italic() const { return style == FontStyle::Italic || style == FontStyle::BoldItalic; }
    float lineHeight() const { return static_cast<float>(fontSize) + spacingY; }
};

/// How printed text is coloured and placed.
struct PrintStyle {
    Color tint{1.f};
    bool gradient = false;
    Color gradientTop{1.f};
    Color gradientBottom{0.7f, 0.7f, 0.7f, 1.f};
    float alignWidth = 0.f;  ///< width that alignment centres or right-aligns in
};

namespace TextLayout {

inline bool IsSpace(char32_t c) {
    return c == U' ' || (c >= 0x2009 && c <= 0x200B);
}

/// Width of `ch` after `prev` (kerning included, letter spacing not): 0 for unknown characters.
float GlyphWidth(const TextSettings& s, char32_t ch, char32_t prev);

/// Wraps `text` into the settings' region: words move to the next line whole, characters from
/// U+3000 up break anywhere, a word wider than the line is cut. An automatic break is `returnSymbol`
/// (replacing the space it falls on), "\n" is kept. False when the text did not fit as whole words
/// within the line limit (from maxLines and regionHeight).
bool WrapText(const TextSettings& s, std::u32string_view text, std::u32string& finalText,
              char32_t returnSymbol = U'\n', bool keepCharCount = false);

/// Width of each line of an already wrapped text ("\n" separates lines).
std::vector<float> LineWidths(const TextSettings& s, std::u32string_view text);
/// Size of the block the text prints into: widest line, and lines * line height - spacingY.
glm::vec2 CalculatePrintedSize(const TextSettings& s, std::u32string_view text);

/// Prints an already wrapped text as glyph quads. The block's top-left corner is the origin; lines go
/// down (negative y).
void Print(const TextSettings& s, std::u32string_view text, const PrintStyle& style, UIGeometry& out);

}  // namespace TextLayout

}  // namespace Engine::UI
