#pragma once
// GameMenuWindow: the arcade level's in-game menu: play on, start again, leave, and the music and sound
// switches. The game is paused while it is up and resumes after it hides, unless the player chose to
// restart or leave (the confirmation that follows keeps the pause). Top layer over a black mask; pops on
// real time.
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

private:
    bool m_ResumeOnHide = false;
};

}  // namespace Game::Screens
