#pragma once
// CuePlayer: one versus player: id 1 is always the device's player, id 2 the computer, a second
// person on the same device or a network peer. Holds the player's group, whether the black is a
// legal target yet, the win flag and what the player pocketed round by round, and carries the
// computer opponent that plays for it when it is computer-controlled. Main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/SerializableDictionary.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Core/OrderedMap.h"

namespace Game {

class BallController;
class CueAI;
class CueController;
class CuePlayer;

/// Round -> the ids of the balls pocketed in that round while the player was at the table.
class PlayerBallInHoleRecord final : public SerializableDictionary<int, ListInt> {
public:
    using SerializableDictionary::SerializableDictionary;
};

/// The two players under the keys 1 and 2.
class CuePlayerDict final : public SerializableDictionary<int, std::shared_ptr<CuePlayer>> {
public:
    using SerializableDictionary::SerializableDictionary;
};

class CuePlayer {
public:
    using BallList = std::vector<Engine::Ref<BallController>>;

    CuePlayer(int id, CueController* controller, bool local, std::string name);
    ~CuePlayer();

    int ID = 0;
    int targetBallID = -1;  ///< the computer's last chosen ball, -1 for none
    bool isLocalPlayer = false;
    std::string name;
    /// The player's group with the black; none while the table is open. Copies share it.
    std::shared_ptr<BallList> targetsBalls;
    bool isSolidBall = false;
    bool blackIsTarget = false;
    bool blackAndTargetBothInHole = false;
    bool isWin = false;
    /// Shared with the copies made for the event records.
    std::shared_ptr<OrderedMap<int, ListInt>> ballInHoleMap;
    std::shared_ptr<PlayerBallInHoleRecord> ballInHoleRecord;
    bool openAI = false;
    bool debugAI = false, debugNext = false;
    std::unique_ptr<CueAI> cueAI;
    CueController* cueController = nullptr;

    bool IsLocalPlayer() const { return isLocalPlayer; }
    const std::string& Name() const { return name; }
    bool IsSolidBall() const { return isSolidBall; }
    bool BlackIsTarget() const { return blackIsTarget; }
    bool BlackAndTargetBothInhole() const { return blackAndTargetBothInHole; }
    bool IsWin() const { return isWin; }
    bool IsAIOpen() const { return openAI; }
    const BallList* TargetBalls() const { return targetsBalls.get(); }

    /// May this player hit or pot the ball now.
    bool IsTargetBall(int ballid) const;
    /// A legal target that is still on the table.
    bool IsValidBall(const BallController* bc) const;
    void CheckBallGroup(std::shared_ptr<BallList> targets, bool isSolid);
    /// Drops group entries whose ball no longer exists.
    void UpdateBallGroup();
    /// The black becomes a target once no ball of the own group is left on the table.
    void CheckBlackIsTarget();
    void CheckInHoleRecord(int round, const std::vector<BallController*>* targetBcs,
                           const std::vector<BallController*>* notargetBcs);
    void CheckBallInHole(int round, const std::vector<BallController*>* targetBcs,
                         const std::vector<BallController*>* notargetBcs);
    /// Ids of the group's balls still on the table, ascending; none while the player has no group.
    std::optional<std::vector<int>> GetLeftTargets() const;
    /// A copy for an event record: flags frozen, group list and pocket record shared.
    std::shared_ptr<CuePlayer> Clone() const;

    void OpenAI(bool open) { openAI = open; }
    /// The computer's turn (a timed routine for the controller to run).
    Engine::Routine StepAI();
    void StopAI() {}
    void setTargetBall(const BallController* ball);

private:
    bool GroupsAssigned() const;
};

}  // namespace Game
