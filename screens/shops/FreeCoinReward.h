#pragma once
// The reward of a watched free-coin video, the same from the button and from the window: the coins per
// video are credited, the reward popup shows them, the next cooldown begins and the analytics hear of
// it. Also the reward popup's show data for the other rewards. Main thread.
#include <string>

namespace Game::Screens {

class FreeCoinReward {
public:
    static void Grant();
    /// Shows the reward popup with context `name` ("get_coin" / "get_energy"), `amountKey` = `amount`
    /// and "type" = `type` ("free_coin", "cost_coin", "cost_money").
    static void ShowRewardWindow(const std::string& name, const std::string& amountKey, int amount,
                                 const std::string& type);
};

}  // namespace Game::Screens
