#pragma once
// CueController: the table's controller, added to the cue-rig object when a game starts. It makes the
// balls from the level record, aims (touch turns, the ghost ball, the predicted paths), strikes in
// fixed steps, tests for rest each frame and judges each settled stroke in the frame the table comes
// to rest, then opens the next round. The versus controller derives from it and overrides the virtual
// operations; the single-player rules and snapshots hook in through the same virtual operations.
// Main thread.
#include <initializer_list>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "data/LevelInfo.h"
#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"
#include "table/BallAimData.h"

namespace Game {

class BallController;
class CueControllerData;
class HolleController;
struct Target;

class CueController : public Engine::Component {
public:
    CueControllerData* cueControllerData = nullptr;
    glm::vec3 ballVelocity_normal{0.f};
    Engine::Ray firstRey;
    std::optional<Engine::RaycastHit> firstHit;
    float ballRadius_factor = 1.f;
    IBallAimData data;
    float shotTime = 0.f;
    std::string FoulContent;

    // ---- virtual operations (the versus controller and the rules override them) ----
    /// Snapshot of the table at the start of a round.
    virtual void SaveRound(int round);
    /// Back to a round's snapshot, then that round starts again.
    virtual void GoBackLastCueState(int round, bool isFoul);
    virtual void Init(CueControllerData* data);
    /// The penalty of the level type.
    virtual void Punishment();
    virtual void TouchMoveDispatcher(const glm::vec3& lastTouch, const glm::vec3& curTouch);
    virtual BallController* TouchBeginDispatcher(const glm::vec3& curTouch);
    virtual void TouchEndDispatcher(const glm::vec3& curTouch);
    virtual void OnMoveMainBall(const glm::vec3& /*lastTouch*/, const glm::vec3& /*curTouch*/) {}
    virtual bool IsTargetBall(int ballid) const;
    virtual void ControleCueLookAtMinBall();
    virtual void DrawAmiLine();
    virtual void OnShotCue();
    virtual void OnStartRound(int round);
    virtual void OnRoundMoment();
    virtual void OnNextRound();
    /// The end test; also runs the level clock's step on time levels. True when the game ended.
    virtual bool CheckGameEnd();
    /// The fouls of a judged round, first match wins; sets FoulContent to the foul's text.
    virtual bool CheckFoul(int round);
    /// A ball went down in the current round: recorded, scored and reported.
    virtual void BallInHoleCallBack(BallController* ball, int holeid);
    /// A contact of `ball` with an object on `layerName`; `other` is the ball it touched, if any.
    virtual void OnBallHitEnter(BallController* /*ball*/, const std::string& /*layerName*/,
                                BallController* /*other*/ = nullptr) {}
    virtual void showTargetBallEff(BallController* hitBall);
    virtual void ShowHandEff(bool /*isShow*/) {}

    // ---- table start ----
    BallController* GetBall(int id, const glm::vec3& pos, int ballType);
    void InitBall(const LevelInfoPtr& levelInfo);
    void CheckWhiteBall();
    void AttachController();
    /// The effect pools prepare the sequence marker and the pocket glow, 6 instances each.
    void PreLoadEff();
    void InitGameDataFromeSaveProgress(const LevelInfoPtr& gpInfo);
    HolleController* GetHoleById(int holeId) const;
    const Target* GetTargetById(int holeId) const;
    void PlaySound(const std::string& clip, float volume);

    // ---- aiming ----
    bool isCanDrawLineAndSphere() const;
    void MyDrawLineAndSphere(const glm::vec3& lastTouchPos, const glm::vec3& curTouchPos, bool isPrice);
    void SetCueForward(const glm::vec3& dir);
    void SetCueRotation(const glm::quat& q, bool isLocal);
    void ControleCueLookAtTargetBall(BallController* target);
    void LookAtTargetBall();
    glm::vec3 GetTargetBallDir(int targetID, int targetHoleID) const;
    void ShowLineAndSphere(bool isFirst);
    void OnShowLineAndSphere();
    void ShowTargetBallEff();
    void CalculateCuePivotLookAt(const glm::vec3& lastTouchPos, const glm::vec3& curTouchPos, bool isPrecise);
    /// +1, -1 or 0: the turning sense of a drag from lastW to curW about the cue ball.
    int GetFingerClockWise(const glm::vec3& lastW, const glm::vec3& curW) const;
    /// A touch turn damped by the distance to the predicted contact (and the target factor).
    float CalculateCueMoveAngle(float angle, bool onTarget) const;
    /// The ball (or none) and the ghost position for the current aim, without changing state.
    BallController* CalculateHitBall(glm::vec3& contact) const;
    void CalculateSphereCast();
    void CalculateBallVelocity();

    // ---- stroke, rest and round cycle ----
    void OnControlCue();
    bool CheckShotCue();
    /// A stroke may be played now: a round has started and shows the cue, every ball rests, the game
    /// has not ended and is not paused.
    bool CanStrike() const;
    void ShotCue();
    void UpdateShotCue();
    void ActiveMainBall_AndTargetBall();
    void ActiveOther(std::initializer_list<int> ids);
    void OnPlayCueSound(float volume);
    void ShowCue(bool show);
    void InMove();
    void CheckAllIsSleeping();
    bool CheckBallInHoleByRound(int round) const;
    void OnBallIsOut(bool isOut);
    void ClearBallEff();
    /// Every ball's body put to rest.
    void DeActivateAll();

    // ---- single-player rules and scoring (CueControllerRules.cpp) ----
    /// The end bonus: 1000 a cue left, or 50 a second left; 0 without rules.
    int CalculateEndScore() const;
    /// Stars 0..3 of the current score, also kept as the data's star count; 0 without rules.
    int CalculateStart();
    /// No solid (ids 1 to 7) is left on the table.
    bool IsAllPureBallInHole() const;
    /// The ball follows in sequence a target ball pocketed in the round before.
    bool CheckComboBall(const BallController* bc) const;
    /// The pocket scores double in the current round.
    bool CheckDoubleGoldHole(int holeId) const;
    /// The pocket that scores double this round, or none.
    Engine::Transform* GetDoubleGoldHolle() const;
    /// Round-start markers: the balls that would score in sequence and the double-score pocket.
    void CheckDoubleHoleAndBallInRound();
    void ClearDoublHoleEff();
    /// Relive after a lost level: the level plays on with the profile's configured relive cues and
    /// seconds, the amounts the relive offer shows; `gpInfo` is not used.
    void RestartGame(const LevelInfoPtr& gpInfo);

    // ---- round snapshots and continue (CueControllerRounds.cpp) ----
    /// A copy of the round's snapshot for the continue save, or none (logged).
    LevelInfoPtr SaveProgress(int round) const;
    /// The screens refresh cues or clock, score and target balls from `gpInfo`.
    void UpdateUI(const LevelInfoPtr& gpInfo);

    void OnEnable() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    const Engine::MethodTable& Methods() const override;

protected:
    Engine::Routine StartRoutine();
    Engine::Routine WaitWhenAllIsSleeping();
    Engine::Routine WaitAndShowLineAndSphere(bool isFirst);
    glm::vec3 AimDirection() const;
    /// The level clock's step for a frame of `dt` seconds; a time-out ends the level as lost.
    void CountPlayTime(float dt);
    /// The end handling once IsEnd is set: the end record, its event, and the table put at rest.
    void EndGame();
    /// A new record of the current round's snapshot balls (none without a snapshot) with these cues
    /// and seconds, the score and the round number: what the screens show after a restore or an end.
    LevelInfoPtr CurrentRoundRecord(int cues, int seconds) const;
    glm::vec3 CueBallPosition() const;
};

}  // namespace Game
