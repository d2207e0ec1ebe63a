#pragma once
// GameResponse: the one door between table play and the rest of the game. The game listeners, the HUD,
// the tutorial and the profile subscribe to its sixteen events and call its commands, which check who
// may act on the table and forward to the scene's cue controller. One per run, kept across scene loads;
// it caches the current controller and finds the next one after a scene change. Main thread.
#include <functional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "data/GameMode.h"
#include "data/LevelInfo.h"
#include "engine/core/Ref.h"
#include "framework/Core/Event.h"
#include "framework/Singleton/PersistentSingleton.h"
#include "framework/Touch/TouchInfo.h"
#include "table/BallAimData.h"
#include "table/TableEventRecords.h"

namespace Engine {
class Transform;
}

namespace Game {

namespace Scene {
class BaseScene;
}
class CueController;

/// The combo kinds of the combo window.
enum class ComboEffType { Combo = 0, SequenceCombo = 1 };

class GameResponse : public PersistentSingleton<GameResponse> {
public:
    // ---- events, raised only when they have a subscriber ----
    Event<> OnGameInit;
    Event<LevelEndInfoPtr> OnGameEnd;
    Event<BallInHoleInfoPtr> OnBallInHole;
    Event<GameRoundInfoPtr> OnGameRound;
    Event<GameRoundInfoPtr> OnStartRound;
    Event<LevelInfoPtr> OnGameSaveProgress;  ///< nothing raises it
    Event<int, int> OnTimeUpdate;            ///< remaining seconds, passed seconds
    Event<> OnChangeQueue;                   ///< nothing raises it
    Event<> OnsetParams;                     ///< nothing raises it
    Event<> EnableMoveCue;
    Event<> DisableMoveCue;
    Event<std::string> OnGameUITip;
    Event<ComboEffType, int, int> OnCueCombo;
    Event<LevelInfoPtr> OnGameFallBack;
    Event<const IBallAimData&> OnDrawLineAndSphere;
    Event<bool> OnShowLineAndSphere;

    /// The live instance without creating one (none after the application ended).
    static GameResponse* InstanceIfAlive();

    /// The current controller: the cached one while alive, else the scene's (maybe none).
    CueController* cueController();
    /// The local device owns the table (always outside versus play).
    bool IsOwnDesk();
    /// The versus controller answers IsOwnDesk when it is one (the versus layer installs it).
    static std::function<bool(CueController&, bool& ownDesk)>& OwnDeskQuery();

    // ---- commands ----
    void StartZorIdur(GameMode mode);
    void SetAutoLookAtBall(bool open);
    void MoveCue(float cueForceValue);
    bool ShotCue();
    void ControllcueVertical(float degrees);
    void ControllBallPivot(float valueX, float valueY, bool enter);
    void ControllCueLookAtPrecise(const glm::vec3& lastTouchPos, const glm::vec3& curTouchPos, bool enter);
    void SetCueEnabel(bool enabel);
    void SetCueForward(const glm::vec3& dir);
    void SetCueRotation(const glm::quat& q, bool isLocal);
    /// Relive: the level plays on with the configured relive cues and seconds (CueController::RestartGame;
    /// `gpInfo` is not used).
    void ReStartGame(const LevelInfoPtr& gpInfo);
    LevelInfoPtr SaveProgress();
    bool GoBakLastCueState();

    // ---- queries ----
    bool CanGoBackLastCueState();
    /// This round's double-score pocket, or none.
    Engine::Transform* GetDoubleGoldHolle();
    Engine::Transform* GetHoleById(int holeId);
    glm::vec3 GetTargetBallDir(int targetID, int targetHoleID);
    GameRuntimeInfo* GetGameRuntimeInfo();

    // ---- touch relays (bound to the scene's touch callbacks by the table start) ----
    void OnTouchMove(const TouchInfo& info);
    void OnTouchBegin(const TouchInfo& info);
    void OnTouchEnd(const TouchInfo& info);
    void BindTouches(Scene::BaseScene& scene);

    /// The tip toast (style Middle, 4 s, fades of 1 s) and the combo window (2 s): the screens install
    /// them; until then a tip is logged and a combo only sounds.
    static std::function<void(const std::string& tip)>& ShowTipHook();
    static std::function<void(ComboEffType, int combo, int percent, float seconds)>& ShowComboHook();

    void Awake() override;
    void OnDestroy() override;

private:
    void GameTip(std::string tip);
    void CueCombo(ComboEffType type, int combo, int scorePercent);
    void GameEnd(LevelEndInfoPtr info);
    void ForwardGameEnd(LevelEndInfoPtr info);
    Engine::Ref<CueController> m_cueController;
    inline static Engine::Ref<GameResponse> s_Live;
};

}  // namespace Game
