// The guided practice match's listener: the steps it requests round by round, the way back to the
// lobby one second after the end (cancelled with the listener, once only) and the restart.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "framework/Routine/GameSystem.h"
#include "framework/Scene/SceneLoader.h"
#include "guide/GuideFixture.h"
#include "guide/GuideGameListener.h"

namespace {

// Runs the listener on a scene object of the headless engine and replaces the lobby hook with a
// recorder, so a test reads from `lobbies` when and how the lobby was asked for. The scene object
// owns the listener: once the object is destroyed, `listener` must not be used.
class GuideGameListenerTest : public GuideTest::GuideFixture {
protected:
    GuideGameListenerTest() {
        Game::MatchHooks::Get().loadLobby = [this](Game::MatchHooks::LobbyShow show) {
            lobbies.push_back(show);
        };
        listener = &engine().CreateObject("game").AddComponent<Game::GuideGameListener>();
    }
    // Sets the round number alone; the other fields keep their defaults.
    static Game::GameRoundInfoPtr Round(int round) {
        auto info = std::make_shared<Game::GameRoundInfo>();
        info->Round = round;
        return info;
    }
    Game::GuideGameListener* listener = nullptr;
    std::vector<Game::MatchHooks::LobbyShow> lobbies;
};

TEST_F(GuideGameListenerTest, RoundsRequestTheVersusLessonsEachOnce) {
    EXPECT_EQ(Game::GuideGameListener::GuideStepFor(1), 20026);
    EXPECT_EQ(Game::GuideGameListener::GuideStepFor(2), 20028);
    EXPECT_EQ(Game::GuideGameListener::GuideStepFor(3), 20028);
    table->balls = {{0, {0.f, 0.f, 0.f}}, {1, {1.f, 0.f, 1.f}}, {8, {2.f, 0.f, 0.f}}};
    for (int round : {1, 2, 3}) listener->OnStartRound(Round(round));
    // Round 3 asks for 20028 again, which the record turns down.
    EXPECT_EQ(manager->record(), (std::vector<int>{20026, 20028}));
}

TEST_F(GuideGameListenerTest, TheLobbyOpensWithTheMatchWindowOneSecondAfterTheEnd) {
    auto end = std::make_shared<Game::LevelEndInfo>();
    end->isWin = true;
    listener->OnGameEnd(end);
    EXPECT_EQ(listener->CurrentGameState(), Game::GameListener::GameState::Win);
    // 0.9 s is still short of the delay and the next 0.2 s bring the total to 1.1 s, so the two
    // runs enclose the one second without depending on the exact frame.
    RunFor(0.9);
    EXPECT_TRUE(lobbies.empty());
    RunFor(0.2);
    EXPECT_EQ(lobbies, std::vector<Game::MatchHooks::LobbyShow>{Game::MatchHooks::LobbyShow::GameMatch});
    EXPECT_EQ(listener->CurrentGameState(), Game::GameListener::GameState::Exit);
    listener->ExitLevel();  // leaving twice: the second time does nothing
    EXPECT_EQ(lobbies.size(), 1u);
}

TEST_F(GuideGameListenerTest, TheExitDelayEndsWithTheListener) {
    // `isWin` is left at its default here, which leads to Lose, where the test above sets it and
    // gets Win.
    listener->OnGameEnd(std::make_shared<Game::LevelEndInfo>());
    EXPECT_EQ(listener->CurrentGameState(), Game::GameListener::GameState::Lose);
    // Destroyed while the delay is pending. The 2 s that follow are twice the delay, so a timer
    // that outlived its listener would have filled `lobbies`.
    engine().Destroy(&listener->sceneObject());
    RunFor(2.0);
    EXPECT_TRUE(lobbies.empty());
}

TEST_F(GuideGameListenerTest, TheMenusRestartStartsTheGuidedMatchAgain) {
    std::vector<Game::SceneType> loads;
    // The event is static while the lambda holds a reference to the local `loads`, so the delegate
    // has to be removed before the test ends.
    Game::SceneLoader::onBeforeLoadScene() += Game::Delegate<void(Game::SceneType)>::FromLambda(
        this, "loads", [&loads](Game::SceneType type) { loads.push_back(type); });
    // Layout 10002 holds ball 0 at the origin and ball 8 at (1, 1); it is parsed before the
    // restart is asked for.
    const std::string layouts =
        R"([{"id":10002,"balls":[{"ballType":0,"ballId":0,"posX":0,"posZ":0},)"
        R"({"ballType":2,"ballId":8,"posX":1,"posZ":1}],"CueRound":1,"Cuetime":0,"CueNumber":5,"CueScore":0}])";
    Game::DataInfoManager::Instance()->ParseData(std::vector<uint8_t>(layouts.begin(), layouts.end()));
    Game::GameSystem::Instance()->PauseGame();  // as the menu leaves it for the restart
    listener->AskResetGame(true, true);
    EXPECT_EQ(loads, std::vector<Game::SceneType>{Game::SceneType::Game});
    EXPECT_EQ(Game::GlobalData::playMode, GameMode::PlayForGuid);
    EXPECT_FALSE(Game::GameSystem::Instance()->isPause()) << "the new scene runs";
    // The delegate is matched by its owner and the name "loads", not by the lambda's body, so an
    // empty lambda is enough to remove it.
    Game::SceneLoader::onBeforeLoadScene().Remove(
        Game::Delegate<void(Game::SceneType)>::FromLambda(this, "loads", [](Game::SceneType) {}));
}

}  // namespace
