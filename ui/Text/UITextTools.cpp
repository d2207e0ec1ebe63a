/*
 * Wraps texts in pairs of opening and closing tags; AddSymbols chains the two single-tag
 * functions, and colours are written through QZTextUtil::ColorToHex.
 */
#include "ui/Text/UITextTools.h"

#include "ui/Text/QZTextUtil.h"

namespace Game::UI {

std::string UITextTools::AddStyleSymbol(const std::string& text, TextStyle style) {
    const char* tag = nullptr;
    switch (style) {
        case TextStyle::b:
            tag = "b";
            break;
        case TextStyle::i:
            tag = "i";
            break;
        case TextStyle::u:
            tag = "u";
            break;
        case TextStyle::s:
            tag = "s";
            break;
        case TextStyle::sub:
            tag = "sub";
            break;
        case TextStyle::sup:
            tag = "sup";
            break;
        default:
            return text;
    }
    return "[" + std::string(tag) + "]" + text + "[/" + tag + "]";
}

std::string UITextTools::AddColorSymbol(const std::string& text, const Engine::UI::Color& color) {
    return "[" + QZTextUtil::ColorToHex(color) + "]" + text + "[-]";
}

// For "x" with bold and then opaque red the result is "[FF0000FF][b]x[/b][-]".
std::string UITextTools::AddSymbols(const std::string& text, const std::vector<Symbol>& styles) {
    std::string out = text;
    for (const Symbol& s : styles) {
        // A variant holds one alternative at a time, so at most one of these two lines acts; an
        // empty step matches neither and leaves the text as it is.
        if (const auto* style = std::get_if<TextStyle>(&s)) out = AddStyleSymbol(out, *style);
        if (const auto* color = std::get_if<Engine::UI::Color>(&s)) out = AddColorSymbol(out, *color);
    }
    return out;
}

}  // namespace Game::UI
