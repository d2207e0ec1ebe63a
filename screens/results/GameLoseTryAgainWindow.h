#pragma once
// GameLoseTryAgainWindow: the last window of a lost arcade level: the level's number, its condition (the
// time or the cue budget) and goal again, and the choice to try again or to leave. Trying again starts
// the same level anew, which spends one energy point; short of energy the energy shop is offered and this
// window stays. Closing it leaves to the level list. Shows the energy bar. Popup2 layer over a black
// mask; pops on game time. Main thread.
#include "engine/core/Ref.h"
#include "screens/common/PopupWindow.h"
#include "table/TableEventRecords.h"

namespace Game::Screens {

class EnergyBar;

class GameLoseTryAgainWindow final : public PopupWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_GameLoseTryAgain";
    GameLoseTryAgainWindow() : PopupWindow(false) {}

    /// The solids and the black of the level's layout: the balls the goal counts.
    static int GoalBallCount(int levelId);
    /// Hides this window, then leaves the level; the back key's handler too.
    void OnClickClose();

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const UI::ShowData& data) override;
    void OnClickCollider(Engine::SceneObject& go) override;

private:
    void ShowInfo();
    LevelEndInfoPtr m_LevelEndInfo;
    Engine::Ref<EnergyBar> m_EnergyBar;
};

}  // namespace Game::Screens
