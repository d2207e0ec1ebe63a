/*
 * Builds an id-to-word table per language code and answers lookups from one selected table.
 * AddLanguage fills the tables, ChangeLanguage points mGameWords at one of them, and
 * GetWordMsgByID reads through that pointer, so lookups find nothing until a language has been
 * selected.
 */
#include "data/WordInfo.h"

#include "engine/core/Log.h"

namespace Game {

void WordInfo::AddLanguage(const Json::Value* parsed, const std::string& nameAndCode,
                           const std::string& tableKey) {
    // "English,10" splits at index 7 into the name "English" and the code text "10"; without a
    // comma there is no code and the entry is refused.
    size_t comma = nameAndCode.find(',');
    auto code = comma == std::string::npos ? std::nullopt : Json::ParseInt32(nameAndCode.substr(comma + 1));
    if (!code) {
        Engine::Log::Error("WordInfo : AddLanguage() : no language code in \"" + nameAndCode + "\"");
        return;
    }
    if (HasLanguage(*code)) return;
    const Json::Value* records = parsed ? Json::Member(*parsed, tableKey) : nullptr;
    if (!records || !records->is_array()) {
        // Not offered at all: a language without words would show every label empty.
        Engine::Log::Error("WordInfo : AddLanguage() : the word table " + tableKey +
                           " is missing or has no records; " + nameAndCode + " is not offered");
        return;
    }
    // Listed before its records are checked, so a table that is an empty array, or whose records
    // are all bad, still counts as a language.
    mLanguageMap.emplace_back(*code, nameAndCode.substr(0, comma));
    WordTable& table = mAllGameWords[*code];
    size_t index = 0;
    for (const auto& record : *records) {
        const Json::Value* idValue = Json::Member(record, "c_id");
        const Json::Value* wordValue = Json::Member(record, "c_words");
        auto id = idValue ? Json::AsInt32(*idValue) : std::nullopt;
        auto word = wordValue ? Json::AsText(*wordValue) : std::nullopt;
        if (!id || !word) {
            Engine::Log::Error(Engine::Format(
                "WordInfo : AddLanguage() : record {0} of table {1} is bad; skipped", index, tableKey));
        } else if (!table.emplace(*id, std::move(*word)).second) {
            // emplace leaves the first word of an id in place, so a repeat is only reported.
            Engine::Log::Error(Engine::Format("WordInfo : AddLanguage() : word {0} occurs twice in table {1}",
                                              *id, tableKey));
        }
        // Bad records count too, so a logged index is the record's position in the array, from 0.
        ++index;
    }
}

int WordInfo::ChangeLanguage(int code) {
    auto it = mAllGameWords.find(code);
    if (it != mAllGameWords.end()) {
        // Adding languages later does not invalidate this pointer: unordered_map keeps its
        // elements in place when it rehashes.
        mGameWords = &it->second;
        Engine::Log::Info("Change language to " + std::to_string(code));
    } else {
        auto english = mAllGameWords.find(EnglishCode);
        mGameWords = english == mAllGameWords.end() ? nullptr : &english->second;
        Engine::Log::Info("Have no language name " + std::to_string(code) + ", Default Language is English.");
        if (mGameWords) return EnglishCode;
    }
    return code;
}

std::optional<std::string> WordInfo::GetWordMsgByID(int id) const {
    if (mGameWords) {
        auto it = mGameWords->find(id);
        if (it != mGameWords->end()) return it->second;
    }
    Engine::Log::Info("not find the words from id: " + std::to_string(id));
    return std::nullopt;
}

bool WordInfo::HasLanguage(int code) const {
    for (const auto& [c, name] : mLanguageMap)
        if (c == code) return true;
    return false;
}

}  // namespace Game
