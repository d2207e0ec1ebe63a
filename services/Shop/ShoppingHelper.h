#pragma once
// The purchase product table (six coin packs and one energy pack) and the start of a purchase. The
// result comes back later through SDKManager::PayCallBack. Main thread.
#include <optional>
#include <string>
#include <string_view>

namespace Game {

enum class GoodsType { Coin = 0, Energy = 1 };

class ShoppingHelper {
public:
    static constexpr const char* GoodsID_coin1 = "cuesportsplay_product1";
    static constexpr const char* GoodsID_coin2 = "cuesportsplay_product2";
    static constexpr const char* GoodsID_coin3 = "cuesportsplay_product3";
    static constexpr const char* GoodsID_coin4 = "cuesportsplay_product4";
    static constexpr const char* GoodsID_coin5 = "cuesportsplay_product5";
    static constexpr const char* GoodsID_coin6 = "cuesportsplay_product6";
    static constexpr const char* GoodsID_lives = "cuesportsplay_product7";

    /// Starts a purchase: false for an empty id and while the native bridge is unbound.
    static bool Buy(const std::string& goodsID);
    /// Coins credited by a coin product: the third value of its pack row, truncated; 0 for any other id.
    static int GoodsID_To_CoinCount(std::string_view goodsID);
    /// The goods of a product id; throws std::invalid_argument
    /// "can not find GoodsType from goodsID! goodsID = {0}" for an id outside the table.
    static GoodsType GoodsID_To_GoodsType(std::string_view goodsID);
    /// The goods of a product id, or nothing for an id outside the table.
    static std::optional<GoodsType> FindGoodsType(std::string_view goodsID);
};

}  // namespace Game
