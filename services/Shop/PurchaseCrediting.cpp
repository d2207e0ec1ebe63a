/*
 * Turns the result of a store payment into credits in the player's profile. Init connects
 * OnPayCallBack to the SDK's event; a successful result whose id is in the product table goes on
 * to the coin or the energy credit. Both credits do nothing when there is no profile.
 */
#include "services/Shop/PurchaseCrediting.h"

#include "engine/core/Log.h"
#include "framework/Singleton/SingletonRegistry.h"
#include "services/SDK/SDKManager.h"
#include "services/ServiceData.h"
#include "services/ServiceHooks.h"
#include "services/Shop/ShoppingHelper.h"
#include "services/Statistics/StatisticsHelper.h"

namespace Game {
namespace {

bool& Subscribed() {
    static bool subscribed = false;
    return subscribed;
}

}  // namespace

void PurchaseCrediting::Init() {
    if (Subscribed()) return;
    SDKManager* sdk = SDKManager::Instance();
    // Without an SDK manager the flag stays false, so a later Init can still subscribe.
    if (!sdk) return;
    SingletonRegistry::Register(&ResetForTests);
    Subscribed() = true;
    sdk->PayCallBack += Event<const std::string&, bool>::Handler(&OnPayCallBack);
}

void PurchaseCrediting::OnPayCallBack(const std::string& data, bool success) {
    if (!success) {
        if (const auto& show = ServiceHooks::Get().showPurchaseFailed) show();
        return;
    }
    // This lookup returns an empty optional for an unknown id, so such an id ends in a log line
    // and not in an exception thrown through the SDK's event.
    const std::optional<GoodsType> type = ShoppingHelper::FindGoodsType(data);
    if (!type) {
        Engine::Log::Error(Engine::Format("can not find GoodsType from goodsID! goodsID = {0}", data));
        return;
    }
    if (*type == GoodsType::Coin) OnBuyCoinSucess(data);
    if (*type == GoodsType::Energy) OnBuyEnergySucess(data);
}

void PurchaseCrediting::OnBuyCoinSucess(const std::string& goodsID) {
    PlayerInfo* player = ServiceData::Profile();
    if (!player) return;
    const int coins = ShoppingHelper::GoodsID_To_CoinCount(goodsID);
    player->SetPlayerHealth(player->PlayerHealth() + coins);
    if (const auto& show = ServiceHooks::Get().showRewardWindow) show("get_coin", "coin", coins);
    // Type 1 selects the "from_iap" key of the "gain_coin" event.
    StatisticsHelper::SendGetCoin(coins, 1);
}

void PurchaseCrediting::OnBuyEnergySucess(const std::string& /*goodsID*/) {
    PlayerInfo* player = ServiceData::Profile();
    if (!player) return;
    // The amount comes from the profile and does not depend on the goods id.
    const int energy = player->PlayerIaptl();
    player->SetPlayerEnergy(player->PlayerEnergy() + energy);
    if (const auto& show = ServiceHooks::Get().showRewardWindow) show("get_energy", "energy", energy);
}

void PurchaseCrediting::ResetForTests() {
    Subscribed() = false;
}

}  // namespace Game
