#pragma once
// Quit_or_Reset_RemindWindow: asks whether to leave the level ("type" "quit") or to start it again
// ("reset", one energy point), with the "ok" and "no" actions of its show data. It never hides itself;
// the actions are dropped once it hides. Top layer over a black mask; pops on real time (the game is
// paused under it).
#include "screens/common/PopupWindow.h"

namespace Game::Screens {

class Quit_or_Reset_RemindWindow final : public PopupWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_Quit_or_Reset_Remind";
    Quit_or_Reset_RemindWindow() : PopupWindow(true, "btn_quit", "btn_playon") {}

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnBeforeShow(const UI::ShowData& data) override;
};

}  // namespace Game::Screens
