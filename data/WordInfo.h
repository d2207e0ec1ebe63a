#pragma once
// The localised words: one table per language code (the engine's system-language numbers, 10 English),
// the display names in the order the languages were added, and the current table.
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/JsonRead.h"

namespace Game {

class WordInfo {
public:
    using WordTable = std::unordered_map<int, std::string>;
    static constexpr int EnglishCode = 10;

    /// Adds one language from its parsed word table. `nameAndCode` is "Display name,code"; `tableKey`
    /// names the member of `parsed` holding the records. The first definition of a code wins. A missing
    /// table leaves the language out (logged); a bad record is logged and the others are kept.
    void AddLanguage(const Json::Value* parsed, const std::string& nameAndCode, const std::string& tableKey);
    /// Makes a language current (English when it has no table) and returns the code of the table now
    /// shown: the requested one, or English in its place (the requested code when English is missing
    /// too), so a profile never keeps a language whose words it cannot show.
    int ChangeLanguage(int code);
    /// A word of the current language; nothing (logged) when missing or no table is current.
    std::optional<std::string> GetWordMsgByID(int id) const;
    /// Language code -> display name, in the order the languages were added.
    const std::vector<std::pair<int, std::string>>& GetAllLanguageMsg() const { return mLanguageMap; }
    bool HasLanguage(int code) const;

private:
    const WordTable* mGameWords = nullptr;
    std::unordered_map<int, WordTable> mAllGameWords;
    std::vector<std::pair<int, std::string>> mLanguageMap;
};

}  // namespace Game
