#pragma once
// BuyEnergyWindow: the energy shop: the free-coin video, energy for coins (at once) and energy for
// real money (when the store reports success), with the coin and energy bars in the corner. Short of
// coins, the coin shop opens instead. Top layer over a black mask; pops on game time; one instance,
// kept hidden between shows.
#include "engine/core/Ref.h"
#include "screens/common/PopupWindow.h"

namespace Game::Screens {

class CoinBar;
class EnergyBar;
class FreeCoinButton;

class BuyEnergyWindow final : public PopupWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_BuyEnergy";
    static constexpr const char* kEnergyProduct = "cuesportsplay_product7";
    BuyEnergyWindow() : PopupWindow(false) {}

    void BuyEnergy_CostCoin();
    void ButEnergy_CostMoney();

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const UI::ShowData& data) override;
    void OnClickCollider(Engine::SceneObject& go) override;

private:
    Engine::Ref<CoinBar> m_CoinBar;
    Engine::Ref<EnergyBar> m_EnergyBar;
    Engine::Ref<FreeCoinButton> m_FreeCoinButton;
};

}  // namespace Game::Screens
