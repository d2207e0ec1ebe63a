#pragma once
// The shipped table layouts ("Data/level.json" among the streaming assets): read once at start-up,
// split into arcade levels (ids below 90000) and versus tables, and handed out as copies. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/LevelInfo.h"
#include "framework/Singleton/Singleton.h"

namespace Game {

class DataInfoManager final : public Singleton<DataInfoManager> {
public:
    static constexpr int FirstVersusId = 90000;
    /// The layouts among the streaming assets; its errors name it and the level.
    static constexpr const char* FileName = "Data/level.json";

    DataInfoManager() = default;

    /// The layout file has been handled (read or failed); start-up waits for it.
    bool IsDone() const { return m_IsDone; }
    void SetIsDone(bool done) { m_IsDone = done; }

    /// A deep copy of the layout, or nullptr. With `fillAllDataInRunTimeForPlay` an arcade level's
    /// stored record first takes the start counters of its rules (round 1, the time and cue budgets,
    /// score 0); versus tables have no rules and stay as the file gives them.
    LevelInfoPtr GetLevelData(int levelId, bool fillAllDataInRunTimeForPlay);
    /// Arcade layout ids in file order.
    std::vector<int> GetAllLevelIds() const { return m_LevelIds; }
    int GetLevelCount() const { return static_cast<int>(m_LevelIds.size()); }
    /// An arcade layout has this id (versus tables do not count).
    bool IsLevelExist(int levelId) const { return m_LevelDic.count(levelId) != 0; }

    /// Parses the layout file's bytes (a JSON array, retried without a byte-order mark) into the maps.
    /// A bad record or a repeated id is logged and skipped; a file that does not parse adds nothing.
    void ParseData(const std::vector<uint8_t>& bytes);

protected:
    /// Starts reading the layout file; IsDone becomes true when it has been handled.
    void OnInit() override;

private:
    void LoadData();

    bool m_IsDone = false;
    std::map<int, LevelInfoPtr> m_LevelDic;
    std::map<int, LevelInfoPtr> m_PvPLevelDic;
    std::map<int, LevelInfoPtr> m_AllLevelDic;
    std::vector<int> m_LevelIds;  ///< arcade ids in file order
    /// Lets a read still in flight notice that this manager is gone (tests reset singletons).
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace Game
