/*
 * Exercises the single-player screens, from pure helper functions up to chains of windows driven
 * by taps on their buttons. The fixture tests show a window through UIManager or let the game open
 * it, advance frames with Step or RunFor, then read widgets, the time scale or the player's
 * balance. Requests that leave the screens go through the function slots of MatchHooks, which some
 * tests replace with lambdas to record what was asked. The level rules, prices, play mode and
 * balance are reached through statics and singletons, so a test sets them before it shows the
 * window that depends on them.
 */
#include <gtest/gtest.h>

#include "data/DataInfoManager.h"
#include "data/GlobalData.h"
#include "data/JsonRead.h"
#include "engine/ui/UILabel.h"
#include "framework/MsgEvent/MessageCenter.h"
#include "framework/Routine/GameSystem.h"
#include "match/GameHelper.h"
#include "match/SinglePlayerGameListener.h"
#include "screens/play/GameMenuMultiWindow.h"
#include "screens/play/GameMenuWindow.h"
#include "screens/play/GamePlayWindowBase.h"
#include "screens/play/GoBackToLastRoundWindow.h"
#include "screens/play/NumEffWindow.h"
#include "screens/play/PlayScreens.h"
#include "screens/play/Quit_or_Reset_RemindWindow.h"
#include "screens/play/ScorePanel.h"
#include "screens/play/StarEff.h"
#include "screens/results/GameLoseReliveWindow.h"
#include "screens/results/GameLoseTryAgainWindow.h"
#include "screens/results/GameLoseWindow.h"
#include "screens/results/ResultTemplates.h"
#include "tests/screens/common/PlayedTable.h"
#include "tests/screens/common/ScreensFixture.h"
#include "ui/Core/UITools.h"

using namespace Game::Screens;
using Game::UI::UIManager;

namespace {

TEST(ScoreBar, ThreeSegmentsOneFloorAndFull) {
    struct Case {
        int score;
        float value;
    };
    // The first threshold sits at 0.33 of the bar. 150 is halfway from 100 to 200, so half of the
    // next 0.33 is added: 0.33 + 0.165 = 0.495. By the same rule a score of 1 would give only
    // 0.0033, but 0.037 is expected, because a tiny positive score is raised to a minimum while 0
    // stays empty. 400 fills the bar and 900 is held at full.
    const Case cases[] = {{150, 0.495f}, {1, 0.037f}, {0, 0.f}, {100, 0.33f}, {400, 1.f}, {900, 1.f}};
    for (const Case& c : cases)
        EXPECT_NEAR(ScorePanel::BarValue(c.score, 100, 200, 400), c.value, 1e-4f) << c.score;
}

// The flag lets the stripes through: {12, 0} ends up empty without it, while 9 and 12 stay with
// it. The black is dropped from {3, 8, 1} because 1 and 3 are still on the table, but kept in {0,
// 8}, where nothing else remains once the cue ball is taken out. The vectors are compared in
// order, so {3, 8, 1} must also come back sorted.
TEST(TargetBalls, TheCueBallStripesAndAnEarlyBlackAreLeftOut) {
    EXPECT_EQ(GamePlayWindowBase::FilterTargets({0, 8}, false), (std::vector<int>{8}));
    EXPECT_EQ(GamePlayWindowBase::FilterTargets({3, 8, 1}, false), (std::vector<int>{1, 3}));
    EXPECT_EQ(GamePlayWindowBase::FilterTargets({9, 0, 12}, true), (std::vector<int>{9, 12}));
    EXPECT_EQ(GamePlayWindowBase::FilterTargets({12, 0}, false), (std::vector<int>{}));
}

TEST(StarFlight, TheCurvePassesThroughItsPoints) {
    const std::vector<glm::vec3> open{{0, 0, 0}, {50, 80, 0}, {100, 0, 0}};
    // Three points make two spans, so t = 0.5 falls exactly on the middle point. The comparison is
    // exact, with no tolerance, so at these values of t the curve has to return the points
    // themselves.
    EXPECT_EQ(StarEff::CatmullRom(open, 0.f), open[0]);
    EXPECT_EQ(StarEff::CatmullRom(open, 0.5f), open[1]);
    EXPECT_EQ(StarEff::CatmullRom(open, 1.f), open[2]);
    // Repeating the first point at the end is what makes this path closed; CatmullRom is given no
    // flag for it.
    const std::vector<glm::vec3> closed{{0, 0, 0}, {50, 80, 0}, {100, 0, 0}, {0, 0, 0}};
    // Leaving the start, a closed path keeps the heading it arrived with (from its last point, moving
    // left); an open one heads straight for its next point (right).
    EXPECT_LT(StarEff::CatmullRom(closed, 0.01f).x, 0.f);
    EXPECT_GT(StarEff::CatmullRom(open, 0.01f).x, 0.f);
}

class PlayWindowsTest : public ScreensTest::ScreensFixture {};

// A second SetScore drops the running count and starts again from the previous target. If it
// carried on from the number on screen after 0.2 s, the next frame could still show less than 300.
// Each 0.6 s wait outlasts a whole count, so the end value can be compared exactly.
TEST_F(PlayWindowsTest, ANewScoreCountsUpFromTheLastTarget) {
    auto* hud = ShowHud();
    ScorePanel* panel = hud->scorePanel();
    ASSERT_NE(panel, nullptr);
    panel->SetThresholds(100, 200, 400);
    panel->SetScore(300, 2, true);
    RunFor(0.2);
    panel->SetScore(500, 3, true);  // the first count is cut short
    Step();
    EXPECT_GE(panel->shownScore(), 300);  // counts from 300, not from what was on screen
    RunFor(0.6);
    EXPECT_EQ(panel->shownScore(), 500);
    EXPECT_EQ(panel->litStars(), 3);
    // The count also runs downwards. 150 lies between the first two thresholds, so one of the
    // three stars stays lit.
    panel->SetScore(150, 1, false);  // a rollback: stars go out without effects
    RunFor(0.6);
    EXPECT_EQ(panel->shownScore(), 150);
    EXPECT_EQ(panel->litStars(), 1);
}

// The stars are compared with the score shown in the same frame, not with the final 3 passed to
// SetScore. A star that lights early or late is therefore caught at whatever number a frame
// happens to land on.
TEST_F(PlayWindowsTest, TheCountUpLightsEachStarAsItPassesItsThreshold) {
    auto* hud = ShowHud();
    ScorePanel* panel = hud->scorePanel();
    panel->SetThresholds(100, 200, 400);
    panel->SetScore(450, 3, true);
    std::vector<std::pair<int, int>> seen;  // (shown score, lit stars) per frame
    // The 40 frames have to outlast the count, since the last recorded pair must be the final
    // (450, 3).
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        seen.emplace_back(panel->shownScore(), panel->litStars());
    }
    for (const auto& [shown, lit] : seen) {
        // Each comparison adds 0 or 1, so a shown 250 gives 1 + 1 + 0 = 2 stars. The star counts
        // as reached on the exact threshold, hence >= and not >.
        const int expected = (shown >= 100) + (shown >= 200) + (shown >= 400);
        EXPECT_EQ(lit, expected) << shown;
    }
    EXPECT_EQ(seen.back(), std::make_pair(450, 3));
    EXPECT_LT(seen.front().second, 3);  // not all at once
}

// The bubble goes through a press, a hold that starts at the release, and a fade that ends by
// deactivating it. A new press has to be able to interrupt that at any stage, which is why the
// second press here comes in the middle of the fade.
TEST_F(PlayWindowsTest, PressingAStarShowsItsThresholdUntilTheFadeAfterRelease) {
    auto* hud = ShowHud();
    ScorePanel* panel = hud->scorePanel();
    panel->SetThresholds(100, 200, 400);
    panel->SetScore(150, 1, false);
    Engine::SceneObject* bubble = panel->bubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->activeSelf());
    auto* bg = bubble->FindChild("bg")->GetComponent<Engine::UI::UIWidget>();
    auto* label = bubble->FindChild("bg/label")->GetComponent<Engine::UI::UILabel>();
    Engine::SceneObject* star2 = Find(hud, "Anchor_TopCenter/bg_score/bar_score/panel_stars/star_2");

    // A real press on the star's collider: the aimed-at score and the star's threshold.
    const glm::vec2 at = Screen(WorldOf(star2->FindChild("click_collider")));
    // Press and release are submitted separately with a frame after each, so the checks see the
    // state after the touch has been handled.
    camera->SubmitTouch(0, Engine::TouchPhase::Began, at);
    Step();
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_EQ(label->text(), "150/200");
    EXPECT_EQ(WorldOf(bubble), WorldOf(star2->FindChild("pos_score_show")));
    camera->SubmitTouch(0, Engine::TouchPhase::Ended, at);
    Step();
    // 2.9 s after the release is still inside the hold. The further 0.35 s passes the 3 s mark
    // without reaching the end of the fade, so alpha is below 1 while the object is still active.
    RunFor(2.9);
    EXPECT_EQ(bg->alpha(), 1.f);  // kept for 3 s
    RunFor(0.35);
    EXPECT_LT(bg->alpha(), 1.f);  // fading
    EXPECT_TRUE(bubble->activeSelf());
    panel->OnStarPress(3, true);  // pressed again while fading: full at once
    EXPECT_EQ(bg->alpha(), 1.f);
    EXPECT_EQ(label->text(), "150/400");
    RunFor(1.0);
    EXPECT_TRUE(bubble->activeSelf());  // the old fade was dropped
    panel->OnStarPress(3, false);
    // Long enough for the 3 s hold and the complete fade, after which the bubble is switched off
    // and not merely transparent.
    RunFor(3.6);
    EXPECT_FALSE(bubble->activeSelf());
}

// The callback belongs to the whole group, so three stars give one call. With a count of 0 no star
// could ever land, and ShowStarEff therefore calls back before it returns; a caller that waits for
// the arrival would otherwise never go on.
TEST_F(PlayWindowsTest, StarsReportTheirFirstArrivalOnce) {
    auto* effects = UIManager::Instance()->ShowWindow<NumEffWindow>();
    Step();
    Engine::SceneObject& target = engine().CreateObject("thumb", uiRoot ? &uiRoot->sceneObject() : nullptr);
    target.transform().SetPosition({0.5f, 0.4f, 0.f});
    int arrivals = 0;
    effects->ShowStarEff({-0.5f, -0.4f, 0.f}, &target, 3, Game::MatchHooks::StarKind::Small,
                         [&] { ++arrivals; });
    EXPECT_EQ(effects->flyingStars(), 3);
    RunFor(3.0);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(effects->flyingStars(), 0);
    effects->ShowStarEff({0, 0, 0}, &target, 0, Game::MatchHooks::StarKind::Big, [&] { ++arrivals; });
    EXPECT_EQ(arrivals, 2);  // no star flies: reported at once
}

TEST_F(PlayWindowsTest, TheComboBannerStaysForItsTimeThenFades) {
    auto* effects = UIManager::Instance()->ShowWindow<NumEffWindow>();
    Step();
    Engine::SceneObject* banner = effects->gameObject()->FindChild("Anchor_Right/combo_num");
    // The type selects the title sprite, 30 becomes the text "x30%", and 2.f is the time in
    // seconds the banner stays. At 1.9 s it is still active; at 2.4 s both the stay and the fade
    // are over.
    effects->ShowCombo(Game::ComboEffType::SequenceCombo, 3, 30, 2.f);
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_FALSE(banner->FindChild("sp_Combo")->activeSelf());
    EXPECT_TRUE(banner->FindChild("sp_SequenceCombo")->activeSelf());
    EXPECT_EQ(banner->FindChild("label_percent")->GetComponent<Engine::UI::UILabel>()->text(), "x30%");
    RunFor(1.9);
    EXPECT_TRUE(banner->activeSelf());
    RunFor(0.5);
    EXPECT_FALSE(banner->activeSelf());
}

TEST_F(PlayWindowsTest, TheMenuPausesAndResumesOnlyWhenPlayingOn) {
    Engine::SceneObject& scene = engine().CreateObject("GameScene");
    auto* listener = Game::GameListener::Create(&scene, GameMode::PlayAlone);
    ASSERT_NE(listener, nullptr);
    std::string asked;
    // This takes the place of the real question and keeps only its type. Neither callback is run,
    // so the pause checked at the end is exactly what the menu left behind.
    Game::MatchHooks::Get().showQuitOrReset = [&](const std::string& type, bool, std::function<void()>,
                                                  std::function<void()>) { asked = type; };
    auto* menu = UIManager::Instance()->ShowWindow<GameMenuWindow>();
    RunFor(0.5);  // the pop runs on real time while the game is paused
    EXPECT_EQ(Engine::Time::timeScale(), 0.f);
    EXPECT_FALSE(menu->IsLock());
    Tap(*menu->gameObject()->FindChild("bg/btn_playon"));
    RunFor(0.5);
    EXPECT_EQ(Engine::Time::timeScale(), 1.f);

    // The taps below reuse the pointer from the first showing, so they rely on UIManager showing
    // the same window object again.
    UIManager::Instance()->ShowWindow<GameMenuWindow>();
    RunFor(0.5);
    Tap(*menu->gameObject()->FindChild("bg/btn_quit"));
    RunFor(0.5);
    EXPECT_EQ(asked, "quit");
    EXPECT_EQ(Engine::Time::timeScale(), 0.f);  // the question keeps the pause
    EXPECT_FALSE(menu->IsShown());
}

TEST_F(PlayWindowsTest, TheVersusMenuPausesOnlyWhereTheModeMayPause) {
    const struct {
        GameMode mode;
        float timeScaleWhileShown;
    } cases[] = {{GameMode::PlayWithAI, 0.f},
                 {GameMode::PlayWithPlayer, 0.f},
                 {GameMode::PlayForGuid, 0.f},
                 {GameMode::PlayWithNetPlayer, 1.f}};
    for (const auto& c : cases) {
        // The mode is what decides the pause, so it is set before the window shows. It is a
        // static, which is why PlayAlone is put back after the loop: later tests would otherwise
        // start in a versus mode.
        Game::GlobalData::playMode = c.mode;
        auto* menu = UIManager::Instance()->ShowWindow<Game::Screens::GameMenuMultiWindow>();
        ASSERT_NE(menu, nullptr);
        RunFor(0.5);
        EXPECT_EQ(Engine::Time::timeScale(), c.timeScaleWhileShown) << static_cast<int>(c.mode);
        Tap(*menu->gameObject()->FindChild("bg/btn_playon"));
        RunFor(0.5);
        EXPECT_EQ(Engine::Time::timeScale(), 1.f) << static_cast<int>(c.mode);
        EXPECT_FALSE(menu->IsShown());
    }
    Game::GlobalData::playMode = GameMode::PlayAlone;
}

TEST_F(PlayWindowsTest, TheConfirmationShowsItsQuestionAndIsInertAfterItHides) {
    int oks = 0;
    auto data = std::make_shared<Game::UI::UIWindowContextData>();
    // The type chooses which half of the window is active, Bg_Reset or Bg_Quit. Actions are found
    // by name, and only "ok" is supplied here.
    data->Set("type", std::string("reset"));
    data->AddAction("ok", [&] { ++oks; });
    auto* w = UIManager::Instance()->ShowWindow<Quit_or_Reset_RemindWindow>(data);
    RunFor(0.5);
    EXPECT_TRUE(w->gameObject()->FindChild("bg/Bg_Reset")->activeSelf());
    EXPECT_FALSE(w->gameObject()->FindChild("bg/Bg_Quit")->activeSelf());
    Engine::SceneObject* confirm = w->gameObject()->FindChild("bg/Bg_Reset/btn_quit");
    Tap(*confirm);
    Tap(*w->gameObject()->FindChild("bg/Bg_Reset/btn_playon"));  // no "no" action: nothing
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(w->IsShown());  // it never hides itself
    UIManager::Instance()->HideWindow<Quit_or_Reset_RemindWindow>(false);
    Step();
    // Switching the object on directly, without ShowWindow, makes the button reachable again but
    // gives the window no new context. The count can stay at 1 only if hiding dropped the earlier
    // "ok" action.
    w->gameObject()->SetActive(true);
    RunFor(0.1);
    Tap(*confirm);
    EXPECT_EQ(oks, 1);
}

}  // namespace

namespace {

class LoseChainTest : public ScreensTest::ScreensFixture {};

// Every report is appended to the vector, so comparing it with {false} proves both that there was
// one report and that it was a loss. The report and the lose window are expected right after the
// tap, while the relive window gets another 0.5 s to finish hiding.
TEST_F(LoseChainTest, DecliningTheReliveReportsTheLossAndOpensTheLoseWindow) {
    std::vector<bool> finishes;
    Game::MatchHooks::Get().sendLevelFinish = [&](int, bool won) { finishes.push_back(won); };
    auto info = std::make_shared<Game::LevelEndInfo>();
    info->LevelId = 10006;
    auto data = std::make_shared<Game::UI::UIWindowContextData>();
    data->Set("info", info);
    auto* relive = UIManager::Instance()->ShowWindow<GameLoseReliveWindow>(data);
    RunFor(0.5);
    Engine::SceneObject* close = Game::UI::Core::UITools::FindDeepChild(relive->gameObject(), "btn_close");
    ASSERT_NE(close, nullptr);
    Tap(*close);
    EXPECT_EQ(finishes.size(), 1u);
    auto* lose = UIManager::Instance()->GetWindow<GameLoseWindow>(false, false);
    ASSERT_NE(lose, nullptr);
    EXPECT_TRUE(lose->IsShown()) << lose->IsLock();
    RunFor(0.5);
    EXPECT_FALSE(relive->IsShown());
    EXPECT_TRUE(UIManager::Instance()->IsWindowShown<GameLoseWindow>());
    EXPECT_EQ(finishes, (std::vector<bool>{false}));
}

// The lose window claims the energy point only when entering the level cost one, and both its OK
// button and the back key report the loss before handing over to the try-again window.
TEST_F(LoseChainTest, TheLoseWindowShowsTheCostOnlyWhenPaidAndGoesOnToTryAgain) {
    struct Case {
        bool paidEntry;
        bool backKey;
    };
    // A minimal level holding just the cue ball. Both ways of entering the level look up id 10006,
    // so it has to be parsed before the loop.
    const std::string layout = R"([{"id":10006,"balls":[{"ballType":0,"ballId":0,"posX":0,"posZ":0}],)"
                               R"("CueRound":1,"Cuetime":60,"CueNumber":0,"CueScore":0}])";
    Game::DataInfoManager::Instance()->ParseData(std::vector<uint8_t>(layout.begin(), layout.end()));
    ResultTemplates::Register();  // the try-again window's template
    // The order of the cases matters: the free entry follows a paid one, so LevelEntryCostEnergy
    // must really be reset by the new entry and cannot pass just because it started out false.
    for (const Case& c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.paidEntry) + " " + std::to_string(c.backKey));
        if (c.paidEntry) {
            // StartLevel takes the entry energy, so the player needs some first. The other branch
            // calls EnterLevel directly, which enters the same level without paying.
            Game::DataMgr::Instance()->GamePlayerInfo().SetPlayerEnergy(5);
            ASSERT_TRUE(Game::GameHelper::StartLevel(10006, 1, false));
        } else {
            Game::GameHelper::EnterLevel(Game::DataInfoManager::Instance()->GetLevelData(10006, true));
        }
        EXPECT_EQ(Game::GameHelper::LevelEntryCostEnergy(), c.paidEntry);
        int reallyLost = 0;
        // The lambda refers to reallyLost, which lives for one pass of the loop. The listener is
        // therefore removed at the end of the pass; left registered, it would write to a dead
        // variable at the next loss.
        auto onLose = Game::Delegate<void(Game::MsgEvent::MessageEvent&)>::FromLambda(
            this, "lose", [&](Game::MsgEvent::MessageEvent&) { ++reallyLost; });
        Game::MsgEvent::MessageCenter::Instance()->AddListener("OnGameReallyLose", onLose, -1);

        auto info = std::make_shared<Game::LevelEndInfo>();
        info->LevelId = 10006;
        auto data = std::make_shared<Game::UI::UIWindowContextData>();
        data->Set("info", info);
        auto* lose = UIManager::Instance()->ShowWindow<GameLoseWindow>(data);
        RunFor(0.5);
        Engine::SceneObject* cost = lose->gameObject()->FindChild("bg/sp_energy_cost");
        ASSERT_NE(cost, nullptr);
        EXPECT_EQ(cost->activeSelf(), c.paidEntry);
        // The text that says the energy was spent shows only when it was.
        EXPECT_EQ(lose->gameObject()->FindChild("bg/bg_content/label_content")->activeSelf(), c.paidEntry);
        EXPECT_EQ(lose->gameObject()->FindChild("bg/bg_content/label_content_free")->activeSelf(),
                  !c.paidEntry);
        // The energy bar's "+" opens the energy shop, as on the try-again window.
        int shops = 0;
        Game::MatchHooks::Get().showEnergyShop = [&shops] { ++shops; };
        Tap(*Game::UI::Core::UITools::FindDeepChild(lose->gameObject(), "btn_add_energy"));
        EXPECT_EQ(shops, 1);
        EXPECT_TRUE(lose->IsShown());
        if (c.backKey) {
            lose->OnClickAndroidBack();
        } else {
            Tap(*Game::UI::Core::UITools::FindDeepChild(lose->gameObject(), "btn_ok"));
        }
        RunFor(0.5);
        EXPECT_EQ(reallyLost, 1);
        EXPECT_FALSE(lose->IsShown());
        auto* again = UIManager::Instance()->GetWindow<GameLoseTryAgainWindow>(false, false);
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->IsShown());
        Game::MsgEvent::MessageCenter::Instance()->RemoveListener("OnGameReallyLose", onLose);
        // If this window stayed open, the next pass would find it shown even when its own lose
        // window had not led there.
        UIManager::Instance()->HideWindow<GameLoseTryAgainWindow>(false);
        RunFor(0.5);
    }
}

TEST_F(LoseChainTest, ThePaidReliveGivesTheTableTheAllowanceTheOfferShows) {
    // A time level of 2 s and 3 cues runs out on the real table; the offer shows the configured +45 s
    // (and 2 cues) for 40 coins, and paying gives the table exactly that, not the level's budget.
    const Game::Json::Value rules = Game::Json::ParseWithBomRetry(
        R"({"Levelinfo": [{"c_id": 10001, "c_stage_id": 1, "c_levelType": 1, "c_turn": 3, "c_time": 2,)"
        R"( "c_star1": 100, "c_star2": 200, "c_star3": 300, "c_pocketDouble": [], "c_pocketDead": [],)"
        R"( "c_pocketIce": []}]})");
    Game::DataMgr& data = *Game::DataMgr::Instance();
    data.GameLevelSetInfo().InitLevelSetInfo(&rules);
    const Game::Json::Value economy = Game::Json::ParseWithBomRetry(
        R"({"Configdata": [{"c_adtl": "1.99", "c_tlmax": 5, "c_gold": "100", "c_relive": 40, "c_rnum": 2,)"
        R"( "c_rtime": 45}]})");
    // Sets the opening balance from c_gold, which PlayerHealth returns. The c_relive price of 40
    // then leaves 100 - 40 = 60.
    data.GamePlayerInfo().InitPlayerInfo(&economy);
    // The test never shows the relive window itself. With the screens installed, the table running
    // out of time has to open it.
    Game::Screens::PlayScreens::Install();
    ScreensTest::PlayedTable table(engine(), GameMode::PlayAlone,
                                   {{0, 0, -6.f, 0.f}, {1, 1, 2.f, 2.f}, {2, 8, 0.f, -2.f}}, 10001, 3, 2);
    RunFor(3.5);  // the clock runs out at 2 s; the offer opens a second later
    ASSERT_TRUE(table.Data().isEnd);
    auto* relive = UIManager::Instance()->GetWindow<GameLoseReliveWindow>(false, false);
    ASSERT_NE(relive, nullptr);
    ASSERT_TRUE(relive->IsShown());
    RunFor(0.5);
    const auto* amount =
        relive->gameObject()->FindChild("bg/label_relive_reward")->GetComponent<Engine::UI::UILabel>();
    ASSERT_NE(amount, nullptr);
    EXPECT_NE(amount->text().find("00:45"), std::string::npos) << amount->text();
    Tap(*relive->gameObject()->FindChild("bg/btn_cost_coin"));
    EXPECT_EQ(data.GamePlayerInfo().PlayerHealth(), 60);
    // Paying turns the finished table back into a running one. It then has 2 cues, neither the
    // level's 3 nor a sum of 5.
    EXPECT_FALSE(table.Data().isEnd);
    EXPECT_EQ(table.Data()._cuePlayTime, 45);
    EXPECT_EQ(table.Data().cueNumber, 2);
    // 1.2 s contains one full second, so the clock moves from 45 to 44. A clock that was set but
    // not restarted would still read 45.
    RunFor(1.2);
    EXPECT_EQ(table.Data()._cuePlayTime, 44) << "the granted seconds run";
}

// A relive needs both enough coins and a running game that accepts it. The balance is read after
// each refusal because a charge made before the table had agreed would show up there.
TEST_F(LoseChainTest, ReliveForCoinsChargesOnlyWhenTheTableRelives) {
    Game::PlayerInfo& player = Game::DataMgr::Instance()->GamePlayerInfo();
    player.SetPlayerHealth(40);
    EXPECT_FALSE(GameLoseReliveWindow::ReliveForCoins(41));  // short by one
    EXPECT_EQ(player.PlayerHealth(), 40);
    EXPECT_FALSE(GameLoseReliveWindow::ReliveForCoins(40));  // no game running: the relive is refused
    EXPECT_EQ(player.PlayerHealth(), 40);
    Engine::SceneObject& scene = engine().CreateObject("GameScene");
    Game::GameListener::Create(&scene, GameMode::PlayAlone);
    // A balance equal to the price is enough: 40 - 40 = 0. The listener created just above is the
    // running game that the previous call lacked.
    EXPECT_TRUE(GameLoseReliveWindow::ReliveForCoins(40));
    EXPECT_EQ(player.PlayerHealth(), 0);
}

}  // namespace

namespace {

/// A game whose last stroke can always be taken back, when the table agrees.
class UndoableGame final : public Game::GameListener {
public:
    // The answer GoBakLastCueState gives. It starts as a refusal, and the test flips it between
    // two taps on the same open question.
    bool tableAgrees = false;
    // Fixed to true so the HUD offers its undo button although no stroke has been played.
    bool CanGoBackLastCueState() override { return true; }
    bool GoBakLastCueState() override { return tableAgrees; }
};

class UndoTest : public ScreensTest::ScreensFixture {};

// One number is followed all the way: c_gfu is loaded as 20, PlayerGfu returns it, the button
// label shows it, and the accepted undo takes it off the balance, 100 - 20 = 80.
TEST_F(UndoTest, TheUndoQuestionChargesItsPriceOnlyWhenTheTableTakesTheStrokeBack) {
    Game::PlayerInfo& player = Game::DataMgr::Instance()->GamePlayerInfo();
    Game::Json::Value economy{{"Configdata", Game::Json::Value::array({Game::Json::Value{{"c_gfu", 20}}})}};
    player.InitPlayerInfo(&economy);
    ASSERT_EQ(player.PlayerGfu(), 20);
    player.SetPlayerHealth(100);
    // The game has to exist before the HUD is shown, since the undo button is expected to be
    // visible at once and that depends on CanGoBackLastCueState.
    auto& game = engine().CreateObject("GameScene").AddComponent<UndoableGame>();
    auto* hud = ShowHud();
    Engine::SceneObject* undo = Find(hud, "Anchor_TopLeft/btn_back_to_LastRount");
    EXPECT_TRUE(undo->activeSelf());
    Tap(*undo);
    RunFor(0.5);
    auto* question = UIManager::Instance()->GetWindow<GoBackToLastRoundWindow>(false, false);
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(question->IsShown());
    const int price = player.PlayerGfu();
    EXPECT_EQ(question->gameObject()
                  ->FindChild("bg/btn_ok/label_coin_cost")
                  ->GetComponent<Engine::UI::UILabel>()
                  ->text(),
              std::to_string(price));
    Tap(*question->gameObject()->FindChild("bg/btn_ok"));  // the table refuses: nothing charged, still asking
    EXPECT_EQ(player.PlayerHealth(), 100);
    EXPECT_TRUE(question->IsShown());
    // The refusal must leave the question usable, so the second tap goes to the same window
    // without reopening it.
    game.tableAgrees = true;
    Tap(*question->gameObject()->FindChild("bg/btn_ok"));
    RunFor(0.5);
    EXPECT_EQ(player.PlayerHealth(), 100 - price);
    EXPECT_FALSE(question->IsShown());
}

}  // namespace
