#pragma once
// The records the table's events carry, made fresh for each event; a subscriber may keep one
// (shared). In versus play each also carries copies of both players and the id of the player whose
// turn it is; in single play the players are none.
#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {
class Transform;
}

namespace Game {

class BallController;
class CuePlayer;
class LevelSetInfoDetail;

using CuePlayers = std::map<int, std::shared_ptr<CuePlayer>>;

class PVPBase {
public:
    virtual ~PVPBase() = default;
    /// Copies of the two players under ids 1 and 2; none in single play.
    std::shared_ptr<CuePlayers> Players;
    int currentID = 0;

    void SetPVPBase(std::shared_ptr<CuePlayers> players, int id) {
        Players = std::move(players);
        currentID = id;
    }
    /// The player under currentID, or none (no players, or no such id).
    CuePlayer* CurrentPlayer() const {
        if (!Players) return nullptr;
        auto it = Players->find(currentID);
        return it == Players->end() ? nullptr : it->second.get();
    }
    int CurrentID() const { return currentID; }
};

/// A round starts, or a stroke's outcome is settled.
class GameRoundInfo : public PVPBase {
public:
    int CueNumber = 0;
    int Round = 0;
};

/// One ball dropped into a pocket.
class BallInHoleInfo : public PVPBase {
public:
    int BallId = 0;
    int HoleId = 0;
    int Round = 0;
    int Score = 0;
    int Cur_Score = 0;
    int Start = 0;
    /// The cue rig's position (not the pocket's).
    glm::vec3 holleWorldPos{0.f};
    const LevelSetInfoDetail* levelSetInfoDetail = nullptr;
    /// The controller's live list of the balls on the table.
    const std::vector<BallController*>* ballControllers = nullptr;
};

/// The level or match is over.
class LevelEndInfo : public PVPBase {
public:
    int Start = 0;
    int Score = 0;
    bool isWin = false;
    int LevelId = 0;
    const LevelSetInfoDetail* levelSetInfoDetail = nullptr;
    int Cur_Score = 0;
    int Left_Cue = 0;
    int Left_Time = 0;
    /// The live list of the balls left on the table; none in versus play.
    const std::vector<BallController*>* ballControllers = nullptr;
};

/// A live view of the table for the tutorial, refreshed on every read.
class GameRuntimeInfo {
public:
    const std::vector<BallController*>* bc = nullptr;
    Engine::Transform* CueTransform = nullptr;
};

using GameRoundInfoPtr = std::shared_ptr<GameRoundInfo>;
using BallInHoleInfoPtr = std::shared_ptr<BallInHoleInfo>;
using LevelEndInfoPtr = std::shared_ptr<LevelEndInfo>;

}  // namespace Game
