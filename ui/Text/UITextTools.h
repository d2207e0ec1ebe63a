#pragma once
// Wrapping texts in style and colour tags, as the screens colour their amounts and names.
#include <string>
#include <variant>
#include <vector>

#include "engine/ui/UIMath.h"

namespace Game::UI {

class UITextTools {
public:
    enum class TextStyle { None = 0, b = 1, i = 2, u = 3, s = 4, sub = 5, sup = 6, color = 7 };
    /// One step of AddSymbols: a style, a colour, or nothing (skipped).
    using Symbol = std::variant<std::monostate, TextStyle, Engine::UI::Color>;

    /// "[b]text[/b]" and the like; None and color give the text unchanged.
    static std::string AddStyleSymbol(const std::string& text, TextStyle style);
    /// "[RRGGBBAA]text[-]", upper case.
    static std::string AddColorSymbol(const std::string& text, const Engine::UI::Color& color);
    /// Applies each step to the result of the previous one, so the last step is outermost.
    static std::string AddSymbols(const std::string& text, const std::vector<Symbol>& styles);
};

}  // namespace Game::UI
