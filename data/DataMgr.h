#pragma once
// The owner of the game data: the profile, the level rules, the global constants, the word tables and
// the level being played. Loads the tables at start-up and hooks the profile to the table's end of game.
// One component kept across scene loads; main thread.
#include <memory>

#include "data/GlobaInfo.h"
#include "data/LevelInfo.h"
#include "data/LevelSetInfo.h"
#include "data/PlayerInfo.h"
#include "data/WordInfo.h"
#include "framework/Singleton/PersistentSingleton.h"

namespace Game {

class DataMgr final : public PersistentSingleton<DataMgr> {
public:
    DataMgr();
    ~DataMgr() override;

    /// The level or table being played; set by the game-flow entry points before the game scene loads.
    const LevelInfoPtr& GameLevelInfo() const { return mLevelInfo; }
    void SetGameLevelInfo(LevelInfoPtr level) { mLevelInfo = std::move(level); }
    /// The profile, made on first use and subscribed to the save-file read.
    PlayerInfo& GamePlayerInfo();
    LevelSetInfo& GameLevelSetInfo() { return *mLevelSetInfo; }
    WordInfo& GameWordInfo() { return *mGameWordInfo; }
    GlobaInfo& GameGlobalInfo() { return *mGlobaInfo; }

    /// Loads the level rules, the global constants with every word table, and the economy table into
    /// the profile; then subscribes the profile to the table's end of game. Once per run.
    void InitGameData();

    void Awake() override;
    /// Debug builds: the key Q adds the free-video coins, once per press.
    void Update() override;
    void OnDestroy() override;

private:
    LevelInfoPtr mLevelInfo;
    std::unique_ptr<PlayerInfo> mPlayerInfo;
    std::unique_ptr<LevelSetInfo> mLevelSetInfo = std::make_unique<LevelSetInfo>();
    std::unique_ptr<WordInfo> mGameWordInfo = std::make_unique<WordInfo>();
    std::unique_ptr<GlobaInfo> mGlobaInfo = std::make_unique<GlobaInfo>();
    std::unique_ptr<EnergyCountdown> m_EnergyTimer;
};

}  // namespace Game
