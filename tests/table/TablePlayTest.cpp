// Table play on the fixture table: the start, the stroke in fixed steps, the scripted first contact,
// cushions, pockets, the rescue zones, and rest, judging and the next round in one frame.
#include <algorithm>
#include <cmath>

#include "TableFixture.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/SphereCollider.h"
#include "table/BallCheckers.h"
#include "table/BallType.h"
#include "table/CueForce.h"
#include "table/HolleController.h"
#include "table/TableLook.h"

namespace TableTest {
namespace {

using Game::BallInfo;

BallInfo B(int id, float x, float z) {
    return {Game::BallType::BallID_To_BallType(id), id, x, z};
}

TEST_F(TableFixture, ALayoutWithoutCueBallGetsOneFirstAndNoBallHasABodyAfterTheStart) {
    Start(Layout({B(1, 2.f, 1.f), B(2, 3.f, -1.f)}));
    ASSERT_EQ(data().ballControllers.size(), 3u);
    EXPECT_TRUE(data().ballControllers.front()->isMain);
    EXPECT_EQ(data().startBallControllers.front(), data().ballController);
    EXPECT_EQ(data().ballsCount, 3);
    EXPECT_EQ(data().ballController->transform().position(), glm::vec3(-5.f, 0.35f, 0.f));
    for (Game::BallController* b : data().ballControllers) EXPECT_EQ(b->body(), nullptr) << b->id;
    EXPECT_EQ(data().roundNumber, 1);
    // The enable hook reported the start before the first round opened.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0].second, "OnGameInit");
    EXPECT_NE(
        std::find_if(events.begin(), events.end(), [](auto& e) { return e.second == "OnStartRound 1"; }),
        events.end());
}

TEST_F(TableFixture, AStrokeIsRefusedAtOrBelowTheThresholdAndWhileBallsMove) {
    Start(Layout({B(0, -5.f, 0.f), B(1, 3.f, 0.f)}));
    // 0.011 of full power (a pull-back of 0.099) is refused and the cue returns to rest.
    EXPECT_FALSE(Strike({1.f, 0.f, 0.f}, 0.011f));
    EXPECT_FALSE(data().shotingInProgress);
    EXPECT_FLOAT_EQ(data().cueForceValue, 1.f);
    EXPECT_TRUE(Strike({1.f, 0.f, 0.f}, 0.0112f));
    EXPECT_TRUE(data().shotingInProgress);
    const glm::vec3 velocity = data().ballShotVelocity;
    // A second request while the stroke runs starts nothing and leaves the stroke's prediction alone.
    facade->MoveCue(1.f);
    EXPECT_FALSE(facade->ShotCue());
    EXPECT_EQ(data().ballShotVelocity, velocity);
}

/// Counts, before the table's own fixed-step work, the fixed steps that begin with the stroke running.
class StrokeStepCounter : public Engine::Component {
public:
    Game::CueControllerData* data = nullptr;
    int steps = 0;
    void FixedUpdate() override {
        if (data && data->shotingInProgress) ++steps;
    }
};

TEST_F(TableFixture, TheCueReachesTheBallInFewerStepsTheHarderTheStroke) {
    struct Case {
        float power;
        int minSteps, maxSteps;
    };
    for (Case c : {Case{1.f, 2, 2}, Case{0.0112f, 8, 12}}) {
        TearDown();
        SetUp();
        auto& counter = engine().CreateObject("counter").AddComponent<StrokeStepCounter>();
        Start(Layout({B(0, -5.f, 0.f), B(1, 3.f, 0.f)}));
        counter.data = table.data;
        ASSERT_TRUE(Strike({1.f, 0.f, 0.f}, c.power));
        for (int i = 0; i < 50 && data().shotingInProgress; ++i) Frames(1);
        EXPECT_GE(counter.steps, c.minSteps) << c.power;
        EXPECT_LE(counter.steps, c.maxSteps) << c.power;
        Frames(2);
        ASSERT_NE(data().ballController->body(), nullptr)
            << "the cue ball's body comes the step after the strike";
        EXPECT_NEAR(glm::length(data().ballController->body()->velocity()), 85.f * c.power,
                    85.f * c.power * 0.05f);
    }
}

/// Records, before the balls' fixed steps, the distance between the cue ball and a ball.
class DistanceProbe : public Engine::Component {
public:
    Game::BallController* a = nullptr;
    Game::BallController* b = nullptr;
    std::vector<float> distances;
    void FixedUpdate() override {
        if (a && b) distances.push_back(glm::distance(a->transform().position(), b->transform().position()));
    }
};

TEST_F(TableFixture, TheFirstContactTakesThePredictedVelocitiesOneStepEarly) {
    auto& probe = engine().CreateObject("probe").AddComponent<DistanceProbe>();
    Start(Layout({B(0, -5.f, 0.f), B(1, 0.f, 0.31f), B(2, 4.f, 3.f)}));
    probe.a = Ball(0);
    probe.b = Ball(1);
    ASSERT_TRUE(Strike({1.f, 0.f, 0.f}, 0.8f));
    ASSERT_EQ(data().currentHitBallController, Ball(1));
    const glm::vec3 second = data().secondVelocity, hit = data().hitBallVelocity,
                    shot = data().ballShotVelocity;
    int step = 0;
    while (!data().inRoundFirstTouch && step++ < 200) Frames(1);
    ASSERT_TRUE(data().inRoundFirstTouch);
    // The contact was taken while the balls were still apart, within one step of meeting.
    ASSERT_FALSE(probe.distances.empty());
    const float before = probe.distances.back();
    EXPECT_GT(before, data().HitDistance());
    EXPECT_LE(before - glm::length(data().ballHitVelocity) * 0.01f, data().HitDistance());
    EXPECT_EQ(data().firstHitBall, Ball(1));
    // Every other ball was woken in that step.
    EXPECT_TRUE(!Ball(2)->bodyInitializer->isAdd || Ball(2)->body());
    const float m2 = glm::length(data().ballHitVelocity), m = glm::length(shot);
    const glm::vec3 cueExpected = (m2 / m) * second;
    const glm::vec3 cueNow = Ball(0)->body()->velocity();
    // The physics step after the script only applied the drag (0.5 per second).
    EXPECT_NEAR(glm::distance(cueNow, cueExpected * std::exp(-0.5f * 0.01f)), 0.f,
                0.02f * glm::length(cueExpected));
    Frames(1);
    ASSERT_NE(Ball(1)->body(), nullptr);
    const glm::vec3 hitExpected = (m2 / m) * hit;
    EXPECT_NEAR(glm::distance(Ball(1)->body()->velocity(), hitExpected * std::exp(-0.5f * 0.01f)), 0.f,
                0.02f * glm::length(hitExpected));
}

TEST_F(TableFixture, ACushionReachedFirstWakesEveryBall) {
    Start(Layout({B(0, -5.f, 0.f), B(1, 5.f, 3.f), B(9, 5.f, -3.f)}));
    ASSERT_TRUE(Strike({0.f, 0.f, 1.f}, 0.6f));
    EXPECT_EQ(data().currentHitBallController, nullptr);
    int step = 0;
    while (!data().inRoundFirstTouch && step++ < 200) Frames(1);
    ASSERT_TRUE(data().inRoundFirstTouch);
    EXPECT_EQ(data().firstHitBall, nullptr);
    for (int id : {1, 9}) EXPECT_TRUE(!Ball(id)->bodyInitializer->isAdd || Ball(id)->body()) << id;
    EXPECT_LT(Ball(0)->body()->velocity().z, 0.f) << "the cue ball came back off the cushion";
}

TEST_F(TableFixture, PocketsReportEachBallOneFixedStepAfterTheClaim) {
    Start(Layout({B(0, -5.f, 0.f), B(1, 0.f, 0.f), B(2, 1.f, 0.f), B(3, 2.f, 0.f)}));
    Game::HolleController* pocket = data().HolleControllers[2];
    auto collider = [&](int id) -> Engine::Collider& {
        return *Ball(id)->sceneObject().GetComponent<Engine::SphereCollider>();
    };
    events.clear();
    pocket->OnTriggerEnter(collider(1));
    pocket->OnTriggerEnter(collider(2));
    pocket->OnTriggerEnter(collider(1));  // a ball is claimed once
    EXPECT_TRUE(Ball(1)->ballIsOut && Ball(2)->ballIsOut);
    EXPECT_TRUE(events.empty());
    Frames(1);
    std::vector<std::string> holes;
    for (auto& e : events)
        if (e.second.rfind("OnBallInHole", 0) == 0) holes.push_back(e.second);
    EXPECT_EQ(holes, (std::vector<std::string>{"OnBallInHole 1", "OnBallInHole 2"}));
    EXPECT_EQ(std::count(data().ballControllers.begin(), data().ballControllers.end(), Ball(1)), 0);
    EXPECT_EQ(data().BallInHolleRecords[1].size(), 2u);
}

TEST(BallControllerTest, TheDropTakesLessTimeTheFasterTheBallArrives) {
    EXPECT_FLOAT_EQ(Game::BallController::DropDuration(42.5f, 85.f), 0.5f);
    EXPECT_FLOAT_EQ(Game::BallController::DropDuration(85.f, 85.f), 0.f);
    EXPECT_FLOAT_EQ(Game::BallController::DropDuration(120.f, 85.f), 0.f);
    EXPECT_FLOAT_EQ(Game::BallController::DropDuration(0.f, 85.f), 1.f);
}

TEST_F(TableFixture, APocketedCueBallHoldsTheStrokeTwoSecondsAndUntilTheOthersRest) {
    Start(Layout({B(0, -5.f, 0.f), B(1, 0.f, 0.f)}));
    // A slow object ball keeps rolling for a while; the cue ball drops meanwhile.
    ASSERT_TRUE(Strike({0.f, 0.f, 1.f}, 0.02f));
    while (data().shotingInProgress) Frames(1);
    Frames(1);
    Ball(1)->bodyInitializer->Activate(Ball(1)->transform().position());
    Frames(1);
    Ball(1)->body()->SetVelocity({3.f, 0.f, 0.f});
    data().HolleControllers[0]->OnTriggerEnter(
        *Ball(0)->sceneObject().GetComponent<Engine::SphereCollider>());
    const int claimed = frame;
    int released = -1;
    for (int i = 0; i < 1500 && released < 0; ++i) {
        Frames(1);
        if (frame > claimed + 1 && !data().ballIsOut) released = frame;
        if (!data().othersSleeping) {
            EXPECT_TRUE(data().ballIsOut || frame <= claimed + 1);
        }
    }
    ASSERT_GT(released, 0);
    EXPECT_GE((released - claimed) * 0.01f, 2.f - 1e-4f);
    EXPECT_TRUE(data().othersSleeping);
    // Judged as a foul: the cue ball is back where the round began, and the same round replays.
    RunToRest();
    EXPECT_TRUE(Ball(0)->sceneObject().activeSelf());
    EXPECT_NEAR(glm::distance(Ball(0)->transform().position(), glm::vec3(-5.f, 0.35f, 0.f)), 0.f, 1e-4f);
    EXPECT_EQ(data().roundNumber, 1);
}

TEST_F(TableFixture, RescueZonesPutABallBackInFrontOfTheCushionAndLeavePocketedBallsAlone) {
    Start(Layout({B(0, -5.f, 0.f), B(1, 0.f, 4.8f), B(2, 3.f, 4.8f)}));
    Game::BallCheckers* top = nullptr;
    for (auto* z : engine().FindObjectsOfType<Game::BallCheckers>())
        if (z->sceneObject().name() == "Top_Rescue") top = z;
    ASSERT_NE(top, nullptr);
    // A restore (or a tunnelling ball) leaves two balls just inside the zone; one of them is dropping.
    Ball(1)->transform().SetPosition({0.f, 0.35f, 4.8f});
    Ball(2)->transform().SetPosition({3.f, 0.35f, 4.8f});
    Ball(2)->ballIsOut = true;
    top->CheckBalls();
    // The top cushion's nose is at z = 5 (the zone's face); the ball, 0.6 into the zone, goes a radius
    // and 1% of its way in front of it.
    EXPECT_NEAR(Ball(1)->transform().position().z, 5.f - 0.35f - 0.01f * (0.35f - 0.6f + 0.4f), 1e-4f);
    EXPECT_FLOAT_EQ(Ball(2)->transform().position().z, 4.8f);
    // Once out, it stays put.
    const glm::vec3 moved = Ball(1)->transform().position();
    top->CheckBalls();
    EXPECT_EQ(Ball(1)->transform().position(), moved);
}

TEST_F(TableFixture, RestJudgingAndTheNextRoundComeInOneFrameInTheFacadesOrder) {
    Start(Layout({B(0, -5.f, 0.f), B(1, 5.f, 3.f)}));
    ASSERT_TRUE(Strike({0.f, 0.f, 1.f}, 0.3f));
    events.clear();
    ASSERT_GT(RunToRest(), 0);
    // The frame in which the table came to rest holds the judgement and the next round's start.
    const int restFrame = events.back().first;
    std::vector<std::string> inFrame;
    for (auto& e : events)
        if (e.first == restFrame) inFrame.push_back(e.second);
    const std::vector<std::string> expected{"OnGameRound 1", "OnStartRound 2", "EnableMoveCue",
                                            "OnDrawLineAndSphere"};
    EXPECT_EQ(inFrame, expected);
    EXPECT_EQ(data().roundNumber, 2);
    EXPECT_TRUE(Game::MenuControllerGenerator::controller()->canControlCue);
    for (Game::BallController* b : data().ballControllers) EXPECT_EQ(b->body(), nullptr) << b->id;
}

TEST_F(TableFixture, FacadeCommandsAreSafeWithoutATableWhileRollingAndOnTheOtherPlayersTurn) {
    // No table: nothing happens and nothing fails.
    facade->MoveCue(0.5f);
    EXPECT_FALSE(facade->ShotCue());
    EXPECT_FALSE(facade->GoBakLastCueState());
    EXPECT_FALSE(facade->CanGoBackLastCueState());
    EXPECT_EQ(facade->SaveProgress(), nullptr);
    EXPECT_EQ(facade->GetHoleById(1), nullptr);
    EXPECT_EQ(facade->GetTargetBallDir(1, 1), glm::vec3(0.f));
    EXPECT_EQ(facade->GetGameRuntimeInfo(), nullptr);
    facade->ControllBallPivot(0.5f, 0.5f, true);
    facade->SetCueForward({1.f, 0.f, 0.f});

    Start(Layout({B(0, -5.f, 0.f), B(1, 3.f, 0.f)}));
    facade->ControllcueVertical(40.f);
    EXPECT_FLOAT_EQ(data().cueVerticalControll->cueForceValue, 25.f);
    facade->ControllcueVertical(0.f);
    EXPECT_FLOAT_EQ(data().cueVerticalControll->cueForceValue, 7.5f);
    facade->ControllBallPivot(0.3f, 0.4f, true);
    EXPECT_FALSE(Game::MenuControllerGenerator::controller()->canControlCue);
    facade->ControllBallPivot(0.3f, 0.4f, false);
    EXPECT_TRUE(Game::MenuControllerGenerator::controller()->canControlCue);
    EXPECT_FALSE(facade->GoBakLastCueState()) << "nothing to take back in round 1";

    // Rolling: the pull-back stays, the stroke is refused.
    ASSERT_TRUE(Strike({1.f, 0.f, 0.f}, 0.5f));
    Frames(5);
    const float pull = data().cueDisplacement;
    facade->MoveCue(0.9f);
    EXPECT_EQ(data().cueDisplacement, pull);
    EXPECT_FALSE(facade->ShotCue());
    ASSERT_GT(RunToRest(), 0);
    EXPECT_TRUE(facade->CanGoBackLastCueState());

    // The other player's turn.
    Game::GameResponse::OwnDeskQuery() = [](Game::CueController&, bool& own) {
        own = false;
        return true;
    };
    facade->MoveCue(0.7f);
    EXPECT_FLOAT_EQ(data().cueDisplacement, 0.f);
    EXPECT_FALSE(facade->ShotCue());
}

TEST_F(TableFixture, ADragTurnsTheCueTheWayTheFingerGoesAboutTheCueBall) {
    Start(Layout({B(0, -5.f, 0.f), B(1, 5.f, 0.f)}));
    Engine::Camera* cam = data().currentCamera;
    ASSERT_NE(cam, nullptr);
    facade->SetCueForward({1.f, 0.f, 0.f});
    const glm::vec3 c = data().ballController->transform().position();
    // A finger 4 units from the cue ball moves a little counter-clockwise seen from above (+x to +z).
    const glm::vec3 last = cam->WorldToScreenPoint(c + glm::vec3(4.f, 0.f, 0.f));
    const glm::vec3 cur = cam->WorldToScreenPoint(c + glm::vec3(4.f, 0.f, 0.4f));
    const glm::vec3 before = data().cuePivot->transform().forward();
    controller->TouchMoveDispatcher({last.x, last.y, 0.f}, {cur.x, cur.y, 0.f});
    const glm::vec3 after = data().cuePivot->transform().forward();
    EXPECT_NEAR(before.z, 0.f, 1e-4f);
    EXPECT_GT(after.z, 0.01f) << "the aim follows the finger towards +z";
    EXPECT_NEAR(after.y, 0.f, 1e-4f);
}

TEST_F(TableFixture, TheAimPictureEndsItsLinesAtTheTablesOuterEdge) {
    // The cue ball and ball 1 on a line into the top-right corner: the struck ball's path runs into the
    // pocket and, at full length, on past the rails.
    Start(Layout({B(0, 6.f, 2.f), B(1, 8.f, 3.f)}));
    facade->SetCueForward(Ball(1)->transform().position() - Ball(0)->transform().position());
    Frames(1);
    const glm::vec2 half = Game::TableLook::OuterHalfSize(FixtureTable());
    int seen = 0;
    for (const char* name : {"AimLine", "CueBallPath", "StruckBallPath"}) {
        Engine::SceneObject* line = engine().Find(name);
        ASSERT_NE(line, nullptr) << name;
        if (!line->activeInHierarchy()) continue;
        ++seen;
        const Engine::Transform& t = line->transform();
        for (float end : {-0.5f, 0.5f}) {
            const glm::vec3 p = t.position() + t.forward() * (t.localScale().z * end);
            EXPECT_LE(std::abs(p.x), half.x + 1e-3f) << name;
            EXPECT_LE(std::abs(p.z), half.y + 1e-3f) << name;
        }
    }
    EXPECT_EQ(seen, 3);
}

}  // namespace
}  // namespace TableTest
