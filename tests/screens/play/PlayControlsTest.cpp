/*
 * Checks the three controls of the play HUD with which a stroke is prepared and made: the power
 * arm, the spin panel and the ruler that turns the cue. The first tests call their calculations as
 * static functions, without an engine. The others show the HUD, feed touches to a control and
 * compare what the fixture recorded. Messages sent by name and round starts sent through the
 * facade act as the table's side, and the round decides whether arm and ruler accept a touch at
 * all.
 */
#include <gtest/gtest.h>

#include "data/GlobalData.h"
#include "screens/play/BallArm.h"
#include "screens/play/BallHitPoint.h"
#include "screens/play/ScaleRuler.h"
#include "table/CuePlayer.h"
#include "table/GameResponse.h"
#include "table/TableEventRecords.h"
#include "tests/screens/common/ScreensFixture.h"

using Game::Screens::BallArm;
using Game::Screens::BallHitPoint;
using Game::Screens::ScaleRuler;

namespace {

TEST(PowerArmMap, HandleHeightToPowerAndLabel) {
    struct Case {
        float y;
        float power;
        int percent;
    };
    // Top mark at 240, bottom mark at -280 (the HUD's arm).
    const Case cases[] = {{240, 0.f, 0},
                          {-280, 1.f, 100},
                          {400, 0.f, 0},
                          {-500, 1.f, 100},
                          {240 - 0.125f * 520, 0.125f, 12},
                          {240 - 0.375f * 520, 0.375f, 38}};
    // Power is the share of the 240 - (-280) = 520 units travelled downwards: a handle at 240 -
    // 0.375 * 520 = 45 gives (240 - 45) / 520 = 0.375. Heights beyond a mark are held at 0 or 1.
    for (const Case& c : cases) {
        const float p = BallArm::PowerAt(c.y, 240, -280);
        EXPECT_NEAR(p, c.power, 1e-5f) << c.y;
        // Halves go to the even neighbour: 12.5 becomes 12 and 37.5 becomes 38. Plain rounding up
        // would give 13 for the first, and cutting would give 37 for the second.
        EXPECT_EQ(BallArm::PowerPercent(p), c.percent) << c.y;
    }
}

TEST(SpinPoint, NormalisedAndKeptInsideTheRim) {
    struct Case {
        glm::vec2 local, expected;
    };
    // Points are divided by the radius of 220, so {-44, 66} becomes {-0.2, 0.3} and the rim lies
    // at length 1.
    const Case cases[] = {
        {{0, -220}, {0, -1}}, {{0, 0}, {0, 0}}, {{110, 0}, {0.5f, 0}}, {{-44, 66}, {-0.2f, 0.3f}}};
    for (const Case& c : cases) {
        const glm::vec2 n = BallHitPoint::NormalizeHitPoint(c.local, 220);
        EXPECT_NEAR(n.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(n.y, c.expected.y, 1e-5f);
    }
    // The point is 1000 from the centre, far outside 220, and has to come back as {0.6, 0.8}.
    // Limiting x and y separately would give {1, 1} and turn the spin another way.
    const glm::vec2 beyond = BallHitPoint::NormalizeHitPoint({600, 800}, 220);
    EXPECT_NEAR(glm::length(beyond), 1.f, 1e-5f);
    EXPECT_NEAR(beyond.y / beyond.x, 800.f / 600.f, 1e-4f);  // the same direction
}

TEST(RulerSteps, AMoveIsSplitIntoStepsOfAtMostTheLimit) {
    // A move of exactly the limit is one step, with no empty step after it.
    EXPECT_EQ(ScaleRuler::SplitSteps(10, 10), (std::vector<float>{10}));
    EXPECT_EQ(ScaleRuler::SplitSteps(11, 10), (std::vector<float>{10, 1}));
    // The sign is kept in every step and the remainder comes last: -10 - 10 - 5 = -25.
    EXPECT_EQ(ScaleRuler::SplitSteps(-25, 10), (std::vector<float>{-10, -10, -5}));
}

class PlayControlsTest : public ScreensTest::ScreensFixture {};

TEST_F(PlayControlsTest, DraggingTheArmDownPullsAndReleasingStrikes) {
    auto* hud = ShowHud();
    BallArm* arm = hud->ballArm();
    ASSERT_NE(arm, nullptr);
    Engine::SceneObject* top = Find(hud, "Anchor_Right/bg_ball_arm/clip_range/pos_top");
    Engine::SceneObject* bottom = Find(hud, "Anchor_Right/bg_ball_arm/clip_range/pos_bottom");
    const glm::vec3 start = WorldOf(top);
    // The whole way from the top mark to the bottom mark in world space, so a touch at start +
    // 0.375f * down asks for power 0.375.
    const glm::vec3 down = WorldOf(bottom) - start;

    arm->TouchBegin(start);
    arm->TouchMove(start + 0.375f * down);
    EXPECT_NEAR(arm->power(), 0.375f, 1e-4f);
    arm->TouchMove(start + 3.f * down);  // beyond the bottom mark
    EXPECT_NEAR(arm->power(), 1.f, 1e-5f);
    arm->TouchMove(start + 0.5f * down);
    arm->TouchEnd();
    // Each touch event sends one move: 0 at the start, then the power of each drag, with the touch
    // at three times the way held at 1000. The release repeats the last power, 500, before the
    // shot, so the stroke goes out with the power last shown.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"move 0", "move 375", "move 1000", "move 500", "move 500", "shot"}));
    // Back at rest.
    EXPECT_EQ(arm->power(), 0.f);
    EXPECT_NEAR(Find(hud, "Anchor_Right/bg_ball_arm/clip_range/arm")->transform().localPosition().y,
                top->transform().localPosition().y, 1e-4f);
    EXPECT_FALSE(Find(hud, "Anchor_Right/bg_ball_arm/label_force")->activeSelf());

    // A tap strikes at power 0 (the table refuses a stroke that weak); the tutorial's full shot.
    calls.clear();
    arm->TouchBegin(start);
    arm->TouchEnd();
    // With this flag the release replaces the pulled power by the full one: the tap still begins
    // with "move 0", but "move 1000" comes before "shot".
    arm->forceFullShot = true;
    arm->TouchBegin(start);
    arm->TouchEnd();
    EXPECT_EQ(calls, (std::vector<std::string>{"move 0", "move 0", "shot", "move 0", "move 1000", "shot"}));
}

TEST_F(PlayControlsTest, TheArmDisabledWhileDraggedReturnsToRestWithoutStriking) {
    auto* hud = ShowHud();
    BallArm* arm = hud->ballArm();
    Engine::SceneObject* top = Find(hud, "Anchor_Right/bg_ball_arm/clip_range/pos_top");
    const glm::vec3 start = WorldOf(top);
    const glm::vec3 down = WorldOf(Find(hud, "Anchor_Right/bg_ball_arm/clip_range/pos_bottom")) - start;
    // Taken while the arm is in place, to compare with after it has slid out and back.
    const float shownX = Find(hud, "Anchor_Right/bg_ball_arm")->transform().localPosition().x;
    arm->TouchBegin(start);
    arm->TouchMove(start + 0.6f * down);
    arm->Disable();  // the table's clock ran out mid-drag
    EXPECT_EQ(arm->power(), 0.f);
    EXPECT_NEAR(Find(hud, "Anchor_Right/bg_ball_arm/clip_range/arm")->transform().localPosition().y,
                top->transform().localPosition().y, 1e-4f);
    // Cleared after Disable(), so only what the late release sends is looked at. The finger lifts
    // when the arm has already let go, and that must not strike.
    calls.clear();
    arm->TouchEnd();
    EXPECT_TRUE(calls.empty());
    // The slide takes time, so the position is read only after it has run out.
    RunFor(0.3);
    EXPECT_NEAR(Find(hud, "Anchor_Right/bg_ball_arm")->transform().localPosition().x, BallArm::kHiddenX,
                1e-3f);
    // "EnableMoveCue" slides it back.
    Game::MsgEvent::MessageEvent::SendMsg("EnableMoveCue");
    RunFor(0.3);
    EXPECT_NEAR(Find(hud, "Anchor_Right/bg_ball_arm")->transform().localPosition().x, shownX, 1e-3f);
    EXPECT_TRUE(arm->IsEnabled());
}

TEST_F(PlayControlsTest, TheSpinPanelHoldsTheTouchWhileOpenEvenAcrossAReset) {
    auto* hud = ShowHud();
    BallHitPoint* spin = hud->ballHitPoint();
    ASSERT_NE(spin, nullptr);
    EXPECT_FALSE(spin->IsOpen());
    // Whatever was reported while the HUD opened is dropped, so the count below starts at Show().
    pivots.clear();
    spin->Show();
    Engine::SceneObject* ball = Find(hud, "panel_BallHitPoint/ball_container/ball");
    // Half the widget's width is the rim in the ball's local units; a touch at twice that distance
    // has to be held at -1.
    const float radius = 0.5f * static_cast<float>(ball->GetComponent<Engine::UI::UIWidget>()->width());
    spin->TouchAt(ball->transform().TransformPoint({0, -2.f * radius, 0}));  // below the rim
    EXPECT_NEAR(spin->GetNormalizeHitPoint().y, -1.f, 1e-4f);
    Game::MsgEvent::MessageEvent::SendMsg("ResetBallHitPoint");  // a stroke settled meanwhile
    // One report each from Show(), the touch and the reset. The reset brings the point back to the
    // centre but must leave the enter flag on.
    ASSERT_EQ(pivots.size(), 3u);
    EXPECT_TRUE(pivots[0].enter);
    EXPECT_EQ(pivots[2].point, glm::vec2(0.f));
    EXPECT_TRUE(pivots[2].enter);  // still open: the table keeps ignoring aiming touches
    // A tap on the mask closes the panel only while canClose is set; until then it has no effect
    // on it.
    spin->canClose = false;
    spin->OnClickMask();
    EXPECT_TRUE(spin->IsOpen());
    spin->canClose = true;
    spin->OnClickMask();
    EXPECT_FALSE(spin->IsOpen());
    EXPECT_FALSE(pivots.back().enter);
    // Closed, a reset hands the touch back at once.
    Game::MsgEvent::MessageEvent::SendMsg("ResetBallHitPoint");
    EXPECT_FALSE(pivots.back().enter);
}

TEST_F(PlayControlsTest, TheRulerTurnsByTheFingersTravelAndWrapsItsStrips) {
    auto* hud = ShowHud();
    ScaleRuler* ruler = hud->scaleRuler();
    ASSERT_NE(ruler, nullptr);
    const std::vector<float> before = ruler->StripYs();
    ruler->TouchBegin({100, 500}, 0);
    ruler->TouchMove({100, 500}, 0);  // a held finger sends nothing
    EXPECT_TRUE(looks.empty());
    ruler->TouchMove({100, 507}, 7);
    // The second argument is the travel since TouchBegin() and not since the last move: 510 - 500
    // = 10. With 7 already reported, this move must add only 10 - 7 = 3, or the cue would turn too
    // far.
    ruler->TouchMove({100, 510}, 10);
    ASSERT_EQ(looks.size(), 2u);
    // Each report carries the finger's travel since the last one, in pixels: the table turns per pixel.
    EXPECT_EQ(looks[0].cur - looks[0].last, glm::vec3(0, 7, 0));
    EXPECT_EQ(looks[1].cur - looks[1].last, glm::vec3(0, 3, 0));
    EXPECT_TRUE(looks[1].enter);
    // The release sends one more report, with enter off and the finger's final position.
    ruler->TouchEnd({100, 510});
    EXPECT_FALSE(looks.back().enter);
    EXPECT_EQ(looks.back().last, glm::vec3(100, 510, 0));
    const std::vector<float> moved = ruler->StripYs();
    // The strips follow the finger one to one: 10 pixels of travel raise each of them by 10, and
    // none wraps yet.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(moved[i] - before[i], 10.f, 1e-4f);

    // A long drag up wraps strips round, keeping their spacing.
    ruler->TouchBegin({100, 0}, 0);
    // 600 is two and a half times the spacing of 240, so the strips cannot all just shift; some
    // have to come in again from the other end.
    ruler->TouchMove({100, 600}, 600);
    std::vector<float> ys = ruler->StripYs();
    // Wrapping changes which strip is the highest, so they are sorted before the gaps are
    // measured.
    std::sort(ys.begin(), ys.end());
    EXPECT_NEAR(ys[1] - ys[0], 240.f, 1e-3f);
    EXPECT_NEAR(ys[2] - ys[1], 240.f, 1e-3f);
    EXPECT_LT(ys[0], 0.f);  // the strips still cover the ruler's middle
    EXPECT_GT(ys[2], 0.f);
}

// The round starts come through the table facade with the records the versus table sends: the players
// by id (1 on this device, 2 the computer or the second player) and the one to play.
TEST_F(PlayControlsTest, TheArmAndTheRulerRefuseThePlayerOnTheComputersTurn) {
    struct Case {
        GameMode mode;
        int current;
        bool refused;
    };
    const Case cases[] = {
        {GameMode::PlayWithAI, 2, true},       // the computer's turn
        {GameMode::PlayWithAI, 1, false},      // the player's turn again
        {GameMode::PlayWithPlayer, 2, false},  // two players share the device: never locked
    };
    auto* hud = ShowHud();
    BallArm* arm = hud->ballArm();
    ScaleRuler* ruler = hud->scaleRuler();
    ASSERT_TRUE(arm && ruler);
    const glm::vec3 start = WorldOf(Find(hud, "Anchor_Right/bg_ball_arm/clip_range/pos_top"));
    const glm::vec3 down = WorldOf(Find(hud, "Anchor_Right/bg_ball_arm/clip_range/pos_bottom")) - start;
    // The same HUD serves all cases, and the refused one runs first, so the next one also shows
    // that a new round lifts the lock.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " player " + std::to_string(c.current));
        // Set before the round starts, so a control that looks at the mode on that event finds the
        // one of this case.
        Game::GlobalData::playMode = c.mode;
        // Both players are given in every case; the third argument is false only for player 2
        // against the computer.
        auto players = std::make_shared<Game::CuePlayers>();
        (*players)[1] = std::make_shared<Game::CuePlayer>(1, nullptr, true, "P1");
        (*players)[2] = std::make_shared<Game::CuePlayer>(2, nullptr, c.mode != GameMode::PlayWithAI, "P2");
        auto round = std::make_shared<Game::GameRoundInfo>();
        round->SetPVPBase(players, c.current);
        Game::GameResponse::Instance()->OnStartRound.Invoke(round);

        calls.clear();
        looks.clear();
        arm->TouchBegin(start);
        arm->TouchMove(start + 0.5f * down);
        // Both sides are yes or no: the power must stay 0 when the touch is refused and must not
        // when it is accepted, where half the way gives 0.5.
        EXPECT_EQ(arm->power() == 0.f, c.refused);
        arm->TouchEnd();
        EXPECT_EQ(calls.empty(), c.refused);
        ruler->TouchBegin({100, 500}, 0);
        ruler->TouchMove({100, 520}, 20);
        ruler->TouchEnd({100, 520});
        EXPECT_EQ(looks.empty(), c.refused);
    }
    // The mode is global and ~ScreensFixture() does not set it back itself, so it is restored
    // here.
    Game::GlobalData::playMode = GameMode::PlayAlone;
}

TEST_F(PlayControlsTest, TheOpenSpinPanelsMaskCoversTheRuler) {
    auto* hud = ShowHud();
    Engine::SceneObject* track = Find(hud, "Anchor_Left/ruler/ruler_clip_range/bg_ruler");
    ASSERT_NE(track, nullptr);
    // Worked out once before the panel opens, so both raycasts look at the same point of the
    // screen.
    const glm::vec2 at = Screen(WorldOf(track));
    // Names the first object hit at that point, or "nothing" when the ray meets no object, so an
    // empty result fails as a readable mismatch.
    auto top = [&] {
        std::vector<Engine::UI::UIHit> hits = camera->Raycast(at, 1);
        return hits.empty() ? std::string("nothing") : hits[0].object->name();
    };
    EXPECT_EQ(top(), "bg_ruler");
    hud->ballHitPoint()->Show();
    Step(2);
    EXPECT_EQ(top(), "bg_mask_BallHitPoint") << "a drag on the ruler would turn the cue under the open panel";
}

}  // namespace
