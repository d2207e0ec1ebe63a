/*
 * Checks the event strings that the statistics helper and listener send through the platform
 * bridge, and how the listener's counters grow. The fixture replaces the service hooks, so a test
 * plays the window system through onShow and ends a match through SendGameEnd. What is sent
 * collects in fx.bridge, where Sent() reads and empties it. Tests that expect output call
 * fx.BindBridge() first, and those about the listener call Init() before the first window or game
 * end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "framework/MsgEvent/MessageEvent.h"
#include "framework/MsgEvent/MessageType.h"
#include "services/ServicesFixture.h"
#include "services/Statistics/StatisticsHelper.h"
#include "services/Statistics/StatisticsListener.h"

namespace ServicesTest {
namespace {

using Game::StatisticsHelper;
using Game::StatisticsListener;
using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

class StatisticsTest : public ::testing::Test {
protected:
    StatisticsTest() {
        Game::ServiceHooks& hooks = Game::ServiceHooks::Get();
        // Keeps the show handler instead of connecting it to real windows. onShow stays empty
        // until the listener subscribes, and calling an empty std::function throws
        // std::bad_function_call.
        hooks.subscribeWindowEvents = [this](auto show, auto, auto) {
            onShow = show;
            return std::function<void()>([] {});
        };
        // Reads matchMode at the time of the call, so a test can change the mode between two shows
        // of the same window.
        hooks.gameMatchWindowMode = [this] { return matchMode; };
        hooks.readGameEnd = [](const Game::MsgEvent::MessageEvent& m) {
            return m.GetAs<Game::GameEndRecord>("end");
        };
        // Ball 0 gives type 0, balls 1 to 7 type 1, ball 8 type 2 and higher ids -1.
        hooks.ballIdToBallType = [](int id) { return id == 0 ? 0 : id < 8 ? 1 : id == 8 ? 2 : -1; };
        fx.Profile();
    }
    /// The event texts sent since the last look.
    Strings Sent() {
        Strings out = fx.bridge->TextArgs("SendFlurryEvent");
        // Empties all recorded calls, not just the events returned, so the next look starts from
        // nothing.
        fx.bridge->calls.clear();
        return out;
    }
    static void SendGameEnd(Game::GameEndRecord end) {
        Game::MsgEvent::MessageEvent message(Game::MsgEvent::MessageType::OnGameEnd);
        // The key "end" and the stored type GameEndRecord must match what the readGameEnd hook
        // above asks for.
        message.Set("end", std::any(std::move(end)));
        message.Send();
    }

    ServicesFixture fx;
    Game::ServiceHooks::WindowHandler onShow;
    std::optional<GameMode> matchMode;
};

// Pins the texts letter by letter, since the word in the third field is chosen from a number or
// flag: 3 stars become three_star, a lost level becomes lose.
TEST_F(StatisticsTest, EachHelperCallSendsItsExactString) {
    struct Case {
        std::function<void()> call;
        Strings sent;
    };
    // An empty list means the call must send nothing. Those rows lie just outside the accepted
    // numbers, such as 0 and 4 stars, relive type 3 or coin kinds 2 and -1.
    const Case cases[] = {
        {[] { StatisticsHelper::SendGetStar(10005, 3); }, {"事件名称,level_star,three_star,关卡ID: 10005,"}},
        {[] { StatisticsHelper::SendGetStar(10005, 1); }, {"事件名称,level_star,one_star,关卡ID: 10005,"}},
        {[] { StatisticsHelper::SendGetStar(10005, 0); }, {}},
        {[] { StatisticsHelper::SendGetStar(10005, 4); }, {}},
        {[] { StatisticsHelper::SendLevelFinish(10002, false); },
         {"事件名称,finish_a_level,lose,关卡ID: 10002,"}},
        {[] { StatisticsHelper::SendRelive(10003); }, {"事件名称,buy_extra_move,turn,关卡ID: 10003,"}},
        {[] { StatisticsHelper::SendReliveType(10003, 0); },
         {"事件名称,how_to_buy_extra_move,watch_ad,关卡ID: 10003,"}},
        {[] { StatisticsHelper::SendReliveType(10003, 2); },
         {"事件名称,how_to_buy_extra_move,give_up,关卡ID: 10003,"}},
        {[] { StatisticsHelper::SendReliveType(10003, 3); }, {}},
        {[] { StatisticsHelper::SendGetCoin(30, 0); }, {"事件名称,gain_coin,from_ad,30,"}},
        {[] { StatisticsHelper::SendGetCoin(30, 2); }, {}},
        {[] { StatisticsHelper::SendUseCoin(40, 1); }, {"事件名称,use_coin,buy_life,40,"}},
        {[] { StatisticsHelper::SendUseCoin(20, 2); }, {"事件名称,use_coin,cancel,20,"}},
        {[] { StatisticsHelper::SendUseCoin(20, -1); }, {}},
        {[] { StatisticsHelper::SendFirstPasslevel(10004); },
         {"事件名称,arcade_level,first_win,关卡ID: 10004,"}},
        {[] { StatisticsHelper::SendLevelLose(10004, 2); }, {"事件名称,arcade_level,lose_2,关卡ID: 10004,"}},
        {[] { StatisticsHelper::SendModeEnter(StatisticsHelper::ModeEnterType::play_vs_ai, 3); },
         {"事件名称,mode_enter,play_vs_ai,第3次,"}},
        // A three-star win of 10005: two lines, in this order.
        {[] {
             StatisticsHelper::SendGetStar(10005, 3);
             StatisticsHelper::SendLevelFinish(10005, true);
         },
         {"事件名称,level_star,three_star,关卡ID: 10005,", "事件名称,finish_a_level,win,关卡ID: 10005,"}},
    };
    // Without this the table's texts would not arrive: an unbound bridge receives no calls.
    fx.BindBridge();
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Names the row by its index when a comparison fails, as the rows have no names of their
        // own.
        SCOPED_TRACE(i);
        cases[i].call();
        EXPECT_EQ(Sent(), cases[i].sent);
    }
}

// The two records differ in id and c_levelType alone, so the word in the event must come from the
// type: 1 gives time, 0 gives turn.
TEST_F(StatisticsTest, ABoughtReliveNamesTheKindOfItsLevel) {
    auto record = [](int id, int type) {
        return Game::Json::Value{{"c_id", id},
                                 {"c_stage_id", 1},
                                 {"c_levelType", type},
                                 {"c_turn", 5},
                                 {"c_time", 60},
                                 {"c_star1", 1},
                                 {"c_star2", 2},
                                 {"c_star3", 3},
                                 {"c_pocketDouble", Game::Json::Value::array()},
                                 {"c_pocketDead", Game::Json::Value::array()},
                                 {"c_pocketIce", Game::Json::Value::array()}};
    };
    const Game::Json::Value rules{
        {"Levelinfo", Game::Json::Value::array({record(10007, 1), record(10008, 0)})}};
    // Must come before SendRelive, which looks up the level's type in these rules.
    Game::DataMgr::Instance()->GameLevelSetInfo().InitLevelSetInfo(&rules);
    fx.BindBridge();
    StatisticsHelper::SendRelive(10007);
    StatisticsHelper::SendRelive(10008);
    EXPECT_THAT(Sent(), ElementsAre("事件名称,buy_extra_move,time,关卡ID: 10007,",
                                    "事件名称,buy_extra_move,turn,关卡ID: 10008,"));
}

TEST_F(StatisticsTest, WindowShowsCountModeEntries) {
    fx.BindBridge();
    StatisticsListener::Init();
    // The shows are numbered 第1次 to 第3次. Checking the last text is enough here, and Sent() then
    // drops all three, so the list below starts with the level list.
    for (int i = 0; i < 3; ++i) onShow("LobbyWindow");
    EXPECT_EQ(Sent().back(), "事件名称,mode_enter,mode_select,第3次,");
    onShow("LevelListWindow");
    matchMode = GameMode::PlayWithAI;
    onShow("GameMatchWindow");
    matchMode = GameMode::PlayWithPlayer;
    onShow("GameMatchWindow");
    // This mode and the settings window must add nothing: five shows follow the lobby, but three
    // texts are expected.
    matchMode = GameMode::PlayForGuid;
    onShow("GameMatchWindow");
    onShow("SettingWindow");
    EXPECT_THAT(Sent(),
                ElementsAre("事件名称,mode_enter,mode_arcade,第1次,", "事件名称,mode_enter,mode_vs_ai,第1次,",
                            "事件名称,mode_enter,mode_vs_player,第1次,"));
    EXPECT_EQ(StatisticsListener::mode_select(), 3);
    // The count is kept in the player's profile too, under the same name the event carries.
    EXPECT_EQ(fx.Profile().GetPlayerLogicCountSumDict("mode_vs_player", 0), 1);
}

TEST_F(StatisticsTest, GameEndsCountVersusMatchesAndArcadeLosses) {
    fx.BindBridge();
    StatisticsListener::Init();
    // A versus match counts whether it is won or lost. The third field is true here and false in
    // the next record, and the two give 第1次 and 第2次.
    SendGameEnd({GameMode::PlayWithAI, -1, true, false, {}});
    SendGameEnd({GameMode::PlayWithAI, -1, false, false, {}});
    SendGameEnd({GameMode::PlayWithPlayer, -1, true, false, {}});
    // Through the ball hook 3, 8, 12 and 0 become types 1, 2, -1 and 0; the expected event for
    // this loss is lose_2.
    SendGameEnd({GameMode::PlayAlone, 10006, false, false, {3, 8, 12, 0}});
    SendGameEnd({GameMode::PlayAlone, 10006, false, true, {3}});    // relived: nothing
    SendGameEnd({GameMode::PlayAlone, 10006, true, false, {}});     // won: nothing
    SendGameEnd({GameMode::PlayForGuid, 10002, false, false, {}});  // tutorial: nothing
    EXPECT_THAT(Sent(),
                ElementsAre("事件名称,mode_enter,play_vs_ai,第1次,", "事件名称,mode_enter,play_vs_ai,第2次,",
                            "事件名称,mode_enter,play_vs_player,第1次,",
                            "事件名称,arcade_level,lose_2,关卡ID: 10006,"));
    EXPECT_EQ(StatisticsListener::play_vs_ai(), 2);
    EXPECT_EQ(StatisticsListener::play_vs_player(), 1);
}

// Counting must not depend on sending: the bridge object exists, but without BindBridge() no call
// may reach it.
TEST_F(StatisticsTest, UnboundCountersStillGrowButNothingIsSent) {
    Game::Native::NativePlatform::Get().currentActivity = fx.bridge;  // present, never bound
    StatisticsListener::Init();
    StatisticsListener::Init();  // once only: no double counting
    onShow("LobbyWindow");
    SendGameEnd({GameMode::PlayWithPlayer, -1, true, false, {}});
    StatisticsHelper::SendGetStar(10005, 3);
    EXPECT_EQ(StatisticsListener::mode_select(), 1);
    // This is the count that would show a second message subscription: one game end would then
    // give 2.
    EXPECT_EQ(StatisticsListener::play_vs_player(), 1);
    // Looks at the raw call list, so a call of another name would fail the test as well.
    EXPECT_TRUE(fx.bridge->calls.empty());
}

}  // namespace
}  // namespace ServicesTest
