// Every character of every shipped word, in every language, has a glyph in the faces the game draws
// labels with (regular and bold chains of the system font), so no text shows a missing-glyph box.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "WordTables.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/TrueTypeFont.h"
#include "engine/ui/Utf8.h"

namespace ContentCheck {
namespace {

using Engine::UI::TrueTypeFont;

/// Characters of `text` (markup stripped, line breaks and spaces skipped) that no face of the chain has.
std::set<char32_t> MissingGlyphs(TrueTypeFont& font, const std::string& text, bool bold) {
    std::set<char32_t> missing;
    for (char32_t ch : Engine::UI::StripMarkup(Engine::UI::Utf8ToU32(text))) {
        if (ch == U'\n' || ch == U'\\' || ch == U' ') continue;
        Engine::UI::GlyphInfo glyph;
        if (!font.GetGlyph(ch, 32, bold, glyph)) missing.insert(ch);
    }
    return missing;
}

std::string Codes(const std::set<char32_t>& chars) {
    std::ostringstream out;
    for (char32_t c : chars) out << " U+" << std::hex << std::uppercase << static_cast<unsigned>(c);
    return out.str();
}

TEST(WordGlyphsCheck, TheProbeSeesACharacterNoFaceHas) {
    auto font = TrueTypeFont::Default();
    ASSERT_TRUE(font) << "the system font could not be read";
    // A private-use character: no shipped face draws it, so the probe must name it.
    EXPECT_EQ(MissingGlyphs(*font,
                            "a\xEE\x80\x80"
                            "b",
                            false),
              std::set<char32_t>{0xE000});
    EXPECT_TRUE(MissingGlyphs(*font, "a b\\n[FFEB04]c[-]", true).empty());
}

TEST(WordGlyphsCheck, EveryWordOfEveryLanguageRendersInBothStyles) {
    auto font = TrueTypeFont::Default();
    ASSERT_TRUE(font) << "the system font could not be read";
    ASSERT_GE(Global().languages.size(), 4u);
    for (const auto& lang : Global().languages) {
        for (bool bold : {false, true}) {
            const auto name = MissingGlyphs(*font, lang.name, bold);
            EXPECT_TRUE(name.empty()) << "language name " << lang.name << " lacks" << Codes(name);
            for (const auto& [id, text] : LoadWords(lang.entryId)) {
                const auto missing = MissingGlyphs(*font, text, bold);
                EXPECT_TRUE(missing.empty())
                    << lang.name << " word " << id << (bold ? " (bold)" : "")
                    << " has characters without a glyph:" << Codes(missing) << " in \"" << text << "\"";
            }
        }
    }
}

}  // namespace
}  // namespace ContentCheck
