#pragma once
// GetCoinWindow: the reward popup, "+n" coins or energy under a title that tells a free reward from a
// bought one. The amount is already credited when it opens. Confirming an energy reward also closes the
// energy shop behind it. Top layer over a black mask; pops on game time.
#include "screens/PopupWindow.h"

namespace Game::Screens {

class GetCoinWindow final : public PopupWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_GetCoin";
    enum class ShowType { Coin = 0, Energy = 1 };
    GetCoinWindow() : PopupWindow(false) {}
    ShowType showType() const { return m_ShowType; }

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnBeforeShow(const UI::ShowData& data) override;
    void OnClickCollider(Engine::SceneObject& go) override;

private:
    ShowType m_ShowType = ShowType::Coin;
};

}  // namespace Game::Screens
