/*
 * Checks label layout with a fake font whose widths are known in advance: a character is as wide
 * as the font size, and a Chinese one twice that. Each test gets its label from the fixture's
 * helper and then reads back the processed text, the size or the vertices that OnFill writes. No
 * frame is stepped here, so a setter's effect has to show as soon as the result is read.
 */
#include <gtest/gtest.h>

#include "UITestWorld.h"

using namespace Engine::UI;

namespace {

class UILabelTest : public ::testing::Test {
protected:
    UILabel& Label(const std::string& text, UILabel::Overflow overflow, glm::ivec2 size, int fontSize = 10) {
        UILabel& l = world.Widget<UILabel>("label", nullptr, {0, 0}, size);
        l.SetFontSize(fontSize);
        l.SetOverflow(overflow);
        l.SetText(text);
        return l;
    }
    UITest::World world;
};

TEST_F(UILabelTest, OverflowModesDecideSizeAndText) {
    // At size 10 an 80 wide label holds eight characters. ResizeHeight therefore breaks at the
    // space and grows to two lines, 20 high, while ClampContent has room for one line and cuts it
    // after eight.
    struct Case {
        const char* text;
        UILabel::Overflow overflow;
        glm::ivec2 size;
        glm::ivec2 expectedSize;
        const char* expectedText;
        int expectedFontSize;
    } cases[] = {
        {"hello", UILabel::Overflow::ResizeFreely, {2, 2}, {50, 10}, "hello", 10},
        {"你好", UILabel::Overflow::ResizeFreely, {2, 2}, {40, 10}, "你好", 10},
        {"hello world", UILabel::Overflow::ResizeHeight, {80, 2}, {80, 20}, "hello\nworld", 10},
        {"hello world", UILabel::Overflow::ClampContent, {80, 10}, {80, 10}, "hello wo", 10},
        // Shrinks until the text fits: at size 5 two lines of ten characters fit into 10 units.
        {"hello world", UILabel::Overflow::ShrinkContent, {50, 10}, {50, 10}, "hello\nworld", 5},
    };
    for (const Case& c : cases) {
        UILabel& l = Label(c.text, c.overflow, c.size);
        EXPECT_EQ(l.processedText(), c.expectedText) << c.text;
        EXPECT_EQ(l.finalFontSize(), c.expectedFontSize) << c.text;
        EXPECT_EQ(glm::ivec2(l.width(), l.height()), c.expectedSize) << c.text;
        // Every row builds its own label, so the old one goes at once. The reference is dead after
        // this.
        world.engine().DestroyImmediate(&l.sceneObject());
    }
}

TEST_F(UILabelTest, EffectsRepeatTheGlyphsBehindThemInTheEffectColour) {
    // Two glyphs give two quads, and each effect adds whole copies of them: one for Shadow, four
    // for Outline (2 x 5 = 10), eight for Outline8 (2 x 9 = 18).
    struct Case {
        UILabel::Effect effect;
        int quads;
    } cases[] = {{UILabel::Effect::None, 2},
                 {UILabel::Effect::Shadow, 4},
                 {UILabel::Effect::Outline, 10},
                 {UILabel::Effect::Outline8, 18}};
    UILabel& l = Label("ab", UILabel::Overflow::ResizeFreely, {2, 2});
    l.SetEffectColor(Color(0, 0, 0, 0.5f));
    l.SetAlpha(0.5f);
    for (const Case& c : cases) {
        l.SetEffectStyle(c.effect);
        UIGeometry g;
        l.OnFill(g);
        EXPECT_EQ(g.QuadCount(), c.quads);
        if (c.effect != UILabel::Effect::None) {
            EXPECT_EQ(g.vertices.front().color, Color(0, 0, 0, 0.25f));  // effect alpha x label alpha
            EXPECT_EQ(g.vertices.back().color, Color(1, 1, 1, 0.5f));    // the text itself comes last
        }
    }
}

TEST_F(UILabelTest, AlignmentFollowsThePivotOrTheSetting) {
    // The text is 20 wide in a 100 wide label. Centred it starts at -10; right-aligned it ends at
    // 50 and so starts at 30.
    UILabel& l = Label("ab", UILabel::Overflow::ClampContent, {100, 10});
    auto firstX = [&] {
        UIGeometry g;
        l.OnFill(g);
        return g.vertices.front().position.x;
    };
    EXPECT_FLOAT_EQ(firstX(), -10.f);  // centre pivot: centred
    l.SetAlignment(UILabel::Alignment::Right);
    EXPECT_FLOAT_EQ(firstX(), 30.f);
    l.SetAlignment(UILabel::Alignment::Automatic);
    l.SetPivot(UIWidget::Pivot::Left);  // the rectangle stays put: local x now starts at 0
    EXPECT_FLOAT_EQ(firstX(), 0.f);
}

TEST_F(UILabelTest, WrapServiceMeasuresWithTheLabelsOwnSettings) {
    // Four characters of 20 fill the 80 wide line, so "def" moves to the next one. The third
    // argument of Wrap replaces the space at the break.
    UILabel& l = Label("", UILabel::Overflow::ResizeHeight, {80, 10});
    l.SetSpacingX(10);  // every character now takes 20
    std::string out;
    EXPECT_TRUE(l.Wrap("abc def", out, U'\a'));
    EXPECT_EQ(out, "abc\adef");
}

}  // namespace
