/*
 * Checks a table of locale names against the languages they map to, and pins the numbers behind
 * three of the enumerators.
 */
#include <gtest/gtest.h>

#include "engine/platform/SystemInfo.h"

using namespace Engine;

namespace {

TEST(SystemInfoTest, LocaleNamesMapToTheGameLanguageNumbers) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // The rows cover both separators, suffixes after a dot or an at sign, and an upper-case
    // language code. Unknown and empty names give Unknown.
    const Case cases[] = {
        {"en_US.UTF-8", SystemLanguage::English},
        {"en", SystemLanguage::English},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"pt-BR", SystemLanguage::Portuguese},
        {"DE_de", SystemLanguage::German},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"xx_YY", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(SystemInfo::LanguageFromLocale(c.locale), c.language) << c.locale;
    // Inserting or reordering enumerators would shift these numbers and fail here.
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Chinese), 6);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseTraditional), 41);
}

}  // namespace
