#pragma once
// GameRoleStatus: one player's card on the versus HUD: portrait ("sp_portrait/portrait"), name
// ("label_playerName"), the turn marker ("sp_currentTurn"), the shrinking turn clock ("time_progress",
// foreground "fg") and the player's remaining target balls (one slot per child of "target_balls", each
// with its ball sprite "sp_ball"). A card wakes empty, not on turn, with an empty clock. Main thread.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class UIProgressBar;
class UISprite;
}  // namespace Engine::UI

namespace Game::Screens {

class GameRoleStatus final : public Engine::Component {
public:
    struct TargetInfo {
        Engine::Ref<Engine::SceneObject> ballBg;  ///< the slot; always shown
        Engine::Ref<Engine::SceneObject> ballSprite;
        int ballId = -1;  ///< -1: empty slot
    };

    void SetRoleInfo(const std::string& headSpriteName, const std::string& playerName);
    /// As above with the name of word `nameWord`, which follows the language.
    void SetRoleInfo(const std::string& headSpriteName, int nameWord);
    /// Fills the slots in order with `ballIds` (none or fewer: the rest empty; more: the extra unshown).
    void SetTargetBalls(const std::vector<int>* ballIds);
    /// The turn marker and the clock's foreground show exactly while it is this player's turn.
    void SetCurrentTurn(bool isCurrentTurn);
    /// The clock's share left, clamped to 0..1.
    void SetTimeProgress(float progress);

    const std::vector<TargetInfo>& targets() const { return m_TargetBallList; }
    bool isCurrentTurn() const { return m_IsCurrentTurn; }
    float timeProgress() const;

    void Awake() override;

private:
    void Setup();
    bool m_Ready = false;
    bool m_IsCurrentTurn = false;
    Engine::Ref<Engine::SceneObject> m_SP_Portrait, m_LB_Name, m_SP_CurrentTurn, m_TimeProgressBarForeground;
    Engine::Ref<Engine::UI::UIProgressBar> m_TimeProgressBar;
    std::vector<TargetInfo> m_TargetBallList;
};

}  // namespace Game::Screens
