/*
 * Checks the result window of a two-player match, against the computer or a second person. End
 * plays a real table to its finish, so the winner shown is the one the referee declared and the
 * listener passed on; one test hands over an empty record instead. From there the tests follow the
 * window's timeline: the holder fades in, the winner's card drops its icon, uncovers its label and
 * starts its flare, while the loser's card stays masked. The last tests cover rematch, with and
 * without an advert, and leaving.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIPanel.h"
#include "framework/MsgEvent/MessageEvent.h"
#include "framework/Scene/SceneLoader.h"
#include "match/GameListener.h"
#include "screens/results/GameWinMultiWindow.h"
#include "support/LogCapture.h"
#include "tests/screens/common/PlayedTable.h"
#include "tests/screens/common/ResultsFixture.h"

namespace {

using Game::Screens::GameWinMultiWindow;
using Role = GameWinMultiWindow::RoleInfo;

class VersusResultTest : public ResultsTest::ResultsFixture {
protected:
    VersusResultTest() {
        // Keeps the scene types in order, so a test can check both how many loads began and what
        // they were for.
        Game::SceneLoader::onBeforeLoadScene() += Game::Delegate<void(Game::SceneType)>::FromLambda(
            this, "loads", [this](Game::SceneType type) { loads.push_back(type); });
    }
    ~VersusResultTest() override {
        // Matched by owner and name, so the empty lambda stands for the one added in the
        // constructor.
        Game::SceneLoader::onBeforeLoadScene().Remove(
            Game::Delegate<void(Game::SceneType)>::FromLambda(this, "loads", [](Game::SceneType) {}));
    }

    /// A match played out on the real table, whose referee and versus listener open the window with
    /// the table's own end record.
    GameWinMultiWindow* End(GameMode mode, bool localWon) {
        // A test may call this several times. The old table is disposed of and one step is run
        // before the next is built, so two matches never share the engine.
        if (m_Table) {
            m_Table->Dispose(engine());
            Step();
        }
        m_Table = std::make_unique<ScreensTest::PlayedTable>(
            engine(), mode,
            std::vector<Game::BallInfo>{
                {0, 0, -9.f, 0.f}, {1, 1, 5.f, 2.f}, {-1, 9, 5.f, -2.f}, {2, 8, 9.f, -5.f}});
        Step(3);
        // A null result means no match could be set up; callers that touch the window assert on
        // it.
        if (!m_Table->Referee()) return nullptr;
        m_Table->PlayToEnd(localWon);
        // Only a tenth of a second beyond the listener's delay, so the window is shown but its
        // fade has hardly begun. The timings in the tests count from here; a longer run would
        // shift them all.
        RunFor(1.1);  // the listener opens the result a second after the end
        return Windows().GetWindow<GameWinMultiWindow>(false, false);
    }
    static Engine::SceneObject* Part(Role* card, const char* path) {
        return card->sceneObject().FindChild(path);
    }
    // The complete look of a losing card: mask on; board, winner icon and flare off. Tests call it
    // again after the animations have run, to show that the reveal on the other card leaves this
    // one alone.
    static void ExpectLoser(Role* card) {
        EXPECT_FALSE(card->isWin);
        EXPECT_TRUE(Part(card, "black_mask")->activeSelf());
        EXPECT_FALSE(Part(card, "board")->activeSelf());
        EXPECT_FALSE(Part(card, "sp_winner")->activeSelf());
        EXPECT_FALSE(Part(card, "bgFlare")->activeSelf());
    }
    float HolderAlpha(GameWinMultiWindow* w) {
        return w->gameObject()->FindChild("holder")->GetComponent<Engine::UI::UIPanel>()->alpha();
    }
    // Sets the hooks so that an advert is due, ready and shown. The comma expression counts the
    // request and then reports success.
    void UseAdverts() {
        auto& hooks = Game::MatchHooks::Get();
        hooks.versusMatchesPlayed = [] { return 50; };
        hooks.interstitialReady = [] { return true; };
        hooks.showInterstitialAd = [this] { return ++adverts, true; };
    }

    std::vector<Game::SceneType> loads;
    int adverts = 0;
    std::unique_ptr<ScreensTest::PlayedTable> m_Table;
};

TEST_F(VersusResultTest, TheCardsNameThePlayerTheRefereeDeclaredTheWinner) {
    const struct {
        GameMode mode;
        bool localWins;
        const char* winner;
    } cases[] = {{GameMode::PlayWithAI, true, "You"},
                 {GameMode::PlayWithAI, false, "Computer"},
                 {GameMode::PlayWithPlayer, true, "You"},
                 {GameMode::PlayWithPlayer, false, "Player 2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.winner);
        // A new capture for each case, so the count of 1 below covers this match alone.
        TestSupport::LogCapture log;
        GameWinMultiWindow* w = End(c.mode, c.localWins);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->IsShown());
        EXPECT_EQ(w->leftRole()->isWin, c.localWins);
        EXPECT_EQ(w->rightRole()->isWin, !c.localWins);
        ExpectLoser(c.localWins ? w->rightRole() : w->leftRole());
        EXPECT_EQ(log.Count(std::string("ShowResult() : the winner is ") + c.winner), 1);
        // The window has to be hidden before the next round, since a shown one is handed back with
        // the old result still on its cards.
        Windows().HideWindow<GameWinMultiWindow>(false);
        Step();
    }
}

TEST_F(VersusResultTest, ARecordWithoutPlayersHasNoWinner) {
    // No table is played here, so the mode has to be set by hand before the window opens.
    Game::GlobalData::playMode = GameMode::PlayWithAI;
    Game::MatchHooks::Get().showResultWindow("GameWinMultiWindow", std::make_shared<Game::LevelEndInfo>());
    Step();
    GameWinMultiWindow* w = Windows().GetWindow<GameWinMultiWindow>(false, false);
    ASSERT_NE(w, nullptr);
    // With no players in the record neither card may win by default, so both take the loser's
    // state.
    ExpectLoser(w->leftRole());
    ExpectLoser(w->rightRole());
}

TEST_F(VersusResultTest, AWinFadesInThenTheWinnersCardRevealsItself) {
    GameWinMultiWindow* w = End(GameMode::PlayWithPlayer, true);
    ASSERT_NE(w, nullptr);
    Role* left = w->leftRole();
    Role* right = w->rightRole();
    EXPECT_EQ(Text(Part(right, "label_name")), "Player 2");
    EXPECT_TRUE(left->isWin);
    ExpectLoser(right);
    EXPECT_TRUE(Part(left, "board")->activeSelf());
    EXPECT_FALSE(Part(left, "black_mask")->activeSelf());
    // Starting point of the reveal: the label fully clipped and the icon ten times its size, both
    // set before the fade ends.
    EXPECT_EQ(left->winnerLabelClipAmount(), 0.f);
    EXPECT_EQ(Part(left, "sp_winner")->transform().localScale(), glm::vec3(10.f));

    RunFor(0.5);
    EXPECT_GT(HolderAlpha(w), 0.f);
    EXPECT_LT(HolderAlpha(w), 1.f);
    EXPECT_EQ(left->winnerLabelClipAmount(), 0.f);  // the card waits for the fade
    RunFor(0.55);
    // About 1.05 s after End the one-second fade is complete; only then does the card begin to
    // move.
    EXPECT_FLOAT_EQ(HolderAlpha(w), 1.f);
    RunFor(0.45);  // 1.5 s: the icon has landed, the label is being uncovered
    EXPECT_EQ(Part(left, "sp_winner")->transform().localScale(), glm::vec3(1.f));
    EXPECT_GT(left->winnerLabelClipAmount(), 0.f);
    // The flare waits for the whole label, which is only partly uncovered at this point.
    EXPECT_FALSE(left->flareSpinning());
    RunFor(0.3);
    // 0.5 + 0.55 + 0.45 + 0.3 gives 1.8 s for the whole sequence, which is why other tests run 2.0
    // s to be past it.
    EXPECT_FLOAT_EQ(left->winnerLabelClipAmount(), 1.f);
    EXPECT_TRUE(left->flareSpinning());
    EXPECT_TRUE(Part(left, "bgFlare")->activeSelf());
    ExpectLoser(right);
}

TEST_F(VersusResultTest, AComputerWinPutsTheLocalPlayerInTheLosersState) {
    GameWinMultiWindow* w = End(GameMode::PlayWithAI, false);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Text(Part(w->leftRole(), "label_name")), "You");
    EXPECT_EQ(Text(Part(w->rightRole(), "label_name")), "Computer");
    EXPECT_EQ(SpriteOf(Part(w->rightRole(), "bg_portrait/portrait")), "玩家头像2");
    // The local player keeps the left card even when losing; only the state of the card changes,
    // not its side.
    ExpectLoser(w->leftRole());
    EXPECT_TRUE(w->rightRole()->isWin);
    RunFor(2.0);
    EXPECT_TRUE(w->rightRole()->flareSpinning());
    ExpectLoser(w->leftRole());
}

TEST_F(VersusResultTest, ShowingAgainRestartsTheFadeAndTheLoss) {
    GameWinMultiWindow* w = End(GameMode::PlayWithPlayer, true);
    RunFor(2.0);
    EXPECT_TRUE(w->leftRole()->flareSpinning());
    End(GameMode::PlayWithPlayer, false);  // the window is shown: the manager hands it back untouched
    // After the hide and a step the same window object can be shown anew, so w stays valid and the
    // next End delivers the reversed result.
    Windows().HideWindow<GameWinMultiWindow>(false);
    Step();
    End(GameMode::PlayWithPlayer, false);
    // Close to 0 again although the first show had reached 1: the fade starts over rather than
    // carrying on from its last value.
    EXPECT_LT(HolderAlpha(w), 0.1f);
    ExpectLoser(w->leftRole());
    EXPECT_TRUE(w->rightRole()->isWin);
    RunFor(2.0);
    EXPECT_TRUE(w->rightRole()->flareSpinning());
    ExpectLoser(w->leftRole());
}

TEST_F(VersusResultTest, ARematchWithoutAnAdvertStartsAtOnce) {
    GameWinMultiWindow* w = End(GameMode::PlayWithAI, false);
    RunFor(1.0);
    Tap(*w->gameObject()->FindChild("holder/btn_rematch"));
    // The load begins within the tap, so there is nothing left to wait for and the flag below is
    // off.
    EXPECT_EQ(loads, (std::vector<Game::SceneType>{Game::SceneType::Game}));
    EXPECT_FALSE(w->shouldStartGame());
    // The rematch keeps the mode of the match just played.
    EXPECT_EQ(Game::GlobalData::playMode, GameMode::PlayWithAI);
}

TEST_F(VersusResultTest, ARematchBehindAnAdvertWaitsForTheReturnOnce) {
    UseAdverts();
    GameWinMultiWindow* w = End(GameMode::PlayWithPlayer, true);
    RunFor(1.0);
    Tap(*w->gameObject()->FindChild("holder/btn_rematch"));
    EXPECT_EQ(adverts, 1);
    EXPECT_TRUE(loads.empty());
    // The tap only notes the wish to play; the return message below is what starts the game.
    EXPECT_TRUE(w->shouldStartGame());
    Game::MsgEvent::MessageEvent::SendMsg("OnBackFromInterstitialAD");
    EXPECT_EQ(loads.size(), 1u);
    Game::MsgEvent::MessageEvent::SendMsg("OnBackFromInterstitialAD");
    EXPECT_EQ(loads.size(), 1u);  // the flag was cleared
}

TEST_F(VersusResultTest, LeavingHidesTheWindowThenLeavesTheMatch) {
    std::vector<Game::MatchHooks::LobbyShow> lobbies;
    Game::MatchHooks::Get().loadLobby = [&](Game::MatchHooks::LobbyShow s) { lobbies.push_back(s); };
    Engine::SceneObject& scene = engine().CreateObject("GameScene");
    ASSERT_NE(Game::GameListener::Create(&scene, GameMode::PlayWithAI), nullptr);
    GameWinMultiWindow* w = End(GameMode::PlayWithAI, true);
    RunFor(1.0);
    // The tap begins the hide, and the half second after it covers the closing animation, after
    // which the lobby has been asked for exactly once.
    Tap(*w->gameObject()->FindChild("holder/btn_leave"));
    RunFor(0.5);
    EXPECT_FALSE(w->IsShown());
    EXPECT_EQ(lobbies.size(), 1u);
}

}  // namespace
