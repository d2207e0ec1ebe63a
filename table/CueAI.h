#pragma once
// CueAI: the computer opponent of one versus player. On its turn it waits, picks the first object
// ball and pocket aim point whose paths are clear (a sphere cast from the ball into the pocket, one
// from the cue ball to the ghost ball), turns the cue there over 0.6 s, waits, and strikes at full
// power without spin. It plays the cue ball from where it lies, also with ball in hand. Its routine
// runs on the table controller between frames. Main thread.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Routine.h"

namespace Game {

class BallController;
class CueController;
class CuePlayer;

class CueAI {
public:
    static constexpr float kWaitBeforeSearch = 0.5f;  ///< seconds
    static constexpr float kCueTurn = 0.6f;           ///< seconds
    static constexpr float kWaitBeforeStroke = 3.f;   ///< seconds
    /// How far the pocket cast reaches: past the far cushion of any table.
    static constexpr float kPocketCastLength = 1000.f;

    CueAI(CueController* controller, CuePlayer* player) : cueController(controller), cuePlayer(player) {}

    CueController* cueController = nullptr;
    glm::vec3 targetPoint{0.f};  ///< the ghost-ball point of the pair tested last, or of the chosen pair
    BallController* targetBallController = nullptr;  ///< the chosen object ball; none without a pair
    glm::vec3 cueBallStartPosition{0.f};
    glm::quat cueRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 CueDir{0.f};  ///< the aim direction chosen
    CuePlayer* cuePlayer = nullptr;

    /// One decision: the search, then the fallback. Sets targetBallController and CueDir; true when
    /// the cue has a direction to turn to. Needs the table (pockets) to exist.
    bool Decide();
    /// One computer turn: wait, decide, turn the cue, wait, strike.
    Engine::Routine StepAI();
    /// A fixed test stroke at ball 1 into pocket 1; nothing starts it.
    Engine::Routine Test();

private:
    bool Search(const std::vector<BallController*>& candidates);
    bool Fallback(const std::vector<BallController*>& candidates);
    Engine::Routine TurnCue(glm::vec3 from, glm::vec3 to);
};

}  // namespace Game
