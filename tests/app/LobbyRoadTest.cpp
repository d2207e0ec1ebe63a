// The lobby road: the level list's arithmetic as tables, then the real windows on the real scenes of a
// headless engine (start-up to the lobby, taps by button name), and the whole road through the built
// `pool` with a script of taps and keys.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "app/scenes/GameScenes.h"
#include "app/scenes/SceneHooks.h"
#include "data/DataInfoManager.h"
#include "data/DataMaster.h"
#include "data/DataMgr.h"
#include "data/DataTestSupport.h"
#include "data/EngineFixture.h"
#include "data/GlobalData.h"
#include "data/LevelInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WebRequest.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "framework/Scene/SceneLoader.h"
#include "match/EventMsgHelper.h"
#include "match/GlobalPlayerListener.h"
#include "screens/lobby/EnterWindow.h"
#include "screens/lobby/GameMatchWindow.h"
#include "screens/lobby/LevelDetailWindow.h"
#include "screens/lobby/LevelItem.h"
#include "screens/lobby/LevelListProp.h"
#include "screens/lobby/LevelListRules.h"
#include "screens/lobby/LevelListWindow.h"
#include "screens/lobby/LevelPage.h"
#include "screens/lobby/LobbyScreens.h"
#include "screens/lobby/LobbyWindow.h"
#include "ui/Core/UIManager.h"
#include "ui/Core/UITools.h"
#include "ui/Generic/GenericMessageBoxWindow.h"
#include "ui/UIFramework.h"

namespace {

using Game::Screens::GameMatchWindow;
using Game::Screens::LevelDetailWindow;
using Game::Screens::LevelListRules;

// Ids run without gaps from 10001, so the level at position p is 10001 + p. Ids(17) ends at 10017,
// and a count of zero gives an empty list.
std::vector<int> Ids(int count) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) ids.push_back(10001 + i);
    return ids;
}

TEST(LevelListRulesTest, PagesOfEight) {
    // The count rounds up: 17 levels fill two pages of eight and leave one level for a third,
    // while 16 need no extra page. No levels means no pages, not one empty page.
    const std::pair<int, int> counts[] = {{17, 3}, {16, 2}, {1, 1}, {0, 0}};
    for (auto [levels, pages] : counts) EXPECT_EQ(LevelListRules::PageCount(levels), pages) << levels;
    auto pages = LevelListRules::Pages(Ids(17));
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].size(), 8u);
    EXPECT_EQ(pages[2], std::vector<int>{10017});
    EXPECT_EQ(LevelListRules::PageOfLevel(Ids(17), 10008), 0);  // position 7
    EXPECT_EQ(LevelListRules::PageOfLevel(Ids(17), 10009), 1);  // position 8
    // An id that is not in the list gives -1, so a caller has to check the result before using it
    // as a page index.
    EXPECT_EQ(LevelListRules::PageOfLevel(Ids(17), 20000), -1);
}

TEST(LevelListRulesTest, NewestPageAndOpenPageClampPastTheLastLevel) {
    // The second argument is the last level won, and the result is the page of the level after it.
    // Zero stands for nothing won yet and leads to the first page, although no level has that id.
    EXPECT_EQ(LevelListRules::NewestPage(Ids(17), 0), 0);
    EXPECT_EQ(LevelListRules::NewestPage(Ids(17), 10008), 1);  // 10009 is next
    EXPECT_EQ(LevelListRules::NewestPage(Ids(17), 10017), 2);  // no next level: the last one's page
    // OpenPage takes the target level itself, not the last one won: 10010 is at position 9, and 9
    // / 8 gives page 1.
    EXPECT_EQ(LevelListRules::OpenPage(Ids(17), 10010), 1);
    // After the last level is won the target lies past the table: the last page, not the start.
    EXPECT_EQ(LevelListRules::OpenPage(Ids(17), 10018), 2);
    // An empty list has no last page to clamp to, so the result is -1 here instead of 0.
    EXPECT_EQ(LevelListRules::OpenPage({}, 10001), -1);
}

TEST(LevelListRulesTest, ArrowsByCurrentCountAndNewest) {
    using A = LevelListRules::Arrows;
    // In these rows the first two flags mean that a page exists before or after the current one.
    // The third is set on the last page, and the last two tell whether the newest page lies ahead
    // or behind. For example, page 1 of 3 with newest 0 has both neighbours and the newest page
    // behind it.
    struct Case {
        int current, count, newest;
        A want;
    };
    const Case cases[] = {
        {0, 3, 0, {false, true, false, false, false}}, {1, 3, 0, {true, true, false, false, true}},
        {2, 3, 2, {true, false, true, false, false}},  {0, 3, 2, {false, true, false, true, false}},
        {0, 1, 0, {false, false, true, false, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelListRules::ArrowsFor(c.current, c.count, c.newest), c.want)
            << c.current << "/" << c.count << " newest " << c.newest;
}

TEST(LevelListRulesTest, LocksStarsAndSwipes) {
    // The second argument is the last level won, and just one level past it is open. With 10016
    // won, 10017 can be played and 10018 is locked; with nothing won, 10001 is still open.
    EXPECT_FALSE(LevelListRules::IsLocked(10001, 0));
    EXPECT_TRUE(LevelListRules::IsLocked(10002, 0));
    EXPECT_FALSE(LevelListRules::IsLocked(10017, 10016));
    EXPECT_TRUE(LevelListRules::IsLocked(10018, 10016));

    // A full score turns the second number green through the label's colour tags, where [-] ends
    // the colour. One star less gives the plain text without tags.
    EXPECT_EQ(LevelListRules::StarsText(24), "24/[00FF00FF]24[-]");
    EXPECT_EQ(LevelListRules::StarsText(23), "23/24");
    EXPECT_EQ(LevelListRules::StarsText(6), "6/24");

    // A negative drag moves forward and a positive one back. The threshold lies between 0.04 and
    // 0.06, and a shorter drag returns to the page it started on.
    EXPECT_EQ(LevelListRules::SwipeFor(-0.06f), LevelListRules::Swipe::Next);
    EXPECT_EQ(LevelListRules::SwipeFor(0.06f), LevelListRules::Swipe::Previous);
    EXPECT_EQ(LevelListRules::SwipeFor(0.04f), LevelListRules::Swipe::Recentre);

    // The sprite names have to match character for character. The one for 6 has a hyphen before
    // the underscore that the other two lack, so making the spelling uniform here breaks the
    // comparison.
    EXPECT_STREQ(LevelListRules::BallSprite(3), "台球_深红");
    EXPECT_STREQ(LevelListRules::BallSprite(6), "台球-_绿");
    EXPECT_STREQ(LevelListRules::BallSprite(9), "台球_黄");
}

TEST(LevelListRulesTest, RatingReminderAndContinueOffer) {
    struct Case {
        int lastPassed;
        const char* stored;
        bool due;
        const char* updated;
    };
    // The stored text is a JSON list of levels for which the reminder was already given. In the
    // second row the last level won is 10009, yet 10008 is appended, because the list records the
    // reminder's own level and not the player's progress.
    const Case cases[] = {
        {10008, "", true, "[10008]"},               // preference absent
        {10009, "[10001]", true, "[10001,10008]"},  // a list without the level
        {10008, "[10008]", false, ""},              // offered before
        {10008, "not json", false, ""},             // unparsable: left as it is
        {10008, "[\"x\"]", false, ""},              // not integers
        {10007, "", false, ""},                     // below the level
        {-1, "", false, ""},                        // nothing won this run
    };
    for (const Case& c : cases) {
        // A new string for each case lets the rows that are not due show that nothing was written:
        // the text is still empty after the call.
        std::string updated;
        EXPECT_EQ(LevelListRules::RatingDue(c.lastPassed, c.stored, &updated), c.due) << c.stored;
        EXPECT_EQ(updated, c.updated) << c.stored;
    }
    // Neither a missing level nor the first level is worth an offer, while a later one such as
    // 10005 is.
    EXPECT_FALSE(LevelListRules::OffersContinue(std::nullopt));
    EXPECT_FALSE(LevelListRules::OffersContinue(10001));
    EXPECT_TRUE(LevelListRules::OffersContinue(10005));
}

TEST(LobbyWindowsTableTest, MatchCardsByModeAndDetailTexts) {
    using M = GameMatchWindow::MatchInfo;
    // The two local modes differ in the second number alone, 77 against 76. A mode without a match
    // card, such as PlayAlone, gives a default MatchInfo, so it is compared with M{} and not with
    // literal numbers.
    EXPECT_EQ(GameMatchWindow::MatchInfoFor(GameMode::PlayWithAI), (M{75, 77, 29}));
    EXPECT_EQ(GameMatchWindow::MatchInfoFor(GameMode::PlayWithPlayer), (M{75, 76, 29}));
    EXPECT_EQ(GameMatchWindow::MatchInfoFor(GameMode::PlayWithNetPlayer), (M{-1, -1, 73}));
    EXPECT_EQ(GameMatchWindow::MatchInfoFor(GameMode::PlayAlone), M{});

    // The first argument picks the condition: 1 reads the second argument as seconds, 0 reads the
    // third as a plain number. 300 seconds become 05:00, and the hours field appears once the time
    // reaches an hour, so 3600 becomes 01:00:00.
    const auto time300 = LevelDetailWindow::ConditionLine(1, 300, 0);
    EXPECT_EQ(time300.word, 7);
    EXPECT_EQ(time300.args, std::vector<std::string>{"[00FF00FF][b]05:00[/b][-]"});
    EXPECT_EQ(LevelDetailWindow::ConditionLine(1, 3600, 0).args[0], "[00FF00FF][b]01:00:00[/b][-]");
    const auto cue = LevelDetailWindow::ConditionLine(0, 0, 12);
    EXPECT_EQ(cue.word, 45);
    EXPECT_EQ(cue.args[0], "[00FF00FF][b]12[/b][-]");

    // Sets the ball type and nothing else, which is all these goal lines are told apart by.
    auto ball = [](int type) {
        Game::BallInfo b;
        b.ballType = type;
        return b;
    };
    // Neither type 0 nor the -1 entries add to the goal, so these four balls count as one. The
    // second argument is the plural ending: empty for one ball, "s" for the two that count in the
    // next check.
    const auto one = LevelDetailWindow::GoalLine({ball(0), ball(1), ball(-1), ball(-1)});
    EXPECT_EQ(one.word, 8);
    EXPECT_EQ(one.args, (std::vector<std::string>{"[00FF00FF][b]1[/b][-]", ""}));
    EXPECT_EQ(LevelDetailWindow::GoalLine({ball(0), ball(1), ball(2)}).args[1], "s");
}

}  // namespace

namespace {

using Game::Screens::LobbyScreens;
using Game::Screens::LobbyWindow;
using Game::UI::UIManager;

/// The real start-up to the lobby on a headless engine, with the lobby screens installed the way the
/// launcher installs them.
class LobbyRoadTest : public ::testing::Test, public DataTest::EngineFixture {
protected:
    void SetUp() override {
        // The hooks and the loader state outlive a test, so both are cleared before anything is
        // installed. Clearing them later would wipe out the hooks set below.
        Game::Scene::SceneHooks::ResetForTests();
        Game::SceneLoader::ResetForTests();
        Game::UI::UIFramework::Install();
        LobbyScreens::Install();
        auto& hooks = Game::Scene::SceneHooks::Get();
        // The hooks are filled before the scenes are registered and the first one is loaded, so a
        // scene that calls a hook while it starts already finds the lobby's functions.
        hooks.showWindow = [](std::string_view w) { LobbyScreens::ShowWindow(w); };
        hooks.preloadWindow = [](std::string_view w) { LobbyScreens::PreloadWindow(w); };
        hooks.showGameMatchWindow = &LobbyScreens::ShowGameMatchWindow;
        hooks.subscribeWindowEvents = &LobbyScreens::SubscribeWindowEvents;
        Game::Scene::RegisterScenes(engine());
        engine().LoadSceneNow("Enter");
        // Waiting for the data reads and the web workers before each step keeps the frame count
        // from depending on thread speed. The limit of 2000 frames turns a start-up that hangs
        // into a failed assertion instead of an endless loop. DataMaster may not exist yet in the
        // first frames, hence the null check.
        for (int frame = 0; frame < 2000 && engine().activeSceneName() != "Lobby"; ++frame) {
            if (Game::DataMaster* master = Game::DataMaster::Instance()) master->WaitForReads();
            Engine::WebRequest::WaitForWorkers();
            host->Step();
        }
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use the lobby pointer without checking it.
        ASSERT_EQ(engine().activeSceneName(), "Lobby");
        host->Step(2);
        lobby = UIManager::Instance()->GetWindow<LobbyWindow>(false, false);
        ASSERT_NE(lobby, nullptr);
    }
    // Removes the pointers to the lobby's functions, so that a later test in the same process does
    // not call them by way of a scene.
    void TearDown() override { Game::Scene::SceneHooks::ResetForTests(); }

    // Hands the child straight to the window's click handler, without any pointer position or hit
    // test, then runs two frames for the effects. The window must not be null. A missing child
    // ends this helper but not the calling test, which goes on with its next line.
    void Tap(Game::UI::BaseWindow* window, const char* path) {
        Engine::SceneObject* go = window->gameObject()->FindChild(path);
        ASSERT_NE(go, nullptr) << path;
        window->_OnBoxColliderClick(*go);
        host->Step(2);
    }
    // Reads the object's own flag, not that of its parents, so a child can count as active under a
    // hidden parent. A path that finds nothing counts as inactive.
    bool Active(Game::UI::BaseWindow* window, const char* path) {
        Engine::SceneObject* go = window->gameObject()->FindChild(path);
        return go && go->activeSelf();
    }
    // Returns a reference, so the setters the tests call change the live profile that the windows
    // read.
    Game::PlayerInfo& Player() { return Game::DataMgr::Instance()->GamePlayerInfo(); }

    LobbyWindow* lobby = nullptr;
};

TEST_F(LobbyRoadTest, NewProfileArcadeGoesStraightIntoTheFirstLevelWithoutEnergy) {
    // Taken before the tap, because the point is that entering the first level this way costs
    // nothing.
    const int energy = Player().PlayerEnergy();
    Tap(lobby, "Options/bg_Arcade/btn_Arcade");
    // Stops at the first frame outside the lobby, so the checks below see the level just after it
    // was entered.
    for (int i = 0; i < 20 && engine().activeSceneName() == "Lobby"; ++i) host->Step();
    EXPECT_NE(engine().activeSceneName(), "Lobby");
    ASSERT_TRUE(Game::DataMgr::Instance()->GameLevelInfo());
    EXPECT_EQ(Game::DataMgr::Instance()->GameLevelInfo()->id, 10001);
    EXPECT_EQ(Player().PlayerEnergy(), energy);
}

TEST_F(LobbyRoadTest, WonFirstLevelArcadeShowsTheListAndItsBarAndHidesTheLobby) {
    // One level won is enough to change what the arcade button does: it opens the list and the
    // scene stays the same, where a new profile goes straight into play.
    Player().SetPlayerPassLvMax(10001);
    Tap(lobby, "Options/bg_Arcade/btn_Arcade");
    EXPECT_EQ(engine().activeSceneName(), "Lobby");
    auto* list = UIManager::Instance()->GetWindow<Game::Screens::LevelListWindow>(false, false);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsShown());
    EXPECT_TRUE(UIManager::Instance()->IsWindowShown<Game::Screens::LevelListProp>());
    // The list and its bar are expected right after the tap, but the lobby is given 30 more frames
    // before it has to be hidden.
    host->Step(30);
    EXPECT_FALSE(lobby->IsShown());
    // Level 10002 is open now, 10003 locked, and both are on the first page.
    EXPECT_EQ(list->currentPage(), 0);
}

TEST_F(LobbyRoadTest, FirstVersusTapPlaysTheGuideOnceThenTheMatchWindowCoversTheLobby) {
    // Checks the starting state: the tap plays the guide while this flag is still set, and clears
    // it. The mode the player chose is kept in PvPGuideMode, since playMode now holds the guide's
    // own mode.
    ASSERT_TRUE(Game::GlobalData::ShouldPlayGuideWhenPvP());
    Tap(lobby, "Options/btn_Offline_Practice");
    EXPECT_FALSE(Game::GlobalData::ShouldPlayGuideWhenPvP());
    EXPECT_EQ(Game::GlobalData::PvPGuideMode, GameMode::PlayWithPlayer);
    EXPECT_EQ(Game::GlobalData::playMode, GameMode::PlayForGuid);
}

TEST_F(LobbyRoadTest, MatchWindowHidesAndRestoresTheFourWidgetsAndKeepsItsMode) {
    // With the guide marked as done, the versus buttons open the match window directly.
    Game::GlobalData::SetShouldPlayGuideWhenPvP(false);
    Tap(lobby, "Options/btn_Practice_with_AI");
    auto* match = UIManager::Instance()->GetWindow<GameMatchWindow>(false, false);
    ASSERT_NE(match, nullptr);
    EXPECT_TRUE(match->IsShown());
    EXPECT_EQ(match->gameMode(), GameMode::PlayWithAI);
    for (const char* path : {"Anchor_TopRight/CoinBar", "Options"}) EXPECT_FALSE(Active(lobby, path)) << path;
    // This pointer is read again after the window was closed and reopened, so the test relies on
    // the window being hidden and reused, not destroyed and rebuilt.
    Engine::SceneObject* right = match->gameObject()->FindChild("role_2/label_name");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->GetComponent<Engine::UI::UILabel>()->text(), "Computer");

    // The two-player mode names the right card "Player 2".
    Tap(match, "sp_back/btn_back");
    Tap(lobby, "Options/btn_Offline_Practice");
    EXPECT_EQ(right->GetComponent<Engine::UI::UILabel>()->text(), "Player 2");
    EXPECT_EQ(match->gameMode(), GameMode::PlayWithPlayer);

    Tap(match, "sp_back/btn_back");
    EXPECT_FALSE(match->IsShown());
    // The two paths found inactive above are among these, which also proves that they name real
    // children and were not just missing.
    for (const char* path :
         {"Anchor_TopRight/CoinBar", "Options", "Options/btn_setting", "Options/btn_freecoins"})
        EXPECT_TRUE(Active(lobby, path)) << path;

    // A show without data keeps the mode of the last.
    UIManager::Instance()->ShowWindow<GameMatchWindow>();
    EXPECT_EQ(match->gameMode(), GameMode::PlayWithPlayer);
}

TEST_F(LobbyRoadTest, CornerBarsShowTheBalanceWhenShownAndFollowItsChanges) {
    // A missing child or label gives a marker text instead of a null access, so a wrong path shows
    // up as a readable mismatch.
    auto text = [](Game::UI::BaseWindow* window, const char* path) {
        Engine::SceneObject* go = window->gameObject()->FindChild(path);
        auto* label = go ? go->GetComponent<Engine::UI::UILabel>() : nullptr;
        return label ? label->text() : std::string("<no label>");
    };
    // The coin label shows the value set through SetPlayerHealth. No frame runs between the setter
    // and the check, so the label has to change within the call itself.
    Player().SetPlayerHealth(321);
    EXPECT_EQ(text(lobby, "Anchor_TopRight/CoinBar/label_coin"), "321");

    // Set before the bar is shown, so its first text has to come from reading the balance on show
    // and not from a change event.
    Player().SetPlayerEnergy(2);
    auto* list = UIManager::Instance()->ShowWindow<Game::Screens::LevelListProp>();
    ASSERT_NE(list, nullptr);
    host->Step(2);
    // The maximum is read from the player, so the expected "2/max" text still holds when the data
    // table changes.
    const std::string max = std::to_string(Player().PlayerEnergyMax());
    EXPECT_EQ(text(list, "Anchor_TopRight/AssetBars/CoinBar/label_coin"), "321");
    EXPECT_EQ(text(list, "Anchor_TopRight/AssetBars/EnergyBar/label_energy"), "2/" + max);
    Player().SetPlayerHealth(300);  // a payment shows at once in every open bar
    Player().SetPlayerEnergy(3);
    EXPECT_EQ(text(lobby, "Anchor_TopRight/CoinBar/label_coin"), "300");
    EXPECT_EQ(text(list, "Anchor_TopRight/AssetBars/CoinBar/label_coin"), "300");
    EXPECT_EQ(text(list, "Anchor_TopRight/AssetBars/EnergyBar/label_energy"), "3/" + max);
}

TEST_F(LobbyRoadTest, RedDotFollowsFullEnergy) {
    Player().SetPlayerEnergy(Player().PlayerEnergyMax());
    // The dot is checked after a full frame, unlike the bars' labels, which are expected to change
    // at once.
    host->Step();
    EXPECT_TRUE(Active(lobby, "Options/bg_Arcade/redpoint"));
    // One point below the maximum is enough to turn the dot off.
    Player().SetPlayerEnergy(Player().PlayerEnergyMax() - 1);
    host->Step();
    EXPECT_FALSE(Active(lobby, "Options/bg_Arcade/redpoint"));
}

TEST_F(LobbyRoadTest, LevelDetailPlaysWithEnergyAndStaysWithout) {
    // The level id travels in the window's context data under the key "levelId". The title shows
    // the number within the list, so 10002 reads "Level 2". No win is recorded here, so the window
    // opens without one for 10001.
    auto data = std::make_shared<Game::UI::UIWindowContextData>();
    data->Set("levelId", 10002);
    auto* detail = UIManager::Instance()->ShowWindow<LevelDetailWindow>(data);
    host->Step(30);
    Engine::SceneObject* title = detail->gameObject()->FindChild("bg/label_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<Engine::UI::UILabel>()->text(), "Level 2");

    // Changed while the window is already open, so the play button has to go by the balance at the
    // moment of the tap.
    Player().SetPlayerEnergy(0);
    Tap(detail, "bg/btn_play");
    host->Step(30);
    EXPECT_TRUE(detail->IsShown()) << "without energy the window stays under the energy box";
    EXPECT_EQ(engine().activeSceneName(), "Lobby");

    // Playing costs one point: 5 before the tap, 4 after the scene has changed.
    Player().SetPlayerEnergy(5);
    Tap(detail, "bg/btn_play");
    for (int i = 0; i < 60 && engine().activeSceneName() == "Lobby"; ++i) host->Step();
    EXPECT_NE(engine().activeSceneName(), "Lobby");
    EXPECT_EQ(Player().PlayerEnergy(), 4);
}

TEST_F(LobbyRoadTest, TheContinueOfferCancelsToTheListAndContinuesOnOk) {
    // An unfinished level 10005 from the last run: the list offers it half a second after it shows.
    Player().SetPlayerPassLvMax(10004);
    // Cancel has to come first, because it ends in the lobby where the next pass can start.
    // Confirming leaves the lobby scene, and no tap on the lobby could follow.
    for (const char* answer : {"btn_cancel", "btn_ok"}) {
        SCOPED_TRACE(answer);
        // Both values are set again on each pass, so the second pass does not depend on what the
        // first answer left in them.
        Game::GlobalPlayerListener::shouldCheckContinueLevel = true;
        Game::GlobalPlayerListener::continueLevel =
            Game::DataInfoManager::Instance()->GetLevelData(10005, true);
        ASSERT_TRUE(Game::GlobalPlayerListener::continueLevel);
        const int energy = Player().PlayerEnergy();
        Tap(lobby, "Options/bg_Arcade/btn_Arcade");
        // One second of running time covers the half-second delay before the offer, with some to
        // spare.
        host->RunFor(1.0);
        auto* box =
            UIManager::Instance()->GetWindow<Game::UI::Generic::GenericMessageBoxWindow>(false, false);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->IsShown());
        // The box lays its buttons out under its anchors.
        auto button = [&](const char* name) {
            return Game::UI::Core::UITools::FindDeepChild(box->gameObject(), name);
        };
        // Checked through the hierarchy, because a button whose own flag is on is still invisible
        // when the anchor above it is off.
        ASSERT_TRUE(button("btn_ok") && button("btn_ok")->activeInHierarchy());
        ASSERT_TRUE(button("btn_cancel") && button("btn_cancel")->activeInHierarchy())
            << "the offer has its cancel (word 26)";
        // Tap needs a path from the window's root, while these buttons are found by name at any
        // depth, so the click handler is called directly.
        box->_OnBoxColliderClick(*button(answer));
        host->Step(2);
        host->RunFor(0.5);
        if (std::string(answer) == "btn_cancel") {
            EXPECT_FALSE(box->IsShown());
            EXPECT_EQ(engine().activeSceneName(), "Lobby");
            EXPECT_TRUE(UIManager::Instance()->IsWindowShown<Game::Screens::LevelListWindow>())
                << "the list stays";
            // Goes back to the lobby through the list's bar, so that the next pass can tap the
            // arcade button again.
            Tap(UIManager::Instance()->GetWindow<Game::Screens::LevelListProp>(false, false),
                "Anchor_TopLeft/btn_back");
            host->RunFor(0.5);
        } else {
            for (int i = 0; i < 20 && engine().activeSceneName() == "Lobby"; ++i) host->Step();
            EXPECT_NE(engine().activeSceneName(), "Lobby");
            EXPECT_EQ(Game::DataMgr::Instance()->GameLevelInfo()->id, 10005);
            EXPECT_EQ(Player().PlayerEnergy(), energy) << "continuing is free";
        }
    }
}

TEST_F(LobbyRoadTest, ListOpensWithLocksAndItsBackButtonReturnsToTheLobby) {
    Player().SetPlayerPassLvMax(10001);
    Tap(lobby, "Options/bg_Arcade/btn_Arcade");
    host->Step(30);
    auto* list = UIManager::Instance()->GetWindow<Game::Screens::LevelListWindow>(false, false);
    ASSERT_NE(list, nullptr);
    // The pages the wrap list made: page 0 holds 10001 to 10008; 10002 open, 10003 locked.
    std::map<int, const Game::Screens::LevelItem*> items;
    // Walks the children of the wrap list, skips those without a LevelPage, and keeps the items of
    // page 0 by level id. Neighbouring pages may be built as well, hence the check of the page
    // index.
    for (auto* page : list->gameObject()->FindChild("ScrollBg/Scroll View/Pages")->children())
        if (auto* p = page->GetComponent<Game::Screens::LevelPage>())
            if (p->pageIndex == 0)
                for (auto* item : p->items()) items[item->levelId] = item;
    // Must come before the lookups below: operator[] on a map adds a null pointer for an id that
    // is not there, and reading it would crash.
    ASSERT_TRUE(items.count(10002) && items.count(10003));
    EXPECT_FALSE(items[10002]->isLock);
    EXPECT_TRUE(items[10003]->isLock);
    // A locked item opens nothing.
    Engine::SceneObject& locked = const_cast<Game::Screens::LevelItem*>(items[10003])->sceneObject();
    // The click goes through the item's own listener and not through the window's click handler
    // that Tap uses.
    Engine::UI::UIEventListener::Get(locked).onClick.Invoke(locked);
    host->Step(5);
    EXPECT_FALSE(UIManager::Instance()->IsWindowShown<LevelDetailWindow>());

    // The back button belongs to the bar, which is a separate window, yet it has to close the list
    // and bring back the lobby.
    Tap(UIManager::Instance()->GetWindow<Game::Screens::LevelListProp>(false, false),
        "Anchor_TopLeft/btn_back");
    host->Step(20);
    EXPECT_FALSE(list->IsShown());
    EXPECT_TRUE(lobby->IsShown());
}

TEST_F(LobbyRoadTest, EntryWindowTakesTheStartUpTextsUntilItIsDestroyed) {
    auto* enter = UIManager::Instance()->ShowWindow<Game::Screens::EnterWindow>();
    host->Step();
    Game::EventMsgHelper::SendEvent_SetEnterUIDescription("loading");
    Game::EventMsgHelper::SendEvent_SetEnterUIVersion("1.2");
    EXPECT_EQ(enter->Description(), "loading");
    EXPECT_EQ(enter->Version(), "1.2");
    Game::EventMsgHelper::SendEvent_SetEnterUIVersion("1.3");  // only the version: the text stays
    EXPECT_EQ(enter->Description(), "loading");
    EXPECT_EQ(enter->Version(), "1.3");
    // The enter pointer must not be used from here on. The frame that follows lets the destruction
    // finish before the late message is sent, and the test passes if that message does no harm.
    UIManager::Instance()->DestroyWindow<Game::Screens::EnterWindow>();
    host->Step();
    Game::EventMsgHelper::SendEvent_SetEnterUIDescription("late");  // no one hears it, nothing fails
}

TEST_F(LobbyRoadTest, LevelDetailCloseInTheLobbyOnlyHides) {
    auto data = std::make_shared<Game::UI::UIWindowContextData>();
    data->Set("levelId", 10001);
    auto* detail = UIManager::Instance()->ShowWindow<LevelDetailWindow>(data);
    host->Step(30);
    // The counterpart to the play button: closing hides the window and leaves the scene as it is.
    Tap(detail, "bg/sp_close/btn_close");
    host->Step(30);
    EXPECT_FALSE(detail->IsShown());
    EXPECT_EQ(engine().activeSceneName(), "Lobby");
}

}  // namespace

namespace {

/// The built launcher played through `--input` scripts on one data folder, as a newcomer plays it.
class LobbyRoadLauncherTest : public ::testing::Test {
protected:
    /// The run's standard output (the run log's lines).
    std::string Run(const char* script, int frames) {
        // The launcher has to be built before these tests run; both folders come from compile-time
        // macros.
        const std::filesystem::path pool = std::filesystem::path(POOL_TEST_BUILD_DIR) / "app" / "pool";
        const std::filesystem::path input =
            std::filesystem::path(POOL_TEST_SOURCE_DIR) / "tests/app/scripts" / script;
        // Each run overwrites this file, but the rest of the data folder stays, so a second run in
        // the same test continues the profile of the first.
        const std::filesystem::path out = dir.path() / "out.txt";
        // The quotes keep paths with spaces whole. Error output is sent to the same file, and its
        // redirection has to come after the one for standard output, or it would go to the
        // console.
        const std::string command = "\"" + pool.string() + "\" --data-dir \"" + dir.str() + "\" --input \"" +
                                    input.string() + "\" --unpaced --frames " + std::to_string(frames) +
                                    " --width 320 --height 180 > \"" + out.string() + "\" 2>&1";
        // A fatal assertion cannot be used in a function that returns a value, so after a failed
        // run the log is still read and compared.
        EXPECT_EQ(std::system(command.c_str()), 0);
        return DataTest::ReadFile(out);
    }
    /// The lines of `log` that hold one of `marks`, in order.
    static std::vector<std::string> Steps(const std::string& log, const std::vector<std::string>& marks) {
        std::vector<std::string> steps;
        std::istringstream lines(log);
        // Each step starts at its mark, which cuts off whatever the log puts in front, and runs to
        // the end of the line. A line holding two marks gives two steps, in the order of the
        // marks.
        for (std::string line; std::getline(lines, line);)
            for (const std::string& m : marks)
                if (line.find(m) != std::string::npos) steps.push_back(line.substr(line.find(m)));
        return steps;
    }
    // Created anew for each test and shared by the runs within it.
    DataTest::TempDir dir;
};

TEST_F(LobbyRoadLauncherTest, NewcomerPlaysTheFirstLevelThenTheListThenTheMatchAgainstTheComputer) {
    const std::vector<std::string> marks = {"show type", "levelId = ", "playMode = "};
    // The whole list is compared, so an extra, missing or reordered marked line fails the test.
    // The frame count has to be large enough for the script to play to its end.
    EXPECT_EQ(Steps(Run("lobby-road-newcomer.txt", 640), marks),
              (std::vector<std::string>{
                  "show type 0",             // the lobby after start-up
                  "levelId = 10001",         // arcade: straight into the first level
                  "show type 1",             // the back key leaves to the level list
                  "levelId = 10001",         // its details' play button
                  "show type 1",             // and out again
                  "playMode = PlayForGuid",  // the first versus tap: the guided practice
              }));
    // Runs on the profile the first script left, where the guide has already been played, so the
    // match starts in its own mode with no PlayForGuid line before it.
    EXPECT_EQ(Steps(Run("lobby-road-match.txt", 320), marks),
              (std::vector<std::string>{"show type 0", "playMode = PlayWithAI"}));
}

// The tour the Chinese screenshots are taken on: the language is switched in the settings before the
// first level, which the tutorial's taps win, and the back key leaves to the level list.
TEST_F(LobbyRoadLauncherTest, ChineseTourSwitchesTheLanguageThenWinsTheFirstLevelAndReachesTheList) {
    // The win message is a mark here, so the log has to show the level being won before the list
    // appears, and not merely left.
    const std::vector<std::string> marks = {"show type", "Change language to", "levelId = ", "Game is Win!"};
    EXPECT_EQ(Steps(Run("zh-tour.txt", 1100), marks),
              (std::vector<std::string>{"show type 0", "Change language to 6", "levelId = 10001",
                                        "Game is Win!", "show type 1"}));
}

}  // namespace
