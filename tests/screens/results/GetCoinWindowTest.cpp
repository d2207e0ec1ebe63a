/*
 * Checks the reward popup opened by GetCoinWindow::ShowReward and the way a relive is paid for
 * with coins. The popup tests read labels and icons from the scene objects under the window, tap
 * OK, and then ask the window manager whether the popup and a minimal energy shop are still shown.
 * The relive test catches requests for other windows through the ShowByName hook, so it sees which
 * shop was asked for. Time moves only when a test runs it, so a RunFor has to stand between a tap
 * and the check that a window has gone.
 */
#include <gtest/gtest.h>

#include "engine/platform/TemplateRegistry.h"
#include "match/GameListener.h"
#include "screens/results/GameLoseReliveWindow.h"
#include "screens/results/GetCoinWindow.h"
#include "tests/screens/common/ResultsFixture.h"

namespace EnergyShop {

/// Stands in for the energy shop: the popup finds it among the shown windows by its class name.
class BuyEnergyWindow final : public Game::UI::BaseWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Test_BuyEnergy";

protected:
    void OnInitProperty(Game::UI::UIWindowProperty&) override {}
};

}  // namespace EnergyShop

namespace {

using Game::Screens::GetCoinWindow;

class GetCoinWindowTest : public ResultsTest::ResultsFixture {
protected:
    GetCoinWindowTest() {
        // The shop has to be registered under its path before a test shows it. The builder adds
        // nothing, because the tests only ask whether the shop is shown.
        Engine::TemplateRegistry::Register(EnergyShop::BuyEnergyWindow::kResPath,
                                           [](Engine::SceneObject&) {});
    }
    std::string Count(GetCoinWindow* w) { return Text(w->gameObject()->FindChild("bg/label_count")); }
    std::string Title(GetCoinWindow* w) { return Text(w->gameObject()->FindChild("bg/label_title")); }
    bool Shown(GetCoinWindow* w, const char* path) { return w->gameObject()->FindChild(path)->activeSelf(); }
};

TEST_F(GetCoinWindowTest, AFreeRewardShowsCoinsInYellowAndOkLeavesTheEnergyShopOpen) {
    Windows().ShowWindow<EnergyShop::BuyEnergyWindow>();
    GetCoinWindow* popup = GetCoinWindow::ShowReward("get_coin", "coin", 50, "free_coin");
    RunFor(0.5);
    EXPECT_EQ(Count(popup), "+[FFEB04FF]50[-]");
    EXPECT_TRUE(Shown(popup, "bg/coin"));
    EXPECT_FALSE(Shown(popup, "bg/energy"));
    EXPECT_EQ(Title(popup), "Free coins!");
    // With "free_coin" nothing was bought, so OK closes the popup alone; the "cost_coin" test
    // below is the counterpart in which the shop goes too.
    Tap(*popup->gameObject()->FindChild("bg/btn_ok"));
    RunFor(0.5);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_TRUE(Windows().IsWindowShown<EnergyShop::BuyEnergyWindow>());
}

TEST_F(GetCoinWindowTest, EnergyForCoinsShowsTheEnergyIconAndOkClosesTheShopToo) {
    Windows().ShowWindow<EnergyShop::BuyEnergyWindow>();
    GetCoinWindow* popup = GetCoinWindow::ShowReward("get_energy", "energy", 5, "cost_coin");
    RunFor(0.5);
    EXPECT_EQ(Count(popup), "+[FFEB04FF]5[-]");
    EXPECT_FALSE(Shown(popup, "bg/coin"));
    EXPECT_TRUE(Shown(popup, "bg/energy"));
    EXPECT_EQ(Title(popup), "Purchase complete");
    EXPECT_EQ(popup->showType(), GetCoinWindow::ShowType::Energy);
    Tap(*popup->gameObject()->FindChild("bg/btn_ok"));
    RunFor(0.5);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(Windows().IsWindowShown<EnergyShop::BuyEnergyWindow>());
}

TEST_F(GetCoinWindowTest, ASecondRewardWhileShownReplacesTheAmount) {
    GetCoinWindow* popup = GetCoinWindow::ShowReward("get_coin", "coin", 50, "free_coin");
    RunFor(0.5);
    // The same pointer comes back: the popup is reused, and its labels change at once, with no
    // time run in between.
    EXPECT_EQ(GetCoinWindow::ShowReward("get_coin", "coin", 300, "cost_money"), popup);
    EXPECT_EQ(Count(popup), "+[FFEB04FF]300[-]");
    EXPECT_EQ(Title(popup), "Purchase complete");
    // A context of another kind keeps the amount and the icons; the title still follows "type".
    auto other = std::make_shared<Game::UI::UIWindowContextData>("something_else");
    Windows().HideWindow<GetCoinWindow>(false);
    Windows().ShowWindow<GetCoinWindow>(other);
    RunFor(0.5);
    EXPECT_EQ(Count(popup), "+[FFEB04FF]300[-]");
    EXPECT_TRUE(Shown(popup, "bg/coin"));
    EXPECT_EQ(Title(popup), "Purchase complete");
}

}  // namespace

namespace {

class ReliveForCoinsTest : public ResultsTest::ResultsFixture {
protected:
    ReliveForCoinsTest() {
        // The hook records the requested name in opened; it captures the fixture, which is why the
        // destructor clears it.
        Game::Screens::ResultScreens::ShowByName() = [this](std::string_view w) { opened.emplace_back(w); };
    }
    ~ReliveForCoinsTest() override { Game::Screens::ResultScreens::ShowByName() = nullptr; }
    std::vector<std::string> opened;
};

TEST_F(ReliveForCoinsTest, EnoughCoinsPayTheReliveAndTooFewOpenTheCoinShop) {
    Game::PlayerInfo& player = data->GamePlayerInfo();
    Engine::SceneObject& scene = engine().CreateObject("GameScene");
    ASSERT_NE(Game::GameListener::Create(&scene, GameMode::PlayAlone), nullptr);
    // The price is taken from PlayerHealth. At 39 against a price of 40 the call is refused, the
    // balance stays whole and the coin shop is requested.
    player.SetPlayerHealth(39);
    EXPECT_FALSE(Game::Screens::GameLoseReliveWindow::ReliveForCoins(40));
    EXPECT_EQ(player.PlayerHealth(), 39);
    EXPECT_EQ(opened, (std::vector<std::string>{"BuyCoinWindow"}));
    player.SetPlayerHealth(40);  // exactly the price
    EXPECT_TRUE(Game::Screens::GameLoseReliveWindow::ReliveForCoins(40));
    EXPECT_EQ(player.PlayerHealth(), 0);
    // Still the one entry from the refused call: paying opens no shop.
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
