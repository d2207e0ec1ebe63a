#pragma once
// NumEffWindow: the play screen's effects above the HUD: the combo banner ("Combo" or "Sequence combo",
// the count and the bonus percentage) and the flights of small and big stars into the score bar.
// Popup layer, no mask; preloaded by the game scene.
#include <functional>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/DelayedAction.h"
#include "match/MatchHooks.h"
#include "table/GameResponse.h"
#include "ui/Core/BaseWindow.h"

namespace Game::Screens {

class StarEff;

class NumEffWindow final : public UI::BaseWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_NumEff";
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr int kPreloadedStars = 5;

    /// Shows the banner for `seconds`, then fades it out.
    void ShowCombo(ComboEffType type, int combo, int percent, float seconds);
    /// Flies `count` stars from `start` to `end`; `onAny` runs once, at the first arrival, or at once
    /// when no star flies.
    void ShowStarEff(glm::vec3 start, Engine::SceneObject* end, int count, MatchHooks::StarKind kind,
                     std::function<void()> onAny);
    int flyingStars() const;

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnInit() override;

private:
    StarEff& TakeStar(MatchHooks::StarKind kind);

    std::mt19937 m_Random{20240611u};
    std::vector<Engine::Ref<StarEff>> m_Small, m_Big;
    Engine::Ref<Engine::SceneObject> m_Combo;
    Engine::UI::DelayToken m_ComboFade;
};

}  // namespace Game::Screens
