/*
 * Passes commands from outside to the scene's cue controller, and table events outwards through
 * hooks and a signal. Commands reach the controller through cueController(), which may find none;
 * they then do nothing or return false, null or a zero vector. Touch aiming is one shared switch
 * on the menu controller: MoveCue and the two `enter` commands turn it off while in use, and
 * ShotCue or a call with `enter` false turns it on again. InstanceIfAlive finds the object from
 * Awake until OnDestroy.
 */
#include "table/GameResponse.h"

#include <algorithm>

#include "controls3d/Menu.h"
#include "controls3d/MenuControllerGenerator.h"
#include "data/GameTableLink.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/Scene/BaseScene.h"
#include "framework/Sound/SoundHelper.h"
#include "framework/Util/GameUtil.h"
#include "table/CueController.h"
#include "table/CueControllerData.h"
#include "table/CueForce.h"
#include "table/CueInit.h"
#include "table/HolleController.h"

namespace Game {
namespace {

// Does nothing while there is no menu controller, so a value set then is not remembered for a
// later one.
void SetCanControlCue(bool value) {
    if (MenuController* menu = MenuControllerGenerator::controller()) menu->canControlCue = value;
}

}  // namespace

GameResponse* GameResponse::InstanceIfAlive() {
    return s_Live.Get();
}

std::function<bool(CueController&, bool&)>& GameResponse::OwnDeskQuery() {
    // A static inside the function is built on first use, so the hook can be installed before any
    // GameResponse exists and outlives each instance.
    static std::function<bool(CueController&, bool&)> query;
    return query;
}

std::function<void(const std::string&)>& GameResponse::ShowTipHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

std::function<void(ComboEffType, int, int, float)>& GameResponse::ShowComboHook() {
    static std::function<void(ComboEffType, int, int, float)> hook;
    return hook;
}

void GameResponse::Awake() {
    s_Live = this;
    // The profile hears of the end first, so stars, passed levels and energy are saved before any
    // game listener opens its result window.
    OnGameEnd += Delegate<void(LevelEndInfoPtr)>::Bind(this, &GameResponse::ForwardGameEnd);
    OnGameUITip += Delegate<void(std::string)>::Bind(this, &GameResponse::GameTip);
    OnCueCombo += Delegate<void(ComboEffType, int, int)>::Bind(this, &GameResponse::CueCombo);
    OnGameEnd += Delegate<void(LevelEndInfoPtr)>::Bind(this, &GameResponse::GameEnd);
}

void GameResponse::OnDestroy() {
    PersistentSingleton<GameResponse>::OnDestroy();
    // A delegate bound again to the same object and method matches the one added in Awake, so no
    // handle has to be stored. A handler added there needs its removal here.
    OnGameUITip -= Delegate<void(std::string)>::Bind(this, &GameResponse::GameTip);
    OnCueCombo -= Delegate<void(ComboEffType, int, int)>::Bind(this, &GameResponse::CueCombo);
    OnGameEnd -= Delegate<void(LevelEndInfoPtr)>::Bind(this, &GameResponse::GameEnd);
    OnGameEnd -= Delegate<void(LevelEndInfoPtr)>::Bind(this, &GameResponse::ForwardGameEnd);
    // Cleared only while it still names this object, so destroying an older instance does not
    // unregister one that woke later.
    if (s_Live.Get() == this) s_Live = nullptr;
}

CueController* GameResponse::cueController() {
    // A controller queued for destruction can still be reached through the reference, so it is
    // refused here and the scene is searched again. When the search finds none, the next call
    // searches anew.
    if (CueController* live = m_cueController.Get(); live && !live->destroyQueued()) return live;
    m_cueController = sceneObject().engine().FindObjectOfType<CueController>();
    return m_cueController.Get();
}

bool GameResponse::IsOwnDesk() {
    CueController* c = cueController();
    bool own = true;
    // The query's return value says whether it answered at all, and `own` carries the answer. With
    // no controller, no installed query or no answer, the desk counts as own.
    if (c && OwnDeskQuery() && OwnDeskQuery()(*c, own)) return own;
    return true;
}

void GameResponse::StartZorIdur(GameMode mode) {
    if (CueInit* init = sceneObject().engine().FindObjectOfType<CueInit>()) init->StartGame(mode);
}

void GameResponse::SetAutoLookAtBall(bool open) {
    if (CueController* c = cueController()) c->cueControllerData->controleCueLookAtMinBall = open;
}

void GameResponse::MoveCue(float value) {
    CueController* c = cueController();
    // The cue is drawn back only while all balls rest and the desk is own; otherwise touch aiming
    // and the hand effect stay untouched too.
    if (!c || !c->cueControllerData->allIsSleeping || !IsOwnDesk()) return;
    SetCanControlCue(false);
    // `value` is a share of the longest draw: 0.5 pulls the cue back by half of
    // cueMaxDisplacement.
    c->cueControllerData->cueDisplacement = c->cueControllerData->cueMaxDisplacement * value;
    c->ShowHandEff(false);
}

bool GameResponse::ShotCue() {
    CueController* c = cueController();
    if (!c || !IsOwnDesk()) return false;
    SetCanControlCue(true);
    // Out of turn (no round yet, the cue hidden, balls rolling, the game over or paused): no stroke,
    // whoever asks; the released power arm still gives touch aiming back.
    if (!c->CanStrike()) return false;
    c->ShowHandEff(true);
    return c->CheckShotCue();
}

void GameResponse::ControllcueVertical(float degrees) {
    CueController* c = cueController();
    // Limits the cue's elevation to 7.5 to 25 degrees: 5 becomes 7.5 and 40 becomes 25. It does
    // not ask IsOwnDesk.
    if (c && c->cueControllerData->cueVerticalControll)
        c->cueControllerData->cueVerticalControll->cueForceValue = std::clamp(degrees, 7.5f, 25.f);
}

void GameResponse::ControllBallPivot(float valueX, float valueY, bool enter) {
    CueController* c = cueController();
    if (!c || !IsOwnDesk()) return;
    // `enter` is true while the caller's control is in use. Its last call must pass false, or
    // touch aiming stays off until another command turns it on.
    SetCanControlCue(!enter);
    c->cueControllerData->cueBallPivotX = valueX;
    c->cueControllerData->cueBallPivotY = valueY;
}

void GameResponse::ControllCueLookAtPrecise(const glm::vec3& last, const glm::vec3& cur, bool enter) {
    CueController* c = cueController();
    if (!c || !IsOwnDesk()) return;
    SetCanControlCue(!enter);
    // The aim is redrawn on the closing call as well, so the last finger position still counts;
    // the hand effect returns just then.
    c->MyDrawLineAndSphere(last, cur, true);
    if (!enter) c->ShowHandEff(true);
}

void GameResponse::SetCueEnabel(bool enabel) {
    SetCanControlCue(enabel);
}

void GameResponse::SetCueForward(const glm::vec3& dir) {
    if (CueController* c = cueController()) c->SetCueForward(dir);
}

void GameResponse::SetCueRotation(const glm::quat& q, bool isLocal) {
    if (CueController* c = cueController()) c->SetCueRotation(q, isLocal);
}

void GameResponse::ReStartGame(const LevelInfoPtr& gpInfo) {
    if (CueController* c = cueController()) c->RestartGame(gpInfo);
}

LevelInfoPtr GameResponse::SaveProgress() {
    CueController* c = cueController();
    // Callers must expect null: it is the answer both without a controller and while the table
    // does not allow saving.
    if (!c || !c->cueControllerData->canSaveProgress) {
        Engine::Log::Info("非法保存");
        return nullptr;
    }
    return c->SaveProgress(c->cueControllerData->roundNumber);
}

bool GameResponse::GoBakLastCueState() {
    CueController* c = cueController();
    if (!c) return false;
    CueControllerData* d = c->cueControllerData;
    // Only when the round to go back to has its snapshot: a refused undo changes nothing.
    if (!d->CanGoBackLstCueState() || !d->CueRoundStates.contains(d->roundNumber - 1)) {
        Engine::Log::Info("非法撤回");
        return false;
    }
    // In round 5 this needs the snapshot of round 4, drops that of round 5 and restores round 4.
    // The flag is set after the restore.
    d->CueRoundStates.erase(d->roundNumber);
    c->GoBackLastCueState(d->roundNumber - 1, false);
    d->isBackRound = true;
    return true;
}

bool GameResponse::CanGoBackLastCueState() {
    CueController* c = cueController();
    // A true answer does not promise the undo: GoBakLastCueState also looks for the earlier
    // round's snapshot and refuses without it.
    return c && c->cueControllerData->CanGoBackLstCueState();
}

Engine::Transform* GameResponse::GetDoubleGoldHolle() {
    CueController* c = cueController();
    return c ? c->GetDoubleGoldHolle() : nullptr;
}

Engine::Transform* GameResponse::GetHoleById(int holeId) {
    CueController* c = cueController();
    HolleController* h = c ? c->GetHoleById(holeId) : nullptr;
    return h ? &h->transform() : nullptr;
}

glm::vec3 GameResponse::GetTargetBallDir(int targetID, int targetHoleID) {
    CueController* c = cueController();
    // A zero vector stands for no controller, so test the result before normalising it.
    return c ? c->GetTargetBallDir(targetID, targetHoleID) : glm::vec3(0.f);
}

GameRuntimeInfo* GameResponse::GetGameRuntimeInfo() {
    CueController* c = cueController();
    return c ? c->cueControllerData->GameRuntime() : nullptr;
}

void GameResponse::OnTouchMove(const TouchInfo& info) {
    // Points over the UI or a menu that takes the pointer are dropped, so dragging there does not
    // turn the cue.
    if (GameUtil::IsScreenPointInUI(info.currentPoint) || Menu::TakesPointer(info.currentPoint)) return;
    CueController* c = cueController();
    // This is bound to the scene's stay callback, which can also report a resting finger; isMoved
    // filters that out.
    if (!c || !info.isMoved) return;
    c->TouchMoveDispatcher(glm::vec3(info.previousPoint, 0.f), glm::vec3(info.currentPoint, 0.f));
}

void GameResponse::OnTouchBegin(const TouchInfo& info) {
    if (GameUtil::IsScreenPointInUI(info.currentPoint) || Menu::TakesPointer(info.currentPoint)) return;
    if (CueController* c = cueController()) c->TouchBeginDispatcher(glm::vec3(info.currentPoint, 0.f));
}

void GameResponse::OnTouchEnd(const TouchInfo& info) {
    // Unlike begin and move, the end is passed on even over the UI, so a drag that started on the
    // table and is lifted over a button still finishes.
    if (CueController* c = cueController()) c->TouchEndDispatcher(glm::vec3(info.currentPoint, 0.f));
}

void GameResponse::BindTouches(Scene::BaseScene& scene) {
    using Handler = Delegate<void(const TouchInfo&)>;
    // Removing each handler before adding it keeps one binding per callback when the same scene is
    // bound twice; otherwise a touch would be handled twice.
    scene.onTouchStayCallback -= Handler::Bind(this, &GameResponse::OnTouchMove);
    scene.onTouchBeginCallback -= Handler::Bind(this, &GameResponse::OnTouchBegin);
    scene.onTouchEndCallback -= Handler::Bind(this, &GameResponse::OnTouchEnd);
    scene.onTouchStayCallback += Handler::Bind(this, &GameResponse::OnTouchMove);
    scene.onTouchBeginCallback += Handler::Bind(this, &GameResponse::OnTouchBegin);
    scene.onTouchEndCallback += Handler::Bind(this, &GameResponse::OnTouchEnd);
}

void GameResponse::GameTip(std::string tip) {
    if (ShowTipHook())
        ShowTipHook()(tip);
    else
        Engine::Log::Info("GameResponse: " + tip);
}

void GameResponse::CueCombo(ComboEffType type, int combo, int scorePercent) {
    if (ShowComboHook()) ShowComboHook()(type, combo, scorePercent, 2.f);
    // The sound plays with or without an installed combo window.
    SoundHelper::Combo(combo);
}

void GameResponse::GameEnd(LevelEndInfoPtr /*info*/) {}

void GameResponse::ForwardGameEnd(LevelEndInfoPtr info) {
    // A null record is dropped here, as the summary reads its fields; just the win flag and the
    // score are passed on.
    if (!info) return;
    auto& signal = GameTableLink::OnGameEnd();
    if (signal.HasSubscribers()) signal.Invoke(LevelEndSummary{info->isWin, info->Score});
}

}  // namespace Game
