#pragma once
// CueControlPVP: the versus controller: 8-ball between player 1 (this device) and player 2 (the
// computer, a second person on this device, or a network peer that never acts). Aiming, the stroke
// and the settle routine are the table controller's; this class sets up the two players, records what
// each stroke touched and pocketed, judges it (break rules, fouls, groups, whose turn follows, the end
// with the black), runs the turn clock, lets the player place the cue ball by hand, aims automatically
// at the lowest legal ball and starts the computer's turns. Main thread.
#include <memory>
#include <string>
#include <vector>

#include "data/GameMode.h"
#include "table/CueController.h"
#include "table/CuePVPData.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class PVPBase;

class CueControlPVP : public CueController {
public:
    /// The turn limit when global constant 2 is missing or not a whole number.
    static constexpr int kDefaultTurnLimit = 30;
    /// Clearance passes that push a placed cue ball off the balls it lands on.
    static constexpr int kClearancePasses = 19;
    /// The layout id of the versus table; also the level id of a versus end without level rules.
    static constexpr int kVersusTable = 90001;

    std::unique_ptr<CuePVPData> pvpData;
    bool isChangeOwner = false;
    /// The ball-in-hand markers: the start area, the move area and the hand over the cue ball (each
    /// drawn with a material whose "_Alpha" the fade drives). Made by Init when the scene has none.
    Engine::SceneObject* StartCube_UI = nullptr;
    Engine::SceneObject* MoveCube_UI = nullptr;
    Engine::SceneObject* Hand_UI = nullptr;

    CuePVPData* PVPData() const { return pvpData.get(); }
    /// The device's touches act on the table: the current player sits here, or two share the device.
    bool IsOwnDesk() const;
    /// The turn limit from the global constants: global constant 2 as a whole number of seconds.
    static int ReadTurnLimit();

    /// Adds the versus controller to the cue rig, initialises it with the rig's record and sets up
    /// the players of `mode`.
    static CueController* AddTo(Engine::SceneObject& rig, GameMode mode);

    // ---- set-up, after Init ----
    void InitWithAIPlayer();
    void InitWithPlayer();
    void InitWithNetPlayer();

    // ---- overrides of the table controller ----
    void SaveRound(int round) override;
    void GoBackLastCueState(int round, bool isFoul) override;
    void Init(CueControllerData* data) override;
    void Update() override;
    void TouchMoveDispatcher(const glm::vec3& lastTouch, const glm::vec3& curTouch) override;
    BallController* TouchBeginDispatcher(const glm::vec3& curTouch) override;
    void TouchEndDispatcher(const glm::vec3& curTouch) override;
    void OnMoveMainBall(const glm::vec3& lastTouch, const glm::vec3& curTouch) override;
    bool IsTargetBall(int ballid) const override;
    void ControleCueLookAtMinBall() override;
    void OnShotCue() override;
    void OnStartRound(int round) override;
    void OnRoundMoment() override;
    void OnNextRound() override;
    bool CheckGameEnd() override;
    void BallInHoleCallBack(BallController* ball, int holeid) override;
    void OnBallHitEnter(BallController* ball, const std::string& layerName, BallController* other) override;
    void showTargetBallEff(BallController* hitBall) override;
    void ShowHandEff(bool isShow) override;

    // ---- judging steps; L: the round's pocketed balls 1..8, H: the cue ball and 9..15 (or none) ----
    using BallList = std::vector<BallController*>;
    using CueController::CheckFoul;
    void ChangeOwner();
    bool CheckFoul(const BallList* L, const BallList* H);
    bool CheckOpenFoul(const BallList* L, const BallList* H);
    bool CheckHitOwner(const BallList* L, const BallList* H);
    bool CheckOpenHitOwner(const BallList* L, const BallList* H);
    bool CheckBallGroup(const BallList* L, const BallList* H);
    bool CheckNoTargetInHoleAndNoTouchWall(const BallList* L, const BallList* H);
    void InitBallHitWallDict();
    void ResetBallHitWallDict();
    void ResetTime();
    void OnGameTip();
    void SetPVPBase(PVPBase& record) const;
    void StepAI();
    void StopAI();

    // ---- ball in hand ----
    void ResetMainBall();
    void ShowMoveBallEff();
    void HideMoveBallEff();

private:
    void SetUpPlayers(GameMode mode, int word1, int word2, bool computer);
    void AddWord(int wordId);
    const BallList* RoundList(const std::map<int, BallList>& records) const;
    Engine::Routine StartAI();
    Engine::Routine Fade(Engine::SceneObject* marker);
    void StartFade(Engine::SceneObject* marker);
    void BuildMarkers();
    /// The nearest ball on the table to `at` other than the cue ball, and its centre distance.
    BallController* NearestBall(const glm::vec3& at, float& distance) const;
    void PlaceCueBall(const glm::vec3& at);
    /// Lets the held cue ball go where it lies: pushed off the balls it rests on (or back to where it
    /// last lay free), the hold and the markers cleared, touch aiming given back.
    void DropHeldBall();

    glm::vec3 m_LastFreeSpot{0.f};
};

}  // namespace Game
