#pragma once
// CueControllerData: the table's state record on the cue-rig object: tunables, scene references, shot,
// aim and round state, the per-round pocket records and snapshots. The controller, the balls, the
// pockets, the spin and elevation controls and the facade read and write it directly. Main thread.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "data/LevelInfo.h"
#include "engine/core/Component.h"
#include "table/TableDescription.h"
#include "table/TableEventRecords.h"

namespace Engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class BallController;
class BallPivotController;
class CueFSMController;
class CueForce;
class HolleController;
class LevelSetInfoDetail;

/// A computer-opponent aim point just inside a pocket mouth.
struct Target {
    Engine::SceneObject* point = nullptr;
    int holeID = 0;
};

class CueControllerData : public Engine::Component {
public:
    // ---- tunables ----
    float cueMaxDisplacement = 9.f;  ///< pull-back (world units) that means full power
    float ballMaxVelocity =
        85.f;                    ///< cue-ball speed at full power; also the speed scale of sounds and damping
    float ballLineLength = 7.f;  ///< length scale of the predicted-path lines
    TableCurve ballAngularVelocityCurve;
    TableCurve ballVelocityCurve;
    int ballsCount = 16;
    float ballRadius = 0.35f;
    float hitDistance = 1.13f;      ///< contact distance of two ball centres; 2r after Init
    float airDrag = 0.f;            ///< 球体的空气阻力
    float angularDrag = 0.f;        ///< 球体的角速度阻力
    float targetTurnFactor = 0.f;   ///< 瞄准线瞄准球转速衰减系数
    float preciseTurnFactor = 0.f;  ///< 瞄准线微调衰减系数
    float preciseOffset = 0.f;      ///< 瞄准线微调固定离白球的距离
    float fingerMinDistance = 0.f;  ///< 手指触摸离主球的最小距离

    // ---- scene references ----
    Engine::Camera* camera2D = nullptr;
    CueFSMController* cueFSMController = nullptr;
    Engine::SceneObject* mainBallPoint = nullptr;
    Engine::SceneObject* ballsParent = nullptr;
    Engine::SceneObject* ballsShadowParent = nullptr;
    Engine::SceneObject* cuePivot = nullptr;
    Engine::SceneObject* cueRotation = nullptr;
    Engine::SceneObject* verticalControl = nullptr;
    BallPivotController* cueBallPivot = nullptr;
    Engine::SceneObject* StartCube = nullptr;
    Engine::SceneObject* MoveCube = nullptr;
    Engine::SceneObject* collisionSphere = nullptr;
    /// Half the table's outer size on x and z about the origin: the aim picture's lines end there
    /// (zero: they are not cut).
    glm::vec2 tableHalfSize{0.f};
    CueForce* cueVerticalControll = nullptr;
    Engine::SceneObject* CueUI = nullptr;
    Engine::SceneObject* centerPoint = nullptr;
    std::vector<HolleController*> HolleControllers;
    std::vector<Target> targetsAI;
    /// Makes one ball under ballsParent (the ball template): id, kind and table-local position.
    std::function<BallController*(int id, int kind, const glm::vec3& localPosition)> ballControllerPrefab;

    // ---- balls ----
    std::vector<BallController*> ballControllers;       ///< on the table; the cue ball always stays
    std::vector<BallController*> startBallControllers;  ///< every ball made at start, in order
    BallController* ballController = nullptr;           ///< the cue ball

    // ---- layer masks ----
    unsigned mainBallMask = 0, ballMask = 0, wallMask = 0, wallAndBallMask = 0;

    // ---- cue and aim state ----
    Engine::Camera* currentCamera = nullptr;
    glm::vec3 checkCuePosition{0.f};
    float cueBallPivotX = 0.f, cueBallPivotY = 0.f;
    float cueDisplacement = 0.f;
    float cueForceValue = 1.f;
    glm::vec3 cueRotationStrLocalPosition{0.f};
    glm::vec2 rotationDisplacement{0.f};
    bool inTouchForceSlider = false, cueForceisActive = false;
    BallController* currentHitBallController = nullptr;
    float LineOfSightLength = 0.f;
    bool TouchIsMoving = false;
    BallController* currentTouchBall = nullptr;
    bool IsCueComponentShow = true;
    bool roundStarted = false;  ///< the first round has started (set by every round start)
    bool curIsAimTargetBall = false;
    bool controleCueLookAtMinBall = true;
    glm::vec3 cueBallPivotLocalPosition{0.f}, cueRotationLocalPosition{0.f};

    // ---- shot state ----
    glm::vec3 ballShotVelocity{0.f}, ballShotAngularVelocity{0.f};
    glm::vec3 ballVelocityOrient{0.f, 0.f, 1.f};
    glm::vec3 secondVelocity{0.f}, hitBallVelocity{0.f}, ballHitVelocity{0.f};
    glm::vec3 ballCurrentPosition{0.f};
    bool shotingInProgress = false;
    bool allIsSleeping = true, othersSleeping = true, oldAllIsSleeping = true;
    bool ballIsOut = false;
    bool isFirsTime = true;
    bool ballsIsCreated = false;
    bool networkAllIsSleeping = true;
    bool isOwnDesk = true;

    // ---- round and level state ----
    LevelInfoPtr m_gpInfo;
    bool isBackRound = false, isFoulRound = false;
    bool blackIsTarget = false;
    bool isBlackInHole = false, isMainInHole = false;
    BallController* firstHitBall = nullptr;
    int cueCombo = 0;
    int score = 0;
    int start = 0;
    bool inRoundFirstTouch = false;
    bool canGoBackLastCueState = false;
    std::map<int, std::vector<BallController*>> BallInHolleRecords;
    std::map<int, std::vector<BallController*>> OtherBallInHolleRecords;
    std::map<int, LevelInfoPtr> CueRoundStates;
    bool CountcuePlayTime = false;
    float cuePlayTime = 0.f;
    int _cuePlayTime = 0;
    int playTime = 0;
    float timeSecond = 0.f;
    int cueNumber = 0;
    int roundNumber = 1;
    bool canSaveProgress = false;
    const LevelSetInfoDetail* levelSetInfo = nullptr;
    bool isEnd = false, isWin = false;

    // ---- sound names and effect paths ----
    static inline const char* const adClips[6] = {"Hit_6 #1", "Hit_5 #1", "Hit_4 #1",
                                                  "Hit_3 #1", "Hit_2 #1", "Hit_1 #1"};
    static inline const char* const ballClips[6] = {"Collide_6 #1", "Collide_5 #1", "Collide_4 #1",
                                                    "Collide_3 #1", "Collide_2 #1", "Collide_1 #1"};
    static inline const char* const holeClips[6] = {"InPocket_6 #1", "InPocket_5 #1", "InPocket_4 #1",
                                                    "InPocket_3 #1", "InPocket_2 #1", "InPocket_1 #1"};
    static inline const char* const edgeClip = "CollideEdge #1";
    static inline const char* const foulClip = "caution #1";
    static inline const char* const OnTurn = "OnTurn";
    /// Effect templates: the marker of a ball that would score in sequence, the glow of the double-score
    /// pocket, the target-ball marker (TableEffects).
    static inline const char* const dbBallEff = "art/eff/奖励球";
    static inline const char* const dbHoleEff = "art/eff/球袋光";
    static inline const char* const targetBallEff = "art/eff/目标球";
    /// Instances of the sequence marker and of the pocket glow prepared at table start.
    static constexpr int kPreloadedEffects = 6;

    /// Index into a list of six sounds for a strength 0..1: clamp(trunc(6 s), 1, 6) - 1.
    static int SoundIndex(float strength);

    // ---- properties ----
    bool BlackIsTarget() const { return blackIsTarget; }
    void SetBlackIsTarget(bool v) { blackIsTarget = v; }
    int Score() const { return score; }
    void SetScore(int v) { score = v < 0 ? 0 : v; }
    bool CanGoBackLstCueState() const { return canGoBackLastCueState && !isBackRound; }
    void SetCanGoBackLstCueState(bool v) { canGoBackLastCueState = v; }
    float HitDistance() const { return hitDistance; }
    /// The live view, made on first use and refreshed on every read.
    GameRuntimeInfo* GameRuntime();

private:
    std::unique_ptr<GameRuntimeInfo> m_Runtime;
};

}  // namespace Game
