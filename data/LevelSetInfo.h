#pragma once
// The arcade level rules ("Data/Levelinfo.bytes"): one record per level, every integer held masked.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "data/JsonRead.h"
#include "data/MaskedValue.h"

namespace Game {

/// One arcade level's rules. `LevelType` 0 = a budget of cue strokes, 1 = a time limit.
class LevelSetInfoDetail {
public:
    int32_t LevelID() const { return mLevelID.Get(); }
    void SetLevelID(int32_t v) { mLevelID.Set(v); }
    int32_t LevelStage() const { return mLevelStage.Get(); }
    void SetLevelStage(int32_t v) { mLevelStage.Set(v); }
    int32_t LevelType() const { return mLevelType.Get(); }
    void SetLevelType(int32_t v) { mLevelType.Set(v); }
    int32_t LevelCueMax() const { return mLevelCueMax.Get(); }
    void SetLevelCueMax(int32_t v) { mLevelCueMax.Set(v); }
    int32_t LevelTimeMax() const { return mLevelTimeMax.Get(); }
    void SetLevelTimeMax(int32_t v) { mLevelTimeMax.Set(v); }
    int32_t LevelStar1Point() const { return mLevelStar1Point.Get(); }
    void SetLevelStar1Point(int32_t v) { mLevelStar1Point.Set(v); }
    int32_t LevelStar2Point() const { return mLevelStar2Point.Get(); }
    void SetLevelStar2Point(int32_t v) { mLevelStar2Point.Set(v); }
    int32_t LevelStar3Point() const { return mLevelStar3Point.Get(); }
    void SetLevelStar3Point(int32_t v) { mLevelStar3Point.Set(v); }

    /// Element i names the double-score pocket of round i + 1 (-1: none that round).
    std::vector<Json::Value> mLevelAddHole;
    std::vector<Json::Value> mLevelDeathHole;
    std::vector<Json::Value> mLevelFrozenHole;

    /// The double-score pocket of a round (from 1), or -1: none, also past the list's end.
    int DoubleScorePocket(int round) const;

private:
    MaskedInt mLevelID, mLevelStage, mLevelType, mLevelCueMax, mLevelTimeMax;
    MaskedInt mLevelStar1Point, mLevelStar2Point, mLevelStar3Point;
};

class LevelSetInfo {
public:
    /// The package resource the rules are read from; its errors name it and the row.
    static constexpr const char* FileName = "Data/Levelinfo.bytes";

    /// Fills the table from the parsed rule table (nullptr: the file was missing). Runs once: a table
    /// that already holds entries is left as it is. A bad record is logged and skipped.
    void InitLevelSetInfo(const Json::Value* parsed);
    /// The rules of a level, or nullptr.
    const LevelSetInfoDetail* GetLevelSetInfoDetail(int id) const;
    size_t Count() const { return mLevelSetInfo.size(); }

private:
    std::map<int, std::unique_ptr<LevelSetInfoDetail>> mLevelSetInfo;
};

}  // namespace Game
