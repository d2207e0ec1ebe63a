#pragma once
// GameWinWindow: the level-complete window. The score counts up over 1.5 s, the earned stars land one
// after another, then the next button shows: it opens the next level's details (whose Play starts it),
// or leaves to the level list after the last one. The back key leaves. Popup2 layer over a black mask;
// pops on real time, the count runs on game time.
#include <vector>

#include "engine/ui/DelayedAction.h"
#include "screens/common/PopupWindow.h"
#include "table/TableEventRecords.h"

namespace Game::Screens {

class GameWinWindow final : public PopupWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_GameWin";
    static constexpr float kCountSeconds = 1.5f;
    GameWinWindow() : PopupWindow(true) {}

    /// When star `index` (from 0) starts landing, seconds after the show.
    static float StarStart(int index) { return 0.25f + 0.2f * static_cast<float>(index); }

    void OnClickAndroidBack();

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnBeforeShow(const UI::ShowData& data) override;
    void OnShow(const UI::ShowData& data) override;
    void OnClickCollider(Engine::SceneObject& go) override;

private:
    void DoExit();
    /// Stops the count-up and the star and button timers of the last show.
    void StopShowTimeline();
    LevelEndInfoPtr m_Info;
    std::vector<Engine::UI::DelayToken> m_ShowTimers;
    Engine::Ref<Engine::SceneObject> m_CountHost;
    int m_Stars = 0;
};

}  // namespace Game::Screens
