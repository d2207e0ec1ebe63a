// A coin purchase from the shop's request to the saved profile, over a running game start-up.
#include "services/Shop/PurchaseCrediting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/DataMaster.h"
#include "data/DataTestSupport.h"
#include "data/EngineFixture.h"
#include "services/ServicesFixture.h"
#include "services/Shop/ShoppingHelper.h"
#include "support/LogCapture.h"

namespace ServicesTest {
namespace {

using ::testing::ElementsAre;

// The defaulted comparison covers all three fields, so ElementsAre checks window name, key and
// amount together.
struct Popup {
    std::string name, key;
    int amount;
    bool operator==(const Popup&) const = default;
};

// EngineFixture is a base class, so its engine and data folder exist before the members and the
// constructor body below.
class PurchaseCreditingTest : public ::testing::Test, public DataTest::EngineFixture {
protected:
    // The order matters. The resets come before the hooks are set, or they would wipe them, and
    // the activity is in place before InitSDKManager, which cannot bind without one. The final
    // clear drops the calls made during start-up, so tests compare only their own.
    PurchaseCreditingTest() {
        Game::Native::NativePlatform::ResetForTests();
        Game::ServiceHooks::ResetForTests();
        bridge->answers["InitGameSDK"] = true;
        Game::Native::NativePlatform::Get().currentActivity = bridge;
        Game::ServiceHooks::Get().showRewardWindow = [this](const std::string& n, const std::string& k,
                                                            int a) {
            popups.push_back({n, k, a});
        };
        Game::ServiceHooks::Get().showPurchaseFailed = [this] { ++failedBoxes; };
        Game::GameMgr::Instance()->StartGame();  // a first run: the shipped economy table, ready at once
        SDKManager::Instance()->InitSDKManager();
        Game::PurchaseCrediting::Init();
        bridge->calls.clear();
    }
    // The hooks capture this, so they are removed while popups and failedBoxes still exist;
    // members are destroyed only after this body.
    ~PurchaseCreditingTest() override {
        Game::Native::NativePlatform::ResetForTests();
        Game::ServiceHooks::ResetForTests();
    }
    Game::PlayerInfo& Player() { return Game::DataMgr::Instance()->GamePlayerInfo(); }

    std::shared_ptr<FakeBridge> bridge = std::make_shared<FakeBridge>();
    std::vector<Popup> popups;
    int failedBoxes = 0;
};

TEST_F(PurchaseCreditingTest, ABoughtCoinPackIsCreditedShownAndSaved) {
    const int before = Player().PlayerHealth();
    // The amount is read from the shipped table, not written down here, so the test holds when the
    // economy values change.
    const int pack = Game::ShoppingHelper::GoodsID_To_CoinCount("cuesportsplay_product2");
    ASSERT_GT(pack, 0);

    ASSERT_TRUE(Game::ShoppingHelper::Buy("cuesportsplay_product2"));
    // Checked before the answer is delivered, because crediting adds an analytics call to the same
    // record.
    ASSERT_THAT(bridge->Methods(), ElementsAre("PurchaseProductWithIndentifier"));
    SDKManager::Instance()->DeliverCallback("PaySuc", R"({"productId":"cuesportsplay_product2"})");

    EXPECT_EQ(Player().PlayerHealth(), before + pack);
    EXPECT_THAT(popups, ElementsAre(Popup{"get_coin", "coin", pack}));
    EXPECT_EQ(bridge->TextArgs("SendFlurryEvent"),
              std::vector<std::string>{"事件名称,gain_coin,from_iap," + std::to_string(pack) + ","});
    // The save is written in the background; reading the file without waiting could find it
    // missing or old.
    Game::DataMaster::Instance()->WaitForWrites();
    const auto saved = Game::Json::Value::parse(SaveText());
    EXPECT_EQ(saved["mPlayerHealth"], Player().mPlayerHealth);
}

TEST_F(PurchaseCreditingTest, EnergyGoesPastTheCapAndFailuresShowTheBox) {
    // Starting exactly at the cap makes any clamping visible: the result must be the cap plus the
    // whole energy pack.
    Player().SetPlayerEnergy(Player().PlayerEnergyMax());
    SDKManager::Instance()->DeliverCallback("PaySuc", R"({"productId":"cuesportsplay_product7"})");
    EXPECT_EQ(Player().PlayerEnergy(), Player().PlayerEnergyMax() + Player().PlayerIaptl());
    EXPECT_THAT(popups, ElementsAre(Popup{"get_energy", "energy", Player().PlayerIaptl()}));

    const int coins = Player().PlayerHealth();
    SDKManager::Instance()->DeliverCallback("PayFailed", "cancelled");
    // A success answer with an unknown product credits nothing and opens no failure box, so the
    // one box counted comes from PayFailed alone.
    SDKManager::Instance()->DeliverCallback("PaySuc", R"({"productId":"cuesportsplay_product9"})");
    EXPECT_EQ(failedBoxes, 1);
    EXPECT_EQ(Player().PlayerHealth(), coins);
    EXPECT_EQ(popups.size(), 1u);
}

TEST_F(PurchaseCreditingTest, EachPaymentCreditsItsTruncatedPackOnceAndAnUnknownIdCreditsNothing) {
    Game::Json::Value table = DataTest::EconomyTable();
    // The third element of the row is the coin amount. Row 6 serves product 1 because products and
    // rows run in opposite order.
    table["Configdata"][0]["c_iapjb6"] = Game::Json::Value::array({1, 0, 1999.9, 1});  // product 1
    Player().InitPlayerInfo(&table);
    Player().SetPlayerHealth(0);
    TestSupport::LogCapture log;
    // Two answers for the same product count as two payments: 0 + 1999 + 1999 = 3998. The fraction
    // is cut per payment; cutting only the sum of 3999.8 would give 3999.
    for (int payment = 0; payment < 2; ++payment)
        SDKManager::Instance()->DeliverCallback("PaySuc", R"({"productId":"cuesportsplay_product1"})");
    EXPECT_EQ(Player().PlayerHealth(), 2 * 1999);  // 1999.9 credits 1999, once per payment
    EXPECT_THAT(popups, ElementsAre(Popup{"get_coin", "coin", 1999}, Popup{"get_coin", "coin", 1999}));

    for (const char* id : {"cuesportsplay_product9", "other", ""}) {
        SCOPED_TRACE(id);
        // The id is pasted into the JSON text, so the empty one gives a productId that is present
        // but empty. All three ids end in the same error line.
        SDKManager::Instance()->DeliverCallback("PaySuc", std::string(R"({"productId":")") + id + "\"}");
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error, "no known productId in the answer, nothing credited"), 3);
    EXPECT_EQ(Player().PlayerHealth(), 2 * 1999);
    EXPECT_EQ(popups.size(), 2u);
}

}  // namespace
}  // namespace ServicesTest
