/*
 * Checks how the game listeners turn events of the table facade into star flights, HUD updates,
 * result windows and bus messages. A test creates a listener on a scene object, raises facade
 * events as the table would, lets time pass and compares the lists that the fixture's hooks have
 * filled. Result windows open only after a delay, so time has to run after End before the windows
 * mean anything. The rules for stars, ticking and guide steps are plain static functions and are
 * checked without the engine.
 */
#include <gtest/gtest.h>

#include "data/PlayerInfo.h"
#include "framework/MsgEvent/MessageCenter.h"
#include "match/EGameEndMsg.h"
#include "match/MatchFixture.h"
#include "match/MultiPlayerGameListener.h"
#include "match/SinglePlayerGameListener.h"
#include "ui/Core/UIManager.h"
#include "ui/Generic/GenericMessageBoxWindow.h"

using Game::GameListener;
using Game::SinglePlayerGameListener;

namespace {

class GameListenerTest : public MatchTest::MatchFixture {
protected:
    // Creates the arcade listener on a scene object of its own and starts it. The object is kept
    // in listenerObject so that a test can destroy it, and the listener with it, in the middle of
    // a flow.
    SinglePlayerGameListener& MakeListener() {
        Engine::SceneObject& go = engine().CreateObject("GameScene");
        listenerObject = &go;
        auto* l = dynamic_cast<SinglePlayerGameListener*>(GameListener::Create(&go, GameMode::PlayAlone));
        l->StartGame();
        return *l;
    }
    // Ends the game through the facade event, with 300 points on level 10001, so that each
    // subscriber hears it and not just the listener. The call returns before the delayed stars and
    // windows are due.
    void End(bool win, int leftCue = 0) {
        auto info = std::make_shared<Game::LevelEndInfo>();
        info->isWin = win;
        info->LevelId = 10001;
        info->Score = 300;
        info->Left_Cue = leftCue;
        facade->OnGameEnd.Invoke(info);
    }
    Engine::SceneObject* listenerObject = nullptr;
};

TEST(ArcadeRulesTable, StarsAndCountdown) {
    // With true the second argument counts: 25 and 30 both give 3 stars, and 0 gives none in spite
    // of the 5 behind it. With false only the third counts: 2 gives 4 stars, and 40 in second
    // place gives none.
    EXPECT_EQ(SinglePlayerGameListener::BigStarCount(true, 25, 0), 3);
    EXPECT_EQ(SinglePlayerGameListener::BigStarCount(true, 30, 0), 3);
    EXPECT_EQ(SinglePlayerGameListener::BigStarCount(false, 0, 2), 4);
    EXPECT_EQ(SinglePlayerGameListener::BigStarCount(true, 0, 5), 0);
    EXPECT_EQ(SinglePlayerGameListener::BigStarCount(false, 40, 0), 0);
    // Hundreds are rounded up: 150 points give 2 stars, exactly 100 give 1.
    EXPECT_EQ(SinglePlayerGameListener::SmallStarCount(150), 2);
    EXPECT_EQ(SinglePlayerGameListener::SmallStarCount(100), 1);
    EXPECT_EQ(SinglePlayerGameListener::SmallStarCount(0), 0);
    struct Tick {
        int remain, pass;
        bool tick;
    };
    // The clock ticks while 1 to 10 remain and also while 1 to 3 have passed. The rows stand on
    // both sides of each edge: 0 and 11 remaining are silent late in the turn, as are 0 and 4
    // passed with 40 remaining.
    const Tick ticks[] = {{0, 50, false}, {1, 50, true}, {10, 50, true}, {11, 50, false},
                          {40, 0, false}, {40, 1, true}, {40, 3, true},  {40, 4, false}};
    for (const Tick& t : ticks)
        EXPECT_EQ(SinglePlayerGameListener::ShouldTickCountdown(t.remain, t.pass), t.tick)
            << t.remain << "/" << t.pass;
    // Versus: two players tick on both turns, the computer's turn never does.
    EXPECT_TRUE(Game::MultiPlayerGameListener::ShouldTick(GameMode::PlayWithPlayer, 1, 5, 20));
    EXPECT_TRUE(Game::MultiPlayerGameListener::ShouldTick(GameMode::PlayWithAI, 0, 5, 20));
    EXPECT_FALSE(Game::MultiPlayerGameListener::ShouldTick(GameMode::PlayWithAI, 1, 5, 20));
}

TEST(ArcadeRulesTable, GuideSteps) {
    // A result of 0 means no guide step. Level 10002 with 3 gives step 20006 only when the third
    // argument is false and the fourth true; changing either one gives 0.
    EXPECT_EQ(SinglePlayerGameListener::GuideStepFor(10001, 1, true, true), 20001);
    EXPECT_EQ(SinglePlayerGameListener::GuideStepFor(10003, 2, true, true), 20025);
    EXPECT_EQ(SinglePlayerGameListener::GuideStepFor(10002, 3, false, true), 20006);
    EXPECT_EQ(SinglePlayerGameListener::GuideStepFor(10002, 3, true, true), 0);
    EXPECT_EQ(SinglePlayerGameListener::GuideStepFor(10002, 3, false, false), 0);
    EXPECT_EQ(SinglePlayerGameListener::GuideStepFor(10005, 1, true, true), 0);
}

TEST_F(GameListenerTest, CreateGivesTheListenerOfTheMode) {
    Engine::SceneObject& go = engine().CreateObject("GameScene");
    EXPECT_NE(dynamic_cast<SinglePlayerGameListener*>(GameListener::Create(&go, GameMode::PlayAlone)),
              nullptr);
    // The three versus modes share one listener class; each gets a fresh scene object here.
    for (GameMode m : {GameMode::PlayWithAI, GameMode::PlayWithPlayer, GameMode::PlayWithNetPlayer}) {
        Engine::SceneObject& other = engine().CreateObject("GameScene");
        EXPECT_NE(dynamic_cast<Game::MultiPlayerGameListener*>(GameListener::Create(&other, m)), nullptr);
    }
    // Without an object to sit on, Create returns null instead of a listener.
    EXPECT_EQ(GameListener::Create(nullptr, GameMode::PlayAlone), nullptr);
}

TEST_F(GameListenerTest, AWinFliesTheEndStarsAfterOneSecondAndOpensTheWindowAfterTwo) {
    data->SetGameLevelInfo(Game::DataInfoManager::Instance()->GetLevelData(10001, true));
    SinglePlayerGameListener& listener = MakeListener();
    End(true, /*leftCue*/ 0);
    EXPECT_EQ(listener.CurrentGameState(), GameListener::GameState::Win);
    // The checks stand on both sides of the two deadlines: 0.9 s is before and 1.1 s after the
    // stars, 1.9 s before and 2.1 s after the window.
    RunFor(0.9);
    EXPECT_TRUE(stars.empty());
    RunFor(0.2);
    // The star hook is called here even with a count of 0, unlike for a pocketed ball worth no
    // points, which does not reach it.
    EXPECT_EQ(stars, (std::vector<int>{0}));  // no cue left: no star, the score still counts up
    EXPECT_EQ(hud.calls.back(), "score 300 new");
    RunFor(0.8);
    EXPECT_TRUE(windows.empty());
    RunFor(0.2);
    EXPECT_EQ(windows, (std::vector<std::string>{"GameWinWindow"}));
    EXPECT_EQ(finishes, (std::vector<bool>{true}));
}

TEST_F(GameListenerTest, APocketedBallFliesOneStarPerHundredPoints) {
    MakeListener();
    for (int points : {150, 0}) {
        auto info = std::make_shared<Game::BallInHoleInfo>();
        // Cur_Score sets the number of stars and Score is what the HUD shows: 150 flies two stars
        // and displays 500. With 0 points the ball is still marked as pocketed, but neither stars
        // nor a score follow.
        info->BallId = 3;
        info->Cur_Score = points;
        info->Score = 500;
        facade->OnBallInHole.Invoke(info);
    }
    EXPECT_EQ(stars, (std::vector<int>{2}));
    EXPECT_EQ(hud.calls, (std::vector<std::string>{"pocket 3", "score 500 new", "pocket 3"}));
}

TEST_F(GameListenerTest, LoseReliveLoseGoesStraightToTheLoseWindow) {
    SinglePlayerGameListener& listener = MakeListener();
    End(false);
    EXPECT_EQ(listener.CurrentGameState(), GameListener::GameState::Lose);
    RunFor(1.1);
    EXPECT_EQ(windows, (std::vector<std::string>{"GameLoseReliveWindow"}));
    // The finish is held back as long as the player can still relive.
    EXPECT_TRUE(finishes.empty());

    // Relive puts the state back to Playing and remembers that it was used. The second loss
    // therefore skips the offer, opens the lose window and sends the finish with false.
    EXPECT_TRUE(listener.Relive());
    EXPECT_TRUE(listener.HasAlreadyRelived());
    EXPECT_EQ(listener.CurrentGameState(), GameListener::GameState::Playing);  // the back key works again

    End(false);
    RunFor(1.1);
    EXPECT_EQ(windows, (std::vector<std::string>{"GameLoseReliveWindow", "GameLoseWindow"}));
    EXPECT_EQ(finishes, (std::vector<bool>{false}));
}

TEST_F(GameListenerTest, LeavingWithinTheEndDelayNeverOpensAResultWindow) {
    MakeListener();
    End(false);
    RunFor(0.5);
    // The listener goes at 0.5 s, halfway through its one-second wait, and the pending window has
    // to go with it. The three seconds that follow outlast both end delays.
    engine().Destroy(listenerObject);
    RunFor(3.0);
    EXPECT_TRUE(windows.empty());
}

TEST_F(GameListenerTest, ADestroyedListenerHearsNothing) {
    MakeListener();
    facade->OnTimeUpdate.Invoke(30, 5);
    EXPECT_EQ(hud.calls, (std::vector<std::string>{"time 30"}));
    engine().Destroy(listenerObject);
    Step();
    EXPECT_EQ(GameListener::Current(), nullptr);
    facade->OnTimeUpdate.Invoke(29, 6);
    End(true);
    RunFor(3.0);
    // Still only the call from before the destruction: neither the later time update nor the win
    // has added one.
    EXPECT_EQ(hud.calls.size(), 1u);
    EXPECT_TRUE(windows.empty());
}

TEST_F(GameListenerTest, TheProfileBooksTheEndBeforeTheListenerReports) {
    std::vector<std::string> order;
    // The profile subscribes at start-up, before any game scene exists.
    facade->OnGameEnd += Game::Delegate<void(Game::LevelEndInfoPtr)>::FromLambda(
        this, "profile", [&](Game::LevelEndInfoPtr) { order.push_back("profile"); });
    auto onEnd = Game::Delegate<void(Game::MsgEvent::MessageEvent&)>::FromLambda(
        this, "end", [&](Game::MsgEvent::MessageEvent& m) {
            // A cast to a reference throws on a message of another type, so the test also fails if
            // the listener sends the wrong kind.
            auto& end = dynamic_cast<Game::MsgEvent::EGameEndMsg&>(m);
            order.push_back("OnGameEnd " + std::to_string(end.remainBallsId.size()));
        });
    Game::MsgEvent::MessageCenter::Instance()->AddListener("OnGameEnd", onEnd, -1);
    // The listener comes after the profile's subscription above, as in the running game. The
    // expected order of the two entries rests on this sequence.
    MakeListener();
    End(true);  // the record carries no ball list: no ids
    EXPECT_EQ(order, (std::vector<std::string>{"profile", "OnGameEnd 0"}));
    // The bus is a singleton and the delegate refers to the local order list, so it must be off
    // the bus before the test returns.
    Game::MsgEvent::MessageCenter::Instance()->RemoveListener("OnGameEnd", onEnd);
}

TEST_F(GameListenerTest, TheRealProfileHasBookedTheWinWhenTheListenerReportsIt) {
    data->InitGameData();  // the profile's end handler, as at start-up
    data->SetGameLevelInfo(Game::DataInfoManager::Instance()->GetLevelData(10001, true));
    SetEnergy(3);
    Game::PlayerInfo& profile = data->GamePlayerInfo();
    const int passMaxBefore = profile.PlayerPassLvMax();
    // If the profile had already passed 10001, the win could not show up as a new maximum.
    ASSERT_LT(passMaxBefore, 10001);
    std::vector<std::string> seen;
    auto onEnd = Game::Delegate<void(Game::MsgEvent::MessageEvent&)>::FromLambda(
        this, "end", [&](Game::MsgEvent::MessageEvent&) {
            // -1 stands for no entry for this level, which keeps it apart from an entry with 0
            // stars.
            int stars = -1;
            for (const auto& pass : profile.PlayerPassInfos())
                if (pass.PassLvID == 10001) stars = pass.PassLvStar;
            // The profile is written down at the moment the message arrives. Reading it after End
            // would not show whether it was booked before or after the report.
            seen.push_back("max " + std::to_string(profile.PlayerPassLvMax()) + " stars " +
                           std::to_string(stars) + " energy " + std::to_string(Energy()));
        });
    Game::MsgEvent::MessageCenter::Instance()->AddListener("OnGameEnd", onEnd, -1);
    MakeListener();
    End(false);  // a loss books nothing
    End(true);
    Game::MsgEvent::MessageCenter::Instance()->RemoveListener("OnGameEnd", onEnd);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "max " + std::to_string(passMaxBefore) + " stars -1 energy 3");
    // 300 points: the level's stored stars follow the profile's own table (at least one for a win).
    EXPECT_EQ(seen[1].rfind("max 10001 stars ", 0), 0u) << seen[1];
    EXPECT_EQ(seen[1].find("stars 0"), std::string::npos) << seen[1];
    // 3 + 1 = 4, while the loss before it left the 3 untouched.
    EXPECT_NE(seen[1].find("energy 4"), std::string::npos) << seen[1];  // the start's energy comes back
}

TEST_F(GameListenerTest, MoveCueMessagesGoOutInEveryMode) {
    int enables = 0, disables = 0;
    auto on = Game::Delegate<void(Game::MsgEvent::MessageEvent&)>::FromLambda(
        this, "on", [&](Game::MsgEvent::MessageEvent&) { ++enables; });
    auto off = Game::Delegate<void(Game::MsgEvent::MessageEvent&)>::FromLambda(
        this, "off", [&](Game::MsgEvent::MessageEvent&) { ++disables; });
    auto* bus = Game::MsgEvent::MessageCenter::Instance();
    bus->AddListener("EnableMoveCue", on, -1);
    bus->AddListener("DisableMoveCue", off, -1);
    for (GameMode mode : {GameMode::PlayAlone, GameMode::PlayWithAI}) {
        Engine::SceneObject& go = engine().CreateObject("GameScene");
        GameListener::Create(&go, mode);
        facade->EnableMoveCue.Invoke();
        facade->DisableMoveCue.Invoke();
        // Each listener must be gone before the next mode starts. With the first one still
        // subscribed, the second round would count twice and the total would be 3 instead of 2.
        engine().Destroy(&go);
        Step();
    }
    EXPECT_EQ(enables, 2);
    EXPECT_EQ(disables, 2);
    bus->RemoveListener("EnableMoveCue", on);
    bus->RemoveListener("DisableMoveCue", off);
}

TEST_F(GameListenerTest, ResetWithoutEnergyStaysPausedUnderTheMessage) {
    std::function<void()> ok, no;
    // Keeps the two button callbacks instead of showing a window, so the test can press them
    // itself and in its own order.
    Game::MatchHooks::Get().showQuitOrReset = [&](const std::string& type, bool, std::function<void()> o,
                                                  std::function<void()> n) {
        EXPECT_EQ(type, "reset");
        ok = std::move(o);
        no = std::move(n);
    };
    int hides = 0;
    Game::MatchHooks::Get().hideQuitOrReset = [&](std::function<void()> done) {
        ++hides;
        // Finishes hiding at once. The callback may be empty, and calling an empty std::function
        // throws.
        if (done) done();
    };
    data->SetGameLevelInfo(Game::DataInfoManager::Instance()->GetLevelData(10001, true));
    SinglePlayerGameListener& listener = MakeListener();
    // Set after the start, so the reset that follows cannot be paid for.
    SetEnergy(0);
    listener.AskResetGame(true, true);
    EXPECT_EQ(Engine::Time::timeScale(), 0.f);
    ok();
    Step();
    EXPECT_TRUE(Game::UI::UIManager::Instance()->IsWindowShown<Game::UI::Generic::GenericMessageBoxWindow>());
    EXPECT_EQ(Engine::Time::timeScale(), 0.f);  // the clock stays stopped under the modal
    EXPECT_EQ(Energy(), 0);
    // The question has not been hidden, so its other button still works after the refusal.
    // Pressing it starts the clock again and hides the question once.
    EXPECT_EQ(hides, 0);
    no();  // play on
    EXPECT_EQ(Engine::Time::timeScale(), 1.f);
    EXPECT_EQ(hides, 1);
}

}  // namespace
