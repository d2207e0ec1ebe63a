#pragma once
// A table layout and its progress: the shipped layouts, the table being played and the snapshot of an
// unfinished arcade level kept for "continue".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/JsonRead.h"

namespace Game {

/// One ball: its kind (stripes -1, cue ball 0, solids 1, black 2), its id (0 the cue ball, 1..15) and
/// its place on the cloth in the table's local coordinates.
struct BallInfo {
    int ballType = 0;
    int ballId = 0;
    float posX = 0.f;
    float posZ = 0.f;

    BallInfo Clone() const { return *this; }
};

class LevelInfo {
public:
    /// A table holds the cue ball and 15 object balls.
    static constexpr size_t MaxBalls = 16;
    /// Half the playing area between the cushion noses, in the table's local units (the table's
    /// description sizes the cloth 31 by 15.5): a ball's centre beyond it is off the table.
    static constexpr float ClothHalfLength = 15.5f;  ///< along x
    static constexpr float ClothHalfWidth = 7.75f;   ///< along z

    int id = 0;
    /// The balls to place; absent (not just empty) when the layout names none.
    std::optional<std::vector<BallInfo>> balls;
    int CueRound = 0;
    int Cuetime = 0;
    int CueNumber = 0;
    int CueScore = 0;

    /// Deep copy; an absent ball list stays absent.
    std::shared_ptr<LevelInfo> Clone() const;

    /// {"id", "balls", "CueRound", "Cuetime", "CueNumber", "CueScore"}; absent balls are written as null.
    Json::Value ToJson() const;
    /// Reads a record; a member left out keeps its zero or none value, except "id", which it must have.
    /// A member of the wrong kind, or a bad ball, makes the whole record unreadable: nothing, with the
    /// reason in `error`. A ball without a place on the cloth, one off the table and the balls past
    /// MaxBalls are left out, and `skipped` (when given) gets one line for each such reason.
    static std::optional<LevelInfo> FromJson(const Json::Value& value, std::string* error = nullptr,
                                             std::vector<std::string>* skipped = nullptr);
};

using LevelInfoPtr = std::shared_ptr<LevelInfo>;

}  // namespace Game
