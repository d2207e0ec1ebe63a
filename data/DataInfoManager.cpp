/*
 * Reads the table layouts from a JSON file once, sorts the good records by id range into maps, and
 * hands out clones. OnInit starts an asynchronous read whose completion runs ParseData and then
 * raises the done flag, so a lookup made before that finds nothing. The maps share each record
 * through one pointer, so a change to a stored record shows in both maps that hold it.
 */
#include "data/DataInfoManager.h"

#include "data/DataMgr.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/WebRequest.h"
#include "framework/Util/GameUtil.h"

namespace Game {

void DataInfoManager::OnInit() {
    m_IsDone = false;
    LoadData();
}

void DataInfoManager::LoadData() {
    const std::string url = GameUtil::GetStreamingAssetsPathForWWW() + FileName;
    std::weak_ptr<bool> alive = m_Alive;
    // The read runs on a worker; its completion comes back on the main thread at a frame start.
    Engine::WebRequest::Get(url, [this, alive](const Engine::WebRequest& request) {
        // Tested before any member is touched: the captured this may be dangling by the time the
        // read completes, while the weak pointer can still be asked.
        if (alive.expired()) return;
        if (request.error().empty()) {
            ParseData(request.data());
        } else {
            Engine::Log::Error("DataInfoManager : LoadData() : " + request.error());
        }
        // Raised on failure too, otherwise start-up would wait for ever on a missing file.
        m_IsDone = true;
    });
}

void DataInfoManager::ParseData(const std::vector<uint8_t>& bytes) {
    std::string text(bytes.begin(), bytes.end());
    if (text.empty()) {
        Engine::Log::Error(
            "DataInfoManager : ParseData() : the layout file is empty; no level can be played");
        return;
    }
    Json::Value list;
    try {
        list = Json::ParseWithBomRetry(text);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("DataInfoManager : ParseData() : the layout file does not parse: ") +
                           e.what());
        return;
    }
    if (!list.is_array()) {
        Engine::Log::Error("DataInfoManager : ParseData() : the layout file is not a list of layouts");
        return;
    }
    size_t index = 0;
    for (const auto& record : list) {
        std::string why;
        std::vector<std::string> skipped;
        std::optional<LevelInfo> level = LevelInfo::FromJson(record, &why, &skipped);
        for (const std::string& ball : skipped)
            Engine::Log::Error(Engine::Format("DataInfoManager : ParseData() : {0}, level {1}: {2}; skipped",
                                              FileName, level ? level->id : 0, ball));
        if (!level) {
            Engine::Log::Error(
                Engine::Format("DataInfoManager : ParseData() : {0}, layout {1} is bad ({2}); skipped",
                               FileName, index, why));
        } else if (m_AllLevelDic.count(level->id)) {
            Engine::Log::Error(Engine::Format(
                "DataInfoManager : ParseData() : layout id {0} occurs twice; skipped", level->id));
        } else {
            // The record is moved out here, so from now on the id must come from stored, not
            // level.
            auto stored = std::make_shared<LevelInfo>(std::move(*level));
            m_AllLevelDic.emplace(stored->id, stored);
            // Id 89999 is still an arcade level; 90000 is the first versus id.
            if (stored->id < FirstVersusId) {
                m_LevelDic.emplace(stored->id, stored);
                m_LevelIds.push_back(stored->id);
            } else {
                m_PvPLevelDic.emplace(stored->id, stored);
            }
        }
        // Counts skipped records too, so the index in an error is the position in the file's
        // array, from 0.
        ++index;
    }
}

LevelInfoPtr DataInfoManager::GetLevelData(int levelId, bool fillAllDataInRunTimeForPlay) {
    auto it = m_AllLevelDic.find(levelId);
    if (it == m_AllLevelDic.end()) return nullptr;
    LevelInfo& stored = *it->second;
    // Without a running engine the rules are not looked up and the record keeps its counters.
    if (fillAllDataInRunTimeForPlay && Engine::Engine::CurrentOrNull()) {
        DataMgr* data = DataMgr::Instance();
        const LevelSetInfoDetail* rules =
            data ? data->GameLevelSetInfo().GetLevelSetInfoDetail(levelId) : nullptr;
        if (rules) {
            stored.CueRound = 1;
            stored.Cuetime = rules->LevelTimeMax();
            stored.CueNumber = rules->LevelCueMax();
            stored.CueScore = 0;
        }
    }
    // A clone, so that play can change its level without altering the stored layout.
    return stored.Clone();
}

}  // namespace Game
