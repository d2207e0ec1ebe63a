/*
 * Runs a table from its layout to the end of each round: it builds the balls, turns the cue from
 * touches, predicts the stroke with a sphere cast, strikes, waits for rest and judges what
 * happened. State is shared through the CueControllerData that Init stores; many methods read it
 * unchecked, so Init has to come first. An aim change passes through MyDrawLineAndSphere, whose
 * steps each use what the step before left behind. A stroke passes from CheckShotCue through
 * OnShotCue to UpdateShotCue in the fixed steps, while the coroutine WaitWhenAllIsSleeping waits
 * to call OnRoundMoment. That either restores the earlier state after a foul or goes on through
 * OnNextRound to OnStartRound, unless the game has ended.
 */
#include "table/CueController.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/vector_angle.hpp>

#include "controls3d/MenuControllerGenerator.h"
#include "data/DataMgr.h"
#include "data/GameTableLink.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "framework/Localization/LocalizationManager.h"
#include "framework/ObjPool/PoolHelper.h"
#include "framework/Sound/SoundManager.h"
#include "table/AimPictureView.h"
#include "table/BallCheckers.h"
#include "table/BallController.h"
#include "table/BallPivotController.h"
#include "table/BallType.h"
#include "table/BodyInitializer.h"
#include "table/CueControllerData.h"
#include "table/CueFSMController.h"
#include "table/CueForce.h"
#include "table/GameResponse.h"
#include "table/HolleController.h"
#include "table/VectorOperator.h"

namespace Game {
namespace {

using VO = VectorOperator;

// Null without a running engine or a physics module; the aiming and touch code treats that the
// same as a cast that hits nothing.
Engine::PhysicsWorld* World() {
    Engine::Engine* e = Engine::Engine::CurrentOrNull();
    return e ? e->GetModule<Engine::PhysicsWorld>() : nullptr;
}

/// Raises a facade event when the facade exists and the event has subscribers.
template <class EventT, class... Args>
void Fire(EventT GameResponse::*event, Args&&... args) {
    GameResponse* facade = GameResponse::InstanceIfAlive();
    if (facade && (facade->*event).HasSubscribers()) (facade->*event).Invoke(std::forward<Args>(args)...);
}

GameRoundInfoPtr RoundInfo(int cues, int round) {
    auto info = std::make_shared<GameRoundInfo>();
    info->CueNumber = cues;
    info->Round = round;
    return info;
}

}  // namespace

const Engine::MethodTable& CueController::Methods() const {
    // Coroutines started or stopped by name are looked up here, so the strings must match those
    // passed to StartCoroutine and StopCoroutine. StartRoutine needs no entry because Start hands
    // over the routine itself.
    static const Engine::MethodTable table =
        Engine::MethodTableBuilder<CueController>(Component::Methods())
            .Routine("WaitWhenAllIsSleeping", &CueController::WaitWhenAllIsSleeping)
            .Routine("WaitAndShowLineAndSphere", &CueController::WaitAndShowLineAndSphere)
            .Build();
    return table;
}

// ---------------------------------------------------------------- table start

void CueController::OnEnable() {
    Fire(&GameResponse::OnGameInit);
}

void CueController::Init(CueControllerData* d) {
    // Stored before the checks, so the record is reachable even when Init returns early. In that
    // case ballsIsCreated is not set here, and StartRoutine ends at once while it is false.
    cueControllerData = d;
    if (!d || !MenuControllerGenerator::controller()) return;
    d->currentCamera = d->camera2D;
    DataMgr* dataMgr = DataMgr::Instance();
    LevelInfoPtr record = dataMgr ? dataMgr->GameLevelInfo() : nullptr;
    if (!record) {
        // The table always starts from a layout; without one it holds only the cue ball.
        Engine::Log::Warning("CueController.Init: no level record; the table starts with the cue ball only");
        record = std::make_shared<LevelInfo>();
        record->balls.emplace();
        record->CueRound = 1;
        InitBall(record);
        // Cleared again so that m_gpInfo stays null and does not pass the made-up layout off as a
        // level; canSaveProgress is not set on this path either.
        record = nullptr;
    } else {
        d->canSaveProgress = true;
        InitBall(record);
        InitGameDataFromeSaveProgress(record);
        // Raised after the balls exist and the counters are restored, so subscribers see the table
        // in its resumed state.
        Fire(&GameResponse::OnGameFallBack, record);
    }
    d->m_gpInfo = record;
    d->ballsIsCreated = true;
    AttachController();
    d->mainBallMask = Engine::Layers::GetMask("MainBall");
    d->ballMask = Engine::Layers::GetMask("Ball");
    d->wallMask = Engine::Layers::GetMask("Wall");
    // The aim casts use this mask, which leaves out MainBall: they start at the cue pivot and
    // would otherwise be able to report the cue ball itself. Touch picking combines ballMask with
    // mainBallMask instead, so the cue ball can be tapped.
    d->wallAndBallMask = Engine::Layers::GetMask("Wall", "Ball");
    PreLoadEff();
    // The distance between the centres of two touching balls.
    d->hitDistance = 2.f * d->ballRadius;
    // The profile's continue save asks the table in play through the data layer's seam.
    GameTableLink::SetSaveProgressProvider([] {
        // The facade is looked up on every request and not captured, so the provider holds no
        // pointer that could outlive it. OnDestroy removes the provider with the table.
        GameResponse* facade = GameResponse::InstanceIfAlive();
        return facade ? facade->SaveProgress() : nullptr;
    });
}

void CueController::OnDestroy() {
    GameTableLink::SetSaveProgressProvider(nullptr);
}

// Makes one ball through the prefab function and returns null when there is no prefab or it yields
// nothing. The height in pos is ignored: the centre is put at ballRadius, so (3, 0, 5) with radius
// 1 becomes (3, 1, 5).
BallController* CueController::GetBall(int id, const glm::vec3& pos, int ballType) {
    CueControllerData* d = cueControllerData;
    if (!d->ballControllerPrefab) return nullptr;
    BallController* ball = d->ballControllerPrefab(id, ballType, {pos.x, d->ballRadius, pos.z});
    if (!ball) return nullptr;
    ball->ballType = ballType;
    ball->id = id;
    ball->sceneObject().SetName("Ball_" + std::to_string(id));
    // The cue ball and the black are recognised by type here, not by id, and the layer follows
    // from that. The layer decides which casts can find the ball.
    ball->isMain = ballType == BallType::white;
    ball->isBlack = ballType == BallType::black;
    ball->sceneObject().SetLayer(ball->isMain ? Engine::Layers::MainBall : Engine::Layers::Ball);
    if (ball->isMain) d->ballController = ball;
    auto& init = ball->sceneObject().GetOrAddComponent<BodyInitializer>();
    init.InitializeBodies();
    ball->bodyInitializer = &init;
    ball->cueController = this;
    if (ball->ballShadow) {
        // The shadow hangs under a shared parent and not under the ball, so the ball's rolling
        // does not turn it; the quarter turn about X lays it flat.
        ball->ballShadow->SetParent(d->ballsShadowParent, true);
        ball->ballShadow->transform().SetEulerAngles({90.f, 0.f, 0.f});
        ball->ballShadow->transform().SetLocalScale(glm::vec3(2.4f));
    }
    return ball;
}

void CueController::InitBall(const LevelInfoPtr& levelInfo) {
    CueControllerData* d = cueControllerData;
    if (!levelInfo) {
        Engine::Log::Error("levelInfo is null!");
        return;
    }
    // A record without a ball list is treated like one with an empty list, which leaves just the
    // cue ball.
    const std::vector<BallInfo> balls = levelInfo->balls.value_or(std::vector<BallInfo>{});
    d->ballsCount = static_cast<int>(balls.size());
    d->startBallControllers.clear();
    for (const BallInfo& info : balls) {
        BallController* ball = GetBall(info.ballId, {info.posX, 0.f, info.posZ}, info.ballType);
        if (!ball) continue;
        d->ballControllers.push_back(ball);
        d->startBallControllers.push_back(ball);
    }
    CheckWhiteBall();
}

// Guarantees a cue ball when the layout brings none of type white. It gets id 0, lies at
// mainBallPoint or at the origin, and goes to the front of both lists: a layout of 15 coloured
// balls ends with a count of 16.
void CueController::CheckWhiteBall() {
    CueControllerData* d = cueControllerData;
    for (BallController* b : d->ballControllers)
        if (b->ballType == BallType::white) return;
    ++d->ballsCount;
    const glm::vec3 at = d->mainBallPoint ? d->mainBallPoint->transform().position() : glm::vec3(0.f);
    BallController* cue = GetBall(0, at, BallType::white);
    if (!cue) return;
    d->ballControllers.insert(d->ballControllers.begin(), cue);
    d->startBallControllers.insert(d->startBallControllers.begin(), cue);
}

void CueController::InitGameDataFromeSaveProgress(const LevelInfoPtr& gpInfo) {
    CueControllerData* d = cueControllerData;
    DataMgr* dataMgr = DataMgr::Instance();
    d->levelSetInfo =
        gpInfo && dataMgr ? dataMgr->GameLevelSetInfo().GetLevelSetInfoDetail(gpInfo->id) : nullptr;
    // Without level rules the counters keep the values they had, and OnStartRound does not start
    // the clock, since it asks levelSetInfo for the level type.
    if (!d->levelSetInfo) {
        Engine::Log::Info("没有关卡数据表");
        return;
    }
    if (!gpInfo) {
        Engine::Log::Info("gpInfo is null!");
        return;
    }
    d->cueNumber = gpInfo->CueNumber;
    d->cuePlayTime = static_cast<float>(gpInfo->Cuetime);
    d->_cuePlayTime = gpInfo->Cuetime;
    d->playTime = gpInfo->Cuetime;
    d->SetScore(gpInfo->CueScore);
    // Rounds count from 1, so a record with round 0 starts at 1 and the first completed round
    // saves as 2.
    d->roundNumber = gpInfo->CueRound < 1 ? 1 : gpInfo->CueRound;
}

void CueController::AttachController() {
    CueControllerData* d = cueControllerData;
    for (BallController* b : d->ballControllers) b->cueController = this;
    for (HolleController* h : d->HolleControllers) h->cueController = this;
    if (d->cueFSMController) d->cueFSMController->cueController = this;
    // The rescue zones of the table are the scene's; they learn the controller with the pockets.
    for (BallCheckers* zone : sceneObject().engine().FindObjectsOfType<BallCheckers>(true))
        zone->cueController = this;
}

void CueController::PreLoadEff() {
    PoolHelper::PreLoad(CueControllerData::dbHoleEff, CueControllerData::kPreloadedEffects);
    PoolHelper::PreLoad(CueControllerData::dbBallEff, CueControllerData::kPreloadedEffects);
}

HolleController* CueController::GetHoleById(int holeId) const {
    for (HolleController* h : cueControllerData->HolleControllers)
        if (h && h->id == holeId) return h;
    return nullptr;
}

// The result points into targetsAI and holds only until that list changes; an unknown pocket gives
// null.
const Target* CueController::GetTargetById(int holeId) const {
    for (const Target& t : cueControllerData->targetsAI)
        if (t.holeID == holeId) return &t;
    return nullptr;
}

void CueController::PlaySound(const std::string& clip, float volume) {
    if (SoundManager* sound = SoundManager::InstanceNotAutoCreate()) sound->PlaySound2D(clip, volume);
}

void CueController::Start() {
    StartCoroutine(StartRoutine(), "StartRoutine");
}

Engine::Routine CueController::StartRoutine() {
    CueControllerData* d = cueControllerData;
    if (!d || !d->ballsIsCreated) co_return;
    // With none of the balls 1 to 7 on the table the black becomes the target. A layout of 8, 9
    // and 12 sets the flag, one of 3 and 8 does not.
    if (!d->blackIsTarget && std::none_of(d->ballControllers.begin(), d->ballControllers.end(),
                                          [](BallController* b) { return b->id >= 1 && b->id <= 7; }))
        d->blackIsTarget = true;
    // Saved before the round opens, so the first round has a state to go back to from before any
    // stroke.
    SaveRound(d->roundNumber);
    OnStartRound(d->roundNumber);
    MenuController* menu = MenuControllerGenerator::controller();
    if (!menu) co_return;
    // The cue's rest position, taken once before play. UpdateShotCue aims its forward move at it
    // and CheckShotCue puts the cue back there when no stroke is taken.
    if (d->cueRotation) d->cueRotationStrLocalPosition = d->cueRotation->transform().localPosition();
    if (d->cueFSMController) d->cueFSMController->setInMove();
    menu->canRotateCue = true;
    // Two physics steps run before DeActivateAll switches the ball bodies off.
    co_await Engine::WaitForFixedUpdate{};
    co_await Engine::WaitForFixedUpdate{};
    DeActivateAll();
}

// ---------------------------------------------------------------- aiming

glm::vec3 CueController::CueBallPosition() const {
    const CueControllerData* d = cueControllerData;
    return d->ballController ? d->ballController->transform().position() : transform().position();
}

glm::vec3 CueController::AimDirection() const {
    return VO::getProjectXZ(cueControllerData->cuePivot->transform().forward(), true);
}

// Being virtual, this rule steers more than the judging: tapping a ball, the turn speed, the aim
// picture and the target marks all ask it. Id 0 is never a target here, which lets callers pass 0
// for no ball.
bool CueController::IsTargetBall(int ballid) const {
    if (ballid >= 1 && ballid <= 7) return true;
    return ballid == 8 && cueControllerData->blackIsTarget;
}

// OnShotCue hides the cue, so drags made while the balls run do not turn it.
bool CueController::isCanDrawLineAndSphere() const {
    MenuController* menu = MenuControllerGenerator::controller();
    return cueControllerData->IsCueComponentShow && menu && menu->canControlCue;
}

BallController* CueController::TouchBeginDispatcher(const glm::vec3& curTouch) {
    CueControllerData* d = cueControllerData;
    // Tells a tap from a drag: a move sets the flag, and LookAtTargetBall turns the cue to the
    // touched ball only if it is still false at the end of the touch.
    d->TouchIsMoving = false;
    Engine::PhysicsWorld* world = World();
    if (!world || !d->currentCamera) return nullptr;
    const Engine::Ray ray = d->currentCamera->ScreenPointToRay({curTouch.x, curTouch.y});
    // Casting a sphere and not a thin ray makes balls easier to hit with a finger: a touch that
    // passes a ball's edge by less than one ball radius still picks it.
    auto hit = world->SphereCast(ray.origin, d->ballRadius, ray.direction, 1000.f,
                                 d->ballMask | d->mainBallMask, Engine::QueryTriggerInteraction::Collide);
    if (!hit || !hit->collider) return nullptr;
    BallController* ball = hit->collider->sceneObject().GetComponent<BallController>();
    if (ball) d->currentTouchBall = ball;
    return ball;
}

void CueController::TouchMoveDispatcher(const glm::vec3& lastTouch, const glm::vec3& curTouch) {
    cueControllerData->TouchIsMoving = true;
    if (isCanDrawLineAndSphere()) MyDrawLineAndSphere(lastTouch, curTouch, false);
}

void CueController::TouchEndDispatcher(const glm::vec3& /*curTouch*/) {
    LookAtTargetBall();
}

void CueController::LookAtTargetBall() {
    CueControllerData* d = cueControllerData;
    if (d->TouchIsMoving) {
        d->currentTouchBall = nullptr;
        return;
    }
    if (d->currentTouchBall) {
        if (IsTargetBall(d->currentTouchBall->id)) ControleCueLookAtTargetBall(d->currentTouchBall);
        d->currentTouchBall = nullptr;
    }
}

void CueController::ControleCueLookAtTargetBall(BallController* target) {
    if (!target || target->isMain) return;
    const glm::vec3 dir = VO::getProjectXZ(target->transform().position() - CueBallPosition(), false);
    // A ball straight above or at the cue ball's spot gives no direction to look along, so the aim
    // stays as it is.
    if (glm::length(dir) < 1e-6f) return;
    cueControllerData->cuePivot->transform().SetRotation(Engine::Transform::LookRotation(dir));
    MyDrawLineAndSphere(glm::vec3(0.f), glm::vec3(0.f), false);
}

// Takes the lowest id up to 8 without asking IsTargetBall: with 3, 5 and 8 left it faces 3, and
// the black is reached only when nothing lower remains. It turns the pivot without refreshing the
// prediction, so the caller must redraw, as OnStartRound does.
void CueController::ControleCueLookAtMinBall() {
    CueControllerData* d = cueControllerData;
    if (!d->controleCueLookAtMinBall) return;
    BallController* best = nullptr;
    for (BallController* b : d->ballControllers)
        if (!b->isMain && b->id <= 8 && (!best || b->id < best->id)) best = b;
    if (!best) return;
    const glm::vec3 dir = VO::getProjectXZ(best->transform().position() - CueBallPosition(), false);
    if (glm::length(dir) > 1e-6f) d->cuePivot->transform().SetRotation(Engine::Transform::LookRotation(dir));
}

// The order matters: the pivot turns first, the old hit ball is dropped because
// CalculateSphereCast leaves it alone when nothing is hit, then the speeds and the picture use the
// new hit. Passing the same point twice gives no turning sense, so callers use two zero vectors to
// redraw the present aim.
void CueController::MyDrawLineAndSphere(const glm::vec3& last, const glm::vec3& cur, bool isPrice) {
    CalculateCuePivotLookAt(last, cur, isPrice);
    cueControllerData->currentHitBallController = nullptr;
    CalculateSphereCast();
    CalculateBallVelocity();
    DrawAmiLine();
}

void CueController::SetCueForward(const glm::vec3& dir) {
    if (glm::length(dir) < 1e-6f) return;
    cueControllerData->cuePivot->transform().SetRotation(Engine::Transform::LookRotation(dir));
    MyDrawLineAndSphere(glm::vec3(0.f), glm::vec3(0.f), false);
}

void CueController::SetCueRotation(const glm::quat& q, bool isLocal) {
    Engine::Transform& t = cueControllerData->cuePivot->transform();
    if (isLocal)
        t.SetLocalRotation(q);
    else
        t.SetRotation(q);
    MyDrawLineAndSphere(glm::vec3(0.f), glm::vec3(0.f), false);
}

// Gives the sign of the turn about the upward axis from one point to the other, seen from this
// object. Around the origin, going from (0, 0, 1) to (1, 0, 0) gives 1, and the way back gives -1;
// a positive sense matches a positive angle about Y in CalculateCuePivotLookAt.
int CueController::GetFingerClockWise(const glm::vec3& lastW, const glm::vec3& curW) const {
    const glm::vec3 c = transform().position();
    const float s = glm::cross(lastW - c, curW - c).y;
    return s > 0.f ? 1 : s < 0.f ? -1 : 0;
}

// Scales the turn by the length of the aim line, so that far balls can be aimed at more finely. A
// drag of 5 degrees becomes 10 at length 3, stays 5 from 4 up to 24, is 4 at length 30 and about
// 3.3 from 36 on. The middle formula gives 1 at 24 and two thirds at 36, so the turn does not jump
// there.
float CueController::CalculateCueMoveAngle(float angle, bool onTarget) const {
    const CueControllerData* d = cueControllerData;
    const float L = d->LineOfSightLength;
    if (L < 4.f)
        angle *= 2.f;
    else if (L >= 24.f && L < 36.f)
        angle *= 72.f / (3.f * L);
    else if (L >= 36.f)
        angle *= 0.6666667f;
    if (onTarget && d->targetTurnFactor > 0.f) angle *= d->targetTurnFactor;
    return angle;
}

void CueController::CalculateCuePivotLookAt(const glm::vec3& lastTouch, const glm::vec3& curTouch,
                                            bool isPrecise) {
    CueControllerData* d = cueControllerData;
    Engine::Camera* cam = d->currentCamera;
    if (!cam) return;
    const glm::vec3 lastW = cam->ScreenToWorldPoint({lastTouch.x, lastTouch.y, 0.f});
    const glm::vec3 curW = cam->ScreenToWorldPoint({curTouch.x, curTouch.y, 0.f});
    const int sense = GetFingerClockWise(lastW, curW);
    const glm::vec3 c = transform().position();
    // Rounding can push the cosine just past 1, where acos has no value, hence the clamp. A vector
    // too short to have a direction counts as no turn.
    auto unsignedAngle = [](const glm::vec3& a, const glm::vec3& b) {
        const float la = glm::length(a), lb = glm::length(b);
        if (la < 1e-6f || lb < 1e-6f) return 0.f;
        return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.f, 1.f)));
    };
    float angle = 0.f;
    if (isPrecise) {
        // The sweep is measured about a point at a fixed offset from the finger, so the turn does
        // not grow when the finger is close to the cue ball. The direction of the turn still comes
        // from the cue ball.
        const glm::vec3 R = cam->WorldToScreenPoint({lastW.x - d->preciseOffset, lastW.y, lastW.z});
        angle = unsignedAngle(lastTouch - R, curTouch - R) * d->preciseTurnFactor;
    } else {
        glm::vec3 R = cam->WorldToScreenPoint(c);
        const float m = d->fingerMinDistance;
        // Near the cue ball a tiny drag would sweep a huge angle, so the centre moves to a
        // distance m from the finger. Seen from straight above with m = 4, a finger 1 to the side
        // that moves 1 across turns about 14 degrees and not 45.
        if (glm::distance(glm::vec3(lastW.x, d->ballRadius, lastW.z), c) <= m &&
            glm::distance(glm::vec3(curW.x, d->ballRadius, curW.z), c) <= m)
            R = cam->WorldToScreenPoint({lastW.x - m, d->ballRadius, lastW.z});
        angle = unsignedAngle(lastTouch - R, curTouch - R);
    }
    glm::vec3 contact{0.f};
    // This cast runs along the aim before the turn. It has to precede CalculateCueMoveAngle, which
    // reads the LineOfSightLength set from it.
    BallController* hit = CalculateHitBall(contact);
    showTargetBallEff(hit);
    d->LineOfSightLength = glm::length(contact - d->cuePivot->transform().position());
    float signedAngle = sense == 1 ? angle : -angle;
    if (!isPrecise) signedAngle = CalculateCueMoveAngle(signedAngle, IsTargetBall(hit ? hit->id : 0));
    if (sense != 0) {
        Engine::Transform& pivot = d->cuePivot->transform();
        // Multiplied on the right, so the turn is about the pivot's own Y axis and adds to the
        // rotation it already has.
        pivot.SetLocalRotation(pivot.localRotation() *
                               glm::angleAxis(glm::radians(signedAngle), glm::vec3(0.f, 1.f, 0.f)));
    }
}

BallController* CueController::CalculateHitBall(glm::vec3& contact) const {
    const CueControllerData* d = cueControllerData;
    contact = glm::vec3(0.f);
    Engine::PhysicsWorld* world = World();
    if (!world) return nullptr;
    const glm::vec3 dir = VO::Normalized(AimDirection());
    auto hit = world->SphereCast(d->cuePivot->transform().position(), ballRadius_factor * d->ballRadius, dir,
                                 1000.f, d->wallAndBallMask, Engine::QueryTriggerInteraction::Collide);
    if (!hit || !hit->collider) return nullptr;
    // Stepping one radius from the touched point along the normal gives the centre of the cue ball
    // at the moment of contact, not the contact point itself. A wall hit fills it too, while the
    // returned ball is then null.
    contact = hit->point + hit->normal * d->ballRadius;
    return hit->collider->sceneObject().GetComponent<BallController>();
}

void CueController::CalculateSphereCast() {
    CueControllerData* d = cueControllerData;
    d->ballVelocityOrient = VO::Normalized(AimDirection());
    firstRey = Engine::Ray{d->cuePivot->transform().position(), d->ballVelocityOrient};
    Engine::PhysicsWorld* world = World();
    firstHit = world
                   ? world->SphereCast(firstRey.origin, ballRadius_factor * d->ballRadius, firstRey.direction,
                                       1000.f, d->wallAndBallMask, Engine::QueryTriggerInteraction::Collide)
                   : std::nullopt;
    if (!firstHit || !firstHit->collider) {
        // A hit without a collider is dropped as well, so later steps need just one test for an
        // empty result. The ghost ball keeps its last position in this case.
        firstHit.reset();
        Engine::Log::Info("没有碰到任何东西");
        return;
    }
    if (d->collisionSphere)
        d->collisionSphere->transform().SetPosition(firstHit->point + firstHit->normal * d->ballRadius);
    d->currentHitBallController = firstHit->collider->sceneObject().GetComponent<BallController>();
}

void CueController::CalculateBallVelocity() {
    CueControllerData* d = cueControllerData;
    d->ballVelocityOrient = VO::Normalized(AimDirection());
    d->ballShotVelocity = d->ballVelocityOrient * (d->ballMaxVelocity * d->cueForceValue);
    ballVelocity_normal = VO::Normalized(d->ballShotVelocity);
    const glm::vec3 V = VO::getProjectXZ(d->ballShotVelocity, true);

    // Spin: only the larger component survives (equal magnitudes keep the vertical one).
    glm::vec2& spin = d->rotationDisplacement;
    if (std::abs(spin.x) > std::abs(spin.y))
        spin.y = 0.f;
    else
        spin.x = 0.f;
    const float p = d->cueForceValue;
    // Spin grows with the square of the power on top of the curve: at half power the factor is
    // 87.5 times the curve's value, at full power 350 times. Vertical offset spins about the
    // pivot's right axis, sideways offset about its up axis.
    const float k = d->ballAngularVelocityCurve.Evaluate(p) * p * p * 350.f;
    const Engine::Transform& pivot = d->cuePivot->transform();
    d->ballShotAngularVelocity = k * (std::clamp(spin.y, -1.f, 1.f) * pivot.right() - spin.x * pivot.up());

    const glm::vec3 n = firstHit ? firstHit->normal : glm::vec3(0.f);
    if (d->currentHitBallController) {
        // Removes the part of the speed along the contact normal; the cue ball keeps the rest and
        // the struck ball takes the removed part along -n. With V = (10, 0, 0) and n = (-0.8, 0,
        // 0.6), T is (3.6, 0, 4.8) and the struck ball gets (6.4, 0, -4.8). A full hit leaves no
        // T, so a direction of length 1 along V stands in for it.
        const glm::vec3 T = VO::ApproxiateZero(V - VO::Project(V, n));
        if (T == glm::vec3(0.f))
            d->secondVelocity = VO::Normalized(V);
        else
            d->secondVelocity = VO::Project(V, T);
        d->hitBallVelocity = VO::getProjectXZ(-glm::length(d->secondVelocity - V) * n, true);
    } else {
        // Mirrors the speed at the cushion: V = (10, 0, 4) against n = (-1, 0, 0) leaves as (-10,
        // 0, 4).
        d->secondVelocity = V - 2.f * VO::Project(V, -n);
        d->hitBallVelocity = glm::vec3(0.f);
    }
    const bool wall =
        !firstHit || !firstHit->collider || firstHit->collider->sceneObject().layer() == Engine::Layers::Wall;
    if (wall) d->secondVelocity = VO::getProjectXZ(d->secondVelocity, true);
}

void CueController::DrawAmiLine() {
    CueControllerData* d = cueControllerData;
    const float r = d->ballRadius;
    const glm::vec3 cueBall = CueBallPosition();
    const glm::vec3 ghost = d->collisionSphere ? d->collisionSphere->transform().position() : cueBall;
    data.CircleRadius = r;
    data.HasLine_SrcArm = true;
    data.LineStart_SrcArm = cueBall + r * VO::Normalized(ghost - cueBall);
    data.LineEnd_SrcArm = ghost;
    data.HasCircle = true;
    data.CirclePos = ghost;
    BallController* hit = d->currentHitBallController;
    data.HasLine_CollideBall = hit && d->allIsSleeping;
    auto cuePath = [&] {
        data.HasLine_SrcBall = true;
        data.LineStart_SrcBall = ghost;
        // The line is as long as the remaining share of the top speed: half of it draws half of
        // ballLineLength. The extra 0.99 radius carries it from the ghost's centre to just inside
        // its rim, so at zero speed nothing sticks out of the circle.
        data.LineEnd_SrcBall =
            ghost + VO::Normalized(d->secondVelocity) *
                        (glm::length(d->secondVelocity) / d->ballMaxVelocity * d->ballLineLength + r * 0.99f);
    };
    // Without a ball ahead, or with balls still moving, just the cue ball's path is shown. A legal
    // ball adds its own path, and any other ball removes both paths and switches to the warning
    // style.
    if (!data.HasLine_CollideBall) {
        data.style = BallAimStyle::Normal;
        cuePath();
    } else if (IsTargetBall(hit->id)) {
        cuePath();
        const glm::vec3 hitPos = hit->transform().position();
        const glm::vec3 u = VO::Normalized(hitPos - ghost);
        data.LineStart_CollideBall = hitPos + u * r;
        // The length depends on how full the hit is and not on the power: a straight hit draws all
        // of ballLineLength, a cut of 60 degrees half of it.
        data.LineEnd_CollideBall =
            data.LineStart_CollideBall +
            u * (std::abs(glm::dot(u, d->cuePivot->transform().forward())) * d->ballLineLength + r * 0.99f);
        data.style = BallAimStyle::Normal;
    } else {
        data.HasLine_SrcBall = false;
        data.HasLine_CollideBall = false;
        data.style = BallAimStyle::Warning;
    }
    // Every picture of the aim (the table's own, the play screen's) ends its paths at the table's outer
    // edge: a path leaving through a pocket's mouth would otherwise run on over the rails and the floor.
    if (d->tableHalfSize.x > 0.f && d->tableHalfSize.y > 0.f) {
        data.LineEnd_SrcBall =
            AimPictureView::ClipToTable(data.LineStart_SrcBall, data.LineEnd_SrcBall, d->tableHalfSize);
        data.LineEnd_CollideBall = AimPictureView::ClipToTable(data.LineStart_CollideBall,
                                                               data.LineEnd_CollideBall, d->tableHalfSize);
    }
    Fire(&GameResponse::OnDrawLineAndSphere, static_cast<const IBallAimData&>(data));
}

void CueController::showTargetBallEff(BallController* hitBall) {
    CueControllerData* d = cueControllerData;
    d->curIsAimTargetBall =
        hitBall && ((!hitBall->isMain && hitBall->id <= 7) || (hitBall->id == 8 && d->blackIsTarget));
    for (BallController* b : d->ballControllers) {
        if (b->isMain || b->id > 8) continue;
        // The marks help to find a legal ball, so they disappear as soon as the aim rests on one
        // and come back when it leaves.
        if (d->curIsAimTargetBall) {
            b->ClearTargetEff();
            b->ClearEff();
        } else if (IsTargetBall(b->id)) {
            // A foul replay pays no sequence bonus, so no ball is marked as scoring in sequence then.
            if (!d->isFoulRound && CheckComboBall(b)) {
                b->ClearTargetEff();
                b->PlayEff(CueControllerData::dbBallEff, b->transform().position());
            } else {
                b->PlayTargetEff(CueControllerData::targetBallEff, b->transform().position());
            }
        }
    }
}

void CueController::ShowTargetBallEff() {
    glm::vec3 contact{0.f};
    showTargetBallEff(CalculateHitBall(contact));
}

// Gives the way from the cue ball to where its centre must be to send the ball into the pocket.
// With radius 1, a ball at x = 10 and a pocket point at x = 20, that spot is x = 8.01. The result
// is not normalised, so its length is the distance to travel; an unknown pocket or ball gives the
// zero vector.
glm::vec3 CueController::GetTargetBallDir(int targetID, int targetHoleID) const {
    const CueControllerData* d = cueControllerData;
    const Target* target = GetTargetById(targetHoleID);
    if (!target || !target->point) return glm::vec3(0.f);
    for (BallController* b : d->ballControllers) {
        if (b->id != targetID) continue;
        const glm::vec3 tp = target->point->transform().position();
        const glm::vec3 A{tp.x, d->ballRadius, tp.z};
        const glm::vec3 ball = b->transform().position();
        const glm::vec3 G = ball - VO::Normalized(A - ball) * (d->ballRadius * 1.99f);
        return G - CueBallPosition();
    }
    return glm::vec3(0.f);
}

void CueController::ShowLineAndSphere(bool /*isFirst*/) {
    OnShowLineAndSphere();
}

void CueController::OnShowLineAndSphere() {
    if (MenuController* menu = MenuControllerGenerator::controller()) menu->canControlCue = true;
    // Until the next stroke sets its real power, the prediction is drawn as for a full stroke.
    cueControllerData->cueForceValue = 1.f;
    DeActivateAll();
}

// ---------------------------------------------------------------- stroke, rest and round cycle

void CueController::OnControlCue() {
    CueControllerData* d = cueControllerData;
    if (!d->cueBallPivot) return;
    if (d->verticalControl && d->cueVerticalControll)
        d->verticalControl->transform().SetLocalEulerAngles(
            {d->cueVerticalControll->cueForceValue, 0.f, 0.f});
    float sx = d->ballRadius * d->cueBallPivotX, sy = d->ballRadius * d->cueBallPivotY;
    // Small offsets from the centre count as none, so an almost central hit gets no spin. The
    // limit applies after scaling by the radius: with radius 1 an offset of 0.1 becomes 0 and 0.4
    // stays 0.4.
    if (std::abs(sx) < 0.15f) sx = 0.f;
    if (std::abs(sy) < 0.15f) sy = 0.f;
    d->rotationDisplacement = glm::vec2(sx, sy) / d->ballRadius;
    // Held fixed during a stroke, because UpdateShotCue computes the cue's end position from it.
    if (!d->shotingInProgress) d->checkCuePosition = {0.f, 0.f, -d->ballRadius};
    if (d->cueRotation)
        d->cueRotation->transform().SetLocalPosition(d->checkCuePosition -
                                                     d->cueDisplacement * glm::vec3(0.f, 0.f, 1.f));
}

bool CueController::CanStrike() const {
    const CueControllerData* d = cueControllerData;
    // A time scale of zero means the game is paused, and no stroke may start then.
    return d && d->roundStarted && d->IsCueComponentShow && !d->isEnd && d->allIsSleeping &&
           !d->shotingInProgress && Engine::Time::timeScale() > 0.f;
}

bool CueController::CheckShotCue() {
    CueControllerData* d = cueControllerData;
    // A stroke is only taken with every ball at rest; otherwise nothing changes.
    if (!d->allIsSleeping || d->shotingInProgress) return false;
    // The lower bound lies just under the threshold that follows, so a cue that was barely drawn
    // back takes no stroke. With a maximum of 10, a pull of 0.05 gives 0.01 and is dropped, while
    // a pull of 5 strikes at 0.5.
    const float power = std::clamp(d->cueDisplacement / d->cueMaxDisplacement, 0.01f, 1.f);
    if (power > 0.011f) {
        d->cueForceValue = power;
        ShotCue();
        // ShotCue only starts the cue's forward move; the ball is struck in a later fixed step, so
        // the shot speed for the new power is ready before that.
        CalculateBallVelocity();
        return true;
    }
    d->cueForceValue = 1.f;
    if (d->cueRotation) d->cueRotation->transform().SetLocalPosition(d->cueRotationStrLocalPosition);
    MenuController* menu = MenuControllerGenerator::controller();
    if (menu && menu->isTouchScreen && d->cueVerticalControll) d->cueVerticalControll->Resset();
    return false;
}

void CueController::ShotCue() {
    if (cueControllerData->allIsSleeping) OnShotCue();
}

void CueController::OnShotCue() {
    CueControllerData* d = cueControllerData;
    shotTime = 0.f;
    // Must be false before the waiting routine starts, or that would judge the round at once, and
    // before ShowCue, which moves this object to the cue ball only at rest. While
    // shotingInProgress is set, CheckAllIsSleeping changes nothing, so the still resting balls
    // cannot end the round before the cue arrives.
    d->allIsSleeping = false;
    d->othersSleeping = false;
    d->shotingInProgress = true;
    OnBallIsOut(false);
    // A routine left from an earlier stroke is stopped first, so that one stroke is not judged
    // twice.
    StopCoroutine("WaitWhenAllIsSleeping");
    StartCoroutine("WaitWhenAllIsSleeping");
    d->CountcuePlayTime = false;
    d->SetCanGoBackLstCueState(false);
    ShowCue(false);
    ClearBallEff();
}

void CueController::FixedUpdate() {
    if (cueControllerData && cueControllerData->shotingInProgress) UpdateShotCue();
}

void CueController::UpdateShotCue() {
    CueControllerData* d = cueControllerData;
    const float dt = sceneObject().engine().time().fixedDeltaTime;
    shotTime += dt;
    if (!d->cueRotation) return;
    Engine::Transform& cue = d->cueRotation->transform();
    const glm::vec3 target = d->checkCuePosition + d->cueRotationStrLocalPosition;
    // The eased move covers a share of the remaining way and may not land exactly, so within a
    // tenth of a radius the cue snaps to its end.
    if (glm::distance(cue.localPosition(), target) <= 0.1f * d->ballRadius) {
        cue.SetLocalPosition(target);
        // Cleared before the strike, so that CheckAllIsSleeping watches the balls again from here
        // on.
        d->shotingInProgress = false;
        d->cueDisplacement = 0.f;
        for (BallController* b : d->ballControllers) b->inMove = !d->allIsSleeping;
        if (d->ballController) d->ballController->ShotBall();
        return;
    }
    // Stronger strokes close the gap faster. With steps of 0.02 seconds, full power gives 2,
    // capped to 1, and arrives in one step; a power of 0.1 covers 38 percent of the remaining way
    // per step.
    const float t = std::min(1.f, dt * ((d->cueForceValue * 0.9f + 0.1f) * 100.f));
    cue.SetLocalPosition(glm::mix(cue.localPosition(), target, t));
}

void CueController::ActiveMainBall_AndTargetBall() {
    CueControllerData* d = cueControllerData;
    if (d->ballController && d->ballController->bodyInitializer)
        d->ballController->bodyInitializer->Activate(transform().position());
}

// The ids name the balls to leave out, not those to wake. Balls that already have a body are
// skipped too.
void CueController::ActiveOther(std::initializer_list<int> ids) {
    for (BallController* b : cueControllerData->ballControllers) {
        if (std::find(ids.begin(), ids.end(), b->id) != ids.end()) continue;
        if (b->body() || !b->bodyInitializer || !b->bodyInitializer->isAdd) continue;
        b->bodyInitializer->Activate(b->transform().position());
    }
}

void CueController::OnPlayCueSound(float volume) {
    // The strength picks the clip; the clip itself is played at full volume.
    PlaySound(CueControllerData::adClips[CueControllerData::SoundIndex(volume)], 1.f);
}

void CueController::ShowCue(bool show) {
    CueControllerData* d = cueControllerData;
    d->IsCueComponentShow = show;
    if (d->CueUI) d->CueUI->SetActive(show);
    if (show)
        Fire(&GameResponse::EnableMoveCue);
    else
        Fire(&GameResponse::DisableMoveCue);
    Fire(&GameResponse::OnShowLineAndSphere, show);
    // Aiming turns about this object's position, so it follows the cue ball whenever the cue is
    // shown or hidden at rest, and stays put while balls run.
    if (d->allIsSleeping && d->ballController)
        transform().SetPosition(d->ballController->transform().position());
}

void CueController::CheckAllIsSleeping() {
    CueControllerData* d = cueControllerData;
    if (d->shotingInProgress) return;
    d->othersSleeping = true;
    for (BallController* b : d->ballControllers) {
        if (b->isMain) continue;
        if (!b->IsSleeping()) {
            d->othersSleeping = false;
            break;
        }
    }
    BallController* cue = d->ballController;
    // A cue ball that is missing or off the table counts as resting; otherwise a pocketed one
    // could keep the round from ending.
    d->allIsSleeping = d->othersSleeping && (!cue || cue->IsSleeping() || cue->ballIsOut);
}

void CueController::InMove() {
    CueControllerData* d = cueControllerData;
    CheckAllIsSleeping();
    // Acts only when the table goes from moving to resting or back, so the routine below starts
    // once per change and not on every call.
    if (d->allIsSleeping == d->oldAllIsSleeping) return;
    d->oldAllIsSleeping = d->allIsSleeping;
    if (d->allIsSleeping) {
        StopCoroutine("WaitAndShowLineAndSphere");
        StartCoroutine("WaitAndShowLineAndSphere", std::any(false));
    }
    for (BallController* b : d->ballControllers) b->inMove = !d->allIsSleeping;
}

Engine::Routine CueController::WaitAndShowLineAndSphere(bool isFirst) {
    co_await Engine::WaitForEndOfFrame{};
    while (cueControllerData->ballIsOut) co_await Engine::NextFrame{};
    // Asked again because the balls may have started moving while the routine waited for the cue
    // ball to return.
    if (cueControllerData->allIsSleeping) ShowLineAndSphere(isFirst);
}

Engine::Routine CueController::WaitWhenAllIsSleeping() {
    CueControllerData* d = cueControllerData;
    auto waiting = [d] {
        BallController* cue = d->ballController;
        // Read afresh each frame: the round is judged only when the balls rest, the cue ball is
        // back on the table and nobody holds it.
        return (cue && cue->ballIsSelected) || !d->allIsSleeping || d->ballIsOut || (cue && cue->ballIsOut);
    };
    while (waiting()) co_await Engine::NextFrame{};
    // Spin and cue elevation go back to neutral before OnRoundMoment, which may open the next
    // round and draw its aim.
    if (d->cueBallPivot) d->cueBallPivot->Reset();
    if (d->cueVerticalControll) {
        d->cueVerticalControll->ResetToMinimum();
        if (d->verticalControl)
            d->verticalControl->transform().SetLocalEulerAngles({d->cueVerticalControll->minValue, 0.f, 0.f});
    }
    OnRoundMoment();
    // Cleared after the judging, so the stroke's first contact is still known while OnRoundMoment
    // runs.
    d->firstHitBall = nullptr;
}

bool CueController::CheckBallInHoleByRound(int round) const {
    auto it = cueControllerData->BallInHolleRecords.find(round);
    // A lookup that adds no entry: a round without a record and one with an empty list both count
    // as nothing pocketed.
    return it != cueControllerData->BallInHolleRecords.end() && !it->second.empty();
}

// A stroke ends in one of three ways. A foul is punished and the table goes back to the saved
// state; a stroke that pockets nothing is punished but the balls stay where they lie; a pocketed
// ball costs nothing. In the last two cases the next round follows unless the game has ended.
void CueController::OnRoundMoment() {
    CueControllerData* d = cueControllerData;
    const int r = d->roundNumber;
    if (CheckFoul(r)) {
        d->isFoulRound = true;
        PlaySound(CueControllerData::foulClip, 1.f);
        d->isBlackInHole = false;
        d->blackIsTarget = false;
        // Comes before CheckGameEnd, so the end test sees the table after the penalty.
        Punishment();
        GoBackLastCueState(r, true);
        if (!CheckGameEnd()) Fire(&GameResponse::OnGameRound, RoundInfo(d->cueNumber, r - 1));
        return;
    }
    if (!CheckBallInHoleByRound(r)) {
        FoulContent = LocalizationManager::GetWordMsgByID(44).value_or("");
        Punishment();
    }
    if (!CheckGameEnd()) OnNextRound();
}

void CueController::OnNextRound() {
    CueControllerData* d = cueControllerData;
    const int r = d->roundNumber;
    // The state is saved under the next round's number while the table rests, so a foul in round r
    // can restore what was saved for r. The event that follows still carries the finished round.
    SaveRound(r + 1);
    Fire(&GameResponse::OnGameRound, RoundInfo(std::max(0, d->cueNumber), r));
    d->roundNumber = r + 1;
    d->SetCanGoBackLstCueState(true);
    d->isBackRound = false;
    // Cleared before OnStartRound, which skips the sequence and double-pocket check in a foul
    // replay.
    d->isFoulRound = false;
    OnStartRound(r + 1);
}

void CueController::OnStartRound(int /*round*/) {
    CueControllerData* d = cueControllerData;
    d->roundStarted = true;
    d->inRoundFirstTouch = false;
    d->isMainInHole = false;
    Fire(&GameResponse::OnStartRound, RoundInfo(d->cueNumber, d->roundNumber));
    if (!d->blackIsTarget && std::none_of(d->ballControllers.begin(), d->ballControllers.end(),
                                          [](BallController* b) { return b->id >= 1 && b->id <= 7; }))
        d->blackIsTarget = true;
    if (d->levelSetInfo && d->levelSetInfo->LevelType() == 1) d->CountcuePlayTime = true;
    // The cue is shown first because that moves this object to the cue ball, the centre of all
    // aiming. Then the default aim is set, the prediction is drawn for it, and the target marks
    // are chosen last.
    ShowCue(true);
    ClearBallEff();
    ClearDoublHoleEff();
    if (!d->isFoulRound) CheckDoubleHoleAndBallInRound();
    ControleCueLookAtMinBall();
    MyDrawLineAndSphere(glm::vec3(0.f), glm::vec3(0.f), false);
    ShowTargetBallEff();
}

void CueController::Update() {
    // While the clock runs the end is tested every frame, so a game can end without a stroke;
    // otherwise the test comes after a stroke.
    if (cueControllerData && cueControllerData->CountcuePlayTime) CheckGameEnd();
}

void CueController::OnBallIsOut(bool isOut) {
    // Table and ball each hold this flag and WaitWhenAllIsSleeping waits on both, so they are
    // changed together.
    cueControllerData->ballIsOut = isOut;
    if (cueControllerData->ballController) cueControllerData->ballController->ballIsOut = isOut;
}

void CueController::DeActivateAll() {
    // A ball that is out keeps its body state.
    for (BallController* b : cueControllerData->ballControllers)
        if (b->bodyInitializer && !b->ballIsOut) b->bodyInitializer->DeActivate();
}

}  // namespace Game
