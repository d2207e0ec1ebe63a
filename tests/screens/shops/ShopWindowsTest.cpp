/*
 * Opens the coin and energy shops on a test screen, taps their buttons and checks the texts, the
 * balances and the requests that reach the services. Each test works through the fixture: it sets
 * a service answer or the player's balances, shows a window, taps a child by its path, then reads
 * the labels and what `services` recorded. The service answers and balances that a window depends
 * on are set before it is shown or tapped. Advert availability, cooldown reports and the end of a
 * video are triggered by hand, so no real purchase or video takes part.
 */
#include <gtest/gtest.h>

#include "screens/results/GetCoinWindow.h"
#include "screens/shops/BuyCoinWindow.h"
#include "screens/shops/BuyEnergyWindow.h"
#include "screens/shops/CoinGoodsItem.h"
#include "screens/shops/FreeCoinButton.h"
#include "tests/screens/common/PopupFixture.h"
#include "ui/Generic/GenericMessageBoxWindow.h"
#include "ui/Generic/MessageBox.h"

namespace ScreensTest {
namespace {

using Game::Screens::BuyCoinWindow;
using Game::Screens::BuyEnergyWindow;
using Game::Screens::GetCoinWindow;

class ShopWindowsTest : public PopupFixture {};

TEST_F(ShopWindowsTest, CoinPacksShowTheirRowsAndFlags) {
    BuyCoinWindow* shop = Show<BuyCoinWindow>();
    // An assertion that stops the test, because the loop below reads item_0 to item_5 and needs
    // all six rows.
    ASSERT_EQ(shop->goodsList().size(), 6u);
    EXPECT_EQ(Text(shop, "GoodsItems/item_0/label_src_coin"), "100");
    // The total is the source count plus the bonus: 100 and 20% of it give 120. The bracketed
    // parts are colour markup and belong to the label's text.
    EXPECT_EQ(Text(shop, "GoodsItems/item_0/dest_coin_count/label_dest_coin_count"), "[00FF00FF]120[-]");
    EXPECT_EQ(Text(shop, "GoodsItems/item_0/bg_free_percent/label_free_percent"), "+20% bonus");
    EXPECT_EQ(Text(shop, "GoodsItems/item_0/label_price"), "$0.99");
    // One entry per row, in row order. The border goes with either flag: rows 0 and 1 have it, the
    // four plain rows do not.
    struct Flags {
        bool best, popular, border;
    } expected[] = {{true, false, true},   {false, true, true},   {false, false, false},
                    {false, false, false}, {false, false, false}, {false, false, false}};
    for (int i = 0; i < 6; ++i) {
        // The three expectations below are the same in each pass, so the trace adds the row number
        // to a failure.
        SCOPED_TRACE(i);
        const std::string item = "GoodsItems/item_" + std::to_string(i) + "/";
        EXPECT_EQ(Active(shop, item + "Flags/flag_best"), expected[i].best);
        EXPECT_EQ(Active(shop, item + "Flags/flag_popular"), expected[i].popular);
        EXPECT_EQ(Active(shop, item + "border"), expected[i].border);
    }
    // The bonus follows the language.
    ASSERT_TRUE(Game::LocalizationManager::Instance()->ChangeLanguage(6));
    // The shop is not shown again after the language change, so the open window has to rewrite its
    // own label.
    EXPECT_EQ(Text(shop, "GoodsItems/item_0/bg_free_percent/label_free_percent"), "+20%赠送");
}

TEST_F(ShopWindowsTest, PricesHaveTwoDecimals) {
    using Game::Screens::CoinGoodsItem;
    BuyCoinWindow* shop = Show<BuyCoinWindow>();
    // The list index and the item_2 in the path below must name the same row, or the label read is
    // not the one that was set.
    CoinGoodsItem* item = shop->goodsList()[2];
    // Only the first element spells out its type; the other braces convert to the same pair of
    // float and text. 1 and 0.5 check the padding with zeros, 19.99 a price that already has two
    // decimals.
    for (auto [price, text] : {std::pair{1.f, "$1.00"}, {19.99f, "$19.99"}, {0.5f, "$0.50"}}) {
        // Writes straight into the row, so the format is checked apart from the configured goods.
        item->SetInfo(1, 1, 0.f, price, CoinGoodsItem::FlagType::None);
        EXPECT_EQ(Text(shop, "GoodsItems/item_2/label_price"), text);
    }
}

TEST_F(ShopWindowsTest, EnergyShopMoneyPriceHasNoTrailingZeros) {
    // Unlike the coin packs' two decimals, the energy offer's price is the plain number.
    for (auto [config, text] : {std::pair{"1", "$1"}, {"0.99", "$0.99"}, {"2.5", "$2.5"}, {"0.2", "$0.2"}}) {
        // The price is configured before the window is shown, and each pass shows the shop anew to
        // pick up its own price.
        InitEconomy(5, config);
        BuyEnergyWindow* shop = Show<BuyEnergyWindow>();
        EXPECT_EQ(Text(shop, "bg/Items/Item_right/btn_buy_CostMoney/Label"), text) << config;
        // Hiding is followed by half a second of running, so that this pass's window is out of the
        // way before the next one is shown.
        shop->Hide(false);
        RunFor(0.5);
    }
}

TEST_F(ShopWindowsTest, ItemsBuyProductsInReverseAndARefusalShowsTheBox) {
    // Row i sells product 6 - i: row 0 gives product6 and row 5 gives product1. The indexes 6 and
    // -1 lie just outside the six rows.
    EXPECT_EQ(BuyCoinWindow::GoodsItemIndex_To_GoodsID(0), "cuesportsplay_product6");
    EXPECT_EQ(BuyCoinWindow::GoodsItemIndex_To_GoodsID(5), "cuesportsplay_product1");
    EXPECT_EQ(BuyCoinWindow::GoodsItemIndex_To_GoodsID(6), "");
    EXPECT_EQ(BuyCoinWindow::GoodsItemIndex_To_GoodsID(-1), "");

    BuyCoinWindow* shop = Show<BuyCoinWindow>();
    TapAt(shop, "GoodsItems/item_5/btn_buy");
    // Compares the whole list, so one tap must send exactly one request.
    EXPECT_EQ(services.bought, std::vector<std::string>{"cuesportsplay_product1"});
    EXPECT_FALSE(IsShown<Game::UI::Generic::GenericMessageBoxWindow>());

    // From here on the service turns purchases down. The request is still recorded, which is why
    // the next check can look at the last entry.
    services.buyAnswer = false;
    TapAt(shop, "GoodsItems/item_0/btn_buy");
    EXPECT_EQ(services.bought.back(), "cuesportsplay_product6");
    ASSERT_TRUE(IsShown<Game::UI::Generic::GenericMessageBoxWindow>());
    // The log names the row that was tapped, 0, and not the number of its product, 6.
    EXPECT_EQ(CountLog("click buy: 0"), 1);
    EXPECT_TRUE(IsShown<BuyCoinWindow>());
}

TEST_F(ShopWindowsTest, EnergyForCoins) {
    // Balances before the tap, balances expected after it, whether the coin shop opens, and the
    // energy bar's text. The offer costs 150 coins and gives 5 energy, so 500 coins and 5 energy
    // become 350 and 10.
    struct Case {
        int coins, energy;
        int coinsAfter, energyAfter;
        bool coinShop;
        std::string bar;
    } cases[] = {
        {150, 0, 0, 5, false, "5/5"},      // exactly the price: all spent
        {149, 2, 149, 2, true, "2/5"},     // short: the coin shop, nothing spent
        {500, 5, 350, 10, false, "10/5"},  // above the maximum by the full amount
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        // The player's coins are held under the name health: this sets the coin balance that the
        // shop spends.
        player().SetPlayerHealth(c.coins);
        player().SetPlayerEnergy(c.energy);
        BuyEnergyWindow* shop = Show<BuyEnergyWindow>();
        TapAt(shop, "bg/Items/Item_left/btn_buy_CostCoin");
        EXPECT_EQ(player().PlayerHealth(), c.coinsAfter);
        EXPECT_EQ(player().PlayerEnergy(), c.energyAfter);
        EXPECT_EQ(IsShown<BuyCoinWindow>(), c.coinShop);
        EXPECT_EQ(Text(shop, "Anchor_TopRight/AssetBars/EnergyBar/label_energy"), c.bar);
        EXPECT_EQ(Text(shop, "Anchor_TopRight/AssetBars/CoinBar/label_coin"), std::to_string(c.coinsAfter));
        // A reward window appears only after a completed purchase; the case that is short of coins
        // has none to confirm.
        if (!c.coinShop) {
            auto* reward = Game::UI::UIManager::Instance()->GetWindow<GetCoinWindow>();
            ASSERT_NE(reward, nullptr);
            EXPECT_EQ(reward->showType(), GetCoinWindow::ShowType::Energy);
            EXPECT_EQ(Text(reward, "bg/label_title"), "Bought!");
            // Confirming an energy reward closes the shop with it.
            TapAt(reward, "bg/btn_ok");
            EXPECT_FALSE(IsShown<BuyEnergyWindow>());
        }
        // Closes what the case left open, such as the coin shop of the second case, so that the
        // next IsShown checks start from an empty screen.
        Game::UI::UIManager::Instance()->HideAllWindow();
        RunFor(0.5);
    }
    // Three cases but two records: the case with 149 coins spends nothing and so reports nothing.
    EXPECT_EQ(services.useCoin, (std::vector<std::pair<int, int>>{{150, 1}, {150, 1}}));
}

TEST_F(ShopWindowsTest, OnePointForCoinsAtTheMaximumStaysThere) {
    // With an offer of one point the result differs from the full offer above: 5 energy stays 5
    // instead of passing the maximum, while the 150 coins are still taken.
    InitEconomy(1);
    player().SetPlayerHealth(500);
    player().SetPlayerEnergy(5);
    BuyEnergyWindow* shop = Show<BuyEnergyWindow>();
    TapAt(shop, "bg/Items/Item_left/btn_buy_CostCoin");
    EXPECT_EQ(player().PlayerHealth(), 350);
    EXPECT_EQ(player().PlayerEnergy(), 5);
    EXPECT_EQ(Text(shop, "Anchor_TopRight/AssetBars/EnergyBar/label_energy"), "5/5");
}

TEST_F(ShopWindowsTest, EnergyShopLabelsAndTheMoneyOffer) {
    BuyEnergyWindow* shop = Show<BuyEnergyWindow>();
    EXPECT_EQ(Text(shop, "bg/Items/Item_freecoin/value"), "[FFEB04FF]+50[-]");
    EXPECT_EQ(Text(shop, "bg/Items/Item_left/value"), "5");
    EXPECT_EQ(Text(shop, "bg/Items/Item_left/btn_buy_CostCoin/Label"), "150");
    EXPECT_EQ(Text(shop, "bg/Items/Item_right/value"), "20");
    EXPECT_EQ(Text(shop, "bg/Items/Item_right/btn_buy_CostMoney/Label"), "$0.2");
    TapAt(shop, "bg/Items/Item_right/btn_buy_CostMoney");
    // The energy offer has its own product, next after the six coin packs.
    EXPECT_EQ(services.bought, std::vector<std::string>{"cuesportsplay_product7"});
    EXPECT_FALSE(IsShown<Game::UI::Generic::GenericMessageBoxWindow>());
    services.buyAnswer = false;
    TapAt(shop, "bg/Items/Item_right/btn_buy_CostMoney");
    EXPECT_TRUE(IsShown<Game::UI::Generic::GenericMessageBoxWindow>());
}

TEST_F(ShopWindowsTest, FreeCoinButtonStates) {
    BuyCoinWindow* shop = Show<BuyCoinWindow>();
    const std::string b = "Anchor_TopLeft/btn_freecoins/";
    // Folds the three labels into one text, so a single comparison checks both the label that is
    // shown and the two that must be hidden.
    auto state = [&] {
        return std::string(Active(shop, b + "label_free_coin_notready") ? "N" : "-") +
               (Active(shop, b + "label_free_coin_ready") ? "R" : "-") +
               (Active(shop, b + "label_free_coin_cooling") ? "C" : "-");
    };
    EXPECT_GE(services.cooldownRefreshes, 1);  // enabled at the show: the cooldown is asked for
    services.ReportCooldown(125.5f, false);
    EXPECT_EQ(state(), "--C");
    // 125.5 s is 2 minutes and 5 seconds; the half second is dropped.
    EXPECT_EQ(Text(shop, b + "label_free_coin_cooling/Label"), "in 02:05");
    services.ReportCooldown(0.f, true);
    EXPECT_EQ(state(), "-R-");

    // No video: greyed with the not-ready label, and a cooldown report does not say "ready" on it.
    services.canWatchListeners.back()(false);
    EXPECT_EQ(state(), "N--");
    services.ReportCooldown(0.f, true);
    EXPECT_EQ(state(), "N--");
    // Calls the listener registered last, as the service would when a video becomes available
    // again.
    services.canWatchListeners.back()(true);
    services.ReportCooldown(3600.f, false);
    EXPECT_EQ(state(), "--C");
    // From a full hour on, the text gains an hours field: 3600 s reads 01:00:00, where 125.5 s had
    // only minutes and seconds.
    EXPECT_EQ(Text(shop, b + "label_free_coin_cooling/Label"), "in 01:00:00");
    // The time left stays in the line when the language changes under it.
    ASSERT_TRUE(Game::LocalizationManager::Instance()->ChangeLanguage(6));
    EXPECT_EQ(Text(shop, b + "label_free_coin_cooling/Label"), "01:00:00后");
}

TEST_F(ShopWindowsTest, FreeCoinClickWhileCoolingDoesNothingAndAWatchedVideoRewards) {
    BuyCoinWindow* shop = Show<BuyCoinWindow>();
    Engine::SceneObject& button = Child(shop, "Anchor_TopLeft/btn_freecoins");
    services.ready = false;
    Tap(button);
    // pendingVideo is the callback of a started video, so an empty one means that the tap started
    // nothing.
    EXPECT_FALSE(services.pendingVideo);

    services.ready = true;
    player().SetPlayerHealth(10);
    Tap(button);
    // Must stop the test on failure, because the callback is invoked below.
    ASSERT_TRUE(services.pendingVideo);
    EXPECT_EQ(player().PlayerHealth(), 10);  // nothing until the video was watched
    // Stands for the video having been watched to its end. Only now are 50 coins added to the 10.
    services.pendingVideo();
    RunFor(0.5);
    EXPECT_EQ(player().PlayerHealth(), 60);
    EXPECT_EQ(Text(shop, "Anchor_TopRight/CoinBar/label_coin"), "60");
    EXPECT_EQ(services.cooldownStarts, 1);
    EXPECT_EQ(services.getCoin, (std::vector<std::pair<int, int>>{{50, 0}}));
    auto* reward = Game::UI::UIManager::Instance()->GetWindow<GetCoinWindow>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->showType(), GetCoinWindow::ShowType::Coin);
    EXPECT_EQ(Text(reward, "bg/label_count"), "+[FFEB04FF]50[-]");
    EXPECT_EQ(Text(reward, "bg/label_title"), "Free!");
    // Coins and energy share this window, so the picture of the other kind has to be off.
    EXPECT_TRUE(Active(reward, "bg/coin"));
    EXPECT_FALSE(Active(reward, "bg/energy"));
}

TEST_F(ShopWindowsTest, NoVideoGreysTheButtonAndRefusesClicks) {
    // Set before the shop is shown, so the button starts out greyed instead of being switched by a
    // listener later.
    services.canWatch = false;
    BuyCoinWindow* shop = Show<BuyCoinWindow>();
    Engine::SceneObject& button = Child(shop, "Anchor_TopLeft/btn_freecoins");
    EXPECT_TRUE(Active(shop, "Anchor_TopLeft/btn_freecoins/label_free_coin_notready"));
    EXPECT_FALSE(button.GetComponent<Game::Screens::FreeCoinButton>()->IsEnabled());
    Tap(button);
    EXPECT_FALSE(services.pendingVideo);
}

}  // namespace
}  // namespace ScreensTest
