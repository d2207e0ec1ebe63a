#include "services/Advert/AdvertRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/ServicesFixture.h"

namespace ServicesTest {
namespace {

using ::testing::ElementsAre;

class AdvertRulesTest : public ::testing::Test {
protected:
    AdvertRulesTest() : sdk(fx.BindBridge()) {
        fx.Profile().SetPlayerPassLvMax(10010);  // adverts on
        fx.bridge->answers["IsInterstitialADSuc"] = true;
        fx.bridge->answers["IsRewardVideoSuc"] = true;
    }
    ServicesFixture fx;
    SDKManager& sdk;
    TestSupport::LogCapture log;
};

TEST_F(AdvertRulesTest, AdvertsStartAfterLevel10009OrTheTenthVersusMatch) {
    struct Case {
        int passed, vsAi, vsPlayer;
        bool enabled;
    };
    const Case cases[] = {
        {10009, 5, 4, false}, {10010, 0, 0, true}, {10009, 5, 5, true}, {0, 0, 10, true}, {0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.passed << " " << c.vsAi << " " << c.vsPlayer);
        fx.Profile().SetPlayerPassLvMax(c.passed);
        fx.Profile().SetPlayerLogicCountSumDict("play_vs_ai", c.vsAi);
        fx.Profile().SetPlayerLogicCountSumDict("play_vs_player", c.vsPlayer);
        EXPECT_EQ(Game::AdvertRules::IsEnableAdvertisement(), c.enabled);
    }
}

TEST_F(AdvertRulesTest, InterstitialsAreSpacedBy120SecondsOfRealTime) {
    EXPECT_TRUE(Game::AdvertRules::ShowInterstitialAD());
    EXPECT_TRUE(Game::GlobalData::isIn_InterstitialAD);
    fx.bridge->calls.clear();

    fx.host->clock().Advance(60.0);
    EXPECT_FALSE(Game::AdvertRules::ShowInterstitialAD());
    EXPECT_TRUE(fx.bridge->calls.empty());  // refused before the native side is asked

    fx.host->clock().Advance(61.0);
    EXPECT_TRUE(Game::AdvertRules::ShowInterstitialAD());
    EXPECT_THAT(fx.bridge->Methods(),
                ElementsAre("IsInterstitialADSuc", "IsInterstitialADSuc", "ShowInterstitialAD"));
}

TEST_F(AdvertRulesTest, NoInterstitialOrBannerWhileAdvertsAreOff) {
    fx.Profile().SetPlayerPassLvMax(10009);
    EXPECT_FALSE(Game::AdvertRules::ShowInterstitialAD());
    EXPECT_FALSE(Game::AdvertRules::ShowOrHideBannerAD(true));
    EXPECT_TRUE(fx.bridge->calls.empty());
    EXPECT_FALSE(Game::GlobalData::isIn_InterstitialAD);
}

TEST_F(AdvertRulesTest, BannerGoesToTheBottom) {
    fx.bridge->answers["IsBannerSuc"] = true;
    EXPECT_TRUE(Game::AdvertRules::ShowOrHideBannerAD(true));
    EXPECT_THAT(fx.bridge->TextArgs("ShowBottomADBannar"), ElementsAre("bottom"));
    EXPECT_EQ(log.Count("try 显示Banner广告"), 1);
}

TEST_F(AdvertRulesTest, AFinishedVideoEndsItsRequestOnce) {
    std::vector<bool> results;
    auto record = [&](bool ok) { results.push_back(ok); };
    Game::AdvertRules::WatchAdvertisementVideo(record);
    EXPECT_TRUE(Game::GlobalData::isIn_AdvertisementVideo);
    Game::AdvertRules::WatchAdvertisementVideo(record);  // dropped while the first plays
    sdk.DeliverCallback("onVideoComplete", "");
    sdk.DeliverCallback("onVideoComplete", "");  // a repeated report ends nothing more
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_FALSE(Game::GlobalData::isIn_AdvertisementVideo);
    EXPECT_THAT(fx.bridge->Methods(), ElementsAre("IsRewardVideoSuc", "ShowRewardVideo"));
}

TEST_F(AdvertRulesTest, AFailedVideoEndsItsRequestWithFalseAndFreesTheNext) {
    std::vector<bool> results;
    auto record = [&](bool ok) { results.push_back(ok); };
    Game::AdvertRules::WatchAdvertisementVideo(record);
    sdk.DeliverCallback("onVideoFailed", "no fill");
    EXPECT_FALSE(Game::GlobalData::isIn_AdvertisementVideo);
    Game::AdvertRules::WatchAdvertisementVideo(record);
    sdk.DeliverCallback("onVideoComplete", "");
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(AdvertRulesTest, AVideoThatCannotStartAnswersFalseAtOnce) {
    fx.bridge->answers["IsRewardVideoSuc"] = false;
    std::vector<bool> results;
    Game::AdvertRules::WatchAdvertisementVideo([&](bool ok) { results.push_back(ok); });
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(Game::GlobalData::isIn_AdvertisementVideo);
}

}  // namespace
}  // namespace ServicesTest
