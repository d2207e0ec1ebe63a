/*
 * Fills a new player profile from the configuration table, records finished levels with their
 * stars, and keeps the daily video count and the statistics counters. The coin setter stores
 * masked text, notifies listeners and then asks for a save if canEnterGame allows it; the economy
 * getters only forward to m_Economy. The save cycle, the login time and the level in play are
 * reached through the callbacks in m_Env, which may be empty and are tested before use.
 */
#include "data/PlayerInfo.h"

#include "data/GameTableLink.h"
#include "data/GlobalData.h"
#include "data/LevelSetInfo.h"
#include "data/LocalTime.h"
#include "data/MaskedValue.h"
#include "data/StartupText.h"
#include "data/UpdateMsg.h"
#include "data/WordInfo.h"
#include "engine/core/Log.h"
#include "engine/platform/SystemInfo.h"
#include "framework/AppConst.h"

namespace Game {

namespace {
int MaskedOrZero(const std::string& text) {
    return text.empty() ? 0 : Masked::FromText(text).value_or(0);
}
}  // namespace

// `words` and `rules` are kept as references, so both objects must outlive the profile.
PlayerInfo::PlayerInfo(WordInfo& words, const LevelSetInfo& rules, Environment environment)
    : m_Words(words), m_Rules(rules), m_Env(std::move(environment)) {}

int PlayerInfo::PlayerHealth() const {
    return MaskedOrZero(mPlayerHealth);
}

// Takes the new total, not a change. It is stored before the event, so a listener that reads
// PlayerHealth gets the new amount.
void PlayerInfo::SetPlayerHealth(int coins) {
    mPlayerHealth = Masked::ToText(coins);
    PlayerInfoChange.Invoke(UpdateMsg::UPDATE_MSG_GOLD, coins);
    if (CanEnterGame()) Save();
}

int PlayerInfo::PlayerEnergyMax() const {
    return m_Economy.EnergyMax();
}
// Changes only the limit; the current energy is not adjusted to it here.
void PlayerInfo::SetPlayerEnergyMax(int value) {
    m_Economy.SetEnergyMax(value);
}
int PlayerInfo::PlayerTltTime() const {
    return m_Economy.RecoverSeconds();
}
void PlayerInfo::SetPlayerTltTime(int seconds) {
    m_Economy.SetRecoverSeconds(seconds);
}

int PlayerInfo::PlayerPassLvMax() const {
    // Text that does not parse counts as 0, so any level with a positive id then ranks as higher.
    return Json::ParseInt32(mPlayerPassLvMax).value_or(0);
}

float PlayerInfo::PlayerAdTl() const {
    return m_Economy.AdPrice();
}
void PlayerInfo::SetPlayerAdTl(float price) {
    m_Economy.SetAdPrice(price);
}
int PlayerInfo::PlayerAdGold() const {
    return m_Economy.AdGold();
}
int PlayerInfo::PlayerPlayerGrl() const {
    return m_Economy.Grl();
}
int PlayerInfo::PlayerGfu() const {
    return m_Economy.Gfu();
}
int PlayerInfo::PlayerRelive() const {
    return m_Economy.Relive();
}
int PlayerInfo::PlayerRtime() const {
    return m_Economy.Rtime();
}
int PlayerInfo::PlayerRnum() const {
    return m_Economy.Rnum();
}
int PlayerInfo::PlayerSnum() const {
    return m_Economy.Snum();
}
int PlayerInfo::PlayerPsc() const {
    return m_Economy.Psc();
}
int PlayerInfo::PlayerLjs() const {
    return m_Economy.Ljs();
}
int PlayerInfo::PlayerLhs() const {
    return m_Economy.Lhs();
}
int PlayerInfo::PlayerJfqd() const {
    return m_Economy.Jfqd();
}
int PlayerInfo::PlayerJbgmtl() const {
    return m_Economy.Jbgmtl();
}
int PlayerInfo::PlayerIaptl() const {
    return m_Economy.Iaptl();
}

const std::vector<float>& PlayerInfo::PlayerIapjb(int pack) const {
    return m_Economy.Pack(pack);
}

void PlayerInfo::SetGameLanguage(int code) {
    if (code <= 0 || code == mGameLanguage) return;
    if (code == 40 || code == 41) code = 6;  // both Chinese variants share the Chinese table
    // Stores what ChangeLanguage returns, not the code asked for, so the profile follows the word
    // table's answer.
    mGameLanguage = m_Words.ChangeLanguage(code);
}

// The count is reset when it is read, not by a timer at midnight, so read it through this method
// and not from PlayerRCT.
int PlayerInfo::GetPlayerRTC() {
    int64_t now = LocalTime::NowTicks();
    // Without a login callback both times are equal, so the count is kept.
    int64_t login = m_Env.loginGameTime ? m_Env.loginGameTime() : now;
    // Compares dates, not elapsed time: a login at 23:59 and a call at 00:01 reset the count, two
    // calls on one date do not. A clock set back to an earlier day does not reset it either.
    if (LocalTime::DayNumber(now) > LocalTime::DayNumber(login)) {
        PlayerRCT = 0;
        // Moves the reference day forward; with the old login day left in place, each later call
        // would clear the count again.
        if (m_Env.setLoginGameTime) m_Env.setLoginGameTime(now);
    }
    return PlayerRCT;
}

void PlayerInfo::InitPlayerInfo(const Json::Value* parsed) {
    StartupText::SendDescription("Initialize the player configuration files");
    // Has to come first: the start values below are read from m_Economy, and storing energy
    // compares it with the maximum loaded here.
    m_Economy.Read(parsed);
    SetPlayerHealth(m_Economy.StartCoins());
    SetPlayerEnergy(m_Economy.StartEnergy());
    PlayerRCT = 0;
    mPlayerPassLvMax = std::to_string(0);
    GV = AppConst::GameVerison;
    SetGameLanguage(static_cast<int>(Engine::SystemInfo::systemLanguage()));
    IsInitComplete = true;
}

int PlayerInfo::CheckStarStage(const LevelSetInfoDetail* rules, int score) {
    if (!rules) return 1;
    // Tested from the highest threshold down. With 200 for two stars and 300 for three, a score of
    // 300 gives 3, 299 gives 2 and 199 gives 1.
    if (score >= rules->LevelStar3Point()) return 3;
    if (score >= rules->LevelStar2Point()) return 2;
    return 1;
}

void PlayerInfo::onLevelComplete(const LevelEndSummary& end) {
    // Games in other modes leave the profile untouched and cause no save here.
    if (GlobalData::playMode != GameMode::PlayAlone) return;
    if (!mPlayerSaveLevelInfo) mPlayerSaveLevelInfo = std::make_shared<LevelInfo>();
    mIsCompleteLv = true;
    IsExistContinueLv = false;
    if (end.isWin) {
        // A win without a current level is logged and still earns the energy point, but no pass is
        // recorded.
        LevelInfoPtr level = m_Env.currentLevel ? m_Env.currentLevel() : nullptr;
        if (!level) Engine::Log::Error("PlayerInfo : onLevelComplete() : no level is being played");
        // Only a higher id moves the maximum: winning level 3 again after level 10 leaves it at
        // 10.
        if (level && level->id > PlayerPassLvMax()) mPlayerPassLvMax = std::to_string(level->id);
        SetPlayerEnergy(PlayerEnergy() + 1);
        if (level) {
            int stars = CheckStarStage(m_Rules.GetLevelSetInfoDetail(level->id), end.Score);
            bool found = false;
            for (PlayerPassInfo& pass : mPlayerPassInfo) {
                if (pass.PassLvID != level->id) continue;
                // Stars never drop on a replay: a stored 3 stays 3 after a win worth 1.
                if (stars > pass.PassLvStar) pass.PassLvStar = stars;
                found = true;
                break;
            }
            // Only the first win of a level gets here. The entry is added before the event, so a
            // listener already finds it in the list.
            if (!found) {
                mPlayerPassInfo.push_back({level->id, stars});
                AddNewPassedLv.Invoke(level->id);
            }
        }
    }
    // On a win the energy change above has started a write already; this save then waits behind it, so
    // the stars reach the file as well.
    Save();
}

void PlayerInfo::onGameSaveProgress(const LevelInfo& level) {
    Engine::Log::Info("PlayerInfo : onGameSaveProgress() : " + Json::Dump(level.ToJson()));
}

int PlayerInfo::GetPlayerLogicCountSumDict(const std::string& key, int defaultValue) const {
    for (const auto& [name, value] : mPlayerLogicCountSumDict)
        if (name == key) return value;
    return defaultValue;
}

void PlayerInfo::SetPlayerLogicCountSumDict(const std::string& key, int value) {
    // An existing counter is changed in place, which keeps its position and leaves one entry per
    // key; the getter returns the first match.
    for (auto& [name, stored] : mPlayerLogicCountSumDict)
        if (name == key) {
            stored = value;
            return;
        }
    mPlayerLogicCountSumDict.emplace_back(key, value);
}

LevelInfoPtr PlayerInfo::InquireLevelInfo() {
    LevelInfoPtr snapshot = GameTableLink::SaveProgress();
    // Without a snapshot only the flag is cleared and the earlier mPlayerSaveLevelInfo stays, so
    // check IsExistContinueLv before using it. With one, the profile and the caller share the same
    // object.
    if (snapshot) {
        mPlayerSaveLevelInfo = snapshot;
        IsExistContinueLv = true;
    } else {
        IsExistContinueLv = false;
    }
    return snapshot;
}

}  // namespace Game
