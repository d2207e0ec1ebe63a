#pragma once
// CoinGoodsItem: one coin pack of the coin shop: base coins, coins credited (green), the bonus
// ("+20% bonus"), the price and the best-deal or popular flag with its highlight frame. Its buy button
// reports the item to the shop. Main thread.
#include <functional>

#include "engine/core/Component.h"

namespace Game::Screens {

class CoinGoodsItem final : public Engine::Component {
public:
    enum class FlagType { None = 0, BestDeal = 1, Popular = 2 };
    static constexpr int kBonusWord = 49;

    std::function<void(CoinGoodsItem&)> onBuyClick;

    /// Hooks the buy button "btn_buy".
    void Awake() override;
    void SetInfo(int srcCoin, int destCoin, float freePercent, float price, FlagType flag);
    void OnBtnBuyClick();
};

}  // namespace Game::Screens
