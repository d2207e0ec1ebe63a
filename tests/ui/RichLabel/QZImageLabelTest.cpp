/*
 * Covers rich text from its markup to the laid-out rows. The first tests call the static parsers
 * on plain strings: text is split into text and image records, and parameters and alignment tags
 * are read. The later ones set text on a label in a container of known width and inspect the row
 * widgets. With glyphs 10 units wide, row breaks and x positions can be worked out by hand. Layout
 * also writes the container's height, so several tests read it back.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"
#include "ui/RichLabel/QZImageLabel.h"
#include "ui/UIFixture.h"

using namespace Game::UI;
using Info = QZImageLabel::InfoType;
using Align = QZImageLabel::AlignType;

namespace {

// Plain text carries no parameter, while outlined text carries its colour, 000000 when none is
// given. An image keeps its parameter apart from its path, but srcValue retains both as they were
// written.
TEST(QZImageLabelMarkupTest, ParseTable) {
    struct Rec {
        Info type;
        std::string value;
        std::optional<std::string> param;
        std::string src;  // checked for images only
    };
    struct Case {
        std::string text;
        std::vector<Rec> records;
    };
    const Case cases[] = {
        {"a[img]<1.5>Common/coin[/img]b",
         {{Info::Text, "a", {}, ""},
          {Info::Image, "Common/coin", "1.5", "<1.5>Common/coin"},
          {Info::Text, "b", {}, ""}}},
        {"x[ol]<ff0000>y[/ol]z",
         {{Info::Text, "x", {}, ""}, {Info::Text, "y", "ff0000", ""}, {Info::Text, "z", {}, ""}}},
        {"x[ol]y[/ol]", {{Info::Text, "x", {}, ""}, {Info::Text, "y", "000000", ""}}},
        {"[ol]a[/ol][ol]b[/ol]", {{Info::Text, "ab", "000000", ""}}},  // equal params join
        {"t[img]A/b[/img]", {{Info::Text, "t", {}, ""}, {Info::Image, "A/b", {}, "A/b"}}},
        {"", {}},
        {"a[img]A/b", {{Info::Text, "a[img]A/b", {}, ""}}},          // an unclosed image is text
        {"[ol]<00ff00>rest", {{Info::Text, "rest", "00ff00", ""}}},  // an unclosed outline runs to the end
    };
    for (const Case& c : cases) {
        QZImageLabel::InfoList list;
        QZImageLabel::ParseSymbol(c.text, list);
        // The loop below indexes the expected records by the parsed count, so a mismatch has to
        // end the test here.
        ASSERT_EQ(list.size(), c.records.size()) << c.text;
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].type, c.records[i].type) << c.text;
            EXPECT_EQ(list[i].value, c.records[i].value) << c.text;
            EXPECT_EQ(list[i].param, c.records[i].param) << c.text;
            if (list[i].type == Info::Image) {
                EXPECT_EQ(list[i].srcValue, c.records[i].src);
            }
        }
    }
}

TEST(QZImageLabelMarkupTest, AliasesAlignmentAndParameters) {
    std::string s = "[color2]g[color4]";
    QZImageLabel::ReplaceColorSymbol(s);
    EXPECT_EQ(s, "[00ff00]g[ff00ff]");
    std::string rest;
    // The tag is matched without regard to case and cut from the text. An unknown tag is no error:
    // the text comes back whole with the default alignment.
    EXPECT_EQ(QZImageLabel::ParseAlign("[CENTER]x", rest), Align::Center);
    EXPECT_EQ(rest, "x");
    EXPECT_EQ(QZImageLabel::ParseAlign("[centre]x", rest), Align::Default);
    EXPECT_EQ(rest, "[centre]x");
    EXPECT_FLOAT_EQ(QZImageLabel::ParseImgParam("2.5"), 2.5f);
    // A negative scale is clamped to 0, while text that is not a number falls back to 1.
    EXPECT_FLOAT_EQ(QZImageLabel::ParseImgParam("-3"), 0.f);
    EXPECT_FLOAT_EQ(QZImageLabel::ParseImgParam("big"), 1.f);
    Engine::UI::UILabel::Effect effect;
    Engine::UI::Color color;
    EXPECT_FALSE(QZImageLabel::ParseTxtParam(std::nullopt, effect, color));
    // The last two of eight digits are the alpha: 80 in hex is 128, and 128 / 255 is about 0.5.
    EXPECT_TRUE(QZImageLabel::ParseTxtParam("ff000080", effect, color));
    EXPECT_EQ(effect, Engine::UI::UILabel::Effect::Outline8);
    EXPECT_NEAR(color.a, 0.5f, 0.01f);
    // A malformed colour still counts as a request for an outline, so the call succeeds and gives
    // opaque black.
    EXPECT_TRUE(QZImageLabel::ParseTxtParam("abc", effect, color));
    EXPECT_EQ(color, Engine::UI::Color(0, 0, 0, 1));
}

TEST(QZImageLabelMarkupTest, SplitRichTextKeepsOutlinesAndAlignment) {
    auto pieces = QZImageLabel::SplitRichText("[ol]<ff0000>ab[/ol]");
    ASSERT_TRUE(pieces);
    // Each piece holds one visible character. Opening tags stay with the character after them and
    // closing tags with the one before, so joining the pieces gives the source text again.
    EXPECT_EQ(*pieces, (std::vector<std::string>{"[ol]<ff0000>a", "b[/ol]"}));
    auto centred = QZImageLabel::SplitRichText("[center]hi");
    ASSERT_TRUE(centred);
    EXPECT_EQ(*centred, (std::vector<std::string>{"[center]h", "i"}));
    // Empty input gives no result at all, not an empty list.
    EXPECT_FALSE(QZImageLabel::SplitRichText(""));
}

/// A container 100 wide; row labels use 10-unit glyphs.
class QZImageLabelTest : public UITest::UIFixture {
protected:
    // The atlas is registered under UI/Atlas/Icons, which lets markup name its sprites as
    // Icons/coin. The coin, 30 wide, fits a row of 100, while the other sprite, 150 wide, cannot.
    // The rich label shares its object with the container widget, whose width limits the rows.
    QZImageLabelTest() {
        auto atlas = std::make_shared<Engine::UI::UIAtlas>();
        atlas->SetName("Icons");
        atlas->AddSprite({"coin", 0, 0, 30, 30});
        atlas->AddSprite({"wide", 0, 0, 150, 20});
        Engine::UI::UIAtlas::Register("UI/Atlas/Icons", atlas);
        Engine::SceneObject& o = engine().CreateObject("rich", &uiRoot->sceneObject());
        container = &o.AddComponent<Engine::UI::UIWidget>();
        container->SetDimensions(100, 10);
        label = &o.AddComponent<QZImageLabel>();
        label->sourceLabel()->SetFontSize(10);
    }
    /// Row label texts and x positions.
    std::vector<std::pair<std::string, int>> RowTexts() const {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& row : label->rows())
            for (const auto& w : row.widgets)
                if (auto* l = dynamic_cast<Engine::UI::UILabel*>(w.Get()))
                    out.emplace_back(l->text(), static_cast<int>(l->transform().localPosition().x));
        return out;
    }
    Engine::UI::UIWidget* container = nullptr;
    QZImageLabel* label = nullptr;
};

TEST_F(QZImageLabelTest, OneRowIsOneLabelAndTheHeightLeavesOutTheLastSpacing) {
    label->SetSpacing({0, 4});
    label->SetText("short");
    ASSERT_EQ(label->rows().size(), 1u);
    EXPECT_EQ(RowTexts(), (std::vector<std::pair<std::string, int>>{{"short", 0}}));
    // Spacing goes between rows only; counted after the last one as well, it would make this 14.
    EXPECT_EQ(container->height(), 10);
}

TEST_F(QZImageLabelTest, WrappedRowsStartAtZeroAndCarryOpenStyles) {
    // The visible text is 14 glyphs, 140 units, so it breaks at the second space. The first row is
    // 90 wide and starts at 10; the second is 40 wide and starts at 60.
    label->SetText("[right][ff0000]aaaa bbbb cccc[-]");
    ASSERT_EQ(label->rows().size(), 2u);
    const auto rows = RowTexts();
    EXPECT_EQ(rows[0].first, "[ff0000]aaaa bbbb");
    EXPECT_EQ(rows[0].second, 100 - 90);              // right-aligned
    // The reopened tag is written from the parsed colour, hence the upper case and the added alpha
    // digits.
    EXPECT_EQ(rows[1].first, "[FF0000FF]cccc[-]");    // the colour opened again
    EXPECT_EQ(label->rows()[1].align, Align::Right);  // the row keeps the first row's alignment
    EXPECT_EQ(rows[1].second, 60);
    EXPECT_EQ(container->height(), 20);
}

TEST_F(QZImageLabelTest, ANewlineEndsTheRowAndTheNextReadsItsOwnAlignment) {
    label->SetText("[b]ab\n[center]cd");
    const auto rows = RowTexts();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].first, "cd");  // styles are not carried over an explicit break
    // Two glyphs are 20 wide, so centring leaves (100 - 20) / 2 = 40 on the left.
    EXPECT_EQ(rows[1].second, 40);
    EXPECT_EQ(label->rows()[1].align, Align::Center);
}

TEST_F(QZImageLabelTest, ImagesFlowIntoRowsAndAnOverWideOneStandsAlone) {
    // The second image does not fit beside anything, so it gets a row to itself and the letter
    // after it starts a third.
    label->SetText("abcdefg[img]Icons/coin[/img][img]Icons/wide[/img]z");
    const auto& rows = label->rows();
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(rows[0].widgets.size(), 2u);  // 70 of text and the 30-wide coin fill the row exactly
    auto* coin = dynamic_cast<Engine::UI::UISprite*>(rows[0].widgets[1].Get());
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->width(), 30);
    auto* wide = dynamic_cast<Engine::UI::UISprite*>(rows[1].widgets[0].Get());
    ASSERT_NE(wide, nullptr);
    EXPECT_FLOAT_EQ(wide->transform().localPosition().x, 0.f);
    auto* z = dynamic_cast<Engine::UI::UILabel*>(rows[2].widgets.back().Get());
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->text(), "z");
    EXPECT_EQ(wide->width(), 150);  // not scaled down
}

TEST_F(QZImageLabelTest, AGlyphWiderThanItsRowStandsAloneInsteadOfRecursingForever) {
    container->SetDimensions(25, 10);
    label->sourceLabel()->SetFontSize(20);  // glyphs 20 wide; with letter spacing 10 none fits
    // A glyph of 20 plus spacing of 10 needs 30, more than the 25 available. Each row must still
    // accept one glyph, or layout would make no progress.
    label->SetSpacing({10, 0});
    label->SetText("xyz");
    EXPECT_EQ(label->rows().size(), 3u);
}

TEST_F(QZImageLabelTest, OnlyAWidthChangeLaysTheTextOutAgain) {
    label->SetText("aaaa bbbb");
    ASSERT_EQ(label->rows().size(), 1u);
    // A new layout would overwrite the height, so finding 500 after the step shows that none took
    // place.
    container->SetHeight(500);
    Step();
    EXPECT_EQ(label->rows().size(), 1u);
    EXPECT_EQ(container->height(), 500);  // left alone
    // Nine glyphs need 90, so at a width of 50 the two words part, each taking 40.
    container->SetWidth(50);
    Step();
    EXPECT_EQ(label->rows().size(), 2u);
}

TEST_F(QZImageLabelTest, TextOnBottomSitsSmallWidgetsOnTheRowsBaseline) {
    label->SetLayoutStyle(QZImageLabel::LayoutStyle::TextOnBottom);
    label->SetText("ab[img]Icons/coin[/img]");
    const auto& row = label->rows().at(0);
    auto* text = row.widgets[0].Get();
    auto* coin = row.widgets[1].Get();
    // Position y is the top edge, so subtracting the height gives the bottom. The text is 10 high
    // and the coin 30, so equal bottoms put the top of the text 20 lower.
    EXPECT_FLOAT_EQ(text->transform().localPosition().y - text->height(),
                    coin->transform().localPosition().y - coin->height());
}

}  // namespace
