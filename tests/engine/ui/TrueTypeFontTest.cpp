// The system font's bold style: a character only the regular faces have (Chinese) is drawn thicker in
// bold, and a character of a real bold face is left as that face draws it.
#include <gtest/gtest.h>

#include "engine/ui/TrueTypeFont.h"

namespace {

using Engine::UI::GlyphInfo;
using Engine::UI::TrueTypeFont;

float Width(const GlyphInfo& g) {
    return g.v1.x - g.v0.x;
}

TEST(TrueTypeFontTest, BoldChineseIsThickenedAndRealBoldIsNot) {
    auto font = TrueTypeFont::Default();
    ASSERT_TRUE(font) << "the system font could not be read";
    GlyphInfo regular, bold;
    ASSERT_TRUE(font->GetGlyph(U'球', 40, false, regular));
    ASSERT_TRUE(font->GetGlyph(U'球', 40, true, bold));
    EXPECT_GT(Width(bold), Width(regular));
    EXPECT_GT(bold.advance, regular.advance);
    EXPECT_GT(bold.v1.y, regular.v1.y);        // grows upwards
    EXPECT_FLOAT_EQ(bold.v0.y, regular.v0.y);  // on the same baseline

    // The Latin bold comes from its own face: its picture is that face's, not a thickened regular one.
    GlyphInfo latinRegular, latinBold, again;
    ASSERT_TRUE(font->GetGlyph(U'l', 40, false, latinRegular));
    ASSERT_TRUE(font->GetGlyph(U'l', 40, true, latinBold));
    ASSERT_TRUE(font->GetGlyph(U'l', 40, true, again));
    EXPECT_EQ(latinBold.uv0, again.uv0);  // one picture per glyph, size and style
    EXPECT_NE(latinBold.uv0, latinRegular.uv0);
}

}  // namespace
