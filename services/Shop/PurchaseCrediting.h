#pragma once
// Credits what a finished purchase bought: coins or energy into the profile (which saves and tells the
// coin and energy bars), then the reward popup; a failed purchase shows the failure box. Subscribed once
// to SDKManager::PayCallBack for the process. Main thread.
#include <string>

namespace Game {

class PurchaseCrediting {
public:
    /// Subscribes to the purchase results. Once; later calls do nothing.
    static void Init();
    static void OnPayCallBack(const std::string& data, bool success);
    static void OnBuyCoinSucess(const std::string& goodsID);
    static void OnBuyEnergySucess(const std::string& goodsID);

    /// Tests: forgets the subscription.
    static void ResetForTests();
};

}  // namespace Game
