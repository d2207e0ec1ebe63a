/*
 * Feeds round, pocket and end events to the versus listener and checks what it sends to the HUD
 * and which state it ends in. The records are built from one shared map of two players, which the
 * tests change between events. Player ids count from 1 and HUD sides from 0, so player 2 is side
 * 1.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "match/MatchFixture.h"
#include "match/MultiPlayerGameListener.h"
#include "table/BallController.h"
#include "table/CuePlayer.h"

using Game::CuePlayer;
using Game::GameListener;
using Game::MultiPlayerGameListener;

namespace {

// Keeps turns, pockets and target lists as texts with their side, so one comparison covers content
// and order. The remaining time leaves no entry.
class FakeVersusHud final : public Game::IVersusHud {
public:
    void SetCurrentRoleTurn(int side) override { calls.push_back("turn " + std::to_string(side)); }
    void SetRemainTime(int, int) override {}
    void BallIsInHole(int ballId, const std::vector<int>& remaining, int side) override {
        calls.push_back("pocket " + std::to_string(ballId) + " side " + std::to_string(side) +
                        Ids(remaining));
    }
    void UpdateTargetBall(const std::vector<int>& ids, int side) override {
        calls.push_back("targets side " + std::to_string(side) + Ids(ids));
    }
    void SetBallAimLineActive(bool) override {}
    void SetBallAimLineData(const Game::IBallAimData&) override {}
    // Starts with a colon even for an empty list: 1 and 8 give ": 1 8", no ids give ":".
    static std::string Ids(const std::vector<int>& ids) {
        std::string s = ":";
        for (int id : ids) s += " " + std::to_string(id);
        return s;
    }
    std::vector<std::string> calls;
};

class VersusListenerTest : public MatchTest::MatchFixture {
protected:
    VersusListenerTest() {
        // The slot is filled before the listener is created and started, so it can find this HUD
        // from the beginning.
        Game::MatchHooks::Get().versusHud = [this](bool) -> Game::IVersusHud* { return &versusHud; };
        Engine::SceneObject& go = engine().CreateObject("GameScene");
        listener = dynamic_cast<MultiPlayerGameListener*>(GameListener::Create(&go, GameMode::PlayWithAI));
        listener->StartGame();
        // Player 1 is local and has the solids, the computer (2) has no group yet.
        players = std::make_shared<Game::CuePlayers>();
        (*players)[1] = std::make_shared<CuePlayer>(1, nullptr, true, "me");
        (*players)[2] = std::make_shared<CuePlayer>(2, nullptr, false, "computer");
        (*players)[1]->targetsBalls = std::make_shared<CuePlayer::BallList>();
        // The 3 is made first, so balls[0] is the 3. The list is unsorted, while the HUD is
        // expected to get 1 3 8.
        for (int id : {3, 0, 1, 8}) (*players)[1]->targetsBalls->push_back(Ball(id));
    }
    // The scene object owns the component; balls only keeps the pointers in order of creation.
    Game::BallController* Ball(int id) {
        auto& b = engine().CreateObject("Ball" + std::to_string(id)).AddComponent<Game::BallController>();
        b.id = id;
        balls.push_back(&b);
        return &b;
    }
    // Builds a record of the wanted type with the players and the id of the current one. The test
    // fills in the rest.
    template <class Info>
    std::shared_ptr<Info> Record(int currentId) {
        auto info = std::make_shared<Info>();
        info->SetPVPBase(players, currentId);
        return info;
    }

    FakeVersusHud versusHud;
    MultiPlayerGameListener* listener = nullptr;
    std::shared_ptr<Game::CuePlayers> players;
    std::vector<Game::BallController*> balls;
};

TEST_F(VersusListenerTest, ARoundMarksTheTurnAndSendsOnlyDecidedGroupsWithoutTheCueBall) {
    facade->OnStartRound.Invoke(Record<Game::GameRoundInfo>(2));
    EXPECT_EQ(listener->CurrentSide(), 1);
    // The computer has no group yet: nothing for side 1. The cue ball (0) never shows.
    EXPECT_EQ(versusHud.calls, (std::vector<std::string>{"turn 1", "targets side 0: 1 3 8"}));

    versusHud.calls.clear();
    // This event ends the turn: the side goes to -1, which belongs to neither player.
    facade->OnGameRound.Invoke(Record<Game::GameRoundInfo>(2));
    EXPECT_EQ(listener->CurrentSide(), -1);
    // The flag alone takes the ball off the display. The 3 stays in the player's list, yet the HUD
    // gets only 1 and 8.
    balls[0]->ballIsOut = true;  // the 3 dropped
    auto pocket = Record<Game::BallInHoleInfo>(1);
    pocket->BallId = 3;
    facade->OnBallInHole.Invoke(pocket);  // also between strokes
    EXPECT_EQ(versusHud.calls, (std::vector<std::string>{"turn -1", "pocket 3 side 0: 1 8"}));
}

TEST_F(VersusListenerTest, TheLocalPlayersOwnFlagDecidesTheResult) {
    struct Case {
        bool localWins;
        bool withLocal;
        GameListener::GameState state;
    };
    const Case cases[] = {{true, true, GameListener::GameState::Win},
                          {false, true, GameListener::GameState::Lose},
                          {true, false, GameListener::GameState::Playing}};
    for (const Case& c : cases) {
        // Puts the state back to Playing. Otherwise the last row, which expects no change, would
        // still see the Lose of the row before.
        listener->StartGame();
        (*players)[1]->isWin = c.localWins;
        (*players)[2]->isWin = !c.localWins;
        (*players)[1]->isLocalPlayer = c.withLocal;
        // The current player is 2 in each row, so the different results cannot come from whose
        // turn it was.
        auto end = Record<Game::LevelEndInfo>(2);
        end->isWin = false;  // versus play leaves the record's flag false
        windows.clear();
        facade->OnGameEnd.Invoke(end);
        // With player 1 local, the state follows that player's flag: Win, then Lose. With no local
        // player it stays at Playing, although player 1 has won.
        EXPECT_EQ(listener->CurrentGameState(), c.state) << c.localWins << c.withLocal;
        RunFor(1.1);
        // The same window opens in all three cases, even where the state has not changed.
        EXPECT_EQ(windows, (std::vector<std::string>{"GameWinMultiWindow"}));
    }
}

}  // namespace
