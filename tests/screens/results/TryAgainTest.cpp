/*
 * Checks the window shown after a lost arcade level: the texts it builds from the level rules, and
 * what its two buttons do. Each test opens it through the showResultWindow hook with just a level
 * id, then reads labels or taps. Tests that use a button first call Playing, which sets the level
 * data and creates the GameListener for the match. Starting a level is observed as a call to the
 * scene loader's event, leaving as a call to the loadLobby hook.
 */
#include <gtest/gtest.h>

#include "framework/Scene/SceneLoader.h"
#include "match/GameListener.h"
#include "screens/results/GameLoseTryAgainWindow.h"
#include "tests/screens/common/ResultsFixture.h"

namespace {

using Game::Screens::GameLoseTryAgainWindow;

class TryAgainTest : public ResultsTest::ResultsFixture {
protected:
    TryAgainTest() {
        // 10001: three cues; 10007: a 90 s clock (its layout is unknown: no goal balls).
        const Game::Json::Value rules = Game::Json::ParseWithBomRetry(
            R"({"Levelinfo":[{"c_id":10001,"c_stage_id":1,"c_levelType":0,"c_turn":3,"c_time":0,)"
            R"("c_star1":100,"c_star2":200,"c_star3":300,"c_pocketDouble":[],"c_pocketDead":[],"c_pocketIce":[]},)"
            R"({"c_id":10007,"c_stage_id":1,"c_levelType":1,"c_turn":0,"c_time":90,)"
            R"("c_star1":100,"c_star2":200,"c_star3":300,"c_pocketDouble":[],"c_pocketDead":[],"c_pocketIce":[]}]})");
        data->GameLevelSetInfo().InitLevelSetInfo(&rules);
        // The event fires before a scene is loaded, so loads counts started levels.
        Game::SceneLoader::onBeforeLoadScene() += Game::Delegate<void(Game::SceneType)>::FromLambda(
            this, "loads", [this](Game::SceneType) { ++loads; });
    }
    ~TryAgainTest() override {
        // Removal goes by owner and the name "loads"; the lambda body plays no part, so an empty
        // one will do. Without the removal the event would keep a delegate to a destroyed fixture.
        Game::SceneLoader::onBeforeLoadScene().Remove(
            Game::Delegate<void(Game::SceneType)>::FromLambda(this, "loads", [](Game::SceneType) {}));
    }

    // Opens the window by name with a record holding only the level id, and gives it half a second
    // to appear. The result can be null, so a test that relies on it should assert first.
    GameLoseTryAgainWindow* Lost(int levelId) {
        auto info = std::make_shared<Game::LevelEndInfo>();
        info->LevelId = levelId;
        Game::MatchHooks::Get().showResultWindow("GameLoseTryAgainWindow", info);
        RunFor(0.5);
        return Windows().GetWindow<GameLoseTryAgainWindow>(false, false);
    }
    std::string Label(GameLoseTryAgainWindow* w, const char* path) {
        return Text(w->gameObject()->FindChild(path));
    }
    /// The arcade game of level 10001 in progress, as the level starter leaves it.
    void Playing() {
        // The level data comes first, then the listener, then one step so that the new listener
        // gets a frame before the window opens.
        data->SetGameLevelInfo(Game::DataInfoManager::Instance()->GetLevelData(10001, true));
        Engine::SceneObject& scene = engine().CreateObject("GameScene");
        ASSERT_NE(Game::GameListener::Create(&scene, GameMode::PlayAlone), nullptr);
        Step();
    }

    int loads = 0;
};

TEST_F(TryAgainTest, ACueLevelRepeatsItsBudgetAndGoal) {
    SetEnergy(3);
    GameLoseTryAgainWindow* w = Lost(10001);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Label(w, "bg/label_title"), "Level 1");
    EXPECT_EQ(SpriteOf(w->gameObject()->FindChild("bg/sp_condition")), "杆数");
    // The 3 is c_turn of rule 10001; the tags colour and embolden only the number.
    EXPECT_EQ(Label(w, "bg/sp_condition/label_condition"), "Cues: [00FF00FF][b]3[/b][-]");
    EXPECT_EQ(Label(w, "bg/label_description"), "Pot them all before your cues run out.");
    EXPECT_EQ(Label(w, "bg/sp_target/label_target"), "Pot [00FF00FF][b]1[/b][-] ball");  // one: no "s"
    EXPECT_EQ(Label(w, "Anchor_TopRight/AssetBars/EnergyBar/label_energy"), "3/5");
}

TEST_F(TryAgainTest, ATimeLevelShowsItsClockAndTheLevelNumberFromItsId) {
    GameLoseTryAgainWindow* w = Lost(10007);
    // The id 10007 gives 7, while c_stage_id is 1 in both rules, so the number cannot come from
    // the stage.
    EXPECT_EQ(Label(w, "bg/label_title"), "Level 7");
    EXPECT_EQ(SpriteOf(w->gameObject()->FindChild("bg/sp_condition")), "时间icon");
    // c_time is 90 seconds: one full minute and 30 left over, each padded to two digits.
    EXPECT_EQ(Label(w, "bg/sp_condition/label_condition"), "Time: [00FF00FF][b]01:30[/b][-]");
    EXPECT_EQ(Label(w, "bg/label_description"), "Pot them all before the time runs out.");
}

TEST_F(TryAgainTest, TryingAgainSpendsOneEnergyAndStartsTheLevelAnew) {
    Playing();
    SetEnergy(2);
    GameLoseTryAgainWindow* w = Lost(10001);
    Tap(*w->gameObject()->FindChild("bg/btn_try_again"));
    // Both effects are there right after the tap, with no time run: energy goes from 2 to 1 and
    // one load begins.
    EXPECT_EQ(Energy(), 1);
    EXPECT_EQ(loads, 1);
}

TEST_F(TryAgainTest, WithoutEnergyTheLevelDoesNotStartAndTheWindowStays) {
    Playing();
    SetEnergy(0);
    GameLoseTryAgainWindow* w = Lost(10001);
    Tap(*w->gameObject()->FindChild("bg/btn_try_again"));
    RunFor(0.5);
    // The balance stays at 0 rather than going negative, and the window remains for another
    // choice.
    EXPECT_EQ(Energy(), 0);
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(w->IsShown());
}

TEST_F(TryAgainTest, ClosingLeavesToTheLevelList) {
    std::vector<Game::MatchHooks::LobbyShow> lobbies;
    Game::MatchHooks::Get().loadLobby = [&](Game::MatchHooks::LobbyShow s) { lobbies.push_back(s); };
    Playing();
    GameLoseTryAgainWindow* w = Lost(10001);
    Tap(*w->gameObject()->FindChild("bg/btn_close"));
    EXPECT_TRUE(lobbies.empty());  // only once the window is hidden
    RunFor(0.5);
    EXPECT_FALSE(w->IsShown());
    EXPECT_EQ(lobbies, (std::vector<Game::MatchHooks::LobbyShow>{Game::MatchHooks::LobbyShow::LevelList}));
}

}  // namespace
