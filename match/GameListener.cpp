/*
 * Connects the table facade's events to virtual handlers for the life of one scene object: Awake
 * subscribes and makes the listener current, OnDestroy undoes both and cancels the waiting delays.
 * Some base handlers pass their event on to the message bus, and subclasses override what their
 * mode needs. Calls towards the table go through the facade and do nothing when it is gone. The
 * leave question pauses if asked, shows a box, and resumes on either answer before a possible
 * exit.
 */
#include "match/GameListener.h"

#include "data/GlobalData.h"
#include "engine/core/SceneObject.h"
#include "framework/Core/Delegate.h"
#include "framework/MsgEvent/MessageEvent.h"
#include "framework/Routine/GameSystem.h"
#include "framework/Sound/SoundManager.h"
#include "match/EGameEndMsg.h"
#include "match/MatchHooks.h"
#include "match/MultiPlayerGameListener.h"
#include "match/SinglePlayerGameListener.h"
#include "table/BallController.h"
#include "table/GameResponse.h"
#include "ui/Generic/MessageBox.h"
#include "ui/Generic/MessageBoxContent.h"

namespace Game {

GameListener* GameListener::Create(Engine::SceneObject* go, GameMode playMode) {
    if (!go) return nullptr;
    switch (playMode) {
        case GameMode::PlayAlone:
            return &go->AddComponent<SinglePlayerGameListener>();
        case GameMode::PlayWithAI:
        case GameMode::PlayWithPlayer:
        case GameMode::PlayWithNetPlayer:
            return &go->AddComponent<MultiPlayerGameListener>();
        // Without the hook there is no listener for this mode, so the caller must expect nullptr.
        case GameMode::PlayForGuid:
            // The guided match's listener lives with the tutorial.
            return MatchHooks::Get().guideListener ? MatchHooks::Get().guideListener(*go) : nullptr;
        default:
            return nullptr;
    }
}

GameListener* GameListener::Current() {
    return s_Current.Get();
}

void GameListener::StartGame() {
    // Set before the table starts, so handlers that run during the start already see Playing.
    m_CurrentGameState = GameState::Playing;
    if (GameResponse* facade = GameResponse::Instance()) facade->StartZorIdur(GlobalData::playMode);
}

void GameListener::Awake() {
    // The listener that woke last is the current one.
    s_Current = this;
    Subscribe(true);
}

void GameListener::OnDestroy() {
    // Keeps the promise of Delay that no action runs once its listener is destroyed.
    for (Engine::UI::DelayToken& token : m_Delays) token.Cancel();
    m_Delays.clear();
    Subscribe(false);
    // When scenes change, a new listener may wake before the old one is destroyed. The comparison
    // keeps the old one from clearing its successor's entry.
    if (s_Current.Get() == this) s_Current = nullptr;
}

// Adding and removing run through the same lines, so each event is released with the same owner
// and name it was attached with. A new event needs just one line here; changing an owner or name
// in one direction only would leave a handler attached to a dead listener.
void GameListener::Subscribe(bool add) {
    // Removal asks only for a facade that is still alive; if there is none, there is nothing to
    // detach from.
    GameResponse* r = add ? GameResponse::Instance() : GameResponse::InstanceIfAlive();
    if (!r) return;
    auto on = [add](auto& event, auto handler) {
        if (add) {
            event += handler;
        } else {
            event -= handler;
        }
    };
    // Through the virtual table, so that the subclass's override receives the event.
    on(r->OnGameInit, Delegate<void()>::FromLambda(this, "OnGameInit", [this] { OnGameInit(); }));
    on(r->OnGameEnd, Delegate<void(LevelEndInfoPtr)>::FromLambda(
                         this, "OnGameEnd", [this](LevelEndInfoPtr i) { OnGameEnd(std::move(i)); }));
    on(r->OnChangeQueue, Delegate<void()>::FromLambda(this, "OnChangeQueue", [this] { OnChangeQueue(); }));
    on(r->OnsetParams, Delegate<void()>::FromLambda(this, "OnsetParams", [this] { OnsetParams(); }));
    on(r->EnableMoveCue, Delegate<void()>::FromLambda(this, "EnableMoveCue", [this] { OnEnableMoveCue(); }));
    on(r->DisableMoveCue,
       Delegate<void()>::FromLambda(this, "DisableMoveCue", [this] { OnDisableMoveCue(); }));
    on(r->OnTimeUpdate,
       Delegate<void(int, int)>::FromLambda(this, "OnTimeUpdate",
                                            [this](int remain, int pass) { OnTimeUpdate(remain, pass); }));
    on(r->OnStartRound,
       Delegate<void(GameRoundInfoPtr)>::FromLambda(
           this, "OnStartRound", [this](GameRoundInfoPtr i) { OnStartRound(std::move(i)); }));
    on(r->OnGameRound, Delegate<void(GameRoundInfoPtr)>::FromLambda(
                           this, "OnGameRound", [this](GameRoundInfoPtr i) { OnGameRound(std::move(i)); }));
    on(r->OnBallInHole,
       Delegate<void(BallInHoleInfoPtr)>::FromLambda(
           this, "OnBallInHole", [this](BallInHoleInfoPtr i) { OnBallInHole(std::move(i)); }));
    on(r->OnGameFallBack,
       Delegate<void(LevelInfoPtr)>::FromLambda(
           this, "OnGameFallBack", [this](LevelInfoPtr i) { OnGameRefreshFallBack(std::move(i)); }));
    on(r->OnShowLineAndSphere,
       Delegate<void(bool)>::FromLambda(this, "OnShowLineAndSphere", [this](bool s) { OnShowAimLine(s); }));
    on(r->OnDrawLineAndSphere,
       Delegate<void(const IBallAimData&)>::FromLambda(this, "OnDrawLineAndSphere",
                                                       [this](const IBallAimData& d) { OnDrawAimLine(d); }));
}

// A null record is reported as a game not won with no balls left. Null entries in the ball list
// are skipped: balls 3, null, 8 give the ids 3 and 8. The level id and the relived mark come from
// the subclass through virtual calls.
void GameListener::OnGameEnd(LevelEndInfoPtr info) {
    MsgEvent::EGameEndMsg message("OnGameEnd", this);
    message.gameMode = GlobalData::playMode;
    message.levelId = GetCurrentLevelId();
    message.isWin = info && info->isWin;
    message.hasRelived = HasAlreadyRelived();
    if (info && info->ballControllers) {
        for (const BallController* ball : *info->ballControllers)
            if (ball) message.remainBallsId.push_back(ball->id);
    }
    message.Send();
}

// An override that does not call this base version keeps the message off the bus; the same holds
// for OnDisableMoveCue.
void GameListener::OnEnableMoveCue() {
    MsgEvent::MessageEvent::SendMsg("EnableMoveCue");
}
void GameListener::OnDisableMoveCue() {
    MsgEvent::MessageEvent::SendMsg("DisableMoveCue");
}

// The result is nullptr without a facade, so callers test it before use.
GameRuntimeInfo* GameListener::GetGameRuntimeInfo() {
    GameResponse* r = GameResponse::InstanceIfAlive();
    return r ? r->GetGameRuntimeInfo() : nullptr;
}
void GameListener::SetAutoLookAtBall(bool enable) {
    if (GameResponse* r = GameResponse::InstanceIfAlive()) r->SetAutoLookAtBall(enable);
}
Engine::Transform* GameListener::GetBallHole(int holeId) {
    GameResponse* r = GameResponse::InstanceIfAlive();
    return r ? r->GetHoleById(holeId) : nullptr;
}
void GameListener::SetCueControlEnabel(bool enable) {
    if (GameResponse* r = GameResponse::InstanceIfAlive()) r->SetCueEnabel(enable);
}

void GameListener::AskLeaveMatch(bool pauseGame) {
    auto resume = PauseForQuestion(pauseGame);
    auto content = std::make_shared<UI::MessageBoxContent>();
    content->contentWord = 78;
    content->okWord = 58;
    content->cancelWord = 57;
    // OK means staying, so it does nothing but undo the pause.
    content->onOkClick_later = resume;
    Engine::Ref<GameListener> self(this);
    // The box can outlive this listener, hence the reference that is tested before ExitLevel. The
    // resume comes first and does not depend on the listener, so the pause does not remain after
    // leaving.
    content->onCancelClick_later = [self, resume] {
        resume();
        if (self) self->ExitLevel();
    };
    UI::MessageBox::Show(content);
}

void GameListener::Delay(float seconds, std::function<void()> action) {
    // Finished tokens are swept out at each new delay, which keeps the list from growing over a
    // long game.
    std::erase_if(m_Delays, [](const Engine::UI::DelayToken& t) { return !t.pending(); });
    m_Delays.push_back(Engine::UI::DelayedActions::Run(seconds, std::move(action), false, this));
}

std::function<void()> GameListener::PauseForQuestion(bool pauseGame) {
    // A pause already made (by the in-game menu) counts as this question's: answering resumes it.
    if (pauseGame)
        if (GameSystem* system = GameSystem::Instance()) system->PauseGame();
    // The choice is captured, so without a requested pause the returned action does nothing and a
    // pause made elsewhere stays. The system is looked up again when the question is answered, as
    // it may be gone by then, and is not created just to resume.
    return [pauseGame] {
        if (GameSystem* s = GameSystem::InstanceNotAutoCreate(); pauseGame && s) s->ResumeGame();
    };
}

void GameListener::PlaySound(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound2D(clip, 1.f);
}

}  // namespace Game
