/*
 * Checks the TarvoSdk advert facade against fake plug-ins that finish loads and shows only when
 * the test says so. A video request goes to the video service if that is ready, otherwise to the
 * advert network, and failing both it asks for a load and shows a toast. Results travel back
 * through callbacks the fake keeps, so a test can fire them late or twice. The component must be
 * added and stepped before interstitials are used, while the video functions are static and also
 * work without it. The last part covers the stored waiting time between videos.
 */
#include "services/SDK/TarvoSdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "data/JsonRead.h"
#include "services/ServicesFixture.h"

namespace ServicesTest {
namespace {

using Game::Native::ShowResult;
using ::testing::ElementsAre;

/// Advert plug-ins whose loads finish when the test says so.
class FakeAds final : public Game::Native::IVideoAdService, public Game::Native::IAdNetwork {
public:
    void Initialize(const std::string& id, bool) override { log.push_back("init " + id); }
    bool IsReady() override { return serviceReady; }
    // Nothing is played: the callback is kept in onResult, and the show stays open until the test
    // calls it. A missing zone is logged as "-".
    void Show(const std::optional<std::string>& zone, std::function<void(ShowResult)> r) override {
        log.push_back("service show " + zone.value_or("-"));
        onResult = std::move(r);
    }
    void CreateInterstitial(const std::string& unit, std::function<void()> closed) override {
        log.push_back("create interstitial " + unit);
        onClosed = std::move(closed);
    }
    void LoadInterstitial() override { log.push_back("load interstitial"); }
    bool IsInterstitialLoaded() override { return interstitialLoaded; }
    void ShowInterstitial() override { log.push_back("show interstitial"); }
    void CreateRewardedVideo(std::function<void()> reward) override { onReward = std::move(reward); }
    void LoadRewardedVideo(const std::string&) override { log.push_back("load video"); }
    bool IsRewardedVideoLoaded() override { return videoLoaded; }
    void ShowRewardedVideo() override { log.push_back("show video"); }

    // Everything starts as not ready, so each test turns on only the source it wants used.
    bool serviceReady = false, interstitialLoaded = false, videoLoaded = false;
    std::vector<std::string> log;
    std::function<void(ShowResult)> onResult;
    std::function<void()> onClosed, onReward;
};

class TarvoSdkTest : public ::testing::Test {
protected:
    // The fixture member is built before this body runs, and its constructor resets the plug-in
    // registries. Installing the fakes here therefore comes after that reset. One object plays
    // both plug-ins, so a single log holds the order of calls across them.
    TarvoSdkTest() {
        ads = std::make_shared<FakeAds>();
        Game::Native::AdPlugins::Get().videoService = ads;
        Game::Native::AdPlugins::Get().network = ads;
        Game::Native::NativePlatform::Get().showToast = [this](const std::string& m) { toasts.push_back(m); };
    }
    // The ids are set before the step because that step runs OnInit. Clearing the log afterwards
    // removes the start-up calls, so tests see only what they cause themselves.
    TarvoSdk& AddFacade() {
        Engine::SceneObject& go = fx.engine().CreateObject("sdk");
        TarvoSdk& sdk = go.AddComponent<TarvoSdk>();
        sdk.adUnitId = "unit-i";
        sdk.videoGameId = "game-1";
        fx.host->Step();  // Start runs OnInit
        ads->log.clear();
        return sdk;
    }
    ServicesFixture fx;
    std::shared_ptr<FakeAds> ads;
    std::vector<std::string> toasts;
    TestSupport::LogCapture log;
};

TEST_F(TarvoSdkTest, TheFirstInterstitialOnlyLoadsAndTheNextShows) {
    TarvoSdk& sdk = AddFacade();
    sdk.ShowInterstitial();
    ads->interstitialLoaded = true;
    sdk.ShowInterstitial();
    EXPECT_THAT(ads->log, ElementsAre("load interstitial", "show interstitial"));
    // Closing the advert asks for the next one at once, so that a later request can find it
    // loaded.
    ads->onClosed();
    EXPECT_EQ(ads->log.back(), "load interstitial");
}

TEST_F(TarvoSdkTest, AdvertStartUpRunsOncePerProcessAndASecondFacadeGoes) {
    TarvoSdk& first = AddFacade();
    EXPECT_EQ(log.Count("Start InitSDK!"), 1);
    Engine::SceneObject& other = fx.engine().CreateObject("sdk2");
    other.AddComponent<TarvoSdk>();
    fx.host->Step();
    EXPECT_EQ(TarvoSdk::Instance(), &first);
    // The object was created as "sdk" but is found as "TarvoSdk": the surviving facade renames the
    // object it sits on.
    EXPECT_EQ(fx.engine().Find("TarvoSdk"), &first.sceneObject());
    EXPECT_EQ(log.Count("Start InitSDK!"), 1);
    // AddFacade emptied this log, so it also shows that the second facade made no plug-in call
    // before it went.
    EXPECT_TRUE(ads->log.empty());
}

TEST_F(TarvoSdkTest, NetworkVideoPlaysWhenTheServiceIsNotReadyAndPaysOnce) {
    AddFacade();
    // serviceReady stays false, which is what sends the request on to the network.
    ads->videoLoaded = true;
    int paid = 0;
    TarvoSdk::PlayVideo([&] { ++paid; });
    EXPECT_THAT(ads->log, ElementsAre("show video"));
    ads->onReward();
    ads->onReward();  // a late second reward finds no callback
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(TarvoSdkTest, WithNoVideoAnywhereALoadIsRequestedAndTheToastShown) {
    AddFacade();
    int paid = 0;
    // The reward callback must not run here, as no video was shown.
    TarvoSdk::PlayVideo([&] { ++paid; });
    EXPECT_THAT(ads->log, ElementsAre("load video"));
    EXPECT_THAT(toasts, ElementsAre("Sorry,video is not ready ,please wait !"));
    EXPECT_EQ(paid, 0);
}

TEST_F(TarvoSdkTest, ServiceVideoResultsRunTheirCallbackThenContinue) {
    struct Case {
        ShowResult result;
        const char* logLine;
        const char* expected;
    };
    const Case cases[] = {
        {ShowResult::Failed, "The ad failed to be shown.", "failed,continue"},
        {ShowResult::Skipped, "The ad was skipped before reaching the end.", "skipped,continue"},
        {ShowResult::Finished, "The ad was successfully shown.", "finished,continue"},
    };
    ads->serviceReady = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logLine);
        std::string calls;
        // The callbacks go in as finished, skipped, failed, continue. Each appends its name to one
        // string, which shows both which of them ran and in what order.
        TarvoSdk::ShowAd(
            "zone", [&] { calls += "finished,"; }, [&] { calls += "skipped,"; }, [&] { calls += "failed,"; },
            [&] { calls += "continue"; });
        ads->onResult(c.result);
        ads->onResult(c.result);  // a repeated result calls nothing more
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(log.Count(c.logLine), 2);  // every result is logged
    }
}

TEST_F(TarvoSdkTest, ReadinessIgnoresTheZoneAndAnUnreadyShowOnlyWarns) {
    EXPECT_FALSE(TarvoSdk::IsReady("a"));
    // An empty zone is reported under the name "default" in the warning.
    TarvoSdk::ShowAd("", [] {});
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "The ad placement zone default is not ready."), 1);
    ads->serviceReady = true;
    EXPECT_EQ(TarvoSdk::IsReady("a"), TarvoSdk::IsReady(std::nullopt));
    TarvoSdk::PlayVideo([] {});
    // The earlier unready show left no entry, so the only one comes from PlayVideo, which asks the
    // service for the zone "rewardedVideo" and leaves the network alone.
    EXPECT_THAT(ads->log, ElementsAre("service show rewardedVideo"));
}

// Uses the bare fixture, which leaves the plug-in registry reset, so the calls run with no
// service, network or toast function installed.
TEST(TarvoSdkDesktopTest, WithoutPluginsNothingIsReadyAndNothingShows) {
    ServicesFixture fx;
    int paid = 0;
    TarvoSdk::PlayVideo([&] { ++paid; });
    EXPECT_FALSE(TarvoSdk::IsReady());
    TarvoSdk::showToast("x");
    EXPECT_EQ(paid, 0);
}

}  // namespace
}  // namespace ServicesTest

namespace ServicesTest {
namespace {

TEST(TarvoSdkCooldownTest, TheNextWatchTimeIsKeptAsEpochSeconds) {
    ServicesFixture fx;
    // Taken before the call, so it is a lower bound for the time the facade reads. The upper limit
    // of 3602 below allows the clock to tick over while the test runs.
    const int64_t before =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    TarvoSdk::SetLastWatchTime();
    const std::optional<int64_t> stored =
        Game::Json::ParseInt64(Engine::Preferences::GetString(TarvoSdk::watchVideoTimeTag));
    ASSERT_TRUE(stored);
    EXPECT_GE(*stored, before + 3600);
    EXPECT_LE(*stored, before + 3602);
    EXPECT_FALSE(TarvoSdk::IsCoolingDownOver());
    // 60:00 appears if no second has passed since storing, 59:xx otherwise.
    EXPECT_THAT(TarvoSdk::GetCoolingDownTime(), ::testing::MatchesRegex("(60:00|59:[0-9]{2})"));

    // A later start reads the stored time back.
    Engine::Preferences::SetString(TarvoSdk::watchVideoTimeTag, std::to_string(before - 10));
    Engine::SceneObject& go = fx.engine().CreateObject("sdk");
    go.AddComponent<TarvoSdk>();
    fx.host->Step();
    EXPECT_TRUE(TarvoSdk::IsCoolingDownOver());
    // The stored time lies 10 seconds in the past, and the remainder is shown as zero, not as a
    // negative time.
    EXPECT_EQ(TarvoSdk::GetCoolingDownTime(), "00:00");
}

}  // namespace
}  // namespace ServicesTest
