/*
 * Checks the window shown after a won level: its timeline of stars, score count and next button,
 * and where that button leads. Win shows the window directly with a made-up end record, and the
 * tests then run time in small pieces to look just before and just after each event. The score
 * counts for about 1.5 s, and the next button appears once it is done. Next opens the details of
 * the following level if its layout is known, otherwise the player is sent back to the level list.
 */
#include <gtest/gtest.h>

#include "framework/Scene/SceneLoader.h"
#include "match/GameListener.h"
#include "screens/lobby/LevelDetailWindow.h"
#include "screens/lobby/LobbyTemplates.h"
#include "screens/results/GameWinWindow.h"
#include "tests/screens/common/ResultsFixture.h"

namespace {

using Game::Screens::GameWinWindow;

class WinWindowTest : public ResultsTest::ResultsFixture {
protected:
    // Shows the window with a record of its own, without a match. The local data is the window's
    // context and hides the fixture member of the same name.
    GameWinWindow* Win(int score, int stars, int levelId = 10001) {
        auto info = std::make_shared<Game::LevelEndInfo>();
        info->isWin = true;
        info->LevelId = levelId;
        info->Score = score;
        info->Start = stars;
        auto data = std::make_shared<Game::UI::UIWindowContextData>();
        // Stored explicitly as a LevelEndInfoPtr, so the entry has that type for the window that
        // looks up "info".
        data->Set("info", Game::LevelEndInfoPtr(info));
        return Windows().ShowWindow<GameWinWindow>(data);
    }
    // Takes an index from 0, while the objects are named star_1 to star_3.
    Engine::SceneObject* Star(GameWinWindow* w, int i) {
        return w->gameObject()->FindChild("bg/stars/star_" + std::to_string(i + 1) + "/sp_star");
    }
    std::string Score(GameWinWindow* w) {
        return Text(w->gameObject()->FindChild("bg/bg_score/label_score"));
    }
    bool NextShown(GameWinWindow* w) { return w->gameObject()->FindChild("bg/btn_next")->activeSelf(); }
};

TEST_F(WinWindowTest, StarsLandOneByOneWhileTheScoreCountsUpThenNextShows) {
    GameWinWindow* w = Win(7, 3);
    const float starts[] = {0.25f, 0.45f, 0.65f};
    double t = 0.0;
    for (int i = 0; i < 3; ++i) {
        // t is the time already run. For the second star, 0.45 - 0.03 - 0.28 = 0.14 s leads to
        // 0.42, where it is still hidden; the next 0.06 s leads to 0.48, where it is shown.
        RunFor(starts[i] - 0.03 - t);  // just before star i
        EXPECT_FALSE(Star(w, i)->activeSelf()) << i;
        RunFor(0.06);
        EXPECT_TRUE(Star(w, i)->activeSelf()) << i;
        EXPECT_GT(Star(w, i)->transform().localScale().x, 1.f) << i;  // still landing
        t = starts[i] + 0.03;
    }
    // 0.75 s is half of the count, so the score stands at half.
    RunFor(0.75 - t);
    EXPECT_EQ(Score(w), "[00FF00]3[-]");  // 7 x 0.5, cut toward zero
    EXPECT_FALSE(NextShown(w));
    RunFor(0.3);  // 1.05 s: every star has landed
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Star(w, i)->transform().localScale(), glm::vec3(1.f)) << i;
    EXPECT_FALSE(NextShown(w));
    // Now at 1.55 s, just past the end of the count.
    RunFor(0.5);
    EXPECT_EQ(Score(w), "[00FF00]7[-]");
    EXPECT_TRUE(NextShown(w));
}

TEST_F(WinWindowTest, NoStarsOnlyTheScoreCountsAndNextStillComesAfterTheCount) {
    GameWinWindow* w = Win(1200, 0);
    // 1.4 s and then 1.6 s enclose the end of the count. With no stars to wait for, next comes no
    // earlier.
    RunFor(1.4);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Star(w, i)->activeSelf()) << i;
    EXPECT_FALSE(NextShown(w));
    RunFor(0.2);
    EXPECT_TRUE(NextShown(w));
    EXPECT_EQ(Score(w), "[00FF00]1200[-]");
}

TEST_F(WinWindowTest, ShowingAgainRestartsTheCountAndDropsTheFirstShowsStars) {
    GameWinWindow* w = Win(700, 3);
    // Long enough for the first star, due at 0.25 s, to be on screen already; the second show has
    // to hide it again.
    RunFor(0.3);
    Windows().HideWindow<GameWinWindow>(false);
    Step();
    Win(500, 0);
    // Counted from the first show this is past 1.6 s, from the second only 1.3 s. A timer left
    // over from the first show would therefore have revealed the button here.
    RunFor(1.3);  // the first show's stars and next button would have come by now
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Star(w, i)->activeSelf()) << i;
    EXPECT_FALSE(NextShown(w));
    RunFor(0.3);
    EXPECT_TRUE(NextShown(w));
    EXPECT_EQ(Score(w), "[00FF00]500[-]");
}

TEST_F(WinWindowTest, NextAfterTheLastLevelLeavesToTheLevelList) {
    std::vector<Game::MatchHooks::LobbyShow> lobbies;
    Game::MatchHooks::Get().loadLobby = [&](Game::MatchHooks::LobbyShow s) { lobbies.push_back(s); };
    Engine::SceneObject& scene = engine().CreateObject("GameScene");
    // Leaving goes through the match, so a listener has to exist even though no level is played.
    ASSERT_NE(Game::GameListener::Create(&scene, GameMode::PlayAlone), nullptr);
    Step();
    GameWinWindow* w = Win(500, 1, 50000);  // no layout 50001: the last level
    RunFor(1.6);
    Tap(*w->gameObject()->FindChild("bg/btn_next"));
    RunFor(0.5);
    EXPECT_FALSE(w->IsShown());
    EXPECT_EQ(lobbies, (std::vector<Game::MatchHooks::LobbyShow>{Game::MatchHooks::LobbyShow::LevelList}));
}

TEST_F(WinWindowTest, NextOpensTheNextLevelsDetailsWhosePlaySpendsTheEnergy) {
    const std::string layouts =
        R"([{"id":10002,"balls":[{"ballType":0,"ballId":0,"posX":0,"posZ":0},)"
        R"({"ballType":2,"ballId":8,"posX":1,"posZ":1}],"CueRound":1,"Cuetime":0,"CueNumber":4,"CueScore":0}])";
    // Makes level 10002 known; without a layout for it, next would lead to the level list as in
    // the test above.
    Game::DataInfoManager::Instance()->ParseData(std::vector<uint8_t>(layouts.begin(), layouts.end()));
    // The details window belongs to the lobby, so its templates have to be registered before next
    // can open it.
    Game::Screens::LobbyTemplates::Register();
    std::vector<Game::SceneType> loads;
    Game::SceneLoader::onBeforeLoadScene() += Game::Delegate<void(Game::SceneType)>::FromLambda(
        this, "loads", [&loads](Game::SceneType type) { loads.push_back(type); });
    SetEnergy(3);
    GameWinWindow* w = Win(500, 1, 10001);
    RunFor(1.6);
    Tap(*w->gameObject()->FindChild("bg/btn_next"));
    RunFor(0.5);
    EXPECT_FALSE(w->IsShown());
    auto* detail = Windows().GetWindow<Game::Screens::LevelDetailWindow>(false, false);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->IsShown());
    EXPECT_EQ(detail->levelId(), 10002);
    EXPECT_TRUE(loads.empty()) << "the details first, not the level";
    // Next costs nothing: the energy is still 3 here and drops to 2 only when play is tapped.
    EXPECT_EQ(Energy(), 3);
    Tap(*detail->gameObject()->FindChild("bg/btn_play"));
    RunFor(0.5);
    EXPECT_EQ(loads, std::vector<Game::SceneType>{Game::SceneType::Game});
    EXPECT_EQ(Energy(), 2);
    // Play also makes 10002 the current level, which is what the loaded game scene will go by.
    EXPECT_EQ(Game::DataMgr::Instance()->GameLevelInfo()->id, 10002);
    Game::SceneLoader::onBeforeLoadScene().Remove(
        Game::Delegate<void(Game::SceneType)>::FromLambda(this, "loads", [](Game::SceneType) {}));
}

}  // namespace
