// The lobby and game scenes against recording hooks: what each shows for its context data, the
// lobby music, the last played level, and the game scene's back key by game state.
#include <map>

#include <gtest/gtest.h>

#include "app/scenes/GameScene.h"
#include "app/scenes/GameScenes.h"
#include "app/scenes/LoadData.h"
#include "app/scenes/LobbyScene.h"
#include "app/scenes/SceneHooks.h"
#include "data/DataMaster.h"
#include "data/DataMgr.h"
#include "data/EngineFixture.h"
#include "engine/core/Component.h"
#include "engine/platform/WebRequest.h"
#include "framework/Routine/GameSystem.h"
#include "framework/Scene/SceneLoader.h"
#include "framework/Scene/SceneMgr.h"
#include "framework/Sound/SoundManager.h"

namespace {

using Game::Scene::IGameListener;
using Game::Scene::LobbyScene;
using Game::Scene::SceneHooks;

/// A listener component that records what the scene asks of it.
class FakeListener final : public Engine::Component, public IGameListener {
public:
    void StartGame() override { ++starts; }
    GameState CurrentGameState() const override { return state; }
    void AskLeaveGame(bool animate, bool pauseGame) override { asks.emplace_back(animate, pauseGame); }
    // The tests overwrite this between back key presses or leave it as it is; a new listener
    // starts in Playing, so a test that never touches it acts on a running game.
    GameState state = GameState::Playing;
    int starts = 0;
    // One pair per AskLeaveGame call, in call order: first the animate argument, then pauseGame.
    // Nothing is paused or left for real, so a test sees just the request.
    std::vector<std::pair<bool, bool>> asks;
};

// The hooks installed here write into this fixture's members, so each test compares plain strings
// instead of real windows. An entry accumulates until the test clears it.
class ScenesTest : public ::testing::Test, public DataTest::EngineFixture {
protected:
    void SetUp() override {
        SceneHooks::ResetForTests();
        Game::SceneLoader::ResetForTests();
        SceneHooks& hooks = SceneHooks::Get();
        hooks.showWindow = [this](std::string_view w) { shown.emplace_back(w); };
        hooks.showGameMatchWindow = [this](GameMode mode) {
            // The mode is stored as its number, so a request for the mode with value 1 reads
            // "GameMatchWindow:1".
            shown.push_back("GameMatchWindow:" + std::to_string(int(mode)));
        };
        // Keeping the callbacks lets a test play the window manager: calling
        // windowShow("LevelListWindow") is the event itself. The returned function is the scene's
        // way to unsubscribe, and it empties windowShow.
        hooks.subscribeWindowEvents = [this](auto onShow, auto onHide, auto onDestroy) {
            windowShow = onShow;
            windowHide = onHide;
            (void)onDestroy;
            return std::function<void()>([this] { windowShow = nullptr; });
        };
        // The component goes on the object the scene hands over, so that object owns it. The raw
        // pointer is good only while the object lives, and each entry into the game scene that
        // calls this hook replaces it.
        hooks.createGameListener = [this](Engine::SceneObject& go, GameMode) -> Engine::Component* {
            listener = &go.AddComponent<FakeListener>();
            return listener;
        };
        // A name missing from the map gets a default-constructed WindowLookup, which operator[]
        // also inserts. The back key test assigns the whole map for each row, so such entries do
        // not carry over.
        hooks.findWindow = [this](std::string_view w) { return windows[std::string(w)]; };
        hooks.callWindow = [this](std::string_view w, std::string_view h) {
            calls.push_back(std::string(w) + "." + std::string(h));
        };
        Game::Scene::RegisterScenes(engine());
    }
    void TearDown() override {
        Stop();  // the scenes' last calls reach the hooks, which use this fixture's members
        // The hooks hold lambdas that captured this fixture, so they are dropped before it is
        // destroyed, and after Stop() has let the scenes make their last calls.
        SceneHooks::ResetForTests();
    }

    void Enter(Game::SceneType type, std::any data = {}) {
        // An empty std::any means no context at all (a null pointer), not a context with empty
        // data. A filled one keeps the exact type passed in, which is what the receiving scene has
        // to match.
        auto context =
            data.has_value() ? std::make_shared<Game::Scene::SceneContextData>("test", data) : nullptr;
        Game::SceneLoader::LoadSceneWithData(type, context);
        // The checks that follow an Enter rely on these two frames for the scene change to have
        // happened.
        host->Step(2);
    }
    // Looks without creating the manager, so asking for the music cannot itself start the sound
    // system. With no manager, source or clip the answer is an empty string, which matches no
    // expected track.
    std::string Music() {
        Game::SoundManager* sound = Game::SoundManager::InstanceNotAutoCreate();
        if (!sound || !sound->bgmSource() || !sound->bgmSource()->clip()) return "";
        return sound->bgmSource()->clip()->name();
    }

    std::vector<std::string> shown;
    std::vector<std::string> calls;
    std::map<std::string, Game::Scene::WindowLookup> windows;
    std::function<void(const std::string&)> windowShow, windowHide;
    FakeListener* listener = nullptr;
};

TEST_F(ScenesTest, LobbyShowsWhatItsContextDataAsksFor) {
    Enter(Game::SceneType::Lobby);
    EXPECT_EQ(shown, std::vector<std::string>{"LobbyWindow"});
    // The music is compared after a second of game time rather than straight after the scene
    // change.
    host->RunFor(1.0);
    EXPECT_EQ(Music(), "GameMusic #2");

    shown.clear();
    Enter(Game::SceneType::Lobby, LobbyScene::ShowType::LevelList);
    EXPECT_EQ(shown, (std::vector<std::string>{"LevelListProp", "LevelListWindow"}));
    ASSERT_TRUE(windowShow);
    windowShow("LevelListWindow");  // the window manager's show event brings the level-list music
    host->RunFor(1.0);
    EXPECT_EQ(Music(), "GameMusic #1");
    // Another window shown over the level list must not change the track; only hiding the list
    // itself brings the lobby music back.
    windowShow("LevelDetailWindow");
    host->RunFor(1.0);
    EXPECT_EQ(Music(), "GameMusic #1");
    windowHide("LevelListWindow");
    host->RunFor(1.0);
    EXPECT_EQ(Music(), "GameMusic #2");

    shown.clear();
    Enter(Game::SceneType::Lobby, LobbyScene::ShowType::GameMatch);
    EXPECT_EQ(shown, (std::vector<std::string>{"LobbyWindow", "GameMatchWindow:1"}));

    shown.clear();
    // Context data of a type the lobby does not know must count as no data: the plain lobby
    // window, as in the first entry.
    Enter(Game::SceneType::Lobby, std::string("foreign data"));
    EXPECT_EQ(shown, std::vector<std::string>{"LobbyWindow"});
}

TEST_F(ScenesTest, GameSceneShowsThePlayScreenOfTheModeAndStartsTheTable) {
    auto level = std::make_shared<Game::LevelInfo>();
    level->id = 10007;
    Game::DataMgr::Instance()->SetGameLevelInfo(level);
    // Set before Enter, because the scene picks its play screen from the mode while it starts.
    Game::GlobalData::playMode = GameMode::PlayAlone;
    Enter(Game::SceneType::Game);
    EXPECT_EQ(shown, std::vector<std::string>{"GamePlaySingleWindow"});
    EXPECT_EQ(Game::GlobalData::last_played_levelId, 10007);
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->starts, 1);

    shown.clear();
    Game::GlobalData::playMode = GameMode::PlayForGuid;
    // DataMgr still holds level 10007 from the first half. Had the scene stored the level's id
    // here too, the check below would read 10007 instead of 10003.
    Game::GlobalData::last_played_levelId = 10003;
    Enter(Game::SceneType::Game);
    EXPECT_EQ(shown, std::vector<std::string>{"GamePlayMultiWindow"});
    EXPECT_EQ(Game::GlobalData::last_played_levelId, 10003);  // the tutorial leaves it
}

// One scene and one listener serve all rows, so the loop sets up every input afresh. A row gives
// the state and the open windows, then the handler calls and the number of leave requests expected
// from a single key press.
TEST_F(ScenesTest, GameSceneBackKeyTable) {
    Enter(Game::SceneType::Game);
    auto* scene = dynamic_cast<Game::Scene::GameScene*>(Game::Scene::SceneMgr::Instance()->currentScene());
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(listener, nullptr);
    using State = IGameListener::GameState;
    struct Case {
        State state;
        std::map<std::string, Game::Scene::WindowLookup> windows;
        std::vector<std::string> calls;
        size_t asks;
        bool paused = false;  ///< the in-game menu (or a question) holds the game paused
    } cases[] = {
        {State::Playing, {}, {}, 1},
        // The key is the pausing window's own: no question over it, the pause stays.
        {State::Playing, {}, {}, 0, true},
        {State::Win, {{"GameWinWindow", {true, false}}}, {"GameWinWindow.OnClickAndroidBack"}, 0},
        {State::Win, {{"GameWinWindow", {true, true}}}, {}, 0},
        {State::Win, {{"GameWinWindow", {false, false}}}, {}, 0},
        {State::Lose,
         {{"GameLoseReliveWindow", {true, false}}, {"GameLoseWindow", {true, false}}},
         {"GameLoseReliveWindow.OnClickClose"},
         0},
        // A locked relive window swallows the key, even with the lose window open too.
        {State::Lose, {{"GameLoseReliveWindow", {true, true}}, {"GameLoseWindow", {true, false}}}, {}, 0},
        {State::Lose,
         {{"GameLoseWindow", {true, false}}, {"GameLoseTryAgainWindow", {true, false}}},
         {"GameLoseWindow.OnClickAndroidBack"},
         0},
        {State::Lose,
         {{"GameLoseTryAgainWindow", {true, false}}},
         {"GameLoseTryAgainWindow.OnClickClose"},
         0},
        {State::Lose, {{"GameLoseTryAgainWindow", {true, true}}}, {}, 0},
        {State::Exit, {{"GameWinWindow", {true, false}}}, {}, 0},
    };
    for (const auto& c : cases) {
        // Names the state's number in a failure message; several rows share a state, so it narrows
        // the row down without identifying it.
        SCOPED_TRACE(static_cast<int>(c.state));
        listener->state = c.state;
        listener->asks.clear();
        windows = c.windows;
        calls.clear();
        if (c.paused) Game::GameSystem::Instance()->PauseGame();
        scene->OnAndroidBackDown();
        // The key must leave the pause as it found it. The unpaused Playing row also ends
        // unpaused, since the fake listener merely records pauseGame. Resuming afterwards keeps a
        // paused row from affecting the next one.
        EXPECT_EQ(Game::GameSystem::Instance()->isPause(), c.paused);
        if (c.paused) Game::GameSystem::Instance()->ResumeGame();
        EXPECT_EQ(calls, c.calls);
        // Stops the test on a wrong count, so that asks[0] is read only when it exists.
        ASSERT_EQ(listener->asks.size(), c.asks);
        if (c.asks) {
            EXPECT_EQ(listener->asks[0], std::make_pair(true, true));
        }
    }
}

TEST_F(ScenesTest, GoingToTheBackgroundAsksToLeaveOnlyWhenTheSettingIsOnAndNoAdvertShows) {
    Enter(Game::SceneType::Game);
    ASSERT_NE(listener, nullptr);
    engine().SendApplicationPause(true);
    EXPECT_TRUE(listener->asks.empty());  // the setting is off as the game stands
    Game::GlobalData::showRemindDialogWhenGameGoBackground = true;
    Game::GlobalData::isIn_InterstitialAD = true;
    engine().SendApplicationPause(true);
    EXPECT_TRUE(listener->asks.empty());
    Game::GlobalData::isIn_InterstitialAD = false;
    // Coming back to the foreground sends false, which must ask nothing even with the setting on
    // and no advert showing.
    engine().SendApplicationPause(false);
    EXPECT_TRUE(listener->asks.empty());
    engine().SendApplicationPause(true);
    ASSERT_EQ(listener->asks.size(), 1u);
    // Unlike the back key, which asks with (true, true), the background request skips the
    // animation but still pauses.
    EXPECT_EQ(listener->asks[0], std::make_pair(false, true));
}

// The developer's level starter: profile and layouts come up, then the level of "RunEditLevel" is played
// with its rules' start counters, the tutorial off.
TEST_F(ScenesTest, LevelStarterPlaysTheLevelOfThePreferenceWithoutTheTutorial) {
    std::vector<bool> guide;
    SceneHooks::Get().setGuideActive = [&](bool on) { guide.push_back(on); };
    // Written before the component is added, so the value is there whenever the starter reads it.
    Engine::Preferences::SetInt("RunEditLevel", 10003);
    engine().CreateObject("starter").AddComponent<Game::_Editor::_LoadData>();
    // The frame limit turns a start that never reaches "GamePlay" into a failed assertion below
    // instead of an endless loop.
    for (int frame = 0; frame < 2000 && engine().activeSceneName() != "GamePlay"; ++frame) {
        if (Game::DataMaster* master = Game::DataMaster::Instance()) master->WaitForReads();
        Engine::WebRequest::WaitForWorkers();  // the profile and layout reads finish before each frame
        host->Step();
    }
    ASSERT_EQ(engine().activeSceneName(), "GamePlay");
    host->Step(2);
    EXPECT_EQ(guide, std::vector<bool>{false});
    const Game::LevelInfoPtr& level = Game::DataMgr::Instance()->GameLevelInfo();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->id, 10003);
    EXPECT_EQ(level->CueRound, 1);  // filled from the level's rules
    EXPECT_EQ(shown, std::vector<std::string>{"GamePlaySingleWindow"});
    EXPECT_EQ(Game::GlobalData::last_played_levelId, 10003);
}

}  // namespace
