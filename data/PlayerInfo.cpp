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

PlayerInfo::PlayerInfo(WordInfo& words, const LevelSetInfo& rules, Environment environment)
    : m_Words(words), m_Rules(rules), m_Env(std::move(environment)) {}

int PlayerInfo::PlayerHealth() const {
    return MaskedOrZero(mPlayerHealth);
}

void PlayerInfo::SetPlayerHealth(int coins) {
    mPlayerHealth = Masked::ToText(coins);
    PlayerInfoChange.Invoke(UpdateMsg::UPDATE_MSG_GOLD, coins);
    if (CanEnterGame()) Save();
}

int PlayerInfo::PlayerEnergyMax() const {
    return MaskedOrZero(mPlayerEnergyMax);
}
void PlayerInfo::SetPlayerEnergyMax(int value) {
    mPlayerEnergyMax = Masked::ToText(value);
}
int PlayerInfo::PlayerTltTime() const {
    return MaskedOrZero(mPlayerTltTime);
}
void PlayerInfo::SetPlayerTltTime(int seconds) {
    mPlayerTltTime = Masked::ToText(seconds);
}

int PlayerInfo::PlayerPassLvMax() const {
    return Json::ParseInt32(mPlayerPassLvMax).value_or(0);
}

float PlayerInfo::PlayerAdTl() const {
    return mPlayerAdTl * AppConst::MemeryFloatDisturb;
}
void PlayerInfo::SetPlayerAdTl(float price) {
    mPlayerAdTl = price / AppConst::MemeryFloatDisturb;
}
int PlayerInfo::PlayerAdGold() const {
    return MaskedOrZero(mPlayerAdGold);
}
int PlayerInfo::PlayerPlayerGrl() const {
    return MaskedOrZero(mPlayerGrl);
}
int PlayerInfo::PlayerGfu() const {
    return MaskedOrZero(mPlayerGfu);
}
int PlayerInfo::PlayerRelive() const {
    return MaskedOrZero(mPlayerRelive);
}
int PlayerInfo::PlayerRtime() const {
    return MaskedOrZero(mPlayerRtime);
}
int PlayerInfo::PlayerRnum() const {
    return MaskedOrZero(mPlayerRnum);
}
int PlayerInfo::PlayerSnum() const {
    return MaskedOrZero(mPlayerSnum);
}
int PlayerInfo::PlayerPsc() const {
    return MaskedOrZero(mPlayerPsc);
}
int PlayerInfo::PlayerLjs() const {
    return MaskedOrZero(mPlayerLjs);
}
int PlayerInfo::PlayerLhs() const {
    return MaskedOrZero(mPlayerLhs);
}
int PlayerInfo::PlayerJfqd() const {
    return MaskedOrZero(mPlayerJfqd);
}
int PlayerInfo::PlayerJbgmtl() const {
    return MaskedOrZero(mPlayerJbgmtl);
}
int PlayerInfo::PlayerIaptl() const {
    return MaskedOrZero(mPlayerIaptl);
}

const std::vector<float>& PlayerInfo::PlayerIapjb(int pack) const {
    static const std::vector<float> none;
    if (pack < 1 || pack > 6) return none;
    return mPlayerIapjb[static_cast<size_t>(pack - 1)];
}

void PlayerInfo::SetGameLanguage(int code) {
    if (code <= 0 || code == mGameLanguage) return;
    if (code == 40 || code == 41) code = 6;  // both Chinese variants share the Chinese table
    mGameLanguage = m_Words.ChangeLanguage(code);
}

int PlayerInfo::GetPlayerRTC() {
    int64_t now = LocalTime::NowTicks();
    int64_t login = m_Env.loginGameTime ? m_Env.loginGameTime() : now;
    if (LocalTime::DayNumber(now) > LocalTime::DayNumber(login)) {
        PlayerRCT = 0;
        if (m_Env.setLoginGameTime) m_Env.setLoginGameTime(now);
    }
    return PlayerRCT;
}

void PlayerInfo::InitPlayerInfo(const Json::Value* parsed) {
    if (!parsed) return;
    StartupText::SendDescription("Initialize the player configuration files");
    const Json::Value* list = Json::Member(*parsed, "Configdata");
    const Json::Value* config = (list && list->is_array() && !list->empty()) ? &(*list)[0] : nullptr;
    if (!config || !config->is_object()) {
        Engine::Log::Error(
            "PlayerInfo : InitPlayerInfo() : the configuration table has no \"Configdata\" record");
        config = nullptr;
    }
    auto readInt = [&](const char* name) {
        const Json::Value* member = config ? Json::Member(*config, name) : nullptr;
        auto value = member ? Json::AsInt32(*member) : std::nullopt;
        if (!value && config)
            Engine::Log::Error(std::string("PlayerInfo : InitPlayerInfo() : \"") + name +
                               "\" is missing or not an integer; 0 is used");
        return value.value_or(0);
    };
    auto readNumber = [&](const Json::Value* member, const char* name) {
        auto value = member ? Json::AsDouble(*member) : std::nullopt;
        if (!value && config)
            Engine::Log::Error(std::string("PlayerInfo : InitPlayerInfo() : \"") + name +
                               "\" is missing or not a number; 0 is used");
        return value.value_or(0.0);
    };

    mPlayerAdTl =
        static_cast<float>(readNumber(config ? Json::Member(*config, "c_adtl") : nullptr, "c_adtl")) /
        AppConst::MemeryFloatDisturb;
    int energyMax = readInt("c_tlmax");
    mPlayerEnergyMax = Masked::ToText(energyMax);
    int gold = readInt("c_gold");
    SetPlayerHealth(gold);
    dGB = gold;
    SetPlayerEnergy(energyMax);
    dTl = energyMax;
    std::string* fields[] = {&mPlayerAdGold, &mPlayerGrl,  &mPlayerGfu,     &mPlayerRelive, &mPlayerRtime,
                             &mPlayerRnum,   &mPlayerSnum, &mPlayerTltTime, &mPlayerPsc,    &mPlayerLjs,
                             &mPlayerLhs,    &mPlayerJfqd, &mPlayerJbgmtl,  &mPlayerIaptl};
    const char* names[] = {"c_adgold", "c_grl", "c_gfu", "c_relive", "c_rtime", "c_rnum",   "c_snum",
                           "c_tltime", "c_psc", "c_ljs", "c_lhs",    "c_jfqd",  "c_jbgmtl", "c_iaptl"};
    for (size_t i = 0; i < std::size(fields); ++i) *fields[i] = Masked::ToText(readInt(names[i]));
    if (config && PlayerTltTime() <= 0)
        Engine::Log::Error("PlayerInfo : InitPlayerInfo() : \"c_tltime\" must be positive; 1 s is used");
    PlayerRCT = 0;
    for (int pack = 1; pack <= 6; ++pack) {
        std::string name = "c_iapjb" + std::to_string(pack);
        const Json::Value* member = config ? Json::Member(*config, name) : nullptr;
        std::vector<float> values;
        if (member && member->is_array()) {
            for (const auto& element : *member)
                values.push_back(static_cast<float>(readNumber(&element, name.c_str())));
        } else if (config) {
            Engine::Log::Error("PlayerInfo : InitPlayerInfo() : \"" + name + "\" is not an array");
        }
        mPlayerIapjb[static_cast<size_t>(pack - 1)] = std::move(values);
    }
    mPlayerPassLvMax = std::to_string(0);
    GV = AppConst::GameVerison;
    SetGameLanguage(static_cast<int>(Engine::SystemInfo::systemLanguage()));
    IsInitComplete = true;
}

int PlayerInfo::CheckStarStage(const LevelSetInfoDetail* rules, int score) {
    if (!rules) return 1;
    if (score >= rules->LevelStar3Point()) return 3;
    if (score >= rules->LevelStar2Point()) return 2;
    return 1;
}

void PlayerInfo::onLevelComplete(const LevelEndSummary& end) {
    if (GlobalData::playMode != GameMode::PlayAlone) return;
    if (!mPlayerSaveLevelInfo) mPlayerSaveLevelInfo = std::make_shared<LevelInfo>();
    mIsCompleteLv = true;
    IsExistContinueLv = false;
    if (end.isWin) {
        LevelInfoPtr level = m_Env.currentLevel ? m_Env.currentLevel() : nullptr;
        if (!level) Engine::Log::Error("PlayerInfo : onLevelComplete() : no level is being played");
        if (level && level->id > PlayerPassLvMax()) mPlayerPassLvMax = std::to_string(level->id);
        SetPlayerEnergy(PlayerEnergy() + 1);
        if (level) {
            int stars = CheckStarStage(m_Rules.GetLevelSetInfoDetail(level->id), end.Score);
            bool found = false;
            for (PlayerPassInfo& pass : mPlayerPassInfo) {
                if (pass.PassLvID != level->id) continue;
                if (stars > pass.PassLvStar) pass.PassLvStar = stars;
                found = true;
                break;
            }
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
    for (auto& [name, stored] : mPlayerLogicCountSumDict)
        if (name == key) {
            stored = value;
            return;
        }
    mPlayerLogicCountSumDict.emplace_back(key, value);
}

LevelInfoPtr PlayerInfo::InquireLevelInfo() {
    LevelInfoPtr snapshot = GameTableLink::SaveProgress();
    if (snapshot) {
        mPlayerSaveLevelInfo = snapshot;
        IsExistContinueLv = true;
    } else {
        IsExistContinueLv = false;
    }
    return snapshot;
}

}  // namespace Game
