#pragma once
// Markup-aware text tools of the rich label: the word wrap with a chosen automatic-break character, the
// styles still open at the end of a cut text and opening them again on the rest, and walking a text one
// visible character at a time. Texts are UTF-8; positions count characters (code points).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UIMath.h"

namespace Engine::UI {
class UILabel;
}

namespace Game::UI {

class QZTextUtil {
public:
    enum class MarkupSymbolType { None = 0, b = 1, i = 2, u = 3, s = 4, sub = 5, sup = 6, color = 7 };
    struct MarkupSymbolInfo {
        MarkupSymbolType symbolType = MarkupSymbolType::None;
        Engine::UI::Color color{0.f, 0.f, 0.f, 1.f};
        friend bool operator==(const MarkupSymbolInfo&, const MarkupSymbolInfo&) = default;
    };

    /// Wraps `text` to the label's width with its font, size, style and letter spacing; markup takes no
    /// width. Automatic breaks are `insertReturnSymbol` (in place of the space they fall on), "\n" stays.
    /// False when there is no label or the text did not fit as whole words.
    static bool WrapText(Engine::UI::UILabel* label, const std::string& text, std::string& final,
                         char32_t insertReturnSymbol);
    /// The last character a space: replaced by the symbol; otherwise the symbol is appended.
    static void EndLine(std::u32string& builder, char32_t insertReturnSymbol);
    static bool IsSpace(char32_t c) { return c == U' ' || (c >= 0x2009 && c <= 0x200B); }
    /// The next visible character from `currentLength` with the markup in front of it (and, for the
    /// last character, a closing tag behind it); nullopt at the end or for a negative length.
    static std::optional<std::string> GetNextCharacter(const std::string& totalText, int currentLength);
    /// The styles still open at the end of `text`, oldest first; empty when none.
    static std::vector<MarkupSymbolInfo> GetCutoffSymbols(const std::string& text);
    /// Reads "[RRGGBB]" or "[RRGGBBAA]"; opaque black and false otherwise.
    static bool TryParseSymbolToColor(const std::string& tag, Engine::UI::Color& color);
    /// Opens the styles at the front of `text` (each in front of the previous, so the newest comes first).
    static std::string AddSymbolsStarting(const std::string& text,
                                          const std::vector<MarkupSymbolInfo>& symbols);
    /// "RRGGBBAA" in upper case.
    static std::string ColorToHex(const Engine::UI::Color& color);

    template <class T>
    static int LastIndexOfByComparison(const std::vector<T>& list,
                                       const std::function<bool(const T&)>& match) {
        if (!match) return -1;
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
            if (match(list[static_cast<size_t>(i)])) return i;
        return -1;
    }
};

}  // namespace Game::UI
