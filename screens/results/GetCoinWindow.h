#pragma once
// GetCoinWindow: confirms a reward already credited: "+amount" with a coin or an energy icon, under a
// title telling a free reward (word 21) from a bought one (word 56). Show data: context name "get_coin"
// (value "coin") or "get_energy" (value "energy"), and "type" ("free_coin", "cost_money", "cost_coin").
// A second reward while the popup is shown replaces the amount on it. OK closes the popup, and after an
// energy reward the energy shop too. Top2 layer over a black mask; pops on game time. Main thread.
#include <string>

#include "screens/common/PopupWindow.h"

namespace Game::Screens {

class GetCoinWindow final : public PopupWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_GetCoin";
    enum class ShowType { Coin = 0, Energy = 1 };

    GetCoinWindow() : PopupWindow(false) {}

    /// Shows the reward, or writes it into the popup when it is already shown.
    static GetCoinWindow* ShowReward(const std::string& contextName, const std::string& valueKey, int amount,
                                     const std::string& type);

    ShowType showType() const { return m_ShowType; }

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnBeforeShow(const UI::ShowData& data) override;
    void OnClickCollider(Engine::SceneObject& go) override;

private:
    void Fill(const UI::ShowData& data);
    ShowType m_ShowType = ShowType::Coin;
};

}  // namespace Game::Screens
