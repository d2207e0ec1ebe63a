/*
 * Walks the global table once and sorts its records by id: low ids become constants kept here, the
 * others make a language whose word table is loaded and handed to WordInfo. A bad record costs
 * only itself, while a missing table leaves the constants empty.
 */
#include "data/GlobaInfo.h"

#include "data/WordInfo.h"
#include "engine/core/Log.h"

namespace Game {

void GlobaInfo::InitGlobalInfo(const Json::Value* parsed, WordInfo& words, const TableLoader& loadTable) {
    // Only stored constants count as done, so after a missing table a later call tries again.
    if (!mGameGlobal.empty()) return;
    const Json::Value* records = parsed ? Json::Member(*parsed, "Globaldata") : nullptr;
    if (!records || !records->is_array()) {
        // The game cannot show a word without this table; start-up goes on so the player still
        // reaches the lobby, and the log says why every text is missing.
        Engine::Log::Error(
            "GlobaInfo : InitGlobalInfo() : the global table \"Globaldata\" is missing or broken");
        return;
    }
    size_t index = 0;
    for (const auto& record : *records) {
        const Json::Value* idValue = Json::Member(record, "ID");
        const Json::Value* dataValue = Json::Member(record, "c_data");
        auto id = idValue ? Json::AsInt32(*idValue) : std::nullopt;
        auto data = dataValue ? Json::AsText(*dataValue) : std::nullopt;
        if (!id || !data) {
            Engine::Log::Error(
                Engine::Format("GlobaInfo : InitGlobalInfo() : record {0} is bad; skipped", index));
        } else if (*id < FirstLanguageId) {
            // emplace keeps the first text of a repeated id; the later one is only logged.
            if (!mGameGlobal.emplace(*id, *data).second)
                Engine::Log::Error(
                    Engine::Format("GlobaInfo : InitGlobalInfo() : constant {0} occurs twice", *id));
        } else {
            // Id 10001 gives the path "Data/words/10001". When that table can't be loaded the
            // language is still passed on, with a null table.
            std::string key = std::to_string(*id);
            std::optional<Json::Value> table = loadTable ? loadTable("Data/words/" + key) : std::nullopt;
            words.AddLanguage(table ? &*table : nullptr, *data, key);
        }
        // Bad records are counted too, so a logged number is the record's position in the table,
        // from 0.
        ++index;
    }
}

std::optional<std::string> GlobaInfo::GetGlobalMsgByID(int id) const {
    auto it = mGameGlobal.find(id);
    if (it != mGameGlobal.end()) return it->second;
    Engine::Log::Info("not find the global value from id: " + std::to_string(id));
    return std::nullopt;
}

}  // namespace Game
