#pragma once
// What the game asks of the device it runs on: the platform and the user's language.
#include <string_view>

namespace Engine {

/// Platforms the game tells apart (streaming-assets URLs differ on the mobile ones).
enum class Platform { Linux, Windows, MacOS, Android, IPhone };

/// Languages in the numbering the game's tables use (English 10, Chinese 6, ...).
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42
};

class SystemInfo {
public:
    static Platform platform();
    /// The user's language from the locale environment (LC_ALL, LC_MESSAGES, LANG), Unknown when unset
    /// or not in the table. Chinese locales give ChineseSimplified or ChineseTraditional by region.
    static SystemLanguage systemLanguage();
    /// Maps a locale name such as "en_US.UTF-8", "zh_TW" or "pt-BR" to a language.
    static SystemLanguage LanguageFromLocale(std::string_view locale);
};

}  // namespace Engine
