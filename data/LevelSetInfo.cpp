/*
 * Turns the parsed level table into a map from level id to rules record and answers lookups from
 * it. Loading checks a row completely before storing it, so a row is either held whole or logged
 * and left out. The pocket lists stay raw JSON values; a double-score element is converted to an
 * integer only when its round is asked for. Until a load has stored something, every lookup gives
 * nullptr.
 */
#include "data/LevelSetInfo.h"

#include <optional>

#include "data/StartupText.h"
#include "engine/core/Log.h"

namespace Game {

int LevelSetInfoDetail::DoubleScorePocket(int round) const {
    // The lower bound is tested first, so the cast never sees a negative round. With 3 elements,
    // rounds 1 to 3 read elements 0 to 2; rounds 0 and 4 give -1.
    if (round < 1 || static_cast<size_t>(round) > mLevelAddHole.size()) return -1;
    auto pocket = Json::AsInt32(mLevelAddHole[static_cast<size_t>(round - 1)]);
    // ReadList does not check element types, so an element that is not an integer first shows up
    // here, as -1.
    return pocket ? *pocket : -1;
}

namespace {

// `ok` is only ever cleared here, never set, so one flag can pass through several calls and still
// tell whether any failed. An empty array counts as valid.
std::vector<Json::Value> ReadList(const Json::Value& record, const char* name, bool& ok) {
    std::vector<Json::Value> out;
    const Json::Value* list = Json::Member(record, name);
    if (!list || !list->is_array()) {
        ok = false;
        return out;
    }
    for (const auto& element : *list) out.push_back(element);
    return out;
}

}  // namespace

void LevelSetInfo::InitLevelSetInfo(const Json::Value* parsed) {
    // A load that stored nothing leaves the map empty, so a later call tries again.
    if (!mLevelSetInfo.empty()) return;
    // No parsed text, or no object holding "Levelinfo": the file is damaged.
    const Json::Value* records = parsed ? Json::Member(*parsed, "Levelinfo") : nullptr;
    if (!records) Engine::Log::Info("levelinfo file is destroyed");
    if (!records || records->is_null()) {
        Engine::Log::Error("data file is destoryed!");
        return;
    }
    StartupText::SendDescription("Initialize the level configuration files");
    if (!records->is_array()) {
        Engine::Log::Error("LevelSetInfo : InitLevelSetInfo() : \"Levelinfo\" is not an array");
        return;
    }
    // The position is the index into `values`: "c_id" lands in values[0], "c_star3" in values[7].
    // The array size, the loop bound and the setter calls below depend on this order.
    static const char* const kIntMembers[] = {"c_id",   "c_stage_id", "c_levelType", "c_turn",
                                              "c_time", "c_star1",    "c_star2",     "c_star3"};
    size_t index = 0;
    for (const auto& record : *records) {
        // Where a bad record is: the file, its row (from 1) and, when it can be read, the level.
        auto where = [&] {
            // Looked up again instead of taken from `values`, because the member that failed may
            // be "c_id" itself.
            const Json::Value* id = Json::Member(record, "c_id");
            std::optional<int32_t> level = id ? Json::AsInt32(*id) : std::nullopt;
            return Engine::Format("LevelSetInfo : InitLevelSetInfo() : {0}, row {1}{2}", FileName, index + 1,
                                  level ? " (level " + std::to_string(*level) + ")" : std::string());
        };
        int32_t values[8] = {};
        bool ok = true;
        for (int i = 0; i < 8 && ok; ++i) {
            const Json::Value* member = Json::Member(record, kIntMembers[i]);
            auto value = member ? Json::AsInt32(*member) : std::nullopt;
            if (!value) {
                Engine::Log::Error(
                    Engine::Format("{0}: has no integer \"{1}\"; skipped (the player's progress on it "
                                   "is kept)",
                                   where(), kIntMembers[i]));
                ok = false;
                break;
            }
            values[i] = *value;
        }
        auto detail = std::make_unique<LevelSetInfoDetail>();
        // Each check runs only if the ones before it passed, so a bad row logs one error, not
        // several.
        if (ok) {
            detail->mLevelAddHole = ReadList(record, "c_pocketDouble", ok);
            detail->mLevelDeathHole = ReadList(record, "c_pocketDead", ok);
            detail->mLevelFrozenHole = ReadList(record, "c_pocketIce", ok);
            if (!ok)
                Engine::Log::Error(Engine::Format(
                    "{0}: lacks a pocket list; skipped (the player's progress on it is kept)", where()));
        }
        // emplace would keep the first record anyway; the test is needed so that the duplicate is
        // logged.
        if (ok && mLevelSetInfo.count(values[0])) {
            Engine::Log::Error(
                Engine::Format("{0}: level {1} occurs twice; the first record is kept", where(), values[0]));
            ok = false;
        }
        // Counted before the skip, so rows left out still take a number. It must stay after the
        // last where(), which reads `index` by reference.
        ++index;
        if (!ok) continue;
        detail->SetLevelID(values[0]);
        detail->SetLevelStage(values[1]);
        detail->SetLevelType(values[2]);
        detail->SetLevelCueMax(values[3]);
        detail->SetLevelTimeMax(values[4]);
        detail->SetLevelStar1Point(values[5]);
        detail->SetLevelStar2Point(values[6]);
        detail->SetLevelStar3Point(values[7]);
        // The record lives behind a unique_ptr, so pointers given out by GetLevelSetInfoDetail
        // stay valid while the map grows.
        mLevelSetInfo.emplace(values[0], std::move(detail));
    }
}

const LevelSetInfoDetail* LevelSetInfo::GetLevelSetInfoDetail(int id) const {
    if (mLevelSetInfo.empty()) return nullptr;
    auto it = mLevelSetInfo.find(id);
    return it == mLevelSetInfo.end() ? nullptr : it->second.get();
}

}  // namespace Game
