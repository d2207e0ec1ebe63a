// The start-up reaches the platform services only through the framework's seam.
#include "services/PlatformServicesImpl.h"

#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "services/Advert/AdvertisementListener.h"
#include "services/ServicesFixture.h"

namespace ServicesTest {
namespace {

TEST(PlatformServicesImplTest, TheSeamStartsTheListenersAndPurchaseCrediting) {
    ServicesFixture fx;
    int shows = 0;
    Game::ServiceHooks::Get().subscribeWindowEvents = [&](auto onShow, auto, auto) {
        ++shows;
        onShow("LobbyWindow");
        return std::function<void()>([] {});
    };
    Game::PlatformServices::Install(std::make_unique<Game::PlatformServicesImpl>());
    SDKManager& sdk = fx.BindBridge();
    Game::PlayerInfo& player = fx.Profile();
    Game::Json::Value economy = DataTest::EconomyTable();
    player.InitPlayerInfo(&economy);
    ASSERT_GT(player.PlayerIaptl(), 0);
    const int coins = player.PlayerHealth();
    const int energy = player.PlayerEnergy();

    Game::PlatformServices::Get().StartAdvertisementListener();
    Game::PlatformServices::Get().StartStatisticsListener();
    Game::PlatformServices::Get().StartStatisticsListener();
    Game::PlatformServices::Install(nullptr);

    EXPECT_NE(Game::AdvertisementListener::InstanceNotAutoCreate(), nullptr);
    EXPECT_EQ(shows, 2);  // the advert listener and the statistics listener, once each
    EXPECT_EQ(player.GetPlayerLogicCountSumDict("mode_select", 0), 1);
    sdk.DeliverCallback("PaySuc", R"({"productId":"cuesportsplay_product7"})");
    EXPECT_EQ(player.PlayerEnergy(), energy + player.PlayerIaptl());  // the energy pack was credited
    EXPECT_EQ(player.PlayerHealth(), coins);
}

TEST(PlatformServicesImplTest, ANetMessageReachesTheGameServerClient) {
    ServicesFixture fx;
    TestSupport::LogCapture log;
    Game::PlatformServices::Install(std::make_unique<Game::PlatformServicesImpl>());
    Game::PlatformServices::Get().SendNetMessage("{'m':10}");
    Game::PlatformServices::Install(nullptr);
    // No socket is connected on the desktop: the client says so instead of sending.
    EXPECT_EQ(log.Count("client.connected----->>false"), 1);
}

}  // namespace
}  // namespace ServicesTest
