#pragma once
// RuleWindow: the 8-ball rules (word 80) in a scroll view, opened by the match window's rules button.
// Popup layer over a black mask; pops on game time.
#include "screens/common/PopupWindow.h"

namespace Game::Screens {

class RuleWindow final : public PopupWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_Rule";
    static constexpr int kRulesWord = 80;
    RuleWindow() : PopupWindow(false) {}

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnBeforeShow(const UI::ShowData& data) override;
    void OnShow(const UI::ShowData& data) override;
    void OnClickCollider(Engine::SceneObject& go) override;

private:
    void ShowRule();
};

}  // namespace Game::Screens
