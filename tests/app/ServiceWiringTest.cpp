// The platform services wired to the window manager and the match flow, in process: windows shown and
// hidden by the real window manager reach the banner rules and the mode-entry counters by class name,
// and games ended through the real match listeners reach the statistics, whose counters then turn the
// match flow's adverts on. The native side is a recording activity.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ServiceWiring.h"
#include "app/scenes/SceneHooks.h"
#include "data/DataMgr.h"
#include "data/EngineFixture.h"
#include "data/GameMgr.h"
#include "data/GlobalData.h"
#include "engine/platform/TemplateRegistry.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "framework/MsgEvent/MessageCenter.h"
#include "match/GameHelper.h"
#include "match/GameListener.h"
#include "match/GlobalPlayerListener.h"
#include "match/MatchHooks.h"
#include "services/PlatformServicesImpl.h"
#include "services/SDK/AdPlugins.h"
#include "services/SDK/NativeBridge.h"
#include "services/SDK/SDKManager.h"
#include "services/ServiceHooks.h"
#include "services/Shop/ShoppingHelper.h"
#include "services/Statistics/StatisticsListener.h"
#include "table/GameResponse.h"
#include "ui/Core/UIManager.h"
#include "ui/UIFramework.h"

// Window classes named as the game's own, in a namespace as the screens' are: the rules match the
// exact class name.
namespace WiringWindows {
// The shown-window list carries the plain class name, so this type must be reported as
// "LobbyWindow", without its namespace.
class LobbyWindow : public Game::UI::BaseWindow {
public:
    // BuildPanel is registered under this path. The path is inherited, so one template serves both
    // window classes.
    static constexpr const char* kResPath = "UI/Prefabs/Test_Wiring";

protected:
    void OnInitProperty(Game::UI::UIWindowProperty& p) override {
        p.bgMaskMode = Game::UI::UIWindowBgMaskMode::None;
    }
};
// Inherits prefab and properties unchanged. The class name is the only difference, so when the
// banner reacts differently to this window, the name alone decided it.
class BuyCoinWindow : public LobbyWindow {};
}  // namespace WiringWindows

namespace {

using Game::Native::BridgeValue;
using WiringWindows::BuyCoinWindow;
using WiringWindows::LobbyWindow;

// Plays the native side: it keeps a text line for each call it receives and replies from a table
// the tests fill. Tests compare these lines exactly, including their order, so a change in the
// argument text or the call sequence shows up as a failure.
class RecordingActivity final : public Game::Native::INativeBridge {
public:
    BridgeValue Call(std::string_view method, std::span<const BridgeValue> args) override {
        std::string line(method);
        // Each argument gets a leading space: ShowBottomADBannar with the argument "bottom"
        // becomes "ShowBottomADBannar bottom", and a call without arguments is the bare method
        // name.
        for (const BridgeValue& a : args) line += " " + Game::Native::AsText(a);
        calls.push_back(line);
        // Answers depend on the method name alone, not on the arguments. A method with no entry
        // gets a default-constructed BridgeValue, and its call is still recorded.
        auto it = answers.find(std::string(method));
        return it == answers.end() ? BridgeValue{} : it->second;
    }
    // Matches the whole line, arguments included; a method name alone does not find a call that
    // had arguments.
    bool Called(const std::string& line) const {
        return std::find(calls.begin(), calls.end(), line) != calls.end();
    }
    std::vector<std::string> calls;
    // Read at each call, so a test may change an answer halfway through, as the video test does
    // with IsRewardVideoSuc.
    std::map<std::string, BridgeValue> answers;
};

void BuildPanel(Engine::SceneObject& root) {
    root.AddComponent<Engine::UI::UIPanel>().SetDepth(0);
}

class ServiceWiringTest : public ::testing::Test, public DataTest::EngineFixture {
protected:
    // The order matters: slots are cleared before the wiring fills them, and the template and
    // UIRoot exist before a test shows a window. No activity is bound here, so a test can also
    // check the unbound state; those that need the native side call Bind first.
    ServiceWiringTest() {
        ResetSlots();
        Engine::TemplateRegistry::Register(LobbyWindow::kResPath, &BuildPanel);
        engine().CreateObject("UI Root").AddComponent<Engine::UI::UIRoot>();
        auto level = std::make_shared<Game::LevelInfo>();
        level->id = 10001;
        Game::DataMgr::Instance()->SetGameLevelInfo(level);
        profile = &Game::DataMgr::Instance()->GamePlayerInfo();
        App::RegisterServiceWiring();
        // This object is a local and is gone when the constructor returns, while the tests go on
        // relying on the two listeners it started.
        Game::PlatformServicesImpl services;
        services.StartAdvertisementListener();
        services.StartStatisticsListener();
    }
    /// The native activity registered and bound, as a native port does at start-up.
    void Bind() {
        // Filled in before the initialisation below, so what that asks already has its answer.
        activity->answers = {{"InitGameSDK", true},
                             {"IsBannerSuc", true},
                             {"IsInterstitialADSuc", true},
                             {"IsRewardVideoSuc", true}};
        Game::Native::NativePlatform::Get().currentActivity = activity;
        ASSERT_TRUE(SDKManager::Instance()->InitSDKManager());
        // Drops what the initialisation recorded, so that exact comparisons of calls see only what
        // the test itself caused.
        activity->calls.clear();
    }
    // The second reset keeps hooks, counters and the bound activity of this test from reaching the
    // next one in the same process.
    ~ServiceWiringTest() override {
        Stop();
        ResetSlots();
    }
    // All of this is process-wide state that outlives a fixture. It is cleared both before and
    // after a test, so the result does not depend on which tests ran earlier.
    static void ResetSlots() {
        Game::ServiceHooks::ResetForTests();
        Game::MatchHooks::ResetForTests();
        Game::Scene::SceneHooks::ResetForTests();
        Game::GameHelper::ResetForTests();
        Game::GlobalPlayerListener::ResetForTests();
        Game::GlobalData::ResetForTests();
        Game::Native::NativePlatform::ResetForTests();
        Game::Native::AdPlugins::ResetForTests();
    }
    /// Ends a game of `mode` through the real listener of the mode.
    void EndGame(GameMode mode, bool win, int stars = 0) {
        // The mode is set before the listener is created and started, and the same value picks the
        // listener, so the two cannot disagree.
        Game::GlobalData::playMode = mode;
        Engine::SceneObject& go = engine().CreateObject("GameScene");
        Game::GameListener* listener = Game::GameListener::Create(&go, mode);
        ASSERT_NE(listener, nullptr);
        listener->StartGame();
        auto info = std::make_shared<Game::LevelEndInfo>();
        info->isWin = win;
        info->LevelId = 10001;
        info->Start = stars;
        Game::GameResponse::Instance()->OnGameEnd.Invoke(info);
        // Each game has its own object and listener, removed before the next game starts. The
        // exact versus counts rest on this: a listener left behind could count a later game again.
        engine().Destroy(&go);
        host->Step();
    }

    Game::PlayerInfo* profile = nullptr;
    std::shared_ptr<RecordingActivity> activity = std::make_shared<RecordingActivity>();
};

TEST_F(ServiceWiringTest, WindowsOfTheWindowManagerReachTheBannerRulesAndTheEntryCounters) {
    Bind();
    // Adverts on: the highest passed level is above 10009.
    profile->SetPlayerPassLvMax(10010);
    auto* manager = Game::UI::UIManager::Instance();

    manager->ShowWindow<LobbyWindow>(false);
    EXPECT_TRUE(activity->Called("ShowBottomADBannar bottom")) << activity->calls.size();
    EXPECT_EQ(Game::StatisticsListener::mode_select(), 1);
    EXPECT_TRUE(activity->Called("SendFlurryEvent 事件名称,mode_enter,mode_select,第1次,"));
    EXPECT_EQ(Game::ServiceHooks::Get().getAllShownWindows(), std::vector<std::string>{"LobbyWindow"});

    // The coin shop hides the banner; its hiding brings it back over the lobby.
    activity->calls.clear();
    // The lobby stays shown beneath the coin shop, which is why there is a banner to bring back
    // when the shop closes.
    manager->ShowWindow<BuyCoinWindow>(false);
    manager->HideWindow<BuyCoinWindow>(false);
    // The full sequence is compared: showing the shop sends just the hide, and closing it first
    // asks IsBannerSuc and then shows the banner. An extra event or a second show would fail here.
    EXPECT_EQ(activity->calls,
              (std::vector<std::string>{"HiddenBottomADBannar", "IsBannerSuc", "ShowBottomADBannar bottom"}));

    // The last banner window gone: hidden.
    activity->calls.clear();
    manager->HideWindow<LobbyWindow>(false);
    EXPECT_EQ(activity->calls, std::vector<std::string>{"HiddenBottomADBannar"});
    EXPECT_TRUE(Game::ServiceHooks::Get().getAllShownWindows().empty());
}

TEST_F(ServiceWiringTest, EndedGamesReachTheStatisticsWithTheirModeAndTurnTheAdvertsOn) {
    Bind();
    EndGame(GameMode::PlayAlone, false);
    EXPECT_TRUE(activity->Called("SendFlurryEvent 事件名称,arcade_level,lose_0,关卡ID: 10001,"));
    // A game played alone must leave the versus counters untouched.
    EXPECT_EQ(Game::StatisticsListener::play_vs_ai(), 0);
    activity->calls.clear();
    EndGame(GameMode::PlayAlone, true, 3);
    // A win sends two events, the star rating first and the finished level second.
    EXPECT_EQ(activity->calls,
              (std::vector<std::string>{"SendFlurryEvent 事件名称,level_star,three_star,关卡ID: 10001,",
                                        "SendFlurryEvent 事件名称,finish_a_level,win,关卡ID: 10001,"}));

    // For i from 0 to 8, the five even values play against a player and the four odd ones against
    // the computer, giving the 5 and 4 checked below.
    for (int i = 0; i < 9; ++i) EndGame(i % 2 ? GameMode::PlayWithAI : GameMode::PlayWithPlayer, true);
    EXPECT_EQ(Game::StatisticsListener::play_vs_ai(), 4);
    EXPECT_EQ(Game::StatisticsListener::play_vs_player(), 5);
    activity->calls.clear();
    EXPECT_FALSE(Game::GameHelper::ShowInterstitialAD());  // nine versus matches: adverts still off
    EXPECT_TRUE(activity->calls.empty());

    // The tenth versus match (5 + 5) turns the adverts on. It is a lost one, so matches count
    // whatever their result.
    EndGame(GameMode::PlayWithAI, false);
    EXPECT_TRUE(Game::GameHelper::IsEnableAdvertisement());
    EXPECT_TRUE(Game::GameHelper::ShowInterstitialAD());
    EXPECT_TRUE(activity->Called("ShowInterstitialAD"));
    activity->calls.clear();
    EXPECT_FALSE(Game::GameHelper::ShowInterstitialAD());  // paced: 120 s apart
    EXPECT_TRUE(activity->calls.empty());                  // refused before the native side is asked
}

TEST_F(ServiceWiringTest, TheMatchFlowsVideoEndsOnceThroughTheNativeCallback) {
    Bind();
    std::vector<bool> results;
    // The callback writes to a local by reference, so results must outlive every report delivered
    // in this test.
    Game::GameHelper::WatchAdvertisementVideo([&](bool watched) { results.push_back(watched); });
    EXPECT_TRUE(activity->Called("ShowRewardVideo"));
    SDKManager::Instance()->DeliverCallback("onVideoComplete", "");
    SDKManager::Instance()->DeliverCallback("onVideoComplete", "");  // a repeated report pays nothing
    EXPECT_EQ(results, std::vector<bool>{true});
    // The flag must be cleared when a video ends, or the next one could not be told from one still
    // running.
    EXPECT_FALSE(Game::GlobalData::isIn_AdvertisementVideo);

    Game::GameHelper::WatchAdvertisementVideo([&](bool watched) { results.push_back(watched); });
    SDKManager::Instance()->DeliverCallback("onVideoFailed", "");
    EXPECT_EQ(results, (std::vector<bool>{true, false}));

    activity->answers["IsRewardVideoSuc"] = false;  // no video ready: false at once, and the next is free
    // No callback is delivered after this call, so the third result can only come from within the
    // call itself.
    Game::GameHelper::WatchAdvertisementVideo([&](bool watched) { results.push_back(watched); });
    EXPECT_EQ(results, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(Game::GlobalData::isIn_AdvertisementVideo);
}

TEST_F(ServiceWiringTest, APaymentCreditsOnceWithBothProcessListenersInPlaceAndAFailureIsTold) {
    Game::GameMgr::Instance()->StartGame();  // a first run: the shipped economy table, ready at once
    Bind();
    Game::GlobalPlayerListener::Init();  // the start-up's player listener leaves payments to the crediting
    std::vector<std::string> popups;
    // Set after the constructor's wiring, so this recorder is what the crediting calls; it notes
    // the arguments instead of opening a window.
    Game::MatchHooks::Get().showGetCoinWindow = [&](const std::string& name, const std::string& key, int n) {
        popups.push_back(name + " " + key + " " + std::to_string(n));
    };
    Game::PlayerInfo& player = Game::DataMgr::Instance()->GamePlayerInfo();
    // The pack is credited to PlayerHealth, so its value is taken before the purchase.
    const int coins = player.PlayerHealth();
    const int pack = Game::ShoppingHelper::GoodsID_To_CoinCount("cuesportsplay_product2");
    // With a pack of 0 the balance check below would pass even if nothing were credited.
    ASSERT_GT(pack, 0);
    ASSERT_TRUE(Game::ShoppingHelper::Buy("cuesportsplay_product2"));
    SDKManager::Instance()->DeliverCallback("PaySuc", R"({"productId":"cuesportsplay_product2"})");
    // Were both listeners to credit the payment, the balance would rise by twice the pack and
    // popups would hold two entries.
    EXPECT_EQ(player.PlayerHealth(), coins + pack);
    EXPECT_EQ(popups, std::vector<std::string>{"get_coin coin " + std::to_string(pack)});

    // The failure box is a real window shown by the window manager, so its template has to be
    // registered before the failure arrives.
    Game::UI::UIFramework::RegisterGenericTemplates();
    SDKManager::Instance()->DeliverCallback("PayFailed", "x y");
    const std::vector<std::string> shown = Game::ServiceHooks::Get().getAllShownWindows();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "GenericMessageBoxWindow"), shown.end()) << shown.size();
}

TEST_F(ServiceWiringTest, ComingBackFromTheMatchFlowsInterstitialIsAnnouncedOnce) {
    Bind();
    profile->SetPlayerPassLvMax(10010);
    int announced = 0;
    auto onBack = Game::MsgEvent::MessageHandler::FromLambda(
        this, "onBack", [&](Game::MsgEvent::MessageEvent&) { ++announced; });
    Game::MsgEvent::MessageCenter::Instance()->AddListener("OnBackFromInterstitialAD", onBack, -1);
    ASSERT_TRUE(Game::GameHelper::ShowInterstitialAD());
    engine().SendApplicationPause(true);
    engine().SendApplicationPause(false);
    // A second resume without a pause between must not announce again; the count stays at 1.
    engine().SendApplicationPause(false);
    EXPECT_EQ(announced, 1);
    // The handler refers to the local counter, so it must be removed before the test returns.
    Game::MsgEvent::MessageCenter::Instance()->RemoveListener("OnBackFromInterstitialAD", onBack);
}

TEST_F(ServiceWiringTest, AVideoTheNativeSideNeverAnswersFailsAfterTheReturn) {
    Bind();
    std::vector<bool> results;
    Game::GameHelper::WatchAdvertisementVideo([&](bool watched) { results.push_back(watched); });
    engine().SendApplicationPause(true);
    engine().SendApplicationPause(false);
    // Stops at the first result and gives up after 60 steps, so a missing answer fails the check
    // below instead of hanging the test.
    for (int i = 0; i < 60 && results.empty(); ++i) host->Step();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(Game::GlobalData::isIn_AdvertisementVideo);
}

TEST_F(ServiceWiringTest, RatingAndMailReachTheNativeSideOnlyWhenBound) {
    // The desktop: no native activity is bound, so nothing goes out.
    Game::GameHelper::GotoComment();
    Game::GameHelper::GotoEmail_ContactUs();
    // The activity object exists already but is not yet registered as the current one, so an empty
    // list shows that neither request reached it.
    EXPECT_TRUE(activity->calls.empty());

    Bind();
    Game::GameHelper::GotoComment();
    Game::GameHelper::GotoEmail_ContactUs();
    EXPECT_TRUE(activity->Called("TurnToRate"));
    // Only the start of the line is compared, since the mail's arguments follow the method name;
    // exactly one mail must go out.
    EXPECT_EQ(std::count_if(activity->calls.begin(), activity->calls.end(),
                            [](const std::string& c) { return c.rfind("SendAndroidEMail", 0) == 0; }),
              1);
}

}  // namespace
