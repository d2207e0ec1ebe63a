#pragma once
// GoBackToLastRoundWindow: asks whether to take back the last stroke for its coin price. Shows "coin"
// on its OK button and runs the "ok" or "no" action of its show data; it never hides itself, and the
// actions are dropped once it hides. Popup layer over a black mask; pops on game time.
#include "screens/common/PopupWindow.h"

namespace Game::Screens {

class GoBackToLastRoundWindow final : public PopupWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_GoBackToLastRound";
    GoBackToLastRoundWindow() : PopupWindow(false, "btn_ok", "btn_no") {}

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnBeforeShow(const UI::ShowData& data) override;
};

}  // namespace Game::Screens
