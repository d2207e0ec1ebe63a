#pragma once
// The player profile: coins, energy and its recovery, won levels with stars, the level to continue, the
// language, the free-coin video count and statistics counters. Its saved fields are the save file's
// content (written in PlayerSave.cpp, restored in PlayerRestore.cpp; the backup's keys and the ranges a
// restored value must lie in are in PlayerSaveFormat.h). The economy values of the configuration table
// are held by PlayerEconomy and the energy rules by EnergyRecovery; the profile forwards to them.
// Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/JsonRead.h"
#include "data/LevelInfo.h"
#include "data/PlayerEconomy.h"
#include "data/PlayerSaveFormat.h"
#include "framework/Core/Event.h"

namespace Game {

class WordInfo;
class LevelSetInfo;
class LevelSetInfoDetail;
struct LevelEndSummary;

/// The energy countdown the profile runs (a real-time countdown timer of the framework in the game).
class EnergyCountdown {
public:
    virtual ~EnergyCountdown() = default;
    virtual bool IsRunning() const = 0;
    /// `progress` gets the whole seconds left each time they change and 0 when the time is up;
    /// `complete` runs after that. The countdown is then no longer running.
    virtual void Start(float seconds, std::function<void(float)> progress,
                       std::function<void()> complete) = 0;
};

class PlayerInfo {
public:
    /// What the profile asks of the save cycle and the data owner; the data singleton fills it.
    struct Environment {
        std::function<bool()> canEnterGame;             ///< the profile is ready; saves are allowed
        std::function<void()> save;                     ///< save now
        std::function<void()> markReady;                ///< the restore has finished
        std::function<EnergyCountdown*()> energyTimer;  ///< made on first need
        std::function<int64_t()> loginGameTime;         ///< local ticks of the run's start
        std::function<void(int64_t)> setLoginGameTime;
        std::function<LevelInfoPtr()> currentLevel;  ///< the level being played
        /// The save file's text is damaged: keep the file aside, so that the next save does not
        /// overwrite the only copy of what it held.
        std::function<void()> keepDamagedSave;
    };

    PlayerInfo(WordInfo& words, const LevelSetInfo& rules, Environment environment);

    // ---- saved fields, in the save file's order ----
    std::string GV = "-1";
    std::string mPlayerHealth;  ///< coins as masked decimal text; empty = absent
    std::string mPlayerEnergy;  ///< energy as masked decimal text; empty = absent
    int64_t mPlayerOffLineTime = 0;
    int64_t mPlayerOffRemainTime = 0;
    std::string mPlayerPassLvMax;  ///< plain decimal text
    std::vector<PlayerPassInfo> mPlayerPassInfoSave;
    LevelInfoPtr mPlayerSaveLevelInfo;
    int mGameLanguage = -1;
    bool IsExistContinueLv = false;
    std::vector<PlayerPassInfo> mPlayerPassInfo;  ///< the live pass list (not saved as such)
    int PlayerRCT = 0;
    int64_t PlayerOffRemainRCT = 0;
    std::string PlayerLogicCountSum;

    static inline bool IsInitComplete = false;
    /// Energy may recover over time; set on a first run and by a restore from the save file.
    static inline bool IsCanRecover = false;

    // ---- events ----
    Event<int> AddNewPassedLv;
    Event<int, int> PlayerInfoChange;  ///< (UpdateMsg code, new value)
    Event<float, bool> PlayerEnergyRecover;
    Event<const LevelInfo&> ContinueLevel;

    // ---- properties ----
    int PlayerHealth() const;
    void SetPlayerHealth(int coins);
    int PlayerEnergy() const;
    void SetPlayerEnergy(int energy);
    int PlayerEnergyMax() const;
    void SetPlayerEnergyMax(int value);
    int PlayerTltTime() const;
    void SetPlayerTltTime(int seconds);
    int64_t PlayerOffLineTime() const { return mPlayerOffLineTime; }
    void SetPlayerOffLineTime(int64_t ticks) { mPlayerOffLineTime = ticks; }
    int PlayerPassLvMax() const;
    void SetPlayerPassLvMax(int id) { mPlayerPassLvMax = std::to_string(id); }
    const std::vector<PlayerPassInfo>& PlayerPassInfos() const { return mPlayerPassInfo; }
    bool IsCompleteLv() const { return mIsCompleteLv; }
    void SetIsCompleteLv(bool complete) { mIsCompleteLv = complete; }
    int GameLanguage() const { return mGameLanguage; }
    void SetGameLanguage(int code);
    /// Free-coin videos watched today; the count starts again on a later calendar date.
    int GetPlayerRTC();
    void SetPlayerRTC(int count) { PlayerRCT = count; }
    float PlayerAdTl() const;
    void SetPlayerAdTl(float price);
    int PlayerAdGold() const;
    int PlayerPlayerGrl() const;
    int PlayerGfu() const;
    int PlayerRelive() const;
    int PlayerRtime() const;
    int PlayerRnum() const;
    int PlayerSnum() const;
    int PlayerPsc() const;
    int PlayerLjs() const;
    int PlayerLhs() const;
    int PlayerJfqd() const;
    int PlayerJbgmtl() const;
    int PlayerIaptl() const;
    const std::vector<float>& PlayerIapjb(int pack) const;  ///< packs 1..6
    int DefaultEnergy() const { return m_Economy.StartEnergy(); }
    int DefaultCoins() const { return m_Economy.StartCoins(); }
    const PlayerEconomy& Economy() const { return m_Economy; }

    // ---- operations ----
    /// Fills the economy values and the defaults of a new profile from the configuration table. A bad
    /// member is logged and read as 0; a missing table (nullptr) or record is logged and gives the
    /// built-in first-run values, so a first run never saves a profile the game would refuse.
    void InitPlayerInfo(const Json::Value* parsed);
    /// The save-file read (read id 5001); see PlayerRestore.cpp. Always ends with the profile ready.
    void onReceive(int readType, const std::string& text);
    /// The save file (read id 5001) is there but could not be read: restores from the preference backup.
    void onReadFailed(int readType);
    /// The end of a game on the table.
    void onLevelComplete(const LevelEndSummary& end);
    void onGameSaveProgress(const LevelInfo& level);
    /// A game-server reply; for id 10 (the player's data) it is read and not used yet. Nothing calls it.
    void OnReceive(int id, const std::string& text);
    /// Stars stored for a won level: 3 at or above the three-star threshold, 2 at or above the two-star
    /// threshold, else 1 (also without rules).
    static int CheckStarStage(const LevelSetInfoDetail* rules, int score);
    int GetPlayerLogicCountSumDict(const std::string& key, int defaultValue) const;
    void SetPlayerLogicCountSumDict(const std::string& key, int value);
    const std::vector<std::pair<std::string, int>>& Counters() const { return mPlayerLogicCountSumDict; }
    /// Takes the table's continue snapshot into the profile.
    LevelInfoPtr InquireLevelInfo();
    /// Prepares a save: pass list copy, continue snapshot, time stamp, counters text, preference backup.
    bool SerializableSavePlayerInfo();
    /// The save file's JSON (compact, the 13 members in order).
    std::string ToSaveJson() const;

    // ---- energy recovery ----
    void RecoverEnergy();
    void RecoverEnergyProess(float secondsLeft);
    /// Turns time away into energy: `awaySeconds` since the last save, `remainSeconds` left then on the
    /// countdown that was running (0: none). Sets the next countdown's length.
    void ApplyOfflineGrant(int64_t awaySeconds, int64_t remainSeconds);
    /// Seconds per recovered point, at least 1.
    int RecoverInterval() const;
    int OffLineRemainTime() const { return mOffLineRemainTime; }

private:
    /// Stores energy; `stepRule` applies the +1 / -1 limits at the bounds.
    void StoreEnergy(int value, bool stepRule);
    void RestoreFromRecord(const Json::Value& record);
    void RestoreFromBackup();
    struct MergeCount {
        int added = 0;   ///< levels not in the profile before
        int raised = 0;  ///< levels whose stars rose
    };
    /// Adds restored passes to the profile: ids of the arcade range only, a level already there keeps
    /// its better stars.
    MergeCount RestorePasses(const std::vector<PlayerPassInfo>& passes, const char* source);
    /// After the save file's record: the backup's passes and highest level where they are newer.
    void MergeBackupProgress();
    /// An id of the arcade level range. A level the tables do not know (a damaged or missing row) is
    /// kept in the profile, only not shown, so a later start with a good table shows it again.
    static bool IsLevelIdInRange(int id);
    void KeepDamagedSave() {
        if (m_Env.keepDamagedSave) m_Env.keepDamagedSave();
    }
    bool CanEnterGame() const { return m_Env.canEnterGame && m_Env.canEnterGame(); }
    void Save() {
        if (m_Env.save) m_Env.save();
    }
    void MarkReady() {
        if (m_Env.markReady) m_Env.markReady();
    }

    WordInfo& m_Words;
    const LevelSetInfo& m_Rules;
    Environment m_Env;

    PlayerEconomy m_Economy;
    int mOffLineRemainTime = 0;
    std::vector<std::pair<std::string, int>> mPlayerLogicCountSumDict;  ///< insertion order
    bool mIsCompleteLv = true;
};

}  // namespace Game
