/*
 * Checks the text helpers that work on bracket markup: wrapping, finding styles left open at a
 * cut, stepping by character and adding tags. Wrapping needs a real label because it measures
 * glyphs, while the other helpers work on strings alone. A visible bar is passed as the break
 * symbol so that automatic breaks can be told from newlines in the source.
 */
#include <gtest/gtest.h>

#include "ui/Text/QZTextUtil.h"
#include "ui/Text/UITextTools.h"
#include "ui/UIFixture.h"

using namespace Game::UI;
using Sym = QZTextUtil::MarkupSymbolType;

namespace {

class TextToolsTest : public UITest::UIFixture {
protected:
    /// A label 100 wide with 10-unit glyphs: ten characters per row.
    Engine::UI::UILabel& Label() {
        auto& l = engine().CreateObject("label", &uiRoot->sceneObject()).AddComponent<Engine::UI::UILabel>();
        l.SetFontSize(10);
        l.SetDimensions(100, 10);
        return l;
    }
};

// The result is false when a word had to be cut, even though all of its text is in the output;
// extra rows alone do not make it false.
TEST_F(TextToolsTest, WrapTable) {
    struct Case {
        const char* text;
        const char* wrapped;  // '|' stands for the automatic-break symbol
        bool fits;
    };
    const Case cases[] = {
        {"hello world", "hello|world", true},                      // the space becomes the break
        {"abcdefghijklmno", "abcdefghij|klmno", false},            // a word wider than the row is cut
        {"ab\ncd", "ab\ncd", true},                                // "\n" stays, no break symbol
        {"[ff0000]abc[-]defghij", "[ff0000]abc[-]defghij", true},  // markup takes no width
        {"一二三四五六七", "一二三四五|六七", true},               // Chinese breaks anywhere (20 wide)
    };
    Engine::UI::UILabel& label = Label();
    for (const Case& c : cases) {
        std::string out;
        const bool fits = QZTextUtil::WrapText(&label, c.text, out, U'|');
        EXPECT_EQ(out, c.wrapped) << c.text;
        EXPECT_EQ(fits, c.fits) << c.text;
    }
    // Stale content shows that the output is cleared even when there is no label to measure with.
    std::string out = "x";
    EXPECT_FALSE(QZTextUtil::WrapText(nullptr, "a", out, U'|'));
    EXPECT_TRUE(out.empty());
}

TEST_F(TextToolsTest, CutoffSymbolsAndReopening) {
    // Closing the bold tag removes it although the colour was opened later, so tags need not close
    // in nested order. Only the colour is still open at the end.
    auto open = QZTextUtil::GetCutoffSymbols("[b]bold [ff0000]red[/b] still red");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].symbolType, Sym::color);
    EXPECT_EQ(QZTextUtil::ColorToHex(open[0].color), "FF0000FF");
    auto sub = QZTextUtil::GetCutoffSymbols("H[sub]2");
    ASSERT_EQ(sub.size(), 1u);
    EXPECT_EQ(sub[0].symbolType, Sym::sub);
    EXPECT_TRUE(QZTextUtil::GetCutoffSymbols("[b]x[/b][ff0000]y[-][c]z").empty());
    EXPECT_EQ(QZTextUtil::GetCutoffSymbols("[zz0000]x[/i]").size(), 0u);  // not tags, unmatched closer

    // Each symbol is put in front of the text so far, so the last in the list ends up outermost.
    EXPECT_EQ(QZTextUtil::AddSymbolsStarting("x", {{Sym::b}, {Sym::color, {1, 0, 0, 1}}}), "[FF0000FF][b]x");
    Engine::UI::Color c;
    EXPECT_TRUE(QZTextUtil::TryParseSymbolToColor("[00ff00]", c));
    EXPECT_FALSE(QZTextUtil::TryParseSymbolToColor("[00fg00]", c));
    // A failed parse does not keep the green from the call before; it resets the colour to opaque
    // black.
    EXPECT_EQ(c, Engine::UI::Color(0, 0, 0, 1));
}

TEST_F(TextToolsTest, NextCharacterKeepsMarkupWhole) {
    EXPECT_EQ(QZTextUtil::GetNextCharacter("ab", 0), "a");
    EXPECT_EQ(QZTextUtil::GetNextCharacter("ab", 1), "b");
    EXPECT_EQ(QZTextUtil::GetNextCharacter("ab", 2), std::nullopt);
    EXPECT_EQ(QZTextUtil::GetNextCharacter("ab", -1), std::nullopt);
    EXPECT_EQ(QZTextUtil::GetNextCharacter("[b]x[/b]", 0), "[b]x[/b]");  // the last one takes its closer
    // The index counts characters, not bytes: each of these takes three bytes in UTF-8, yet index
    // 1 is the second one.
    EXPECT_EQ(QZTextUtil::GetNextCharacter("中文", 1), "文");
}

TEST_F(TextToolsTest, StyleAndColourWrapping) {
    EXPECT_EQ(UITextTools::AddColorSymbol("9", {1, 0, 0, 1}), "[FF0000FF]9[-]");
    EXPECT_EQ(UITextTools::AddStyleSymbol("x", UITextTools::TextStyle::sub), "[sub]x[/sub]");
    // A colour needs a value that the style alone does not carry, so the text comes back
    // unchanged.
    EXPECT_EQ(UITextTools::AddStyleSymbol("x", UITextTools::TextStyle::color), "x");
    // The empty entry is skipped, and later entries wrap earlier ones. Channels are scaled to 255:
    // 0.9215686 gives 235, written EB, and 0.0156863 gives 4.
    EXPECT_EQ(UITextTools::AddSymbols("x", {UITextTools::TextStyle::b, std::monostate{},
                                            Engine::UI::Color(1, 0.9215686f, 0.0156863f, 1)}),
              "[FFEB04FF][b]x[/b][-]");
    std::u32string one = U" ";
    // A trailing space is normally replaced by the break, but when it is the only character it is
    // kept and the break is added after it.
    QZTextUtil::EndLine(one, U'|');
    EXPECT_EQ(one, U" |");
    std::u32string two = U"a ";
    QZTextUtil::EndLine(two, U'|');
    EXPECT_EQ(two, U"a|");
}

}  // namespace
