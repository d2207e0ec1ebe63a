// Bringing the saved profile back at start-up: from the save file's text, or, when that text is not
// readable, from the preference backup. The file and the preferences are outside input: every field is
// checked, a bad one keeps its default with a log line, and the profile always ends ready.
//
// The two copies are written one after the other (the backup first, on the main thread; the file later,
// by the save worker), so a crash between them leaves one copy newer than the other. Progress only
// grows (a level once won stays won, its stars and the highest level only rise), so the restore keeps
// the union of both: every level either copy lists as won with its better stars, and the higher
// highest level. A damaged progress field of the file is then made good by the backup's as well.
#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "data/DataInfoManager.h"
#include "data/LocalTime.h"
#include "data/MaskedValue.h"
#include "data/PlayerInfo.h"
#include "data/PlayerSaveFormat.h"
#include "data/StartupText.h"
#include "data/UpdateMsg.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "framework/AppConst.h"

namespace Game {

namespace {

void BadField(const char* name, const std::string& why) {
    Engine::Log::Error(std::string("PlayerInfo : onReceive() : saved \"") + name + "\" " + why +
                       "; the default is kept");
}

std::string TextOf(const Json::Value* member) {
    if (!member) return "";
    return Json::AsText(*member).value_or(Json::Dump(*member));
}

/// An integer member in [min, max]; `fallback` (logged) when it is missing or bad.
template <class Int>
Int ReadRanged(const Json::Value& record, const char* name, Int min, Int max, Int fallback) {
    const Json::Value* member = Json::Member(record, name);
    if (!member) {
        BadField(name, "is missing");
        return fallback;
    }
    std::optional<int64_t> value = Json::AsInt64(*member);
    if (!value || *value < static_cast<int64_t>(min) || *value > static_cast<int64_t>(max)) {
        BadField(name, "is not an integer in range (" + TextOf(member) + ")");
        return fallback;
    }
    return static_cast<Int>(*value);
}

/// Masked decimal text of a value in [0, max].
std::optional<int32_t> MaskedInRange(const std::string& text, int32_t max) {
    std::optional<int32_t> value = Masked::FromText(text);
    if (!value || *value < 0 || *value > max) return std::nullopt;
    return value;
}

bool HasBackup() {
    return Engine::Preferences::HasKey(PlayerSaveFormat::BackupKey::Version);
}

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

/// One log line for an error a damaged file may hold thousands of times: the first case and the count,
/// written when the reader is done with the field.
class RepeatedError {
public:
    RepeatedError(std::string before, std::string after)
        : m_Before(std::move(before)), m_After(std::move(after)) {}
    ~RepeatedError() {
        if (m_Count == 0) return;
        std::string line = m_Before + m_First + m_After;
        if (m_Count > 1) line += Engine::Format(" ({0} times in all)", m_Count);
        Engine::Log::Error(line);
    }
    RepeatedError(const RepeatedError&) = delete;
    RepeatedError& operator=(const RepeatedError&) = delete;
    void Add(const std::string& example) {
        if (m_Count++ == 0) m_First = example;
    }

private:
    std::string m_Before, m_After, m_First;
    long m_Count = 0;
};

}  // namespace

bool PlayerInfo::IsLevelIdInRange(int id) {
    return id >= AppConst::FirstLevelId && id < DataInfoManager::FirstVersusId;
}

void PlayerInfo::onReceive(int readType, const std::string& text) {
    if (readType != UpdateMsg::UPDATE_MSG_PLAYERINFO) return;
    bool firstRun = false;
    try {
        if (IsBlank(text)) {
            firstRun = true;
        } else {
            Json::Value record;
            bool parsed = true;
            try {
                record = Json::Parse(text);
            } catch (const std::exception& e) {
                Engine::Log::Error(std::string("PlayerInfo : onReceive() : the save file does not parse: ") +
                                   e.what());
                parsed = false;
            }
            if (parsed && record.is_null()) {
                firstRun = true;
            } else if (!parsed || !record.is_object()) {
                // Kept for inspection: the next save must not overwrite the only copy of what was there.
                KeepDamagedSave();
                RestoreFromBackup();
                return;
            } else {
                RestoreFromRecord(record);
                return;
            }
        }
    } catch (const std::exception& e) {
        // Our own fault, not the file's: still let the player in with what was restored so far.
        Engine::Log::Exception(std::string("PlayerInfo : onReceive() : ") + e.what());
        MarkReady();
        return;
    }
    if (firstRun && HasBackup()) {
        // The backup is written with every save: an empty save beside it is a lost file, not a new
        // player, and a first run here would overwrite the backup with a new profile at the next save.
        Engine::Log::Error(
            "PlayerInfo : onReceive() : the save file is empty but the preference backup holds a profile; "
            "restoring from the backup");
        onReadFailed(readType);
        return;
    }
    if (firstRun) {
        // A first run stopped before its first save: start as a first run.
        Engine::Log::Info("PlayerInfo : onReceive() : the save file is empty; starting with a new profile");
        StartupText::SendVersion(AppConst::GameVerison);
        IsCanRecover = true;
        MarkReady();
    }
}

void PlayerInfo::onReadFailed(int readType) {
    if (readType != UpdateMsg::UPDATE_MSG_PLAYERINFO) return;
    try {
        RestoreFromBackup();
    } catch (const std::exception& e) {
        Engine::Log::Exception(std::string("PlayerInfo : onReadFailed() : ") + e.what());
        MarkReady();
    }
}

void PlayerInfo::RestoreFromRecord(const Json::Value& record) {
    StartupText::SendDescription("Initialize the game data");

    // Energy: the saved value as it was, above the maximum too (no step rule), then the backup.
    const Json::Value* energy = Json::Member(record, "mPlayerEnergy");
    std::optional<int32_t> savedEnergy =
        (energy && energy->is_string())
            ? MaskedInRange(energy->get<std::string>(), PlayerSaveFormat::MaxEnergy)
            : std::nullopt;
    if (!savedEnergy) {
        Engine::Log::Error("Data 'energy = '" + TextOf(energy));
        savedEnergy = MaskedInRange(Engine::Preferences::GetString(PlayerSaveFormat::BackupKey::Energy),
                                    PlayerSaveFormat::MaxEnergy);
    }
    if (savedEnergy) StoreEnergy(*savedEnergy, false);

    // Coins: stored directly, no change event.
    const Json::Value* gold = Json::Member(record, "mPlayerHealth");
    bool goldOk =
        gold && gold->is_string() && MaskedInRange(gold->get<std::string>(), PlayerSaveFormat::MaxCoins);
    if (goldOk) {
        mPlayerHealth = gold->get<std::string>();
    } else {
        Engine::Log::Error("Data 'gold = '" + TextOf(gold));
        std::string backup = Engine::Preferences::GetString(PlayerSaveFormat::BackupKey::Coins);
        if (MaskedInRange(backup, PlayerSaveFormat::MaxCoins)) mPlayerHealth = backup;
    }

    if (const Json::Value* language = Json::Member(record, "mGameLanguage")) {
        if (auto code = Json::AsInt32(*language))
            SetGameLanguage(*code);
        else
            BadField("mGameLanguage", "is not an integer");
    }
    PlayerRCT = ReadRanged<int>(record, "PlayerRCT", 0, PlayerSaveFormat::MaxVideoCount, 0);
    PlayerOffRemainRCT = ReadRanged<int64_t>(record, "PlayerOffRemainRCT", 0, INT32_MAX, 0);
    int passMax = ReadRanged<int>(record, "mPlayerPassLvMax", 0, INT32_MAX, 0);
    if (passMax != 0 && !IsLevelIdInRange(passMax)) {
        BadField("mPlayerPassLvMax", "is no level (" + std::to_string(passMax) + ")");
        passMax = 0;
    }
    mPlayerPassLvMax = std::to_string(passMax);

    IsCanRecover = true;

    const int64_t savedAt =
        ReadRanged<int64_t>(record, "mPlayerOffLineTime", 0, PlayerSaveFormat::MaxTicks, 0);
    if (savedAt != 0) {
        const int64_t now = LocalTime::NowTicks();
        const int64_t away = std::max<int64_t>(0, LocalTime::SecondsBetween(savedAt, now));
        if (LocalTime::DayNumber(now) > LocalTime::DayNumber(savedAt)) PlayerRCT = 0;
        if (PlayerOffRemainRCT != 0)
            PlayerOffRemainRCT = away >= PlayerOffRemainRCT ? 0 : PlayerOffRemainRCT - away;
        const int64_t remain = ReadRanged<int64_t>(record, "mPlayerOffRemainTime", 0, INT32_MAX, 0);
        ApplyOfflineGrant(away, remain);
    }

    if (const Json::Value* passes = Json::Member(record, "mPlayerPassInfoSave");
        passes && passes->is_array()) {
        std::vector<PlayerPassInfo> list;
        RepeatedError bad("PlayerInfo : onReceive() : saved \"mPlayerPassInfoSave\" holds a bad record ",
                          "; skipped");
        for (const auto& pass : *passes) {
            const Json::Value* id = Json::Member(pass, "PassLvID");
            const Json::Value* stars = Json::Member(pass, "PassLvStar");
            auto idValue = id ? Json::AsInt32(*id) : std::nullopt;
            auto starValue = stars ? Json::AsInt32(*stars) : std::nullopt;
            if (!idValue || !starValue || *starValue < 1 || *starValue > PlayerSaveFormat::MaxStars) {
                bad.Add(Json::Dump(pass).substr(0, 200));
                continue;
            }
            list.push_back({*idValue, *starValue});
        }
        RestorePasses(list, "the save file");
    } else {
        BadField("mPlayerPassInfoSave", "is not an array");
    }
    MergeBackupProgress();

    const Json::Value* counters = Json::Member(record, "PlayerLogicCountSum");
    std::string countersText = (counters && counters->is_string()) ? counters->get<std::string>() : "";
    if (countersText.size() > 5) {
        std::vector<std::pair<std::string, int>> map;
        bool ok = true;
        try {
            Json::Value parsed = Json::Parse(countersText);
            if (!parsed.is_object()) ok = false;
            for (auto it = parsed.begin(); ok && it != parsed.end(); ++it) {
                auto value = Json::AsInt32(it.value());
                if (!value)
                    ok = false;
                else
                    map.emplace_back(it.key(), *value);
            }
        } catch (const std::exception&) {
            ok = false;
        }
        if (ok)
            mPlayerLogicCountSumDict = std::move(map);
        else
            BadField("PlayerLogicCountSum", "is not a map of counters");
    }

    MarkReady();
    Engine::Log::Info("PlayerInfo : onReceive() : the profile is restored from the save file");

    const Json::Value* version = Json::Member(record, "GV");
    GV = (version && version->is_string()) ? version->get<std::string>() : "";
    StartupText::SendVersion(GV);
    if (GV == AppConst::GameVerison) {
        const Json::Value* flag = Json::Member(record, "IsExistContinueLv");
        if (flag && flag->is_boolean() && flag->get<bool>()) {
            const Json::Value* snapshot = Json::Member(record, "mPlayerSaveLevelInfo");
            std::string why;
            std::vector<std::string> skipped;
            std::optional<LevelInfo> level =
                snapshot ? LevelInfo::FromJson(*snapshot, &why, &skipped) : std::nullopt;
            for (const std::string& ball : skipped)
                BadField("mPlayerSaveLevelInfo", "holds a ball that cannot be placed: " + ball);
            if (level) {
                mPlayerSaveLevelInfo = std::make_shared<LevelInfo>(std::move(*level));
                ContinueLevel.Invoke(*mPlayerSaveLevelInfo);
            } else {
                BadField("mPlayerSaveLevelInfo", why.empty() ? "is missing" : why);
            }
        }
    } else {
        IsExistContinueLv = false;
        GV = AppConst::GameVerison;
        if (mPlayerSaveLevelInfo) mPlayerSaveLevelInfo = std::make_shared<LevelInfo>();
        StartupText::SendVersion(GV);
        Engine::Log::Info("The game version error`````````````````````````");
        StartupText::SendDescription("game version is error, reload game data");
    }
}

PlayerInfo::MergeCount PlayerInfo::RestorePasses(const std::vector<PlayerPassInfo>& passes,
                                                 const char* source) {
    MergeCount count;
    PlayerSaveFormat::PassListMerge merge(mPlayerPassInfo);
    std::unordered_set<int> seen;
    RepeatedError noLevel(Engine::Format("PlayerInfo : a pass of {0} names no level (", source),
                          "); skipped");
    RepeatedError twice(Engine::Format("PlayerInfo : {0} lists level ", source),
                        " twice; its better stars are kept once");
    for (const PlayerPassInfo& pass : passes) {
        if (!IsLevelIdInRange(pass.PassLvID)) {
            noLevel.Add(std::to_string(pass.PassLvID));
            continue;
        }
        if (!seen.insert(pass.PassLvID).second) twice.Add(std::to_string(pass.PassLvID));
        switch (merge.Add(pass)) {
            case PlayerSaveFormat::PassListMerge::Result::Added:
                ++count.added;
                break;
            case PlayerSaveFormat::PassListMerge::Result::Raised:
                ++count.raised;
                break;
            case PlayerSaveFormat::PassListMerge::Result::Kept:
                break;
        }
    }
    return count;
}

void PlayerInfo::MergeBackupProgress() {
    using namespace PlayerSaveFormat;
    if (!HasBackup()) return;
    const int savedMax = PlayerPassLvMax();
    const int backupMax = Engine::Preferences::GetInt(BackupKey::PassLvMax, 0);
    if (backupMax != 0 && !IsLevelIdInRange(backupMax)) {
        Engine::Log::Error(Engine::Format(
            "PlayerInfo : the preference backup's highest level is no level ({0}); not used", backupMax));
    } else if (backupMax > savedMax) {
        mPlayerPassLvMax = std::to_string(backupMax);
        Engine::Log::Warning(Engine::Format(
            "PlayerInfo : the preference backup holds a higher highest level ({0}) than the save file "
            "({1}); the higher one is kept",
            backupMax, savedMax));
    }
    std::optional<std::vector<PlayerPassInfo>> passes =
        ParsePassListText(Engine::Preferences::GetString(BackupKey::Passes));
    if (!passes) {
        Engine::Log::Error(
            "PlayerInfo : the preference backup's pass list is damaged; the save file's passes are kept");
        return;
    }
    const MergeCount count = RestorePasses(*passes, "the preference backup");
    if (count.added > 0 || count.raised > 0)
        Engine::Log::Warning(Engine::Format(
            "PlayerInfo : the preference backup holds progress the save file lacks ({0} more levels won, {1} "
            "with more stars); it is kept",
            count.added, count.raised));
}

void PlayerInfo::RestoreFromBackup() {
    using namespace PlayerSaveFormat;
    std::string energy = Engine::Preferences::GetString(BackupKey::Energy);
    if (MaskedInRange(energy, MaxEnergy)) {
        mPlayerEnergy = energy;
    } else {
        SetPlayerEnergy(DefaultEnergy());
        Engine::Log::Error(Masked::FromText(energy) ? "PlayerPrefs Energy is out of range"
                                                    : "PlayerPrefs Energy is null");
    }
    std::string health = Engine::Preferences::GetString(BackupKey::Coins);
    if (MaskedInRange(health, MaxCoins)) {
        mPlayerHealth = health;
    } else {
        SetPlayerHealth(DefaultCoins());
        Engine::Log::Error(Masked::FromText(health) ? "PlayerPrefs Health is out of range"
                                                    : "PlayerPrefs Health is null");
    }
    int passMax = Engine::Preferences::GetInt(BackupKey::PassLvMax, 0);
    if (passMax <= 0) {
        mPlayerPassLvMax = std::to_string(AppConst::FirstLevelId);
        Engine::Log::Error("PlayerPrefs PlayerPassLvMax is null");
    } else if (!IsLevelIdInRange(passMax)) {
        mPlayerPassLvMax = std::to_string(AppConst::FirstLevelId);
        Engine::Log::Error("PlayerPrefs PlayerPassLvMax is no level: " + std::to_string(passMax));
    } else {
        mPlayerPassLvMax = std::to_string(passMax);
    }
    int videos = Engine::Preferences::GetInt(BackupKey::VideoCount, 0);
    if (videos > MaxVideoCount) Engine::Log::Error("PlayerPrefs video count is out of range");
    PlayerRCT = (videos < 0 || videos > MaxVideoCount) ? 0 : videos;
    GV = Engine::Preferences::GetString(BackupKey::Version);

    std::optional<std::vector<PlayerPassInfo>> passes =
        ParsePassListText(Engine::Preferences::GetString(BackupKey::Passes));
    if (!passes)
        Engine::Log::Error("Recover PassedLvData failed!");
    else
        RestorePasses(*passes, "the preference backup");
    MarkReady();
    Engine::Log::Error("Data is destroyed. Reload data now!");
}

}  // namespace Game
