/*
 * Reports the platform, fixed at compile time, and the user's language, worked out at run time
 * from environment variables. The language lookup picks one locale string, cuts it into a language
 * code and a region, and maps the code through a constant table. Chinese and the Serbo-Croatian
 * group are settled before the table is searched. Nothing is cached, so each call reads the
 * environment again.
 */
#include "engine/platform/SystemInfo.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace Engine {
namespace {

// ISO 639-1 codes of the languages the table numbers.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 41> kLanguages{{
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"nb", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
}};

}  // namespace

// The preprocessor keeps one branch per build; a target that matches none of the tested macros
// reports Linux.
Platform SystemInfo::platform() {
#if defined(__ANDROID__)
    return Platform::Android;
#elif defined(__APPLE__)
    return Platform::MacOS;
#elif defined(_WIN32)
    return Platform::Windows;
#else
    return Platform::Linux;
#endif
}

// Case and separator style do not matter: "pt-BR" and "pt_br" both give code "pt" and region "br".
// The region affects the result for Chinese alone.
SystemLanguage SystemInfo::LanguageFromLocale(std::string_view locale) {
    std::string lower;
    for (char c : locale) {
        if (c == '.' || c == '@') break;  // codeset and modifier do not matter
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Without a separator find_first_of returns npos, and substr then takes the whole string. Both
    // views point into lower, which must outlive them.
    std::string_view code = std::string_view(lower).substr(0, lower.find_first_of("_-"));
    std::string_view region =
        code.size() < lower.size() ? std::string_view(lower).substr(code.size() + 1) : "";
    // "zh_TW" gives Traditional; "zh" alone or "zh_CN" gives Simplified. The general Chinese value
    // is not returned here.
    if (code == "zh") {
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant")
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    // These codes share one enum value and are absent from the table, so they must be caught
    // before the search.
    if (code == "hr" || code == "sr" || code == "bs") return SystemLanguage::SerboCroatian;
    for (const auto& [iso, language] : kLanguages)
        if (iso == code) return language;
    return SystemLanguage::Unknown;
}

SystemLanguage SystemInfo::systemLanguage() {
    // The first variable that is set, non-empty and neither "C" nor "POSIX" decides, even when its
    // language turns out Unknown; later ones are then not read.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && value[0] && std::string_view(value) != "C" && std::string_view(value) != "POSIX")
            return LanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

}  // namespace Engine
