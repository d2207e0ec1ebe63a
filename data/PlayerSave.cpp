// Preparing a save: the save file's JSON and the preference backup of the most important values.
#include "data/GameTableLink.h"
#include "data/GlobalData.h"
#include "data/LocalTime.h"
#include "data/PlayerInfo.h"
#include "engine/platform/Preferences.h"

namespace Game {

// Fills the fields that ToSaveJson reads, so it has to run first: without it the JSON would carry
// the pass list, time stamp and counters of the previous save.
bool PlayerInfo::SerializableSavePlayerInfo() {
    mPlayerPassInfoSave = mPlayerPassInfo;
    const std::string passText = PlayerSaveFormat::PassListText(mPlayerPassInfo);

    LevelInfoPtr snapshot = GameTableLink::SaveProgress();
    // When this test fails, the earlier snapshot and flag stay untouched and go into the save
    // again.
    if (GlobalData::playMode == GameMode::PlayAlone && snapshot && !mIsCompleteLv) {
        mPlayerSaveLevelInfo = snapshot;
        IsExistContinueLv = true;
    }
    mPlayerOffLineTime = LocalTime::NowTicks();

    // The counters are stored as JSON text inside a string, which the restore parses a second
    // time; an empty map gives "{}", too short for the restore's length test, and is skipped
    // there.
    Json::Value counters = Json::Value::object();
    for (const auto& [name, value] : mPlayerLogicCountSumDict) counters[name] = value;
    PlayerLogicCountSum = Json::Dump(counters);

    using namespace PlayerSaveFormat;
    Engine::Preferences::SetString(BackupKey::Energy, mPlayerEnergy);
    Engine::Preferences::SetString(BackupKey::Coins, mPlayerHealth);
    Engine::Preferences::SetInt(BackupKey::PassLvMax, PlayerPassLvMax());
    Engine::Preferences::SetInt(BackupKey::VideoCount, PlayerRCT);
    Engine::Preferences::SetString(BackupKey::Passes, passText);
    // HasBackup looks for this key alone: once it is stored, an empty save file counts as lost,
    // not as a first run.
    Engine::Preferences::SetString(BackupKey::Version, GV);
    Engine::Preferences::Save();
    return true;
}

std::string PlayerInfo::ToSaveJson() const {
    Json::Value out = Json::Value::object();
    out["GV"] = GV;
    out["mPlayerHealth"] = mPlayerHealth;
    out["mPlayerEnergy"] = mPlayerEnergy;
    out["mPlayerOffLineTime"] = mPlayerOffLineTime;
    out["mPlayerOffRemainTime"] = mPlayerOffRemainTime;
    out["mPlayerPassLvMax"] = mPlayerPassLvMax;
    Json::Value passes = Json::Value::array();
    for (const PlayerPassInfo& pass : mPlayerPassInfoSave) {
        Json::Value record = Json::Value::object();
        record["PassLvID"] = pass.PassLvID;
        record["PassLvStar"] = pass.PassLvStar;
        passes.push_back(std::move(record));
    }
    out["mPlayerPassInfoSave"] = std::move(passes);
    // Null stands for no snapshot; the restore looks at this member only when GV matches the
    // game's version and IsExistContinueLv is true.
    out["mPlayerSaveLevelInfo"] =
        mPlayerSaveLevelInfo ? mPlayerSaveLevelInfo->ToJson() : Json::Value(nullptr);
    out["mGameLanguage"] = mGameLanguage;
    out["IsExistContinueLv"] = IsExistContinueLv;
    out["PlayerRCT"] = PlayerRCT;
    out["PlayerOffRemainRCT"] = PlayerOffRemainRCT;
    out["PlayerLogicCountSum"] = PlayerLogicCountSum;
    return Json::Dump(out);
}

}  // namespace Game
