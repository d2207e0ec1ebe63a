/*
 * Shows the energy shop's amounts and prices and carries out its purchases. OnInit looks up the
 * bars and the video button, OnBeforeShow refreshes them and fills the labels from the player
 * profile, and OnClickCollider routes a click by the name of the clicked object. The coin purchase
 * is settled here in one go, from balance check to debit, credit and popup. The money purchase is
 * only handed to the buy service, and no energy is credited here for it.
 */
#include "screens/shops/BuyEnergyWindow.h"

#include <string>

#include "data/DataMgr.h"
#include "engine/core/SceneObject.h"
#include "framework/Sound/SoundHelper.h"
#include "framework/Sound/SoundManager.h"
#include "screens/common/CoinBar.h"
#include "screens/common/EnergyBar.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/shops/BuyCoinWindow.h"
#include "screens/shops/FreeCoinButton.h"
#include "screens/shops/FreeCoinReward.h"
#include "ui/Core/UIManager.h"

namespace Game::Screens {

void BuyEnergyWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Top2;
    property.bgMaskMode = UI::UIWindowBgMaskMode::Black;
}

void BuyEnergyWindow::OnInit() {
    PopupWindow::OnInit();
    Engine::SceneObject* go = gameObject();
    m_CoinBar = Widgets::At<CoinBar>(go, "Anchor_TopRight/AssetBars/CoinBar");
    m_EnergyBar = Widgets::At<EnergyBar>(go, "Anchor_TopRight/AssetBars/EnergyBar");
    m_FreeCoinButton = Widgets::At<FreeCoinButton>(go, "bg/Items/Item_freecoin/btn_freecoins");
}

void BuyEnergyWindow::OnBeforeShow(const UI::ShowData& data) {
    PopupWindow::OnBeforeShow(data);
    if (m_CoinBar) m_CoinBar->Refresh();
    if (m_EnergyBar) m_EnergyBar->Refresh();
    if (m_FreeCoinButton) m_FreeCoinButton->CheckState();
    const PlayerInfo& player = DataMgr::Instance()->GamePlayerInfo();
    Engine::SceneObject* go = gameObject();
    // A label missing from the prefab is skipped, so the remaining values are still filled in.
    auto set = [go](const char* path, const std::string& text) {
        if (auto* label = Widgets::LabelAt(go, path)) label->SetText(text);
    };
    set("bg/Items/Item_freecoin/value", Widgets::YellowPlus(player.PlayerAdGold()));
    set("bg/Items/Item_left/value", std::to_string(player.PlayerJbgmtl()));
    set("bg/Items/Item_left/btn_buy_CostCoin/Label", std::to_string(player.PlayerPlayerGrl()));
    set("bg/Items/Item_right/value", std::to_string(player.PlayerIaptl()));
    set("bg/Items/Item_right/btn_buy_CostMoney/Label", Widgets::ShortPrice(player.PlayerAdTl()));
}

void BuyEnergyWindow::OnClickCollider(Engine::SceneObject& go) {
    const std::string& name = go.name();
    if (name == "btn_close") {
        SoundHelper::CloseWindow();
        Hide(true);
    } else if (name == "btn_buy_CostCoin") {
        SoundHelper::NormalButton();
        BuyEnergy_CostCoin();
    } else if (name == "btn_buy_CostMoney") {
        SoundHelper::NormalButton();
        ButEnergy_CostMoney();
    } else if (name == "btn_add_coin") {
        SoundHelper::OpenWindow();
        UI::UIManager::Instance()->ShowWindow<BuyCoinWindow>();
    }
}

void BuyEnergyWindow::BuyEnergy_CostCoin() {
    PlayerInfo& player = DataMgr::Instance()->GamePlayerInfo();
    // PlayerHealth holds the coin balance. All three values are read before the first write, so
    // the debit, the credit, the popup and the report agree. With 500 coins, a price of 200 and an
    // amount of 5, the player ends with 300 coins and 5 more energy.
    const int coins = player.PlayerHealth();
    const int price = player.PlayerPlayerGrl();
    const int amount = player.PlayerJbgmtl();
    // A balance equal to the price is enough and leaves 0 coins; below it nothing is changed.
    if (coins < price) {
        UI::UIManager::Instance()->ShowWindow<BuyCoinWindow>();
        SoundHelper::OpenWindow();
        return;
    }
    player.SetPlayerHealth(coins - price);
    player.SetPlayerEnergy(player.PlayerEnergy() + amount);
    FreeCoinReward::ShowRewardWindow("get_energy", "energy", amount, "cost_coin");
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound2D("BuySuccess #1", 1.f);
    if (const auto& send = ScreenServices::Get().sendUseCoin) send(price, 1);
}

void BuyEnergyWindow::ButEnergy_CostMoney() {
    const auto& buy = ScreenServices::Get().buy;
    // A missing buy service and a refused start both end in the failure box; a true result shows
    // nothing here.
    if (!buy || !buy(kEnergyProduct)) BuyCoinWindow::ShowPurchaseFailed();
}

}  // namespace Game::Screens
