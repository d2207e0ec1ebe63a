#pragma once
// CuePVPData: the versus controller's record of a match: whose turn it is, the turn clock, what the
// stroke being played touched, the groups, ball in hand, the two players and the tip collected while
// a stroke is judged. One per versus table, owned by the versus controller. Main thread.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "data/GameMode.h"
#include "data/SerializableDictionary.h"
#include "table/CuePlayer.h"

namespace Game {

class CuePVPData {
public:
    /// `turnLimit`: the turn time limit in whole seconds.
    explicit CuePVPData(int turnLimit) : timeOwner(turnLimit) {}
    CuePVPData(const CuePVPData&) = delete;
    CuePVPData& operator=(const CuePVPData&) = delete;

    int current_ID = -1;             ///< the player whose turn it is (1 or 2 once the players exist)
    glm::vec3 mainBallLastPos{0.f};  ///< the cue ball at the round start or after its last placement
    int timeOwner = 30;              ///< the turn time limit, seconds
    float countTimeOwner = 0.f;      ///< the running fraction of the current second on the turn clock
    int countTimeSecond = 0;         ///< whole seconds elapsed on the turn clock
    bool isFoul = false;             ///< the stroke just judged was a foul
    int ballHitWallCount = 0;        ///< different balls (the cue ball too) that met a cushion this stroke
    bool isballHitBall = false;      ///< two balls touched during this stroke
    bool ensureBallGroup = false;    ///< the groups are assigned; until then the table is open
    bool moveBall = true;            ///< ball in hand this round (the breaker places the cue ball)
    bool touchMainBall = false;      ///< a touch holds the cue ball in hand
    CuePlayer* currentPlayer = nullptr;  ///< always the entry of cuePlayers under current_ID
    OrderedMap<int, std::shared_ptr<CuePlayer>> cuePlayerMap;  ///< owns the players
    std::unique_ptr<CuePlayerDict> cuePlayers;                 ///< over cuePlayerMap; none until set up
    OrderedMap<int, int> ballHitWallMap;  ///< ball id -> 1 when it met a cushion this stroke
    IntIntDict ballHitWall{&ballHitWallMap};
    GameMode mode = GameMode::PlayWithAI;
    std::string tip;         ///< collected while a stroke is judged
    bool isTimeOut = false;  ///< the turn clock ran out

    int CurrentID() const { return current_ID; }
    void SetCurrentID(int id) { current_ID = id; }
    CuePlayer* CurrentPlayer() const { return currentPlayer; }
    void SetCurrentPlayer(CuePlayer* p) { currentPlayer = p; }
    /// The player under `id`, or none.
    CuePlayer* Player(int id) const;
    /// The player who is not current, or none.
    CuePlayer* OtherPlayer() const;
};

}  // namespace Game
