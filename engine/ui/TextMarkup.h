#pragma once
// The inline markup of labels. Tags take no width:
//   [RRGGBB] [RRGGBBAA]  push a colour; [-] pops the last one
//   [b] [i] [u] [s] [sub] [sup] and [/b] [/i] [/u] [/s] [/sub] [/sup]
//   [c] [/c]  ignore the label's own colour (and gradient) in between
#include <cstddef>
#include <string_view>

#include "engine/ui/UIMath.h"

namespace Engine::UI {

enum class MarkupType { None, Bold, Italic, Underline, Strike, Sub, Sup, Color, ColorEnd, IgnoreColor };

struct MarkupTag {
    int length = 0;  ///< characters of the tag; 0 when no tag starts at the index
    MarkupType type = MarkupType::None;
    bool closing = false;
    Color color{0.f, 0.f, 0.f, 1.f};  ///< for Color
    bool hasAlpha = false;            ///< 8-digit colour
    explicit operator bool() const { return length > 0; }
};

/// Reads the tag that starts at `index`, if any.
MarkupTag ParseMarkup(std::u32string_view text, size_t index);

/// Hex digit value, or -1.
int HexDigit(char32_t c);

/// The text without its markup.
std::u32string StripMarkup(std::u32string_view text);

}  // namespace Engine::UI
