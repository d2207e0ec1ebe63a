/*
 * Checks how SDKManager turns advert, payment and analytics requests into named calls on a native
 * activity, here a fake that records calls and returns scripted answers. Requests go out through
 * the bridge; results come back through DeliverCallback, which picks a handler by name and raises
 * events such as PayCallBack. Binding has to come first, so tests that expect traffic start from
 * BindBridge, which also drops the binding's own call from the record. Recorded calls and log
 * lines pile up within a test, so steps that compare whole call lists clear the calls in between.
 */
#include "services/SDK/SDKManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "services/ServicesFixture.h"

namespace ServicesTest {
namespace {

using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

// The fixture is declared before the log capture, so counting starts after the fixture has set
// itself up.
class SDKManagerTest : public ::testing::Test {
protected:
    ServicesFixture fx;
    TestSupport::LogCapture log;
};

TEST_F(SDKManagerTest, UnboundBridgeMakesNoCallAndReportsFalse) {
    Game::Native::NativePlatform::Get().currentActivity = fx.bridge;  // present, but never bound
    SDKManager& sdk = *SDKManager::Instance();
    std::vector<std::pair<std::string, bool>> paid;
    sdk.PayCallBack += Game::Event<const std::string&, bool>::Handler::FromCallable(
        [&](const std::string& id, bool ok) { paid.emplace_back(id, ok); });

    EXPECT_FALSE(sdk.ShowRewardVideo());
    EXPECT_FALSE(sdk.ShowInterstitialAD());
    EXPECT_FALSE(sdk.IsCanShowInterstitialAD());
    EXPECT_FALSE(sdk.ShowOrHideBannerAD(true, SDKTargetLayout::ADPOS_BOTTOM));
    EXPECT_FALSE(sdk.ShowOrHideBannerAD(false, SDKTargetLayout::ADPOS_BOTTOM));
    EXPECT_FALSE(sdk.PurchaseProductWithIndentifier("cuesportsplay_product1"));
    EXPECT_EQ(sdk.GetAppVersion(), "");
    sdk.SendFlurryEvent("level_star", {{"three_star", "关卡ID: 10005"}});
    sdk.SendEMail("a", "b", "c");
    sdk.CallAdLifeCycle(3);
    // A well-formed success answer for a known product; it still raises no event because the
    // manager is unbound.
    sdk.PaySuc(R"({"productId":"cuesportsplay_product1"})");
    sdk.PayFailed("x");

    EXPECT_TRUE(fx.bridge->calls.empty());
    EXPECT_TRUE(paid.empty());
    // Code 3 is within the accepted range, so the range message must not appear even though
    // nothing was forwarded.
    EXPECT_EQ(log.Count("please input 1-5"), 0);
}

TEST_F(SDKManagerTest, BindingNeedsANativeActivityAndHappensOnce) {
    SDKManager& sdk = *SDKManager::Instance();
    EXPECT_FALSE(sdk.InitSDKManager());  // the desktop: no native activity
    EXPECT_FALSE(sdk.IsBound());

    Game::Native::NativePlatform::Get().currentActivity = fx.bridge;
    EXPECT_TRUE(sdk.InitSDKManager());
    EXPECT_EQ(log.Count("Start InitSDK"), 1);
    // False again, although the bridge is now bound: the result means "bound by this call". Use
    // IsBound to learn the state. The single InitGameSDK entry below confirms that the second call
    // never reached the activity.
    EXPECT_FALSE(sdk.InitSDKManager());
    EXPECT_THAT(fx.bridge->Methods(), ElementsAre("InitGameSDK"));
}

TEST_F(SDKManagerTest, BannerHideIsOneCallAndShowAsksReadinessFirst) {
    SDKManager& sdk = fx.BindBridge();
    // Hiding succeeds without asking IsBannerSuc, and its true result does not depend on an
    // answer, since none is scripted for HiddenBottomADBannar.
    EXPECT_TRUE(sdk.ShowOrHideBannerAD(false, SDKTargetLayout::ADPOS_BOTTOM));
    EXPECT_THAT(fx.bridge->Methods(), ElementsAre("HiddenBottomADBannar"));

    fx.bridge->calls.clear();
    // IsBannerSuc has no scripted answer yet, so the fake returns an empty value, which the
    // manager must treat as not ready.
    EXPECT_FALSE(sdk.ShowOrHideBannerAD(true, SDKTargetLayout::ADPOS_BOTTOM));
    EXPECT_THAT(fx.bridge->Methods(), ElementsAre("IsBannerSuc"));
    EXPECT_EQ(log.Count("BannerAD is not ready!"), 1);

    fx.bridge->calls.clear();
    fx.bridge->answers["IsBannerSuc"] = true;
    EXPECT_TRUE(sdk.ShowOrHideBannerAD(true, SDKTargetLayout::ADPOS_TOP_RIGHT));
    EXPECT_THAT(fx.bridge->Methods(), ElementsAre("IsBannerSuc", "ShowBottomADBannar"));
    // The method name says bottom for every position; the place actually wanted travels as the
    // text argument.
    EXPECT_THAT(fx.bridge->TextArgs("ShowBottomADBannar"), ElementsAre("top_right"));
}

TEST_F(SDKManagerTest, ReadinessGatedRequestsCallTheirShowMethodOnlyWhenReady) {
    struct Case {
        const char* ready;
        const char* show;
        const char* notReadyLog;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        bool (*request)(SDKManager&);
    };
    const Case cases[] = {
        {"IsInterstitialADSuc", "ShowInterstitialAD", "InterstitialAD is not ready!",
         [](SDKManager& s) { return s.ShowInterstitialAD(); }},
        {"IsRewardVideoSuc", "ShowRewardVideo", "RewardVideo is not ready!",
         [](SDKManager& s) { return s.ShowRewardVideo(); }},
        {"IsNativeBannerSuc", "ShowNativeADBannar", "NativeBannerAD is not ready!",
         [](SDKManager& s) { return s.ShowOrHideBNativeBannerAD(true, SDKTargetLayout::ADPOS_BOTTOM); }},
    };
    SDKManager& sdk = fx.BindBridge();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.show);
        fx.bridge->calls.clear();
        fx.bridge->answers[c.ready] = false;
        EXPECT_FALSE(c.request(sdk));
        EXPECT_THAT(fx.bridge->Methods(), ElementsAre(c.ready));
        // The log is not cleared between cases. The count stays 1 because each case has its own
        // message and the ready pass below must not log it again.
        EXPECT_EQ(log.Count(c.notReadyLog), 1);

        fx.bridge->calls.clear();
        fx.bridge->answers[c.ready] = true;
        EXPECT_TRUE(c.request(sdk));
        EXPECT_THAT(fx.bridge->Methods(), ElementsAre(c.ready, c.show));
    }
}

TEST_F(SDKManagerTest, AdLifeCycleForwardsOnlyCodesOneToFive) {
    SDKManager& sdk = fx.BindBridge();
    // 1 and 5 are the ends of the accepted range and 0 and 6 their outer neighbours. The three
    // refused codes give the three log lines, leaving two recorded calls.
    for (int code : {0, 1, 5, 6, -3}) sdk.CallAdLifeCycle(code);
    ASSERT_EQ(fx.bridge->calls.size(), 2u);
    EXPECT_EQ(fx.bridge->calls[0].method, "AdLifeCycle");
    // std::get throws if the argument is held as another type, so this also checks that the code
    // travels as an int and not as text.
    EXPECT_EQ(std::get<int>(fx.bridge->calls[0].args.at(0)), 1);
    EXPECT_EQ(std::get<int>(fx.bridge->calls[1].args.at(0)), 5);
    EXPECT_EQ(log.Count("please input 1-5"), 3);
}

TEST_F(SDKManagerTest, PositionsTravelAsLowerCaseNames) {
    const std::pair<SDKTargetLayout, const char*> cases[] = {
        {SDKTargetLayout::ADPOS_BOTTOM, "bottom"},
        {SDKTargetLayout::ADPOS_BOTTOM_LEFT, "bottom_left"},
        {SDKTargetLayout::ADPOS_BOTTOM_RIGHT, "bottom_right"},
        {SDKTargetLayout::ADPOS_TOP, "top"},
        {SDKTargetLayout::ADPOS_TOP_LEFT, "top_left"},
        {SDKTargetLayout::ADPOS_TOP_RIGHT, "top_right"},
    };
    for (const auto& [pos, name] : cases) EXPECT_EQ(SDKManager::setSDKTargetLayout(pos), name);
}

TEST_F(SDKManagerTest, PayResultsReachPayCallBack) {
    SDKManager& sdk = fx.BindBridge();
    std::vector<std::pair<std::string, bool>> paid;
    sdk.PayCallBack += Game::Event<const std::string&, bool>::Handler::FromCallable(
        [&](const std::string& id, bool ok) { paid.emplace_back(id, ok); });

    // A failure hands its raw text to the event unparsed, as the first argument. A success is
    // parsed and hands over only the productId, so the orderId below is ignored.
    sdk.PayFailed("x y");
    sdk.PaySuc(R"({"productId":"cuesportsplay_product3","orderId":"1"})");
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[0], std::make_pair(std::string("x y"), false));
    EXPECT_EQ(paid[1], std::make_pair(std::string("cuesportsplay_product3"), true));
}

TEST_F(SDKManagerTest, PaySucWithBadTextCreditsNothingAndNeverThrows) {
    SDKManager& sdk = fx.BindBridge();
    int credited = 0;
    sdk.PayCallBack += Game::Event<const std::string&, bool>::Handler::FromCallable(
        [&](const std::string&, bool) { ++credited; });
    // In order: text that is no JSON, JSON that is no object, a productId of the wrong type, a
    // missing productId, an unknown one and an empty one. Each must end in one error line.
    const char* answers[] = {
        "not json",
        "[1,2]",
        R"({"productId":7})",
        R"({"orderId":"1"})",
        R"({"productId":"cuesportsplay_product99"})",
        R"({"productId":""})",
    };
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        // True says that the callback name was recognised and dispatched. It says nothing about
        // whether the payment could be credited.
        EXPECT_TRUE(sdk.DeliverCallback("PaySuc", answer));
    }
    EXPECT_EQ(credited, 0);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "nothing credited"), 6);
}

TEST_F(SDKManagerTest, CallbacksAreDispatchedOnlyByTheirFixedNames) {
    SDKManager& sdk = fx.BindBridge();
    int complete = 0, failed = 0;
    sdk.PlayVideoComplete += Game::Event<>::Handler::FromCallable([&] { ++complete; });
    sdk.PlayVideoFailed += Game::Event<>::Handler::FromCallable([&] { ++failed; });

    EXPECT_TRUE(sdk.DeliverCallback("onVideoComplete", ""));
    EXPECT_TRUE(sdk.DeliverCallback("onVideoFailed", "skipped"));
    // InitSDKManager is a real method of the manager, yet it cannot be reached by name from the
    // native side. The next line shows that names are matched with their exact case.
    EXPECT_FALSE(sdk.DeliverCallback("InitSDKManager", ""));
    EXPECT_FALSE(sdk.DeliverCallback("onvideocomplete", ""));
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(log.Count("reward video play complete"), 1);
    EXPECT_EQ(log.Count("reward video play failed"), 1);
    EXPECT_EQ(log.Count("unknown native callback dropped"), 2);
    EXPECT_TRUE(fx.bridge->calls.empty());
}

TEST_F(SDKManagerTest, AHandlerThatThrowsIsStoppedAtTheCallback) {
    SDKManager& sdk = fx.BindBridge();
    // The message is built from the id so that the log line can be traced to this exception and
    // this payload.
    sdk.PayCallBack += Game::Event<const std::string&, bool>::Handler::FromCallable(
        [](const std::string& id, bool) { throw std::invalid_argument("bad " + id); });
    EXPECT_NO_THROW(sdk.DeliverCallback("PayFailed", "x"));
    EXPECT_EQ(log.Count(Engine::LogType::Exception, "bad x"), 1);
}

TEST_F(SDKManagerTest, ServerConfigIsLoggedShortened) {
    SDKManager& sdk = *SDKManager::Instance();
    const std::string config(5000, 'c');
    // The manager is unbound here, hence false, but the configuration is logged all the same.
    EXPECT_FALSE(sdk.GetAdServerConfig(config));
    ASSERT_EQ(log.Count("Recieve Server Config: "), 1);
    for (const auto& line : log.lines()) {
        if (line.text.find("Recieve Server Config") != std::string::npos) {
            // The bound covers the whole line, prefix included, so only a small part of the 5000
            // characters may be written.
            EXPECT_LT(line.text.size(), 300u);
        }
    }
}

TEST_F(SDKManagerTest, AnalyticsEventTextKeepsTheTrailingComma) {
    SDKManager& sdk = fx.BindBridge();
    sdk.SendFlurryEvent("level_star", {{"three_star", "关卡ID: 10005"}});
    sdk.SendFlurryEvent("e", {});
    // The text is a fixed label, the event name, then every key and value, each followed by a
    // comma. With no parameters only the label and name remain, as in the second entry, and the
    // comma at the end stays.
    EXPECT_THAT(fx.bridge->TextArgs("SendFlurryEvent"),
                ElementsAre("事件名称,level_star,three_star,关卡ID: 10005,", "事件名称,e,"));
}

}  // namespace
}  // namespace ServicesTest
