#pragma once
// FreeCoinWindow: a window-shaped offer of the free-coin reward through the rewarded video of the SDK
// bridge. No screen opens it. Top layer over a black mask; pops on game time.
#include "screens/common/PopupWindow.h"

namespace Game::Screens {

class FreeCoinWindow final : public PopupWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_FreeCoin";
    static constexpr int kDescriptionWord = 19;
    FreeCoinWindow() : PopupWindow(false) {}

    void GetFreeCoin();

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnBeforeShow(const UI::ShowData& data) override;
    void OnClickCollider(Engine::SceneObject& go) override;
};

}  // namespace Game::Screens
