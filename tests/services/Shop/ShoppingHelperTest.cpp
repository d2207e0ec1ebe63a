/*
 * Checks the shop helper from product id to purchase request, and from product id to coin amount
 * and goods type. Buy goes through SDKManager, which builds a JSON request holding the id and a
 * payload made from the current time and a key; both are set by the test so that the exact text
 * can be compared. Coin amounts come from the economy table, which has to be loaded into the
 * profile first.
 */
#include "services/Shop/ShoppingHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/DataTestSupport.h"
#include "data/LocalTime.h"
#include "services/ServicesFixture.h"

namespace ServicesTest {
namespace {

using Game::ShoppingHelper;
using ::testing::ElementsAre;

class ShoppingHelperTest : public ::testing::Test {
protected:
    ServicesFixture fx;
};

// Each decimal digit of the time is XORed with the key as a character code, and the results are
// joined as decimal text: '9' is 57, and 57 ^ 90 = 99.
TEST_F(ShoppingHelperTest, PurchaseRequestMixesTheClockDigitsWithTheKey) {
    // With K = 0x5A the digits 0..9 become 106 107 104 105 110 111 108 109 98 99.
    EXPECT_EQ(SDKManager::BuildPurchaseRequest("cuesportsplay_product3", 9012345678, 0x5A),
              R"({"Product_Id":"cuesportsplay_product3","developerPayload":"9910610710410511011110810998"})");
    // An id from outside is written escaped and cannot add members.
    EXPECT_EQ(SDKManager::BuildPurchaseRequest(R"(a","x":"1)", 0, 0x5A),
              R"({"Product_Id":"a\",\"x\":\"1","developerPayload":"106"})");
}

TEST_F(ShoppingHelperTest, BuySendsTheRequestUnderTheInjectedClockAndKey) {
    SDKManager& sdk = fx.BindBridge();
    int64_t now = 90;
    Game::LocalTime::SetClockForTests([&] { return now; });
    SDKManager::SetPayloadKey(0x5A);

    // Refused before anything is sent: the recorded requests below hold only the two later
    // purchases.
    EXPECT_FALSE(ShoppingHelper::Buy(""));
    EXPECT_TRUE(ShoppingHelper::Buy(ShoppingHelper::GoodsID_coin1));
    // Time 90 has the digits 9 and 0, giving 99 and 106. The manager keeps this payload until the
    // payment is answered; the failure further down empties it.
    EXPECT_EQ(sdk.CurDeveloperPayload(), "99106");
    now = 91;
    EXPECT_TRUE(ShoppingHelper::Buy(ShoppingHelper::GoodsID_lives));
    // The clock function refers to the local variable now, so it must be taken out before the test
    // ends.
    Game::LocalTime::SetClockForTests(nullptr);

    EXPECT_THAT(fx.bridge->TextArgs("PurchaseProductWithIndentifier"),
                ElementsAre(R"({"Product_Id":"cuesportsplay_product1","developerPayload":"99106"})",
                            R"({"Product_Id":"cuesportsplay_product7","developerPayload":"99107"})"));
    sdk.DeliverCallback("PayFailed", "cancelled");
    EXPECT_EQ(sdk.CurDeveloperPayload(), "");
}

TEST_F(ShoppingHelperTest, BuyIsRefusedWhileTheBridgeIsUnbound) {
    EXPECT_FALSE(ShoppingHelper::Buy(ShoppingHelper::GoodsID_coin1));
}

TEST_F(ShoppingHelperTest, ProductsCreditTheirPackRowsInReverse) {
    Game::Json::Value table = DataTest::EconomyTable();
    // Every row gets its own amount, so a wrong mapping would show up as a wrong number.
    for (int pack = 1; pack <= 6; ++pack) {
        table["Configdata"][0]["c_iapjb" + std::to_string(pack)] =
            Game::Json::Value::array({1, 0, pack * 100 + 0.9, 1});
    }
    table["Configdata"][0]["c_iapjb6"] = Game::Json::Value::array({1, 0, 1999.9, 1});
    fx.Profile().InitPlayerInfo(&table);

    EXPECT_EQ(ShoppingHelper::GoodsID_To_CoinCount("cuesportsplay_product1"), 1999);
    // Product n reads row 7 - n: product 2 takes row 5, where 500.9 is cut to 500, and product 6
    // takes row 1. The energy product, the empty id and the unknown id give 0 coins.
    EXPECT_EQ(ShoppingHelper::GoodsID_To_CoinCount("cuesportsplay_product2"), 500);
    EXPECT_EQ(ShoppingHelper::GoodsID_To_CoinCount("cuesportsplay_product6"), 100);
    EXPECT_EQ(ShoppingHelper::GoodsID_To_CoinCount("cuesportsplay_product7"), 0);
    EXPECT_EQ(ShoppingHelper::GoodsID_To_CoinCount(""), 0);
    EXPECT_EQ(ShoppingHelper::GoodsID_To_CoinCount("cuesportsplay_product8"), 0);
}

TEST_F(ShoppingHelperTest, GoodsTypesOfTheTableAndTheErrorOutsideIt) {
    EXPECT_EQ(ShoppingHelper::GoodsID_To_GoodsType("cuesportsplay_product7"), Game::GoodsType::Energy);
    EXPECT_EQ(ShoppingHelper::GoodsID_To_GoodsType("cuesportsplay_product4"), Game::GoodsType::Coin);
    // Caught by hand so that the message, which must name the offending id, can be compared as
    // well as the type.
    try {
        ShoppingHelper::GoodsID_To_GoodsType("x");
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "can not find GoodsType from goodsID! goodsID = x");
    }
}

}  // namespace
}  // namespace ServicesTest
