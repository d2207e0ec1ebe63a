/*
 * Cuts, scans and rebuilds marked-up texts with the engine's tag parser, so that a tag is not
 * taken for visible characters. The scanning functions work on a UTF-32 copy, where one index is
 * one code point, and convert the whole text again on each call. GetCutoffSymbols finds the styles
 * open at a cut and AddSymbolsStarting opens them again on the rest, using ColorToHex for colours.
 * Nothing is kept between calls.
 */
#include "ui/Text/QZTextUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ui/TextMarkup.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/Utf8.h"

namespace Game::UI {

using Engine::UI::MarkupType;
using Engine::UI::ParseMarkup;

bool QZTextUtil::WrapText(Engine::UI::UILabel* label, const std::string& text, std::string& final,
                          char32_t insertReturnSymbol) {
    // Cleared before `text` is read, so the two must not be the same string; without a label the
    // result is empty.
    final.clear();
    if (!label) return false;
    return label->Wrap(text, final, insertReturnSymbol);
}

void QZTextUtil::EndLine(std::u32string& builder, char32_t insertReturnSymbol) {
    // "ab " has its space replaced, but a builder holding a single space keeps it and gets the
    // symbol appended, so the line does not lose its one character.
    if (builder.size() >= 2 && builder.back() == U' ') {
        builder.back() = insertReturnSymbol;
    } else {
        builder.push_back(insertReturnSymbol);
    }
}

// The caller moves on by the character count of the returned piece, markup included. "[b]ab[/b]"
// gives "[b]a" at 0 and "b[/b]" at 4; at 9 nothing is left.
std::optional<std::string> QZTextUtil::GetNextCharacter(const std::string& totalText, int currentLength) {
    if (currentLength < 0) return std::nullopt;
    const std::u32string text = Engine::UI::Utf8ToU32(totalText);
    size_t at = static_cast<size_t>(currentLength);
    while (at < text.size()) {
        Engine::UI::MarkupTag tag = ParseMarkup(text, at);
        if (!tag) break;
        at += static_cast<size_t>(tag.length);
    }
    if (at >= text.size()) return std::nullopt;
    size_t end = at + 1;
    if (end < text.size()) {
        Engine::UI::MarkupTag tag = ParseMarkup(text, end);
        // A tag that reaches the end of the text has no later character to travel with, so it
        // joins this one.
        if (tag && end + static_cast<size_t>(tag.length) >= text.size()) end = text.size();
    }
    // Cut from currentLength and not from `at`, which keeps the skipped markup in front of the
    // character.
    return Engine::UI::U32ToUtf8(std::u32string_view(text).substr(static_cast<size_t>(currentLength),
                                                                  end - static_cast<size_t>(currentLength)));
}

namespace {
QZTextUtil::MarkupSymbolType TypeOf(MarkupType t) {
    using S = QZTextUtil::MarkupSymbolType;
    switch (t) {
        case MarkupType::Bold:
            return S::b;
        case MarkupType::Italic:
            return S::i;
        case MarkupType::Underline:
            return S::u;
        case MarkupType::Strike:
            return S::s;
        case MarkupType::Sub:
            return S::sub;
        case MarkupType::Sup:
            return S::sup;
        // Both share one type so that the end tag can find the colour it closes.
        case MarkupType::Color:
        case MarkupType::ColorEnd:
            return S::color;
        default:
            return S::None;
    }
}
}  // namespace

// Tags need not be nested properly: in "[b][ff0000]x[/b]y" the closing tag removes the bold entry
// from under the colour, and the colour alone is returned.
std::vector<QZTextUtil::MarkupSymbolInfo> QZTextUtil::GetCutoffSymbols(const std::string& utf8) {
    std::vector<MarkupSymbolInfo> open;
    const std::u32string text = Engine::UI::Utf8ToU32(utf8);
    for (size_t at = 0; at < text.size();) {
        Engine::UI::MarkupTag tag = ParseMarkup(text, at);
        if (!tag) {
            ++at;
            continue;
        }
        const MarkupSymbolType type = TypeOf(tag.type);
        if (tag.type == MarkupType::IgnoreColor) {
            // switching colouring off or on opens nothing
        } else if (tag.closing || tag.type == MarkupType::ColorEnd) {
            // Searched from the newest, so "[ff0000][00ff00]a[-]" leaves the first colour open. A
            // closing tag without an open partner changes nothing.
            for (int i = static_cast<int>(open.size()) - 1; i >= 0; --i) {
                if (open[static_cast<size_t>(i)].symbolType == type) {
                    open.erase(open.begin() + i);
                    break;
                }
            }
        } else if (type != MarkupSymbolType::None) {
            open.push_back(
                {type, type == MarkupSymbolType::color ? tag.color : Engine::UI::Color(0, 0, 0, 1)});
        }
        at += static_cast<size_t>(tag.length);
    }
    return open;
}

bool QZTextUtil::TryParseSymbolToColor(const std::string& tag, Engine::UI::Color& color) {
    color = Engine::UI::Color(0.f, 0.f, 0.f, 1.f);
    const std::u32string t = Engine::UI::Utf8ToU32(tag);
    Engine::UI::MarkupTag parsed = ParseMarkup(t, 0);
    // The tag must fill the whole string: "[ff0000]x" fails, since the tag is 8 characters long
    // and the string 9.
    if (!parsed || parsed.type != MarkupType::Color || static_cast<size_t>(parsed.length) != t.size())
        return false;
    color = parsed.color;
    return true;
}

std::string QZTextUtil::ColorToHex(const Engine::UI::Color& c) {
    // Clamping keeps each channel at two digits, so the buffer of eight digits and a terminator
    // suffices. 0.5 becomes 127.5, is rounded to 128 and prints as 80.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    char buf[9];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

// Bold followed by opaque red gives "[FF0000FF][b]text". No closing tags are added.
std::string QZTextUtil::AddSymbolsStarting(const std::string& text,
                                           const std::vector<MarkupSymbolInfo>& symbols) {
    std::string out = text;
    for (const MarkupSymbolInfo& s : symbols) {
        switch (s.symbolType) {
            case MarkupSymbolType::b:
                out = "[b]" + out;
                break;
            case MarkupSymbolType::i:
                out = "[i]" + out;
                break;
            case MarkupSymbolType::u:
                out = "[u]" + out;
                break;
            case MarkupSymbolType::s:
                out = "[s]" + out;
                break;
            case MarkupSymbolType::sub:
                out = "[sub]" + out;
                break;
            case MarkupSymbolType::sup:
                out = "[sup]" + out;
                break;
            case MarkupSymbolType::color:
                out = "[" + ColorToHex(s.color) + "]" + out;
                break;
            case MarkupSymbolType::None:
                break;
        }
    }
    return out;
}

}  // namespace Game::UI
