#pragma once
// GameMenuWindow: the arcade level's in-game menu: play on, start again, leave, and the music and sound
// switches. The game is paused while it is up and resumes after it hides, unless the player chose to
// restart or leave (the confirmation that follows keeps the pause). The back key plays on. Top layer over
// a black mask; pops on real time.
#include "screens/common/PopupWindow.h"

namespace Game::Screens {

class GameMenuWindow : public PopupWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_GameMenu";
    GameMenuWindow() : PopupWindow(true) {}

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnInit() override;
    void OnShow(const UI::ShowData& data) override;
    void OnAfterHide() override;
    void OnClickCollider(Engine::SceneObject& go) override;
    /// The back key over the menu plays on, as its first button does: the pause is the menu's, so only
    /// the menu ends it (the game scene asks no question over a paused game).
    void OnAndroidBackDown() override;

private:
    bool m_ResumeOnHide = false;
};

}  // namespace Game::Screens
