#pragma once
// GameListener: sits on the game scene's object for one game and turns the table's events into the
// game's reactions; one subclass per way to play. Subscribes to the table facade when it wakes and
// unsubscribes when destroyed, so a listener of an old scene never hears a new game. Owns the game state
// the back key reads. Main thread.
#include <vector>

#include "data/GameMode.h"
#include "data/LevelInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/DelayedAction.h"
#include "table/BallAimData.h"
#include "table/TableEventRecords.h"

namespace Engine {
class Transform;
}

namespace Game {

class GameListener : public Engine::Component {
public:
    enum class GameState { Playing = 0, Win = 1, Lose = 2, Exit = 3 };

    /// The listener of the mode added to `go`: arcade, versus (AI, two players, network) or none.
    static GameListener* Create(Engine::SceneObject* go, GameMode playMode);
    /// The listener of the running game scene, or nullptr.
    static GameListener* Current();

    GameState CurrentGameState() const { return m_CurrentGameState; }
    /// State Playing, then the table starts for the current mode.
    void StartGame();

    // ---- table events ----
    virtual void OnGameInit() {}
    virtual void OnGameEnd(LevelEndInfoPtr info);
    virtual void OnChangeQueue() {}
    virtual void OnsetParams() {}
    virtual void OnEnableMoveCue();
    virtual void OnDisableMoveCue();
    virtual void OnStartRound(GameRoundInfoPtr) {}
    virtual void OnTimeUpdate(int /*remainSeconds*/, int /*passSeconds*/) {}
    virtual void OnGameRound(GameRoundInfoPtr) {}
    virtual void OnBallInHole(BallInHoleInfoPtr) {}
    virtual void OnGameRefreshFallBack(LevelInfoPtr) {}
    virtual void OnShowAimLine(bool) {}
    virtual void OnDrawAimLine(const IBallAimData&) {}

    // ---- requests of the screens ----
    virtual bool CanGoBackLastCueState() { return false; }
    virtual bool GoBakLastCueState() { return false; }
    virtual bool Relive() { return false; }
    virtual void AskLeaveGame(bool /*animate*/, bool /*pauseGame*/) {}
    virtual void AskResetGame(bool /*animate*/, bool /*pauseGame*/) {}
    virtual void ExitLevel() {}
    virtual void ResetLevel() {}
    virtual bool HasAlreadyRelived() { return false; }
    virtual int GetCurrentLevelId() { return -1; }

    // ---- forwarders for the tutorial (nothing without a table facade) ----
    GameRuntimeInfo* GetGameRuntimeInfo();
    void SetAutoLookAtBall(bool enable);
    Engine::Transform* GetBallHole(int holeId);
    void SetCueControlEnabel(bool enable);

    void Awake() override;
    void OnDestroy() override;

protected:
    /// Runs `action` after `seconds` of game time, unless this listener is destroyed first.
    void Delay(float seconds, std::function<void()> action);
    static void PlaySound(const char* clip);
    /// Pauses the game when asked; the returned action resumes it again when it was asked to pause.
    static std::function<void()> PauseForQuestion(bool pauseGame);
    /// The leave question of the versus matches: word 78; OK (word 58) plays on, cancel (word 57)
    /// resumes and leaves through ExitLevel. Pauses first when `pauseGame`.
    void AskLeaveMatch(bool pauseGame);

    GameState m_CurrentGameState = GameState::Playing;

private:
    void Subscribe(bool add);
    std::vector<Engine::UI::DelayToken> m_Delays;
    inline static Engine::Ref<GameListener> s_Current;
};

}  // namespace Game
