// Ball in hand on the shipped table through the touch operations: the cue ball is grabbed, follows
// the finger inside the start area at the break and the move area after it, is pushed off the balls it
// is dropped on, and goes back to where it last lay free when the pushes cannot clear it.
#include <cstdlib>

#include "VersusFixture.h"
#include "engine/gfx/Camera.h"

namespace TableTest {
namespace {

class BallInHandTest : public VersusFixture {
protected:
    void StartWith(std::vector<Game::BallInfo> balls, GameMode mode = GameMode::PlayWithPlayer) {
        auto shipped = Game::TableDescription::Load(std::string(std::getenv("POOL_SOURCE_DIR")) +
                                                    "/content/table/table.json");
        ASSERT_TRUE(shipped.has_value());
        StartVersus(mode, Layout(std::move(balls)), *shipped);
        r = data().ballRadius;
    }
    glm::vec3 Screen(const glm::vec3& world) {
        const glm::vec3 s = data().currentCamera->WorldToScreenPoint(world);
        return {s.x, s.y, 0.f};
    }
    glm::vec3 Cue() { return Ball(0)->transform().position(); }
    /// Grabs the cue ball, drags it to `to` (world) and lets go there.
    void Place(const glm::vec3& to) {
        const glm::vec3 from = Screen(Cue());
        ASSERT_EQ(referee->TouchBeginDispatcher(from), Ball(0));
        referee->TouchMoveDispatcher(from, Screen(to));
        referee->TouchEndDispatcher(Screen(to));
    }
    float NearestBall() {
        float best = 1e9f;
        for (Game::BallController* b : data().ballControllers)
            if (!b->isMain) best = std::min(best, glm::distance(b->transform().position(), Cue()));
        return best;
    }
    float r = 0.f;
};

TEST_F(BallInHandTest, TheCueBallStaysInTheStartAreaAtTheBreakAndGoesAnywhereAfterIt) {
    StartWith({{0, 0, -9.f, 0.f}, {1, 1, 8.f, 0.f}, {2, 8, 9.f, 2.f}});
    ASSERT_TRUE(pvp->moveBall);
    const glm::vec3 from = Screen(Cue());
    ASSERT_EQ(referee->TouchBeginDispatcher(from), Ball(0));
    EXPECT_TRUE(pvp->touchMainBall);
    EXPECT_FALSE(referee->Hand_UI->activeSelf()) << "hidden while the ball is held";
    EXPECT_TRUE(referee->StartCube_UI->activeSelf());
    EXPECT_FALSE(referee->MoveCube_UI->activeSelf());
    referee->TouchMoveDispatcher(from, Screen({3.f, r, 3.f}));
    const glm::vec3 box =
        data().StartCube->transform().position() + 0.5f * data().StartCube->transform().localScale();
    EXPECT_LE(Cue().x, box.x - r + 1e-3f) << "held behind the head string";
    EXPECT_NEAR(Cue().z, 3.f, 0.05f);
    referee->TouchEndDispatcher(Screen({3.f, r, 3.f}));
    EXPECT_FALSE(pvp->touchMainBall);
    EXPECT_TRUE(referee->Hand_UI->activeSelf());
    EXPECT_FALSE(referee->StartCube_UI->activeSelf());
    EXPECT_LT(glm::distance(pvp->mainBallLastPos, Cue()), 1e-4f);

    data().isFirsTime = false;
    Place({3.f, r, 3.f});
    EXPECT_NEAR(Cue().x, 3.f, 0.05f);
    EXPECT_NEAR(Cue().z, 3.f, 0.05f);
    EXPECT_EQ(Cue().y, r);
}

TEST_F(BallInHandTest, ATouchOnAnObjectBallGrabsNothingAndTheStrokeEndsTheBallInHand) {
    StartWith({{0, 0, -9.f, 0.f}, {1, 1, 8.f, 0.f}, {2, 8, 9.f, 2.f}});
    EXPECT_EQ(referee->TouchBeginDispatcher(Screen(Ball(1)->transform().position())), Ball(1));
    EXPECT_FALSE(pvp->touchMainBall);
    referee->TouchEndDispatcher(Screen(Ball(1)->transform().position()));
    referee->OnShotCue();
    EXPECT_FALSE(pvp->moveBall);
    EXPECT_FALSE(referee->Hand_UI->activeSelf());
    EXPECT_EQ(referee->TouchBeginDispatcher(Screen(Cue())), Ball(0));
    EXPECT_FALSE(pvp->touchMainBall) << "no ball in hand after the stroke";
}

TEST_F(BallInHandTest, ACueBallDroppedOnAClusterIsPushedOffEveryBall) {
    // A tight triangle of three balls; the cue ball dropped into its middle.
    StartWith(
        {{0, 0, -9.f, 0.f}, {1, 1, 5.f, 2.f}, {1, 2, 5.7f, 2.f}, {1, 3, 5.35f, 2.6f}, {2, 8, 9.f, -5.f}});
    data().isFirsTime = false;
    Place({5.35f, r, 2.2f});
    EXPECT_GE(NearestBall(), 2.f * r);
    EXPECT_LT(glm::distance(Cue(), glm::vec3(5.35f, r, 2.2f)), 3.f) << "near where it was dropped";
    EXPECT_LT(glm::distance(pvp->mainBallLastPos, Cue()), 1e-4f);
}

TEST_F(BallInHandTest, ACueBallThePushesCannotClearGoesBackToWhereItLastLayFree) {
    // Two balls either side of the centre point, each exactly one push from the other: every pass
    // pushes the cue ball from one onto the other.
    const float half = (2.f * 0.35f + 0.1f) / 2.f;
    StartWith({{0, 0, -9.f, 0.f}, {1, 1, half, 0.f}, {1, 2, -half, 0.f}, {2, 8, 9.f, -5.f}});
    data().isFirsTime = false;
    const glm::vec3 start = Cue();
    Place({half, r, 0.f});
    EXPECT_LT(glm::distance(Cue(), start), 1e-3f);
    EXPECT_GE(NearestBall(), 2.f * r);
}

TEST_F(BallInHandTest, ATimeOutLetsTheHeldCueBallGoWhereItLies) {
    // The finger holds the cue ball on ball 1 when the turn clock runs out; its release comes on the
    // other side's turn (ignored against the computer, a new player's touch for two players).
    for (GameMode mode : {GameMode::PlayWithAI, GameMode::PlayWithPlayer}) {
        SCOPED_TRACE(static_cast<int>(mode));
        StartWith({{0, 0, -9.f, 0.f}, {1, 1, 5.f, 2.f}, {2, 8, 9.f, -5.f}}, mode);
        data().isFirsTime = false;
        const glm::vec3 onBall1 = Ball(1)->transform().position();
        const glm::vec3 from = Screen(Cue());
        ASSERT_EQ(referee->TouchBeginDispatcher(from), Ball(0));
        referee->TouchMoveDispatcher(from, Screen(onBall1));
        ASSERT_TRUE(pvp->touchMainBall);
        ASSERT_LT(NearestBall(), 2.f * r) << "held on ball 1";
        for (int i = 0; i < 400 && tips.empty(); ++i) Frames(1);
        ASSERT_EQ(pvp->CurrentID(), 2) << "the time ran out";
        EXPECT_FALSE(pvp->touchMainBall);
        EXPECT_TRUE(Game::MenuControllerGenerator::controller()->canControlCue);
        EXPECT_GE(NearestBall(), 2.f * r) << "let go off the ball it was held on";
        EXPECT_LT(glm::distance(pvp->mainBallLastPos, Cue()), 1e-4f);
        EXPECT_FALSE(referee->MoveCube_UI->activeSelf());
        const glm::vec3 dropped = Cue();
        referee->TouchEndDispatcher(Screen(onBall1));  // the late release
        EXPECT_LT(glm::distance(Cue(), dropped), 1e-4f) << "the release moves nothing";
        EXPECT_FALSE(pvp->touchMainBall);
        TearDown();
        SetUp();
        tips.clear();
    }
}

TEST_F(BallInHandTest, APocketedCueBallComesBackWhereItStoodAtTheRoundStart) {
    StartWith({{0, 0, -9.f, 1.f}, {1, 1, 5.f, 2.f}, {2, 8, 9.f, -5.f}});
    ASSERT_EQ(data().ballsParent->transform().position(), glm::vec3(0.f))
        << "the balls' frame is the world's";
    const glm::vec3 before = Cue();
    Stroke();
    Touch(0, 1);
    Ball(0)->transform().SetPosition({15.f, -1.f, 8.f});  // down a pocket
    Pot(0);
    referee->OnRoundMoment();
    EXPECT_FALSE(Ball(0)->ballIsOut);
    EXPECT_LT(glm::distance(Cue(), before), 1e-4f);
    EXPECT_TRUE(pvp->moveBall);
}

}  // namespace
}  // namespace TableTest
