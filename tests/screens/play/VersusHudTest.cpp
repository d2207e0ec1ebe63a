/*
 * Checks the two-player HUD: its role cards, turn marker, turn clock and target balls, and the
 * menu it opens. Some tests call the HUD directly, while others create a GameListener or a
 * PlayedTable and check that game events reach the cards. The HUD numbers its sides 0 and 1,
 * whereas a round names its players 1 and 2, so player 2 appears on side 1. The play mode is a
 * static that must be set before the HUD is shown, because names and visibility follow from it.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIProgressBar.h"
#include "framework/Routine/GameSystem.h"
#include "framework/Scene/SceneLoader.h"
#include "match/GameListener.h"
#include "screens/play/GameMenuMultiWindow.h"
#include "screens/play/GamePlayMultiWindow.h"
#include "screens/play/GameRoleStatus.h"
#include "tests/screens/common/PlayedTable.h"
#include "tests/screens/common/ResultsFixture.h"
#include "ui/Generic/GenericMessageBoxWindow.h"

namespace {

using Game::Screens::GamePlayMultiWindow;
using Game::Screens::GameRoleStatus;

class VersusHudTest : public ResultsTest::ResultsFixture {
protected:
    // Sets the mode first and then runs two frames, so the cards are ready when the caller reads
    // them.
    GamePlayMultiWindow* ShowHud(GameMode mode) {
        Game::GlobalData::playMode = mode;
        auto* hud = Windows().ShowWindow<GamePlayMultiWindow>();
        Step(2);
        return hud;
    }
    // Collects the ids in slot order, so comparing the result with a list also checks the sorting.
    // A negative id marks an empty slot and is skipped. Each filled slot is checked on the way:
    // its sprite must be active and named after the ball's number.
    static std::vector<int> Shown(GameRoleStatus* card) {
        std::vector<int> ids;
        for (const GameRoleStatus::TargetInfo& slot : card->targets()) {
            if (slot.ballId < 0) continue;
            ids.push_back(slot.ballId);
            EXPECT_TRUE(slot.ballSprite->activeSelf());
            EXPECT_EQ(SpriteOf(slot.ballSprite.Get()), std::to_string(slot.ballId));
        }
        return ids;
    }
    // The marker and the foreground of the time bar must switch together. A card showing only one
    // of them fails here, whatever the caller expects.
    static bool Marked(GameRoleStatus* card) {
        const bool marker = card->sceneObject().FindChild("sp_currentTurn")->activeSelf();
        EXPECT_EQ(card->sceneObject().FindChild("time_progress/fg")->activeSelf(), marker);
        return marker;
    }
};

TEST_F(VersusHudTest, CardsWakeEmptyOffTurnAndNamedByMode) {
    struct Case {
        GameMode mode;
        const char* right;
    };
    for (const Case c :
         {Case{GameMode::PlayWithAI, "Computer"}, Case{GameMode::PlayWithPlayer, "Player 2"}}) {
        GamePlayMultiWindow* hud = ShowHud(c.mode);
        for (int side : {0, 1}) {
            GameRoleStatus* card = hud->GetRoleStatus(side);
            ASSERT_NE(card, nullptr);
            EXPECT_TRUE(Shown(card).empty());
            EXPECT_EQ(card->targets().size(), 7u);
            EXPECT_FALSE(Marked(card));
            EXPECT_EQ(card->timeProgress(), 0.f);
        }
        EXPECT_EQ(Text(hud->gameObject()->FindChild("Anchor_TopCenter/player_status_left/label_playerName")),
                  "You");
        EXPECT_EQ(Text(hud->gameObject()->FindChild("Anchor_TopCenter/player_status_right/label_playerName")),
                  c.right);
        EXPECT_EQ(SpriteOf(hud->gameObject()->FindChild(
                      "Anchor_TopCenter/player_status_right/sp_portrait/portrait")),
                  "玩家头像2");
        // Destroyed and not just hidden, so the next mode gets a newly made HUD and the checks for
        // empty cards are not run on a reused one.
        Windows().DestroyWindow<GamePlayMultiWindow>();
        Step();
    }
}

TEST_F(VersusHudTest, TheTurnMarkerFollowsTheSideAndMinusOneMarksNobody) {
    GamePlayMultiWindow* hud = ShowHud(GameMode::PlayWithAI);
    struct Case {
        int side;
        bool left, right;
    };
    // Side 2 marks the right card just as 1 does. The -1 case comes last, so it has a marker to
    // clear.
    const Case cases[] = {{0, true, false}, {1, false, true}, {2, false, true}, {-1, false, false}};
    for (const Case& c : cases) {
        hud->SetCurrentRoleTurn(c.side);
        EXPECT_EQ(Marked(hud->GetRoleStatus(0)), c.left) << c.side;
        EXPECT_EQ(Marked(hud->GetRoleStatus(1)), c.right) << c.side;
    }
}

TEST_F(VersusHudTest, TheClockIsTheShareOfTheTurnTimeLeftClamped) {
    GamePlayMultiWindow* hud = ShowHud(GameMode::PlayWithPlayer);
    // 15 s giving 0.5 means a full turn is 30 s. 45 would give 1.5 and is held at 1, and -3 is
    // held at 0. The last check shows that side 0 kept its 0.5 while side 1 changed.
    hud->SetRemainTime(15, 0);
    EXPECT_FLOAT_EQ(hud->GetRoleStatus(0)->timeProgress(), 0.5f);
    hud->SetRemainTime(45, 1);
    EXPECT_FLOAT_EQ(hud->GetRoleStatus(1)->timeProgress(), 1.f);
    hud->SetRemainTime(-3, 1);
    EXPECT_FLOAT_EQ(hud->GetRoleStatus(1)->timeProgress(), 0.f);
    EXPECT_FLOAT_EQ(hud->GetRoleStatus(0)->timeProgress(), 0.5f);
}

TEST_F(VersusHudTest, TargetsAreSortedAndTheBlackShowsOnlyLast) {
    GamePlayMultiWindow* hud = ShowHud(GameMode::PlayWithAI);
    // The black is left out while 9 and 15 remain; in the next call it is the only ball left and
    // is shown.
    hud->BallIsInHole(10, {15, 8, 9}, 0);
    EXPECT_EQ(Shown(hud->GetRoleStatus(0)), (std::vector<int>{9, 15}));
    hud->BallIsInHole(9, {8}, 1);
    EXPECT_EQ(Shown(hud->GetRoleStatus(1)), (std::vector<int>{8}));
    EXPECT_EQ(Shown(hud->GetRoleStatus(0)), (std::vector<int>{9, 15}));  // the other card keeps its balls
    // Without 0 and 8 the list still has eight balls: 1, 3, 4, 5, 6, 7, 9 and 10. Sorting comes
    // before the cut to seven slots, so the highest, 10, is the one dropped.
    hud->BallIsInHole(2, {0, 7, 3, 1, 4, 5, 6, 8, 9, 10}, 0);  // the cue ball is nobody's; eight fit seven
    EXPECT_EQ(Shown(hud->GetRoleStatus(0)), (std::vector<int>{1, 3, 4, 5, 6, 7, 9}));
    hud->GetRoleStatus(0)->SetTargetBalls(nullptr);
    EXPECT_TRUE(Shown(hud->GetRoleStatus(0)).empty());
    for (const GameRoleStatus::TargetInfo& slot : hud->GetRoleStatus(0)->targets())
        EXPECT_TRUE(slot.ballBg->activeSelf());  // the slots stay
}

// Hiding the cards is only visual. They must go on taking the turn and the targets, so after {3,
// 4} slot 1 holds ball 4 although nothing is on screen.
TEST_F(VersusHudTest, TheGuidedMatchHidesTheCardsThatStillFollow) {
    GamePlayMultiWindow* hud = ShowHud(GameMode::PlayForGuid);
    Engine::SceneObject* top = hud->gameObject()->FindChild("Anchor_TopCenter");
    EXPECT_FALSE(top->FindChild("player_status_left")->activeSelf());
    EXPECT_FALSE(top->FindChild("player_status_right")->activeSelf());
    EXPECT_FALSE(top->FindChild("bg_center")->activeSelf());
    for (Engine::SceneObject* child : top->children())
        EXPECT_FALSE(child->activeSelf()) << child->name() << ": the top bar shows nothing";
    hud->SetCurrentRoleTurn(0);
    hud->UpdateTargetBall({3, 4}, 0);
    EXPECT_TRUE(hud->GetRoleStatus(0)->isCurrentTurn());
    EXPECT_EQ(hud->GetRoleStatus(0)->targets()[1].ballId, 4);
}

TEST_F(VersusHudTest, TheVersusListenerDrivesTheHudThroughTheFacade) {
    Game::GlobalData::playMode = GameMode::PlayWithAI;
    Engine::SceneObject& scene = engine().CreateObject("GameScene");
    ASSERT_NE(Game::GameListener::Create(&scene, GameMode::PlayWithAI), nullptr);
    // The test never shows the HUD itself; it has to be there once the listener exists and the
    // round has started.
    auto round = std::make_shared<Game::GameRoundInfo>();
    round->currentID = 2;  // the computer's turn
    facade->OnStartRound.Invoke(round);
    auto* hud = Windows().GetWindow<GamePlayMultiWindow>(false, false);
    ASSERT_NE(hud, nullptr);
    Step(2);
    EXPECT_TRUE(hud->GetRoleStatus(1)->isCurrentTurn());
    EXPECT_FALSE(hud->GetRoleStatus(0)->isCurrentTurn());
    // 12 s left and 18 s used make up the 30 s turn, so the share left is 12 / 30 = 0.4.
    facade->OnTimeUpdate.Invoke(12, 18);
    EXPECT_FLOAT_EQ(hud->GetRoleStatus(1)->timeProgress(), 0.4f);
    // This event takes the marker away, and the next OnStartRound sets it again for the player
    // named in the round.
    facade->OnGameRound.Invoke(round);
    EXPECT_FALSE(hud->GetRoleStatus(1)->isCurrentTurn());
    round->currentID = 1;
    facade->OnStartRound.Invoke(round);
    EXPECT_TRUE(hud->GetRoleStatus(0)->isCurrentTurn());
}

TEST_F(VersusHudTest, TheCardsOfTheRealTableShowEachGroupAndTheBlackOnlyAsTheLastTarget) {
    // All fifteen balls apart from each other; player 1 takes the solids by potting ball 1.
    std::vector<Game::BallInfo> balls{{0, 0, -9.f, 0.f}};
    // Lays the balls out in rows of five, 2 apart in x and 3 apart in z. Ball 8 has index 7:
    // column 7 % 5 = 2 gives x = 0, and row 7 / 5 = 1 gives z = -1. The row relies on integer
    // division, so it is cast to float only afterwards.
    for (int id = 1; id <= 15; ++id)
        balls.push_back({id == 8  ? 2
                         : id < 8 ? 1
                                  : -1,
                         id, -4.f + 2.f * static_cast<float>((id - 1) % 5),
                         -4.f + 3.f * static_cast<float>((id - 1) / 5)});
    Windows().ShowWindow<GamePlayMultiWindow>();
    ScreensTest::PlayedTable table(engine(), GameMode::PlayWithAI, balls);
    Step(3);
    ASSERT_NE(table.Referee(), nullptr);
    auto* hud = Windows().GetWindow<GamePlayMultiWindow>(false, false);
    ASSERT_NE(hud, nullptr);
    table.Data().isFirsTime = false;
    table.Stroke(1, {1});  // the next round starts: the groups are on the cards
    EXPECT_EQ(Shown(hud->GetRoleStatus(0)), (std::vector<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Shown(hud->GetRoleStatus(1)), (std::vector<int>{9, 10, 11, 12, 13, 14, 15}));
    // Clearing the rest of the solids leaves the left card nothing but the black, while the right
    // card must not change.
    for (int id = 2; id <= 7; ++id) table.Stroke(id, {id});
    EXPECT_EQ(Shown(hud->GetRoleStatus(0)), (std::vector<int>{8})) << "the black, now the target";
    EXPECT_EQ(Shown(hud->GetRoleStatus(1)), (std::vector<int>{9, 10, 11, 12, 13, 14, 15}));
}

TEST_F(VersusHudTest, TheVersusHudsMenuButtonOpensTheVersusMenuWhoseRestartStartsTheMatchAgain) {
    std::vector<Game::SceneType> loads;
    // Records scene loads as they are announced. The list is cleared for each case, so a restart
    // must give exactly one entry and playing on none.
    Game::SceneLoader::onBeforeLoadScene() += Game::Delegate<void(Game::SceneType)>::FromLambda(
        this, "loads", [&loads](Game::SceneType type) { loads.push_back(type); });
    const struct {
        GameMode mode;
        const char* answer;  ///< the menu button that closes the menu: "back" is the back key
    } cases[] = {{GameMode::PlayWithAI, "btn_reset"},
                 {GameMode::PlayWithPlayer, "btn_reset"},
                 {GameMode::PlayWithAI, "back"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " " + std::to_string(static_cast<int>(c.mode)));
        Game::GlobalData::playMode = c.mode;
        loads.clear();
        Engine::SceneObject& scene = engine().CreateObject("GameScene");
        ASSERT_NE(Game::GameListener::Create(&scene, c.mode), nullptr);
        auto* hud = Windows().ShowWindow<GamePlayMultiWindow>();
        RunFor(0.3);
        Engine::SceneObject* button = hud->gameObject()->FindChild("Anchor_TopLeft/btn_menu");
        ASSERT_NE(button, nullptr);
        Tap(*button);
        RunFor(0.5);
        auto* menu = Windows().GetWindow<Game::Screens::GameMenuMultiWindow>(false, false);
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->IsShown());
        // This lookup returns null for a window that was never made, which shows that the
        // single-player menu did not open instead.
        EXPECT_EQ(Windows().GetWindow<Game::Screens::GameMenuWindow>(false, false), nullptr);
        EXPECT_EQ(Engine::Time::timeScale(), 0.f);
        if (std::string(c.answer) == "back") {
            PressBack();  // the menu's own: it plays on, and nothing asks to leave
            RunFor(0.5);
            EXPECT_FALSE(menu->IsShown());
            EXPECT_EQ(Engine::Time::timeScale(), 1.f);
            EXPECT_EQ(Windows().GetWindow<Game::UI::Generic::GenericMessageBoxWindow>(false, false), nullptr);
            EXPECT_TRUE(loads.empty());
        } else {
            Tap(*menu->gameObject()->FindChild(std::string("bg/") + c.answer));
            EXPECT_EQ(loads, (std::vector<Game::SceneType>{Game::SceneType::Game})) << "a new match";
            EXPECT_EQ(Game::GlobalData::playMode, c.mode);
        }
        Windows().HideWindow<Game::Screens::GameMenuMultiWindow>(false);
        Windows().HideWindow<GamePlayMultiWindow>(false);
        engine().Destroy(&scene);
        // Removes any pause the restart left behind, so the next case really tests that its own
        // menu stops the time.
        Game::GameSystem::Instance()->ResumeGame();
        Step();
    }
    // The event is static and would outlive the test, while the recording lambda refers to a local
    // list. The removal passes an empty lambda with the same owner and the name "loads", since
    // those identify the entry, not the lambda's body.
    Game::SceneLoader::onBeforeLoadScene().Remove(
        Game::Delegate<void(Game::SceneType)>::FromLambda(this, "loads", [](Game::SceneType) {}));
    Game::GlobalData::playMode = GameMode::PlayAlone;
}

}  // namespace
