/*
 * Checks how one long-lived listener turns window events into banner calls, runs the cooldown of
 * the free coin video, polls for video readiness and announces the return from an interstitial.
 * The fixture captures the handlers that the listener subscribes, so a test plays the window
 * manager by calling them, and reads the effect from the calls recorded by the bridge. Time moves
 * only when a test steps the host, which makes the timers exact. The hooks and saved values have
 * to be in place before Listener() is first called.
 */
#include "services/Advert/AdvertisementListener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/GameMgr.h"
#include "data/LocalTime.h"
#include "framework/MsgEvent/MessageCenter.h"
#include "framework/MsgEvent/MessageType.h"
#include "services/ServicesFixture.h"

namespace ServicesTest {
namespace {

using Game::AdvertisementListener;
using ::testing::ElementsAre;

class AdvertisementListenerTest : public ::testing::Test {
protected:
    AdvertisementListenerTest() {
        fx.BindBridge();
        fx.bridge->answers["IsBannerSuc"] = true;
        // Adverts have to be on for a banner call to be made at all; 10010 is the level at which
        // they are.
        fx.Profile().SetPlayerPassLvMax(10010);
        Game::ServiceHooks& hooks = Game::ServiceHooks::Get();
        // Keeps copies of the three handlers. They are empty until the listener exists, so a test
        // calls Listener() before it calls them.
        hooks.subscribeWindowEvents = [this](auto show, auto hide, auto destroy) {
            onShow = show;
            onHide = hide;
            onDestroy = destroy;
            // Does nothing when called, so the copies kept here can still be invoked after the
            // listener is destroyed.
            return std::function<void()>([] {});
        };
        // Reads `shown` at the moment of the call, so a test can change the list between events.
        hooks.getAllShownWindows = [this] { return shown; };
    }
    // The first call creates the listener, which is why some tests call it and ignore the result.
    AdvertisementListener& Listener() { return *AdvertisementListener::Instance(); }
    /// The banner calls made since the last look: "show", "hide".
    std::vector<std::string> Banner() {
        std::vector<std::string> out;
        for (const auto& c : fx.bridge->calls) {
            if (c.method == "ShowBottomADBannar") out.push_back("show");
            if (c.method == "HiddenBottomADBannar") out.push_back("hide");
        }
        // Emptying the record makes each look cover only the events since the previous one. Other
        // bridge calls are dropped with it.
        fx.bridge->calls.clear();
        return out;
    }

    ServicesFixture fx;
    Game::ServiceHooks::WindowHandler onShow, onHide, onDestroy;
    std::vector<std::string> shown;
};

TEST_F(AdvertisementListenerTest, ShownWindowsShowOrHideTheBanner) {
    Listener();
    onShow("LobbyWindow");
    onShow("BuyCoinWindow");
    onShow("GameScoreWindow");
    // Three windows but two calls: one of them leaves the banner as it is.
    EXPECT_THAT(Banner(), ElementsAre("show", "hide"));
}

TEST_F(AdvertisementListenerTest, HiddenWindowsFollowTheWindowsStillShown) {
    // The window that goes away, the windows that remain, and the banner calls this must cause.
    // Closing the coin shop over the lobby brings the banner back, but not when GameMatchWindow is
    // shown as well.
    struct Case {
        const char* hidden;
        std::vector<std::string> stillShown;
        std::vector<std::string> banner;
    };
    const Case cases[] = {
        {"LobbyWindow", {"SettingWindow"}, {}},
        {"LobbyWindow", {}, {"hide"}},
        {"LobbyWindow", {"GameScoreWindow"}, {"hide"}},
        {"BuyCoinWindow", {"LobbyWindow"}, {"show"}},
        {"BuyCoinWindow", {"LobbyWindow", "GameMatchWindow"}, {}},
        {"BuyCoinWindow", {}, {}},
        {"BuyCoinWindow", {"GameScoreWindow"}, {}},
        {"GameScoreWindow", {}, {}},
    };
    Listener();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hidden);
        // Has to be set before the event, because the decision depends on the windows still shown.
        shown = c.stillShown;
        onHide(c.hidden);
        EXPECT_EQ(Banner(), c.banner);
        // Destroying a window leads to the same decision as hiding it. The look above emptied the
        // record, so the same calls are expected afresh.
        onDestroy(c.hidden);
        EXPECT_EQ(Banner(), c.banner);
    }
}

TEST_F(AdvertisementListenerTest, KeptAcrossSceneLoadsAndSilentOnceDestroyed) {
    fx.engine().RegisterScene("Other", [](Engine::Engine&) {});
    AdvertisementListener* listener = &Listener();
    fx.engine().LoadSceneNow("Other");
    // Looks the listener up without creating one; Instance() could hide a loss by making a new
    // listener.
    EXPECT_EQ(AdvertisementListener::InstanceNotAutoCreate(), listener);

    fx.engine().Destroy(&listener->sceneObject());
    // The destruction is given a step to take effect before the lookup.
    fx.host->Step();
    EXPECT_EQ(AdvertisementListener::InstanceNotAutoCreate(), nullptr);
    onShow("LobbyWindow");  // a window manager that still holds the handlers
    onHide("LobbyWindow");
    EXPECT_TRUE(Banner().empty());
}

TEST_F(AdvertisementListenerTest, CooldownGrowsWithTheVideosOfTheDay) {
    const int minutes[] = {1, 2, 3, 5, 8, 60, 120, 120, 120};
    // The index is the number of earlier videos. From the seventh entry on, the wait stays at 120
    // minutes.
    for (int n = 0; n < 9; ++n) EXPECT_EQ(AdvertisementListener::CooldownMinutes(n), minutes[n]);
    EXPECT_EQ(AdvertisementListener::CooldownMinutes(-1), 120);
    // This count starts at one and the result is in seconds: video 1 uses the first entry, 1
    // minute or 60 s, and video 6 the sixth, 60 minutes or 3600 s. A count of 0 falls outside the
    // table and gets the longest wait, 7200 s.
    EXPECT_EQ(AdvertisementListener::GetFreeCoinVideoCooldownTime(1), 60);
    EXPECT_EQ(AdvertisementListener::GetFreeCoinVideoCooldownTime(6), 3600);
    EXPECT_EQ(AdvertisementListener::GetFreeCoinVideoCooldownTime(9), 7200);
    EXPECT_EQ(AdvertisementListener::GetFreeCoinVideoCooldownTime(0), 7200);

    Game::GameMgr::Instance()->LoginGameTime = Game::LocalTime::NowTicks();  // today's count stands
    // Five videos are already counted; starting the cooldown makes it six, hence the 3600 s tested
    // below.
    fx.Profile().SetPlayerRTC(5);
    Listener().StartFreeCoinVideoCooldown();
    EXPECT_EQ(fx.Profile().PlayerRCT, 6);
    EXPECT_FALSE(Listener().IsFreeCoinVideoReady());
    // Stops one second short of the hour; the next run goes just past it.
    fx.host->RunFor(3599.0, 1.0);
    EXPECT_FALSE(Listener().IsFreeCoinVideoReady());
    fx.host->RunFor(3.0, 1.0);
    EXPECT_TRUE(Listener().IsFreeCoinVideoReady());
}

TEST_F(AdvertisementListenerTest, ASavedRemainderCountsDownIntoTheProfileThenReportsReady) {
    fx.Profile().PlayerOffRemainRCT = 90;
    std::vector<std::pair<float, bool>> reports;
    // Subscribed before the first step, so that the opening report of 90 is caught too.
    Listener().onFreeCoinVideoCooldownChanged += Game::Event<float, bool>::Handler::FromCallable(
        [&](float s, bool ready) { reports.emplace_back(s, ready); });
    fx.host->Step();
    EXPECT_EQ(reports.front(), std::make_pair(90.f, false));
    fx.host->RunFor(45.0);
    EXPECT_EQ(fx.Profile().PlayerOffRemainRCT, static_cast<int64_t>(reports.back().first));
    fx.host->RunFor(46.0);
    // 91 reports count from 90 down to 0, and one more says ready. The zero itself is still
    // reported as not ready.
    ASSERT_EQ(reports.size(), 92u);  // 90, 89, ... 1, 0, then ready
    for (size_t i = 0; i < 91; ++i) EXPECT_EQ(reports[i], std::make_pair(90.f - i, false));
    EXPECT_EQ(reports.back(), std::make_pair(0.f, true));
    EXPECT_EQ(fx.Profile().PlayerOffRemainRCT, 0);

    reports.clear();
    // A refresh after the end repeats the present state once, so a button shown late learns it.
    Listener().RefreshFreeCoinCooldownTimer();
    EXPECT_THAT(reports, ElementsAre(std::make_pair(0.f, true)));
}

TEST_F(AdvertisementListenerTest, ReadinessIsPolledEveryTwoSecondsAndReportedOnChange) {
    std::vector<bool> reports;
    Listener().onIsCanWatchVideoChanged +=
        Game::Event<bool>::Handler::FromCallable([&](bool ready) { reports.push_back(ready); });
    // A video service whose readiness the test switches; the other methods are empty because
    // polling needs only IsReady.
    struct Ready final : Game::Native::IVideoAdService {
        void Initialize(const std::string&, bool) override {}
        bool IsReady() override { return ready; }
        void Show(const std::optional<std::string>&, std::function<void(Game::Native::ShowResult)>) override {
        }
        bool ready = false;
    };
    auto service = std::make_shared<Ready>();
    Game::Native::AdPlugins::Get().videoService = service;
    // Passes the poll at 2 s. The later runs end at 3.5 s, before the next poll, then at 4.5 s and
    // 6.5 s, each just after one.
    fx.host->RunFor(2.5);
    EXPECT_TRUE(reports.empty());  // not ready at the first poll: nothing to report
    service->ready = true;
    fx.host->RunFor(1.0);
    EXPECT_TRUE(reports.empty());
    fx.host->RunFor(1.0);
    EXPECT_THAT(reports, ElementsAre(true));
    service->ready = false;
    fx.host->RunFor(2.0);
    EXPECT_THAT(reports, ElementsAre(true, false));
}

TEST_F(AdvertisementListenerTest, ReturningFromAnInterstitialIsAnnouncedOnce) {
    Listener();
    int back = 0;
    // The handler is bound to an object and its method, so the count needs a small type around it.
    struct Counter {
        int* n;
        void On(Game::MsgEvent::MessageEvent&) { ++*n; }
    } counter{&back};
    Game::MsgEvent::MessageCenter::Instance()->AddListener(
        Game::MsgEvent::MessageType::OnBackFromInterstitialAD,
        Game::MsgEvent::MessageHandler::Bind(&counter, &Counter::On), 0);

    fx.engine().SendApplicationPause(true);
    fx.engine().SendApplicationPause(false);
    EXPECT_EQ(back, 0);  // no interstitial was up
    // The flag marks an interstitial as being up. Pausing leaves it alone; the first resume
    // announces the return and clears it, so the second resume stays silent.
    Game::GlobalData::isIn_InterstitialAD = true;
    fx.engine().SendApplicationPause(true);
    EXPECT_EQ(back, 0);
    fx.engine().SendApplicationPause(false);
    fx.engine().SendApplicationPause(false);
    EXPECT_EQ(back, 1);
    EXPECT_FALSE(Game::GlobalData::isIn_InterstitialAD);
}

}  // namespace
}  // namespace ServicesTest
