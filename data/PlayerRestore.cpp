// Bringing the saved profile back at start-up: from the save file's text, or, when that text is not
// readable, from the preference backup. The file and the preferences are outside input: every field is
// checked, a bad one keeps its default with a log line, and the profile always ends ready.
#include <algorithm>
#include <cctype>

#include "data/LocalTime.h"
#include "data/MaskedValue.h"
#include "data/PlayerInfo.h"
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

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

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
                record = Json::Value::parse(text);
            } catch (const std::exception& e) {
                Engine::Log::Error(std::string("PlayerInfo : onReceive() : the save file does not parse: ") +
                                   e.what());
                parsed = false;
            }
            if (parsed && record.is_null()) {
                firstRun = true;
            } else if (!parsed || !record.is_object()) {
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
    if (firstRun) {
        // A first run stopped before its first save, or a write cut short: start as a first run.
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
        (energy && energy->is_string()) ? Masked::FromText(energy->get<std::string>()) : std::nullopt;
    if (!savedEnergy) {
        Engine::Log::Error("Data 'energy = '" + TextOf(energy));
        savedEnergy = Masked::FromText(Engine::Preferences::GetString("fgc1"));
    }
    if (savedEnergy) StoreEnergy(*savedEnergy, false);

    // Coins: stored directly, no change event.
    const Json::Value* gold = Json::Member(record, "mPlayerHealth");
    bool goldOk = gold && gold->is_string() && Masked::FromText(gold->get<std::string>());
    if (goldOk) {
        mPlayerHealth = gold->get<std::string>();
    } else {
        Engine::Log::Error("Data 'gold = '" + TextOf(gold));
        std::string backup = Engine::Preferences::GetString("fgc2");
        if (Masked::FromText(backup)) mPlayerHealth = backup;
    }

    if (const Json::Value* language = Json::Member(record, "mGameLanguage")) {
        if (auto code = Json::AsInt32(*language))
            SetGameLanguage(*code);
        else
            BadField("mGameLanguage", "is not an integer");
    }
    PlayerRCT = ReadRanged<int>(record, "PlayerRCT", 0, 1'000'000, 0);
    PlayerOffRemainRCT = ReadRanged<int64_t>(record, "PlayerOffRemainRCT", 0, INT32_MAX, 0);
    mPlayerPassLvMax = std::to_string(ReadRanged<int>(record, "mPlayerPassLvMax", 0, INT32_MAX, 0));

    IsCanRecover = true;

    const int64_t savedAt = ReadRanged<int64_t>(record, "mPlayerOffLineTime", 0, INT64_MAX, 0);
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
        for (const auto& pass : *passes) {
            const Json::Value* id = Json::Member(pass, "PassLvID");
            const Json::Value* stars = Json::Member(pass, "PassLvStar");
            auto idValue = id ? Json::AsInt32(*id) : std::nullopt;
            auto starValue = stars ? Json::AsInt32(*stars) : std::nullopt;
            bool duplicate =
                idValue && std::any_of(mPlayerPassInfo.begin(), mPlayerPassInfo.end(),
                                       [&](const PlayerPassInfo& p) { return p.PassLvID == *idValue; });
            if (!idValue || !starValue || *starValue < 1 || *starValue > 3 || duplicate) {
                BadField("mPlayerPassInfoSave", "holds a bad record " + Json::Dump(pass) + " (skipped)");
                continue;
            }
            mPlayerPassInfo.push_back({*idValue, *starValue});
        }
    } else {
        BadField("mPlayerPassInfoSave", "is not an array");
    }

    const Json::Value* counters = Json::Member(record, "PlayerLogicCountSum");
    std::string countersText = (counters && counters->is_string()) ? counters->get<std::string>() : "";
    if (countersText.size() > 5) {
        std::vector<std::pair<std::string, int>> map;
        bool ok = true;
        try {
            Json::Value parsed = Json::Value::parse(countersText);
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
            std::optional<LevelInfo> level = snapshot ? LevelInfo::FromJson(*snapshot, &why) : std::nullopt;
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

void PlayerInfo::RestoreFromBackup() {
    std::string energy = Engine::Preferences::GetString("fgc1");
    if (Masked::FromText(energy)) {
        mPlayerEnergy = energy;
    } else {
        SetPlayerEnergy(dTl);
        Engine::Log::Error("PlayerPrefs Energy is null");
    }
    std::string health = Engine::Preferences::GetString("fgc2");
    if (Masked::FromText(health)) {
        mPlayerHealth = health;
    } else {
        SetPlayerHealth(dGB);
        Engine::Log::Error("PlayerPrefs Health is null");
    }
    int passMax = Engine::Preferences::GetInt("fgc3", 0);
    if (passMax <= 0) {
        mPlayerPassLvMax = "10001";
        Engine::Log::Error("PlayerPrefs PlayerPassLvMax is null");
    } else {
        mPlayerPassLvMax = std::to_string(passMax);
    }
    PlayerRCT = std::max(0, Engine::Preferences::GetInt("fgc4", 0));
    GV = Engine::Preferences::GetString("fgc6");

    std::string passes = Engine::Preferences::GetString("fgc5");
    if (!passes.empty()) {
        std::vector<int> numbers;
        bool ok = true;
        size_t start = 0;
        while (ok) {
            size_t comma = passes.find(',', start);
            auto part = Json::ParseInt32(std::string_view(passes).substr(
                start, comma == std::string::npos ? std::string::npos : comma - start));
            if (!part)
                ok = false;
            else
                numbers.push_back(*part);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        for (size_t i = 1; ok && i < numbers.size(); i += 2)
            if (numbers[i] < 1 || numbers[i] > 3) ok = false;
        if (!ok || numbers.size() % 2 != 0) {
            Engine::Log::Error("Recover PassedLvData failed!");
        } else {
            for (size_t i = 0; i < numbers.size(); i += 2)
                mPlayerPassInfo.push_back({numbers[i], numbers[i + 1]});
        }
    }
    MarkReady();
    Engine::Log::Error("Data is destroyed. Reload data now!");
}

}  // namespace Game
