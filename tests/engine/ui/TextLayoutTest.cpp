/*
 * Exercises the text code from tag parsing through wrapping and measuring to the quads that get
 * drawn. Table texts are UTF-8 literals converted to UTF-32 for the calls, and wrapped results are
 * converted back for comparison. The layout tests share one fake font with round glyph widths, so
 * expected breaks and sizes can be worked out by hand. Wrapping, measuring and printing have to
 * agree on what a tag is, since a tag takes no width in any of them.
 */
#include <gtest/gtest.h>

#include "UITestWorld.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/Utf8.h"

using namespace Engine::UI;

namespace {

TEST(TextMarkupTest, ReadsEachTagAndRejectsLookAlikes) {
    struct Case {
        const char* text;
        // Counts the brackets but not the text after them, so "[ff0000]x" gives 8. Zero means that
        // no tag starts here and the characters stay ordinary text.
        int length;
        MarkupType type;
        bool closing;
        Color color;
    } cases[] = {
        {"[ff0000]x", 8, MarkupType::Color, false, {1, 0, 0, 1}},
        {"[00FF0080]", 10, MarkupType::Color, false, {0, 1, 0, 128 / 255.f}},
        {"[-]", 3, MarkupType::ColorEnd, false, {0, 0, 0, 1}},
        {"[b]", 3, MarkupType::Bold, false, {0, 0, 0, 1}},
        {"[/b]", 4, MarkupType::Bold, true, {0, 0, 0, 1}},
        {"[i]", 3, MarkupType::Italic, false, {0, 0, 0, 1}},
        {"[u]", 3, MarkupType::Underline, false, {0, 0, 0, 1}},
        {"[/s]", 4, MarkupType::Strike, true, {0, 0, 0, 1}},
        {"[sub]", 5, MarkupType::Sub, false, {0, 0, 0, 1}},
        {"[/sup]", 6, MarkupType::Sup, true, {0, 0, 0, 1}},
        {"[c]", 3, MarkupType::IgnoreColor, false, {0, 0, 0, 1}},
        {"[/c]", 4, MarkupType::IgnoreColor, true, {0, 0, 0, 1}},
        {"[ff00]", 0, MarkupType::None, false, {0, 0, 0, 1}},
        {"[gg0000]", 0, MarkupType::None, false, {0, 0, 0, 1}},
        {"[/ff0000]", 0, MarkupType::None, false, {0, 0, 0, 1}},
        {"[b", 0, MarkupType::None, false, {0, 0, 0, 1}},
        {"[img]", 0, MarkupType::None, false, {0, 0, 0, 1}},
        {"b]", 0, MarkupType::None, false, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        MarkupTag t = ParseMarkup(Utf8ToU32(c.text), 0);
        EXPECT_EQ(t.length, c.length) << c.text;
        EXPECT_EQ(t.type, c.type) << c.text;
        EXPECT_EQ(t.closing, c.closing) << c.text;
        // The colour column matters for colour tags alone. With eight digits the last pair is
        // alpha: hexadecimal 80 is 128, hence 128 / 255.
        if (t.type == MarkupType::Color) {
            for (int k = 0; k < 4; ++k) EXPECT_NEAR(t.color[k], c.color[k], 1e-6f) << c.text;
        }
    }
    // Known tags are removed, while the unknown [x] stays as visible text.
    EXPECT_EQ(U32ToUtf8(StripMarkup(Utf8ToU32("[b]a[ff0000]b[-][/b]c[x]"))), "abc[x]");
}

class WrapTest : public ::testing::Test {
protected:
    // The result points at the fixture's font, so it must not outlive the fixture. A maxLines of 0
    // sets no limit.
    TextSettings Settings(float width, int maxLines = 0) {
        TextSettings s;
        s.font = &font;
        s.fontSize = 10;
        s.regionWidth = width;
        s.maxLines = maxLines;
        return s;
    }
    // At size 10 a Latin glyph advances by 10 and a Chinese one by 20, and the pair AV is kerned
    // by -2.
    UITest::FakeFont font;
};

TEST_F(WrapTest, WrapsWordsCutsLongWordsAndKeepsNewlines) {
    // At width 80 eight Latin glyphs fit, so the eleven of "hello world" need two lines. The
    // result is false both when a word had to be cut and when the line limit dropped text, yet the
    // output still holds what fitted. The text with \x01 is written as two literals because the
    // hex escape would otherwise take the following c and d as digits.
    struct Case {
        const char* text;
        float width;
        int maxLines;
        char32_t symbol;
        const char* expected;
        bool fits;
    } cases[] = {
        // The second word moves down; the space it broke at becomes the break.
        {"hello world", 80, 0, U'\n', "hello\nworld", true},
        {"hello world", 80, 0, U'\a', "hello\aworld", true},
        // A word wider than the line is cut where it stops fitting.
        {"abcdefghijkl", 50, 0, U'\n', "abcde\nfghij\nkl", false},
        {"ab\ncd", 100, 0, U'\n', "ab\ncd", true},
        // Markup takes no width.
        {"he[ff0000]llo wor[-]ld", 80, 0, U'\n', "he[ff0000]llo\nwor[-]ld", true},
        {"[b][b][b]hello[/b] world", 110, 0, U'\n', "[b][b][b]hello[/b] world", true},
        // Chinese breaks between any two characters.
        {"你好世界", 50, 0, U'\n', "你好\n世界", true},
        // One line allowed: the rest is cut.
        {"hello world", 80, 1, U'\n', "hello wo", false},
        // A character the font lacks takes no room.
        {"ab\x01"
         "cd",
         40, 0, U'\n',
         "ab\x01"
         "cd",
         true},
    };
    for (const Case& c : cases) {
        std::u32string out;
        bool fits = TextLayout::WrapText(Settings(c.width, c.maxLines), Utf8ToU32(c.text), out, c.symbol);
        EXPECT_EQ(U32ToUtf8(out), c.expected) << c.text;
        EXPECT_EQ(fits, c.fits) << c.text;
    }
}

TEST_F(WrapTest, RegionsThatHoldNoLineGiveNothing) {
    // Filled beforehand, so that the emptiness check proves a failed call clears old output.
    std::u32string out = U"stale";
    EXPECT_FALSE(TextLayout::WrapText(Settings(0.5f), U"abc", out));
    EXPECT_TRUE(out.empty());
    TextSettings s = Settings(100);
    s.regionHeight = 5;  // lower than one line
    EXPECT_FALSE(TextLayout::WrapText(s, U"abc", out));
}

TEST_F(WrapTest, MeasuresWithKerningSpacingAndNoWidthForMarkup) {
    struct Case {
        const char* text;
        float spacingX, spacingY;
        // AV is 10 - 2 + 10 = 18 wide, and a spacing of 2 makes it 20. Two lines of 10 with
        // spacingY 4 are 24 high, as nothing is added after the last line. The widest line, cde,
        // sets the width of 30.
        glm::vec2 size;
    } cases[] = {
        {"AV", 0, 0, {18, 10}},
        {"AV", 2, 0, {20, 10}},  // the spacing after the last character does not count
        {"[ff0000]ab[-]\ncde", 0, 4, {30, 24}},
        {"你a", 0, 0, {30, 10}},
        {"", 0, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        TextSettings s = Settings(1000);
        s.spacingX = c.spacingX;
        s.spacingY = c.spacingY;
        EXPECT_EQ(TextLayout::CalculatePrintedSize(s, Utf8ToU32(c.text)), c.size) << c.text;
    }
}

TEST_F(WrapTest, PrintColoursFollowTheTagStackAndTheTint) {
    TextSettings s = Settings(1000);
    PrintStyle style;
    // Half alpha shows that the tint reaches tag colours too: [ff0000] comes out as red with alpha
    // 0.5.
    style.tint = Color(1, 1, 1, 0.5f);
    UIGeometry g;
    TextLayout::Print(s, U"[ff0000]a[00ff00]b[-]c[-]d[-]e", style, g);
    ASSERT_EQ(g.QuadCount(), 5);
    const Color red(1, 0, 0, 0.5f), green(0, 1, 0, 0.5f), white(1, 1, 1, 0.5f);
    // Each [-] goes back one colour: c is red again and d has the base white. The third [-] has
    // nothing left to undo, so e stays white.
    const Color expected[] = {red, green, red, white, white};
    for (int q = 0; q < 5; ++q) EXPECT_EQ(g.vertices[q * 4].color, expected[q]) << q;
    // Each glyph starts where the previous one ended: markup added no width.
    EXPECT_FLOAT_EQ(g.vertices[4 * 4].position.x, 40.f);

    // Emptied so that the quad count and vertex indices below belong to the second text alone.
    g.Clear();
    style.tint = Color(0, 0, 1, 1);
    TextLayout::Print(s, U"x[c]y[/c][u]z[/u]", style, g);
    ASSERT_EQ(g.QuadCount(), 4);                        // x, y, z and z's underline
    EXPECT_EQ(g.vertices[0].color, Color(0, 0, 1, 1));  // tinted
    EXPECT_EQ(g.vertices[4].color, Color(1, 1, 1, 1));  // [c]: the label's colour is ignored
}

}  // namespace
