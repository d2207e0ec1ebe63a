#pragma once
// What the match flow asks of the layers above it: the play screens (HUDs, result and confirmation
// windows, star flights, the energy shop), the tutorial and the platform services (adverts, analytics).
// Those layers fill the slots at start-up; an empty slot does nothing (or answers "none"), so the flow
// runs, and is tested, without them. Main thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "table/BallAimData.h"
#include "table/TableEventRecords.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class GameListener;

/// The arcade HUD as the arcade listener drives it.
class IArcadeHud {
public:
    virtual ~IArcadeHud() = default;
    virtual void SetRemainTime(int seconds) = 0;
    virtual void SetRemainCueCount(int cues) = 0;
    /// The score shown, counted up; `isNew` plays the score sound.
    virtual void UpdateScore(int score, bool isNew) = 0;
    /// A pocketed ball; `remaining` are the ids of the balls still on the table.
    virtual void BallIsInHole(int ballId, const std::vector<int>& remaining, int playerIndex) = 0;
    virtual void UpdateTargetBall(const std::vector<int>& ids, int playerIndex) = 0;
    virtual void SetBallAimLineActive(bool active) = 0;
    virtual void SetBallAimLineData(const IBallAimData& data) = 0;
    /// The clock or cue-count label, in interface world space (where the end stars start).
    virtual glm::vec3 TimeCueLabelPosition() const = 0;
    /// The score bar's thumb (where the stars fly); nullptr when the HUD has none.
    virtual Engine::SceneObject* ScoreBarThumb() const = 0;
};

/// The versus HUD as the versus listener drives it.
class IVersusHud {
public:
    virtual ~IVersusHud() = default;
    /// Side 0 = local player, 1 = the other, -1 = between strokes.
    virtual void SetCurrentRoleTurn(int side) = 0;
    virtual void SetRemainTime(int seconds, int side) = 0;
    virtual void BallIsInHole(int ballId, const std::vector<int>& remaining, int side) = 0;
    virtual void UpdateTargetBall(const std::vector<int>& ids, int side) = 0;
    virtual void SetBallAimLineActive(bool active) = 0;
    virtual void SetBallAimLineData(const IBallAimData& data) = 0;
};

struct MatchHooks {
    enum class StarKind { Small = 0, Big = 1 };
    enum class LobbyShow { Normal = 0, LevelList = 1, GameMatch = 2 };

    // ---- screens ----
    /// The HUD of the mode; `create` makes and shows it when missing, else only a shown one is returned.
    std::function<IArcadeHud*(bool create)> arcadeHud;
    std::function<IVersusHud*(bool create)> versusHud;
    /// Stars fly from `start` (interface world space) to `end`; `onAny` runs once, at the first arrival
    /// (at once when no star flies).
    std::function<void(glm::vec3 start, Engine::SceneObject* end, int count, StarKind kind,
                       std::function<void()> onAny)>
        showStarEff;
    /// Shows a result window ("GameWinWindow", "GameLoseReliveWindow", "GameLoseWindow",
    /// "GameWinMultiWindow") with the end record under "info".
    std::function<void(std::string_view windowClass, LevelEndInfoPtr info)> showResultWindow;
    /// Shows the quit or reset confirmation ("quit" / "reset") with its two actions.
    std::function<void(const std::string& type, bool animate, std::function<void()> ok,
                       std::function<void()> no)>
        showQuitOrReset;
    /// Hides the confirmation animated, then runs `onHidden` (also when it was not shown).
    std::function<void(std::function<void()> onHidden)> hideQuitOrReset;
    std::function<void()> showEnergyShop;
    /// The reward window: context name ("get_coin" / "get_energy"), the amount's key ("coin" / "energy"),
    /// the amount; its "type" is "cost_money".
    std::function<void(const std::string& name, const std::string& key, int amount)> showGetCoinWindow;

    // ---- tutorial ----
    std::function<void(int stepId)> playGuide;
    /// Adds the guided practice match's listener to the game scene's object.
    std::function<GameListener*(Engine::SceneObject& go)> guideListener;

    // ---- services ----
    /// The publisher's interstitial, unpaced (the arcade end shows one).
    std::function<void()> showInterstitial;
    /// The SDK bridge: an interstitial is ready; show it (true when shown).
    std::function<bool()> interstitialReady;
    std::function<bool()> showInterstitialAd;
    /// The SDK bridge: start a rewarded video (false when it could not start); `done` reports the end.
    std::function<bool(std::function<void(bool watched)> done)> showRewardVideo;
    /// Finished matches against the computer and between two players.
    std::function<int()> versusMatchesPlayed;
    std::function<void(int levelId, int score, int stars)> sendGetStar;
    std::function<void(int levelId, bool won)> sendLevelFinish;
    std::function<void(int levelId)> sendFirstPassLevel;
    /// The SDK bridge: the store's rating page, and the contact mail (recipient, subject, body); each
    /// does nothing where no native side is bound.
    std::function<void()> turnToRate;
    std::function<void(const std::string& to, const std::string& subject, const std::string& body)> sendEmail;
    /// The lobby scene, opened as asked.
    std::function<void(LobbyShow show)> loadLobby;

    static MatchHooks& Get();
    static void ResetForTests();
};

}  // namespace Game
