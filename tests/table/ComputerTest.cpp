// The computer opponent on the shipped table with real casts: the first clear pair in list order wins,
// a ball without a clear pocket path falls back to a straight hit at the first legal ball, without
// pockets it never strikes and the clock fouls, and its stroke is full power without spin 3.5 s after
// its turn starts.
#include <cstdlib>

#include "VersusFixture.h"
#include "support/LogCapture.h"
#include "table/CueAI.h"

namespace TableTest {
namespace {

Game::TableDescription Shipped() {
    auto d = Game::TableDescription::Load(std::string(std::getenv("POOL_SOURCE_DIR")) +
                                          "/content/table/table.json");
    EXPECT_TRUE(d.has_value());
    return d.value_or(Game::TableDescription{});
}

/// Ball 1 hangs over the first pocket's mouth, ball 2 over the third's; the cue ball on the head spot.
Game::LevelInfoPtr TwoEasyBalls() {
    return Layout({{0, 0, -7.75f, 0.f}, {1, 1, -13.6f, 6.f}, {1, 2, 13.6f, 6.f}, {2, 8, 0.f, -3.f}});
}

class ComputerTest : public VersusFixture {
protected:
    /// Player 1's turn, played by the computer, starts again now.
    void ComputerTurn() {
        Player(1).OpenAI(true);
        referee->OnStartRound(data().roundNumber);
    }
    Game::CueAI& AI() { return *Player(1).cueAI; }
    glm::vec3 Forward() {
        const glm::vec3 f = data().cuePivot->transform().forward();
        return glm::normalize(glm::vec3(f.x, 0.f, f.z));
    }
};

TEST_F(ComputerTest, TheFirstClearPairInListOrderIsChosen) {
    StartVersus(GameMode::PlayWithAI, TwoEasyBalls(), Shipped());
    ASSERT_EQ(data().targetsAI.front().holeID, 1);
    ASSERT_TRUE(AI().Decide());
    ASSERT_EQ(AI().targetBallController, Ball(1)) << "ball 1 comes first on the open table";
    // Aimed into the first aim point: the ghost ball sits behind ball 1 on the line to it.
    const glm::vec3 aim = data().targetsAI.front().point->transform().position();
    const glm::vec3 ball = Ball(1)->transform().position();
    const glm::vec3 d = glm::normalize(glm::vec3(aim.x, data().ballRadius, aim.z) - ball);
    EXPECT_LT(glm::distance(AI().targetPoint, ball - 1.99f * data().ballRadius * d), 1e-3f);
    EXPECT_EQ(Player(1).targetBallID, 1);

    // With the groups assigned to stripes and none of them left, only the black is his, and it is
    // not his target yet: nothing to aim at, the cue keeps its direction.
    GroupsFor1(false);
    EXPECT_FALSE(AI().Decide());
    EXPECT_EQ(AI().targetBallController, nullptr);
    EXPECT_EQ(Player(1).targetBallID, -1);
}

TEST_F(ComputerTest, ThePocketCastReachesAcrossTheWholeTable) {
    // Ball 1 straight between the cue ball and the first pocket, 17.9 from its aim point.
    StartVersus(GameMode::PlayWithAI, Layout({{0, 0, 3.73f, -0.99f}, {1, 1, 1.f, 0.24f}, {2, 8, 0.f, -5.f}}),
                Shipped());
    ASSERT_TRUE(AI().Decide());
    ASSERT_EQ(AI().targetBallController, Ball(1));
    const glm::vec3 ball = Ball(1)->transform().position();
    const Game::Target* chosen = nullptr;
    for (const Game::Target& t : data().targetsAI) {
        const glm::vec3 a = t.point->transform().position();
        const glm::vec3 d = glm::normalize(glm::vec3(a.x, data().ballRadius, a.z) - ball);
        if (glm::distance(AI().targetPoint, ball - 1.99f * data().ballRadius * d) < 1e-3f) chosen = &t;
    }
    ASSERT_NE(chosen, nullptr);
    EXPECT_GT(glm::distance(chosen->point->transform().position(), ball), 14.f)
        << "pocket " << chosen->holeID;
}

TEST_F(ComputerTest, ABallWithoutAClearPathFallsBackToAStraightHitAtTheFirstLegalBall) {
    // Ball 1 ringed by stripes: every pocket cast meets a ball. The black is not his target yet.
    std::vector<Game::BallInfo> balls{{0, 0, -7.75f, 0.f}, {1, 1, 4.f, 0.f}, {2, 8, -12.f, -5.f}};
    for (int i = 0; i < 6; ++i) {
        const float a = 1.0472f * static_cast<float>(i);
        balls.push_back({-1, 9 + i, 4.f + 0.72f * std::cos(a), 0.72f * std::sin(a)});
    }
    StartVersus(GameMode::PlayWithAI, Layout(balls), Shipped());
    GroupsFor1(true);
    TestSupport::LogCapture log;
    ASSERT_TRUE(AI().Decide());
    EXPECT_EQ(AI().targetBallController, nullptr);
    EXPECT_EQ(log.Count("没有找到合适的目标球"), 1);
    const glm::vec3 toBall = Ball(1)->transform().position() - data().cuePivot->transform().position();
    EXPECT_GT(glm::dot(AI().CueDir, glm::normalize(glm::vec3(toBall.x, 0.f, toBall.z))), 0.9999f);
}

TEST_F(ComputerTest, WithoutPocketsItNeverStrikesAndTheClockFouls) {
    StartVersus(GameMode::PlayWithAI, TwoEasyBalls(), Shipped());
    data().HolleControllers.clear();
    ComputerTurn();
    bool struck = false;
    for (int i = 0; i < 600 && tips.empty(); ++i) {
        Frames(1);
        struck = struck || data().shotingInProgress;
    }
    EXPECT_FALSE(struck);
    EXPECT_EQ(LastTip(), "[96]\nturn CPU");
}

TEST_F(ComputerTest, ItTurnsTheCueAndStrikesAtFullPowerWithoutSpinThreeAndAHalfSecondsIntoItsTurn) {
    SetTurnLimit("10");
    limitSet = true;
    StartVersus(GameMode::PlayWithAI, TwoEasyBalls(), Shipped());
    data().cueBallPivotX = 0.4f;
    data().cueBallPivotY = -0.3f;
    const glm::vec3 before = Forward();
    ComputerTurn();
    int frames = 0;
    glm::vec3 atTurnEnd{0.f};
    while (!data().shotingInProgress && frames < 500) {
        Frames(1);
        ++frames;
        if (frames == 115) atTurnEnd = Forward();  // 0.5 s wait + 0.6 s turn, and a little
    }
    ASSERT_TRUE(data().shotingInProgress);
    EXPECT_NEAR(frames * 0.01, 3.5, 0.021);
    EXPECT_EQ(data().cueForceValue, 1.f);
    EXPECT_EQ(data().cueBallPivotX, 0.f);
    EXPECT_EQ(data().cueBallPivotY, 0.f);
    const glm::vec3 dir = glm::normalize(glm::vec3(AI().CueDir.x, 0.f, AI().CueDir.z));
    EXPECT_LT(glm::dot(before, dir), 0.999f) << "the cue had to turn";
    EXPECT_GT(glm::dot(atTurnEnd, dir), 0.9999f) << "the turn is over within 0.6 s";
    EXPECT_EQ(Player(1).targetBallID, 1);
}

}  // namespace
}  // namespace TableTest
