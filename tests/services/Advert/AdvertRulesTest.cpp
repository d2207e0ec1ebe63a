// The native side of the adverts: the banner under the match flow's enabling rule, and the bridge part
// of a rewarded video.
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

TEST_F(AdvertRulesTest, NoBannerWhileTheMatchFlowKeepsAdvertsOff) {
    fx.Profile().SetPlayerPassLvMax(10009);
    EXPECT_FALSE(Game::AdvertRules::ShowOrHideBannerAD(true));
    EXPECT_TRUE(fx.bridge->calls.empty());
}

TEST_F(AdvertRulesTest, BannerGoesToTheBottom) {
    fx.bridge->answers["IsBannerSuc"] = true;
    EXPECT_TRUE(Game::AdvertRules::ShowOrHideBannerAD(true));
    EXPECT_THAT(fx.bridge->TextArgs("ShowBottomADBannar"), ElementsAre("bottom"));
    EXPECT_EQ(log.Count("try 显示Banner广告"), 1);
}

TEST_F(AdvertRulesTest, TheBridgesVideoEndsOnceAndAVideoThatCannotStartIsRefused) {
    std::vector<bool> results;
    ASSERT_TRUE(Game::AdvertRules::StartRewardVideo([&](bool ok) { results.push_back(ok); }));
    EXPECT_TRUE(Game::GlobalData::isIn_AdvertisementVideo);
    sdk.DeliverCallback("onVideoComplete", "");
    sdk.DeliverCallback("onVideoComplete", "");  // a repeated report ends nothing more
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_FALSE(Game::GlobalData::isIn_AdvertisementVideo);

    ASSERT_TRUE(Game::AdvertRules::StartRewardVideo([&](bool ok) { results.push_back(ok); }));
    sdk.DeliverCallback("onVideoFailed", "no fill");
    EXPECT_THAT(results, ElementsAre(true, false));

    fx.bridge->answers["IsRewardVideoSuc"] = false;
    EXPECT_FALSE(Game::AdvertRules::StartRewardVideo([&](bool ok) { results.push_back(ok); }));
    EXPECT_THAT(results, ElementsAre(true, false));  // not started: the caller answers for it
}

}  // namespace
}  // namespace ServicesTest
