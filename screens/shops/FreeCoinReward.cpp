/*
 * Credits a watched video and builds the data for the reward popup, which the coin purchase of
 * energy uses as well.
 */
#include "screens/shops/FreeCoinReward.h"

#include <memory>

#include "data/DataMgr.h"
#include "screens/common/ScreenServices.h"
#include "screens/results/GetCoinWindow.h"
#include "ui/Core/UIManager.h"

namespace Game::Screens {

void FreeCoinReward::Grant() {
    PlayerInfo& player = DataMgr::Instance()->GamePlayerInfo();
    // Read once, so the credit, the popup and the analytics carry the same number: with 100 coins
    // and 20 per video, the balance becomes 120 and the popup gets 20.
    const int coins = player.PlayerAdGold();
    player.SetPlayerHealth(player.PlayerHealth() + coins);
    ShowRewardWindow("get_coin", "coin", coins, "free_coin");
    const ScreenServices& services = ScreenServices::Get();
    if (services.startFreeCoinCooldown) services.startFreeCoinCooldown();
    if (services.sendGetCoin) services.sendGetCoin(coins, 0);
}

void FreeCoinReward::ShowRewardWindow(const std::string& name, const std::string& amountKey, int amount,
                                      const std::string& type) {
    auto data = std::make_shared<UI::UIWindowContextData>(name);
    data->Set(amountKey, amount);
    data->Set("type", type);
    UI::UIManager::Instance()->ShowWindow<GetCoinWindow>(data);
}

}  // namespace Game::Screens
