/*
 * Owns the profile and the tables and connects them to the rest of the game. The profile gets its
 * dependencies as callbacks, which reach GameMgr for saving and readiness and this object for the
 * energy timer and the current level. InitGameData fills the rules, then the global constants and
 * words, then the profile, and finally subscribes the profile to the table's events; OnDestroy
 * removes those table subscriptions.
 */
#include "data/DataMgr.h"

#include "data/DataMaster.h"
#include "data/GameMgr.h"
#include "data/GameTableLink.h"
#include "data/LanguageSource.h"
#include "engine/core/Log.h"
#include "engine/gfx/Input.h"
#include "framework/Localization/LocalizationManager.h"
#include "framework/Routine/Timer.h"
#include "framework/Util/GameUtil.h"

namespace Game {

namespace {

/// The energy countdown on a framework timer, made on first need through GameMgr::CreateTimer.
class TimerCountdown final : public EnergyCountdown {
public:
    ~TimerCountdown() override {
        // The timer object outlives the data owner (it is kept across loads); its callbacks hold the
        // profile, which goes with the data owner.
        if (Timer* timer = m_Timer.Get()) {
            timer->TimeProcess = nullptr;
            timer->TimeComplete = nullptr;
        }
    }
    bool IsRunning() const override {
        const Timer* timer = m_Timer.Get();
        return timer && timer->IsRunning;
    }
    void Start(float seconds, std::function<void(float)> progress, std::function<void()> complete) override {
        // Also makes a new timer when the old object has gone, as the reference then reads as
        // empty. CreateTimer gives null without an engine; in that case nothing is started and
        // both callbacks are dropped.
        if (!m_Timer) m_Timer = GameMgr::CreateTimer("timer");
        if (Timer* timer = m_Timer.Get())
            timer->StartCountTime(seconds, std::move(progress), std::move(complete), false);
    }

private:
    Engine::Ref<Timer> m_Timer;
};

}  // namespace

// m_EnergyTimer is the last member declared and so the first destroyed: its destructor clears the
// timer's callbacks while the profile they hold still exists.
DataMgr::DataMgr() : m_EnergyTimer(std::make_unique<TimerCountdown>()) {}

DataMgr::~DataMgr() = default;

void DataMgr::Awake() {
    LocalizationManager::SetLanguageSource(std::make_shared<LanguageSource>(*this));
    // The star counts of the screens read the level rules through the framework's utilities.
    GameUtil::SetLevelStarLookup([](int levelId) -> std::optional<LevelStarThresholds> {
        // Looked up at each call instead of captured, because the lookup stays registered after
        // Awake and could outlive this component.
        DataMgr* data = DataMgr::Instance();
        const LevelSetInfoDetail* rules =
            data ? data->GameLevelSetInfo().GetLevelSetInfoDetail(levelId) : nullptr;
        if (!rules) return std::nullopt;
        return LevelStarThresholds{rules->LevelStar1Point(), rules->LevelStar2Point(),
                                   rules->LevelStar3Point()};
    });
}

// Builds the profile on the first call; later calls return the same object. The GameMgr callbacks
// look the instance up each time they run, so without one a save does nothing, the ready flag
// reads false and the login time 0.
PlayerInfo& DataMgr::GamePlayerInfo() {
    if (mPlayerInfo) return *mPlayerInfo;
    PlayerInfo::Environment env;
    env.canEnterGame = [] {
        GameMgr* mgr = GameMgr::Instance();
        return mgr && mgr->CanEnterGame;
    };
    env.save = [] {
        if (GameMgr* mgr = GameMgr::Instance()) mgr->Save();
    };
    env.markReady = [] {
        if (GameMgr* mgr = GameMgr::Instance()) mgr->CanEnterGame = true;
    };
    env.energyTimer = [this] { return m_EnergyTimer.get(); };
    env.loginGameTime = [] {
        GameMgr* mgr = GameMgr::Instance();
        return mgr ? mgr->LoginGameTime : int64_t{0};
    };
    env.setLoginGameTime = [](int64_t ticks) {
        if (GameMgr* mgr = GameMgr::Instance()) mgr->LoginGameTime = ticks;
    };
    // Reads the member at the call, so the profile sees whichever level SetGameLevelInfo stored
    // last.
    env.currentLevel = [this] { return mLevelInfo; };
    env.keepDamagedSave = [] {
        if (GameMgr* mgr = GameMgr::Instance()) mgr->KeepDamagedSave();
    };
    mPlayerInfo = std::make_unique<PlayerInfo>(*mGameWordInfo, *mLevelSetInfo, std::move(env));
    // Subscribed before any read starts, so the save-file text always reaches the profile.
    if (DataMaster* master = DataMaster::Instance()) {
        // DataMaster must exist by the first call: the early return above keeps this block from
        // running again.
        PlayerInfo* player = mPlayerInfo.get();
        master->ReadDataComplete += Delegate<void(int, const std::string&)>::FromLambda(
            this, "profile",
            [player](int readType, const std::string& text) { player->onReceive(readType, text); });
        master->ReadDataFailed += Delegate<void(int)>::FromLambda(
            this, "profileUnreadable", [player](int readType) { player->onReadFailed(readType); });
    }
    return *mPlayerInfo;
}

void DataMgr::InitGameData() {
    // The -1 unscrambles the file, while 0 takes it as plain JSON. A table that fails to load
    // reaches its reader as null.
    std::optional<Json::Value> rules = DataMaster::resourcesLoad(LevelSetInfo::FileName, -1);
    mLevelSetInfo->InitLevelSetInfo(rules ? &*rules : nullptr);

    std::optional<Json::Value> global = DataMaster::resourcesLoad("Data/Globaldata", 0);
    mGlobaInfo->InitGlobalInfo(global ? &*global : nullptr, *mGameWordInfo,
                               [](const std::string& path) { return DataMaster::resourcesLoad(path, 0); });

    std::optional<Json::Value> config = DataMaster::resourcesLoad("Data/Configdata.bytes", -1);
    // This makes the profile, with its save-read handlers, if nobody asked for it earlier, so
    // GameMgr must start the read after InitGameData.
    PlayerInfo& player = GamePlayerInfo();
    player.InitPlayerInfo(config ? &*config : nullptr);

    PlayerInfo* profile = &player;
    GameTableLink::OnGameEnd() += Delegate<void(const LevelEndSummary&)>::FromLambda(
        this, "levelEnd", [profile](const LevelEndSummary& end) { profile->onLevelComplete(end); });
    GameTableLink::OnGameSaveProgress() += Delegate<void(const LevelInfo&)>::FromLambda(
        this, "saveProgress", [profile](const LevelInfo& level) { profile->onGameSaveProgress(level); });
}

void DataMgr::Update() {
#ifndef NDEBUG
    // A developer's shortcut to coins; never in a release build, where coins are bought.
    if (Engine::Input::GetKeyDown(static_cast<Engine::Key>('q'))) {
        PlayerInfo& player = GamePlayerInfo();
        player.SetPlayerHealth(player.PlayerHealth() + player.PlayerAdGold());
    }
#endif
}

// Removal goes by owner and name, which must be the same as in InitGameData; the lambda itself may
// be empty.
void DataMgr::OnDestroy() {
    PersistentSingleton<DataMgr>::OnDestroy();
    // The handlers hold the profile, which goes with this component.
    GameTableLink::OnGameEnd().Remove(
        Delegate<void(const LevelEndSummary&)>::FromLambda(this, "levelEnd", [](const LevelEndSummary&) {}));
    GameTableLink::OnGameSaveProgress().Remove(
        Delegate<void(const LevelInfo&)>::FromLambda(this, "saveProgress", [](const LevelInfo&) {}));
}

}  // namespace Game
