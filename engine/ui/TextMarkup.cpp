/*
 * Recognises bracketed tags in label text, one at a time and without keeping state. ParseMarkup
 * reports the length of a tag so that callers can step over it; brackets that hold no known tag
 * give length 0 and stay ordinary text, which is what StripMarkup relies on.
 */
#include "engine/ui/TextMarkup.h"

#include <string>

namespace Engine::UI {

int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a' + 10);
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A' + 10);
    return -1;
}

namespace {
// Needs an even count of at most 8 digits, which the caller ensures. With 6, alpha stays 1:
// "FF8000" gives 1, 128 / 255 and 0. On a bad digit out is left untouched.
bool ParseHex(std::u32string_view digits, Color& out) {
    float ch[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < digits.size(); i += 2) {
        int hi = HexDigit(digits[i]);
        int lo = HexDigit(digits[i + 1]);
        if (hi < 0 || lo < 0) return false;
        ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    out = Color(ch[0], ch[1], ch[2], ch[3]);
    return true;
}

struct StyleTag {
    std::u32string_view name;
    MarkupType type;
};
constexpr StyleTag kStyles[] = {
    {U"b", MarkupType::Bold},        {U"i", MarkupType::Italic}, {U"u", MarkupType::Underline},
    {U"s", MarkupType::Strike},      {U"sub", MarkupType::Sub},  {U"sup", MarkupType::Sup},
    {U"c", MarkupType::IgnoreColor},
};
}  // namespace

MarkupTag ParseMarkup(std::u32string_view text, size_t index) {
    MarkupTag tag;
    if (index >= text.size() || text[index] != U'[') return tag;
    size_t close = text.find(U']', index + 1);
    // Up to 9 characters may stand between the brackets, enough for 8 hex digits.
    if (close == std::u32string_view::npos || close - index > 10) return tag;
    std::u32string_view body = text.substr(index + 1, close - index - 1);
    // Counts both brackets: "[b]" from index 4 closes at 6, giving 3.
    const int length = static_cast<int>(close - index + 1);
    if (body == U"-") {
        tag.type = MarkupType::ColorEnd;
        tag.length = length;
        return tag;
    }
    bool closing = !body.empty() && body[0] == U'/';
    std::u32string_view name = closing ? body.substr(1) : body;
    for (const StyleTag& s : kStyles) {
        // The whole name must match, case included, so "[B]" is not a tag.
        if (name == s.name) {
            tag.type = s.type;
            tag.closing = closing;
            tag.length = length;
            return tag;
        }
    }
    if (!closing && (body.size() == 6 || body.size() == 8) && ParseHex(body, tag.color)) {
        tag.type = MarkupType::Color;
        tag.hasAlpha = body.size() == 8;
        tag.length = length;
    }
    return tag;
}

std::u32string StripMarkup(std::u32string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        if (MarkupTag t = ParseMarkup(text, i)) {
            i += static_cast<size_t>(t.length);
            continue;
        }
        out.push_back(text[i++]);
    }
    return out;
}

}  // namespace Engine::UI
