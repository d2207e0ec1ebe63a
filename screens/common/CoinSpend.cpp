/*
 * Sells a table action for coins, which the profile keeps as PlayerHealth: check the balance, run
 * the action, then take the price.
 */
#include "screens/common/CoinSpend.h"

#include "data/DataMgr.h"
#include "screens/results/ResultScreens.h"
#include "ui/Generic/MessageTips.h"

namespace Game::Screens {

namespace {
constexpr int kPurchaseFailedWord = 67;
}

bool CoinSpend::Spend(int price, const std::function<bool()>& action, int refusedTip) {
    DataMgr* data = DataMgr::Instance();
    if (!data) return false;
    PlayerInfo& player = data->GamePlayerInfo();
    if (player.PlayerHealth() < price) {
        if (const auto& show = ResultScreens::ShowByName()) {
            show("BuyCoinWindow");
        } else {
            UI::MessageTips::Show(kPurchaseFailedWord);
        }
        return false;
    }
    // The action runs before payment, so a refusal needs no refund. An empty action counts as
    // refused.
    if (!action || !action()) {
        UI::MessageTips::Show(refusedTip);
        return false;
    }
    // Read again here, so a balance changed by the action is not overwritten.
    player.SetPlayerHealth(player.PlayerHealth() - price);
    return true;
}

}  // namespace Game::Screens
