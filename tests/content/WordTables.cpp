/*
 * Reads the language records and the word tables from the JSON sources into plain maps and lists
 * for the tests. The global table is split by id into constants and languages, and a language's
 * entry id then selects its word file. Malformed or repeated records are reported as test failures
 * while loading goes on, so one run shows them all.
 */
#include "WordTables.h"

#include <gtest/gtest.h>

#include "ContentFiles.h"

namespace ContentCheck {
namespace {

Globals LoadGlobals() {
    Globals g;
    const Json file = ReadJson(DataDir() / "Globaldata.json");
    for (const auto& rec : file.at("Globaldata")) {
        auto id = AsInt(rec.at("ID"));
        if (!id || !rec.at("c_data").is_string()) {
            ADD_FAILURE() << "malformed global record " << rec.dump();
            continue;
        }
        const std::string text = rec["c_data"].get<std::string>();
        // Ids below 10001 are constants; the rest are languages.
        if (*id < 10001) {
            EXPECT_TRUE(g.constants.emplace(*id, text).second) << "constant " << *id << " repeats";
            continue;
        }
        const auto comma = text.find(',');
        Language lang;
        lang.entryId = *id;
        if (comma != std::string::npos) {
            lang.name = text.substr(0, comma);
            // "English,10" gives the name "English" and the code 10. Without a comma the name
            // stays empty and the code -1, which the check below reports.
            lang.code = AsInt(Json(text.substr(comma + 1))).value_or(-1);
        }
        EXPECT_FALSE(lang.name.empty() || lang.code < 0)
            << "language record " << *id << " is not \"Name,code\"";
        g.languages.push_back(lang);
    }
    return g;
}

}  // namespace

const Globals& Global() {
    // Loaded on the first call, so bad records are reported in whichever test asks first.
    static const Globals g = LoadGlobals();
    return g;
}

WordTable LoadWords(int entryId) {
    WordTable table;
    const Json file = ReadJson(DataDir() / "words" / (std::to_string(entryId) + ".json"));
    const std::string key = std::to_string(entryId);
    if (!file.is_object() || !file.contains(key) || !file[key].is_array()) {
        ADD_FAILURE() << "word table " << entryId << " has no list under \"" << key << "\"";
        return table;
    }
    for (const auto& rec : file[key]) {
        auto id = rec.contains("c_id") ? AsInt(rec["c_id"]) : std::nullopt;
        if (!id || !rec.contains("c_words") || !rec["c_words"].is_string()) {
            ADD_FAILURE() << "word table " << entryId << ": malformed record " << rec.dump();
            continue;
        }
        // emplace keeps the first text when an id repeats.
        EXPECT_TRUE(table.emplace(*id, rec["c_words"].get<std::string>()).second)
            << "word table " << entryId << ": id " << *id << " repeats";
    }
    return table;
}

}  // namespace ContentCheck
