/*
 * Maps store product ids to what they credit through one constant table. The type lookups and the
 * coin count all search it with FindProduct, while the coin amounts themselves come from the
 * player's profile. Buy only passes an id on to the SDK and credits nothing.
 */
#include "services/Shop/ShoppingHelper.h"

#include <array>
#include <stdexcept>

#include "engine/core/Log.h"
#include "services/SDK/SDKManager.h"
#include "services/ServiceData.h"

namespace Game {
namespace {

struct Product {
    const char* id;
    GoodsType type;
    int packRow;  ///< coin pack row credited (1..6); 0 for the energy pack
};

// Product n of the coin packs credits pack row 7 - n.
constexpr std::array<Product, 7> kProducts{{
    {ShoppingHelper::GoodsID_coin1, GoodsType::Coin, 6},
    {ShoppingHelper::GoodsID_coin2, GoodsType::Coin, 5},
    {ShoppingHelper::GoodsID_coin3, GoodsType::Coin, 4},
    {ShoppingHelper::GoodsID_coin4, GoodsType::Coin, 3},
    {ShoppingHelper::GoodsID_coin5, GoodsType::Coin, 2},
    {ShoppingHelper::GoodsID_coin6, GoodsType::Coin, 1},
    {ShoppingHelper::GoodsID_lives, GoodsType::Energy, 0},
}};

// Compares the whole text, case included. The pointer refers to the constant table, so it stays
// valid for the whole run.
const Product* FindProduct(std::string_view goodsID) {
    for (const Product& p : kProducts) {
        if (goodsID == p.id) return &p;
    }
    return nullptr;
}

}  // namespace

bool ShoppingHelper::Buy(const std::string& goodsID) {
    if (goodsID.empty()) return false;
    SDKManager* sdk = SDKManager::Instance();
    return sdk && sdk->PurchaseProductWithIndentifier(goodsID);
}

int ShoppingHelper::GoodsID_To_CoinCount(std::string_view goodsID) {
    const Product* product = FindProduct(goodsID);
    // The energy product has packRow 0, so the type check keeps row 0 from being looked up as a
    // coin pack.
    if (!product || product->type != GoodsType::Coin) return 0;
    PlayerInfo* player = ServiceData::Profile();
    if (!player) return 0;
    const std::vector<float>& row = player->PlayerIapjb(product->packRow);
    // For example, "cuesportsplay_product2" selects row 5, and its coins are the value at index 2,
    // so a row with fewer than three values credits 0.
    if (row.size() < 3) {
        Engine::Log::Warning(
            Engine::Format("ShoppingHelper : GoodsID_To_CoinCount() : pack row {0} has no credited coins",
                           product->packRow));
        return 0;
    }
    return static_cast<int>(row[2]);  // truncation toward zero: 1999.9 credits 1999
}

GoodsType ShoppingHelper::GoodsID_To_GoodsType(std::string_view goodsID) {
    if (std::optional<GoodsType> type = FindGoodsType(goodsID)) return *type;
    throw std::invalid_argument(
        Engine::Format("can not find GoodsType from goodsID! goodsID = {0}", goodsID));
}

std::optional<GoodsType> ShoppingHelper::FindGoodsType(std::string_view goodsID) {
    const Product* product = FindProduct(goodsID);
    if (!product) return std::nullopt;
    return product->type;
}

}  // namespace Game
