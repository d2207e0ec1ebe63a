// The real steps as windows over the arcade HUD, on a fake table view: the bubble's delayed show, the
// any-touch finish, ForceStop, the aim test and the cue laid on the line, the stroke steps' settings,
// the spin zones and the panel locked open, and the bubble steps' targets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "framework/Core/Delegate.h"
#include "framework/MsgEvent/MessageCenter.h"
#include "guide/AimGuides.h"
#include "guide/BubbleGuides.h"
#include "guide/GuideFixture.h"
#include "guide/SpinGuides.h"
#include "screens/play/BallArm.h"
#include "screens/play/BallHitPoint.h"
#include "screens/play/CueCommands.h"

using Game::GuideHelper;
using Game::GuideNotifyType;
using Game::UI::Guide::AimLineGuide;
using Game::UI::Guide::BaseGuide;
using Game::UI::Guide::SpinTargetGuide;

namespace {

// Plays the real steps on the fake table with the cue commands stubbed. The commands are shared by
// the whole process, so they are reset before the stubs go in and again in the destructor;
// otherwise a lambda from one test could be called in the next.
class GuideStepsTest : public GuideTest::GuideFixture {
protected:
    GuideStepsTest() {
        Game::Screens::CueCommands::ResetForTests();
        Game::Screens::CueCommands::Get().ballPivot = [](glm::vec2, bool) {};
        Game::Screens::CueCommands::Get().shotCue = [] { return true; };
        Game::Screens::CueCommands::Get().moveCue = [](float) {};
    }
    ~GuideStepsTest() override { Game::Screens::CueCommands::ResetForTests(); }

    // Gives null once the step has finished or was stopped, which is how the tests tell that it is
    // over. Ask again after a frame or a notification rather than keeping the pointer, since the
    // window may be gone by then.
    BaseGuide* StepOf(int id) const {
        for (auto* step : manager->running())
            if (auto* window = dynamic_cast<BaseGuide*>(step); window && window->GuideId() == id)
                return window;
        return nullptr;
    }
    // The exact comparison works because a waiting bubble is put at this very constant, not at a
    // computed place.
    static bool Parked(BaseGuide& step) {
        return step.bubble()->transform().position() == BaseGuide::kParkedPosition;
    }
    void Finger(int finger, Engine::TouchPhase phase) {
        // Finger 0 touches at (400, 300) and finger 1 at (500, 300), so the two stay distinct. The
        // tests run a frame after injecting, as the steps react during a frame.
        Engine::Input::InjectTouch(finger, phase, {400.f + 100.f * finger, 300.f});
    }
    /// Counts every "GuideNotify" message from now on into `notifications`.
    void CountNotifications() {
        Game::MsgEvent::MessageCenter::Instance()->AddListener(
            Game::MsgEvent::MessageType::GuideNotify,
            Game::Delegate<void(Game::MsgEvent::MessageEvent&)>::FromLambda(
                this, "count", [this](Game::MsgEvent::MessageEvent&) { ++notifications; }),
            0);
    }
    int notifications = 0;
};

TEST_F(GuideStepsTest, TheStepLiesOnTopWithoutMaskAndShowsItsBubbleOneFrameLater) {
    ShowHud();
    GuideHelper::PlayGuide(20007);
    BaseGuide* step = StepOf(20007);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->WindowProperty().windowType, Game::UI::UIWindowType::Top);
    EXPECT_FALSE(step->HasColliderBg());
    // Right after the start the bubble is still parked; a frame has to run before it is placed.
    EXPECT_TRUE(Parked(*step));
    Step();
    EXPECT_FALSE(Parked(*step));
    EXPECT_TRUE(step->bubble()->sceneObject().activeSelf());
}

TEST_F(GuideStepsTest, LiftingEitherOfTwoFingersFinishesABubbleStepAHeldTouchDoesNot) {
    for (int lifted : {0, 1}) {
        // Without this the second pass would be turned down, because 20009 is already in the
        // record.
        GuideHelper::ClearRecord();
        GuideHelper::PlayGuide(20009);
        Finger(0, Engine::TouchPhase::Began);
        Finger(1, Engine::TouchPhase::Began);
        Step(3);
        EXPECT_NE(StepOf(20009), nullptr) << "held fingers finished it";
        Finger(lifted, Engine::TouchPhase::Ended);
        Step();
        EXPECT_EQ(StepOf(20009), nullptr) << "finger " << lifted;
        // Lifts the remaining finger too, so that the next pass starts without a touch left over.
        Finger(1 - lifted, Engine::TouchPhase::Ended);
        Step(2);
    }
}

TEST_F(GuideStepsTest, ForceStopClosesTheWindowWithoutFinishing) {
    GuideHelper::PlayGuide(20010);
    bool finished = false;
    BaseGuide* step = StepOf(20010);
    ASSERT_NE(step, nullptr);
    // Has to be a copy: onFinish returns a reference to the stored callback, which SetOnFinish is
    // about to replace.
    auto inner = step->onFinish();
    step->SetOnFinish([&](Game::UI::Guide::IGuideUI& s) {
        finished = true;
        // Still passes the call on to the manager, so a step that did finish would show its
        // successor in the record as well as the flag.
        inner(s);
    });
    GuideHelper::StopGuide();
    Step();
    EXPECT_FALSE(finished);
    EXPECT_TRUE(manager->running().empty());
    EXPECT_EQ(Game::UI::UIManager::Instance()->Find(std::type_index(typeid(Game::UI::Guide::Guide20010))),
              nullptr);
    EXPECT_EQ(manager->record(), std::vector<int>{20010});  // no successor 20011
}

TEST(AimLineTest, TheCueMatchesOnlyAlongTheLineWithinATinyAngle) {
    const glm::vec3 line(3.f, 4.f, 0.f);
    auto turned = [&](float degrees) {
        const float r = glm::radians(degrees);
        // A turn in the screen plane, shortened to a tenth: the line is 5 long and the cue 0.5, so
        // a match can depend only on the directions.
        return glm::vec3(line.x * std::cos(r) - line.y * std::sin(r),
                         line.x * std::sin(r) + line.y * std::cos(r), 0.f) *
               0.1f;
    };
    // The limit on |cos - 1| lies between 3.8e-5 and 1.5e-4, that is between half a degree and one
    // degree. Pointing back gives cos = -1 and a difference of 2, so a cue on the line but
    // reversed is refused. A zero vector has no direction and must not match on either side.
    struct Case {
        glm::vec3 cue;
        bool matches;
        const char* what;
    } cases[] = {
        {turned(0.f), true, "on the line"},
        {turned(0.5f), true, "0.5 degrees: |cos - 1| = 3.8e-5"},
        {turned(1.f), false, "1 degree: |cos - 1| = 1.5e-4"},
        {turned(180.f), false, "along the line but pointing back"},
        {glm::vec3(0.f), false, "no cue on the screen"},
    };
    for (const Case& c : cases) EXPECT_EQ(AimLineGuide::AimMatches(c.cue, line), c.matches) << c.what;
    EXPECT_FALSE(AimLineGuide::AimMatches(line, glm::vec3(0.f))) << "no line";
}

TEST_F(GuideStepsTest, AfterAMatchTheCueLiesOnTheLineAndTheStrokeStepRuns) {
    ShowHud();
    table->balls = {{8, {3.f, 0.f, 4.f}}, {0, {0.f, 0.f, 0.f}}};
    GuideHelper::PlayGuide(20001);
    // From ball 0 at the origin to ball 8: (3, 0, 4) / 5 = (0.6, 0, 0.8).
    const glm::vec3 line = glm::normalize(glm::vec3(3.f, 0.f, 4.f));
    // Started 10 degrees off the line; the test does not match.
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(table->cueForward, line))), 10.f, 0.01f);
    Step(2);
    ASSERT_NE(StepOf(20001), nullptr);
    // The player turns the cue to within 0.3 degrees: matched, laid exactly on the line, locked.
    table->cueForward = AimLineGuide::TurnAboutUp(line, 0.3f);
    table->calls.clear();
    Step();
    EXPECT_EQ(StepOf(20001), nullptr);
    EXPECT_NEAR(glm::dot(table->cueForward, line), 1.f, 1e-6f);
    // "forward" lays the cue on the line and "control off" locks it. "look off" and "pivot" are
    // what 20002 does when it starts, so the successor has begun before the final "look on".
    EXPECT_EQ(table->calls,
              (std::vector<std::string>{"forward", "control off", "look off", "pivot", "look on"}));
    EXPECT_NE(StepOf(20002), nullptr);
}

TEST_F(GuideStepsTest, AMatchUnderADraggingFingerHoldsTheCueOnTheLineUntilTheFingerLifts) {
    ShowHud();
    table->balls = {{8, {3.f, 0.f, 4.f}}, {0, {0.f, 0.f, 0.f}}};
    GuideHelper::PlayGuide(20001);
    const glm::vec3 line = glm::normalize(glm::vec3(3.f, 0.f, 4.f));
    Step(2);
    // The match comes in the same frame as a touch that is still down, which must delay the finish
    // but not the hold on the line.
    table->fingerDown = true;
    table->cueForward = AimLineGuide::TurnAboutUp(line, 0.3f);  // the drag passes over the line
    Step();
    EXPECT_NE(StepOf(20001), nullptr) << "no stroke step while the finger still drags";
    EXPECT_EQ(StepOf(20002), nullptr);
    for (int frame = 0; frame < 3; ++frame) {
        // Each frame the drag moves the cue 8 degrees away, far outside the limit, and the step
        // has to put it back. The first match therefore has to be remembered; testing the angle
        // afresh would let go of the cue.
        table->cueForward = AimLineGuide::TurnAboutUp(line, 8.f);  // the drag goes on past the line
        Step();
        EXPECT_NEAR(glm::dot(table->cueForward, line), 1.f, 1e-6f) << "held on the line, frame " << frame;
    }
    // "pivot" belongs to the start of the stroke step, so none in the list means that step has not
    // begun.
    EXPECT_EQ(std::count(table->calls.begin(), table->calls.end(), "pivot"), 0) << "aiming not given back";
    table->fingerDown = false;
    Step();
    EXPECT_EQ(StepOf(20001), nullptr);
    EXPECT_NE(StepOf(20002), nullptr);
    EXPECT_NEAR(glm::dot(table->cueForward, line), 1.f, 1e-6f);
}

TEST_F(GuideStepsTest, AStrokeOffTheLineHidesItAndTheNextRoundDrawsItFromTheCueBallsNewPlace) {
    table->balls = {{0, {1.f, 0.f, 1.f}}, {1, {4.f, 0.f, 5.f}}};
    table->targetDir = {0.f, 0.f, 1.f};
    GuideHelper::PlayGuide(20021);
    Step(2);
    auto* line = StepOf(20021)->gameObject()->FindChild("line_indicate");
    ASSERT_NE(line, nullptr);
    // The hidden cue, not a finished step, is what tells the aim step that a stroke was made; the
    // step goes on running.
    table->cueShown = false;  // struck without matching: the balls roll
    Step();
    EXPECT_FALSE(line->activeSelf());
    // The ball moves while the cue is still hidden, so the line has to be worked out again when
    // the cue returns.
    table->balls = {{0, {2.f, 0.f, 1.f}}, {1, {4.f, 0.f, 5.f}}};
    Step();
    EXPECT_FALSE(line->activeSelf()) << "hidden until the cue is back";
    table->cueShown = true;  // the next round
    Step();
    ASSERT_NE(StepOf(20021), nullptr);
    EXPECT_TRUE(line->activeSelf());
    // The new place (2, 0, 1) shown as (200, 100); a line kept from the first round would still
    // start at (100, 100).
    EXPECT_EQ(line->transform().position(), glm::vec3(200.f, 100.f, 0.f));
}

TEST_F(GuideStepsTest, ANoCueAimStepNeverMatchesAndLogsOnce) {
    // Cue() now returns nothing. The step has to keep running over the five frames, and the log
    // count shows that the failure is reported once and not on each frame.
    table->hasCue = false;
    GuideHelper::PlayGuide(20003);
    Step(5);
    EXPECT_NE(StepOf(20003), nullptr);
    EXPECT_EQ(CountLog("Guide20003: no cue or no line"), 1);
}

TEST_F(GuideStepsTest, TheLineOfABallIntoAPocketStartsAtTheCueBallWithTheLengthToTheBall) {
    table->balls = {{0, {1.f, 0.f, 1.f}}, {1, {4.f, 0.f, 5.f}}};
    table->targetDir = {0.f, 0.f, 1.f};
    GuideHelper::PlayGuide(20021);
    auto* line = StepOf(20021)->gameObject()->FindChild("line_indicate");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->activeSelf());
    // Ball 0 at (1, 0, 1) is (100, 100) on the fake's screen.
    EXPECT_EQ(line->transform().position(), glm::vec3(100.f, 100.f, 0.f));
    EXPECT_EQ(line->GetComponent<Engine::UI::UIWidget>()->width(), 500);  // |(300, 400)|
    // The direction comes from `targetDir`, (0, 0, 1), which is straight up on the screen, while
    // the length is the distance to ball 1, which lies towards (0.6, 0.8). The two come from
    // different sources and need not agree.
    EXPECT_NEAR(glm::dot(line->transform().right(), glm::vec3(0.f, 1.f, 0.f)), 1.f, 1e-5f);
    EXPECT_EQ(table->calls.front(), "look off");
    // Asks for ball 1 and hole 1, after the automatic look has been switched off.
    EXPECT_EQ(table->calls[1], "target 1 1");
}

TEST_F(GuideStepsTest, TheStrokeStepsForceTheStrokeAndRestoreAfterIt) {
    Game::Screens::GamePlaySingleWindow* hud = ShowHud();
    Game::Screens::BallArm* arm = hud->ballArm();
    ASSERT_NE(arm, nullptr);
    // One row per stroke step. `pivot` is the spin point the step sets, (0, -1) being the bottom
    // of the ball and (0, 1) the top. An empty one stands for a step that neither sets a point nor
    // forces the stroke. `versus` is the flag it must ask for the HUD with. The two lists are the
    // exact table calls at the start and after the stroke.
    struct Case {
        int id;
        std::vector<std::string> atStart;
        std::optional<glm::vec2> pivot;
        bool versus;
        std::vector<std::string> afterStroke;
    } cases[] = {
        {20002, {"look off", "pivot"}, glm::vec2(0, 0), false, {"look on", "control off"}},
        {20004, {"look off"}, std::nullopt, false, {"look on"}},
        {20014, {"pivot"}, glm::vec2(0, -1), false, {}},
        {20019, {"pivot"}, glm::vec2(0, 1), false, {}},
        {20022, {"look off", "pivot"}, glm::vec2(0, 0), false, {"look on", "control off"}},
        {20024, {"look off", "pivot"}, glm::vec2(0, 0), false, {"look on", "control off"}},
        {20027, {"look off", "pivot"}, glm::vec2(0, 0), true, {"look on", "control off"}},
        {20029, {"look off", "pivot"}, glm::vec2(0, 0), true, {"look on", "control off"}},
    };
    // The ids differ, so the record turns none of them down. Each is the last step of its chain,
    // so no successor adds calls to `afterStroke`.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        table->calls.clear();
        table->pivots.clear();
        table->hudAsks.clear();
        GuideHelper::PlayGuide(c.id);
        EXPECT_EQ(table->calls, c.atStart);
        EXPECT_EQ(arm->forceFullShot, c.pivot.has_value());
        if (c.pivot) {
            EXPECT_EQ(table->pivots, std::vector<glm::vec2>{*c.pivot});
            EXPECT_EQ(table->hudAsks, std::vector<bool>{c.versus});
        }
        Step();
        // Stroke steps receive every kind of notification, and only the release of the arm may end
        // them.
        GuideHelper::NotifyGuide(GuideNotifyType::ButtonClick, std::string("BallHitPoint_show"));
        ASSERT_NE(StepOf(c.id), nullptr) << "a spin-panel click finished it";
        // Emptied once more, so that the calls made at the start do not count as part of the
        // restoring.
        table->calls.clear();
        GuideHelper::NotifyGuide(GuideNotifyType::BallArmRelease);
        EXPECT_EQ(StepOf(c.id), nullptr);
        // The arm belongs to the HUD and outlives the step; a flag left set would force later
        // strokes as well.
        EXPECT_FALSE(arm->forceFullShot);
        EXPECT_EQ(table->calls, c.afterStroke);
        Step();
    }
}

TEST_F(GuideStepsTest, AForcedReleaseStrikesAtFullPowerAndTellsTheStep) {
    Game::Screens::GamePlaySingleWindow* hud = ShowHud();
    // A value no stroke in the test should give, so an uncalled moveCue cannot pass for a real
    // power.
    float power = -1.f;
    Game::Screens::CueCommands::Get().moveCue = [&](float p) { power = p; };
    GuideHelper::PlayGuide(20002);
    Game::Screens::BallArm* arm = hud->ballArm();
    const glm::vec3 at = arm->sceneObject().transform().position();
    arm->TouchBegin(at);
    // Begin and end share one point, so there is no pull to draw power from; the full 1 can come
    // only from the forced stroke that 20002 switched on.
    arm->TouchEnd();  // a short tap
    EXPECT_EQ(power, 1.f);
    EXPECT_EQ(StepOf(20002), nullptr);
}

TEST(SpinZoneTest, TheZonesAreStrict) {
    // The draw zone is y < -0.9 with |x| < 0.05, both limits excluded: (0, -0.9) is out and (0,
    // -0.91) in, (0.05, -0.95) is out and (0.049, -0.95) in. The follow zone is its mirror image,
    // so each point is tested again with y negated.
    struct Case {
        glm::vec2 p;
        bool draw;
    } cases[] = {
        {{0.f, -0.9f}, false},    {{0.f, -0.91f}, true},     {{0.05f, -0.95f}, false},
        {{0.049f, -0.95f}, true}, {{-0.05f, -0.95f}, false}, {{0.f, 0.95f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpinTargetGuide::InDrawZone(c.p), c.draw) << c.p.x << ", " << c.p.y;
        EXPECT_EQ(SpinTargetGuide::InFollowZone({c.p.x, -c.p.y}), c.draw) << c.p.x << ", " << -c.p.y;
    }
}

TEST_F(GuideStepsTest, TheDrawLessonLocksThePanelOpenUntilThePointIsLow) {
    Game::Screens::GamePlaySingleWindow* hud = ShowHud();
    Game::Screens::BallHitPoint* panel = hud->ballHitPoint();
    ASSERT_NE(panel, nullptr);
    GuideHelper::PlayGuide(20011);
    Step();
    // Showing the panel sends the notification that 20011 waits for, so 20012 is already running
    // when the call returns.
    panel->Show();  // the spin button was tapped
    EXPECT_EQ(StepOf(20011), nullptr);
    ASSERT_NE(StepOf(20012), nullptr);
    // 20012 needs a frame before the panel is locked.
    Step();
    EXPECT_FALSE(panel->canClose);
    // Starts counting only now, so that the message from opening the panel is left out.
    CountNotifications();
    // While `canClose` is false a click on the mask must neither close the panel nor send a
    // message, as a message could move the lesson on too early.
    panel->OnClickMask();
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(notifications, 0);
    EXPECT_NE(StepOf(20012), nullptr);

    // A tap on the hand's mark, through the ball's collider above the panel's mask: 200 of the ball's 220
    // radius below its centre lies in the zone.
    Tap(*panel->sceneObject().FindChild("ball_container/pos_guide_hand_bottom"));
    // 200 / 220 = 0.909, so y is about -0.909, just past the limit of -0.9.
    EXPECT_LT(panel->GetNormalizeHitPoint().y, -0.9f);
    // The step looks at the hit point on the next frame, not inside the tap.
    Step();
    EXPECT_EQ(StepOf(20012), nullptr);
    EXPECT_TRUE(panel->canClose);
    ASSERT_NE(StepOf(20013), nullptr);
    // The same click that ended 20011 must not end 20013, which waits for the panel to close.
    GuideHelper::NotifyGuide(GuideNotifyType::ButtonClick, std::string("BallHitPoint_show"));
    EXPECT_NE(StepOf(20013), nullptr);
    // The notification sent by hand above may have been counted too, so the closing is measured
    // from here.
    const int before = notifications;
    panel->OnClickMask();
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(notifications, before + 1);
    EXPECT_NE(StepOf(20014), nullptr);
}

TEST_F(GuideStepsTest, TheDoublePocketStepWithoutAPocketShowsNoBubbleAndEndsOnATouch) {
    // `awardHole` is still empty, so the step has no target to point at, but it must not trap the
    // player: a touch still ends it.
    GuideHelper::PlayGuide(20020);
    Step(2);
    BaseGuide* step = StepOf(20020);
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(Parked(*step));
    Finger(0, Engine::TouchPhase::Began);
    // This frame lets the step see the touch begin before it ends.
    Step();
    Finger(0, Engine::TouchPhase::Ended);
    Step();
    EXPECT_EQ(StepOf(20020), nullptr);
}

TEST_F(GuideStepsTest, TheFollowLessonWithoutConstantOneLogsAndLeavesTheCue) {
    // Ball 8 is at (200, 100) on the fake's screen, and there is no cue ball on the table.
    table->balls = {{8, {2.f, 0.f, 1.f}}};
    GuideHelper::PlayGuide(20015);
    Step();
    BaseGuide* step = StepOf(20015);
    ASSERT_NE(step, nullptr);
    // Without the constant the cue must not be turned to a made-up angle; the step still locks the
    // control and shows its bubble.
    EXPECT_FALSE(table->yaw.has_value());
    EXPECT_EQ(CountLog("global constant 1"), 1);
    EXPECT_EQ(table->calls.back(), "control off");
    // The bubble's arrow tip is on the black ball's place on the screen.
    EXPECT_EQ(step->bubble()->arrowDirection(), Game::UI::BubbleText::ArrowDir::Left);
    Finger(0, Engine::TouchPhase::Began);
    Step();
    Finger(0, Engine::TouchPhase::Ended);
    Step();
    // The lock is lifted when the step ends, before the player goes on with 20016.
    EXPECT_EQ(table->calls.back(), "control on");
    EXPECT_NE(StepOf(20016), nullptr);
}

TEST_F(GuideStepsTest, ABubbleThatWouldLeaveTheScreenIsKeptOnItStillPointingAtItsTarget) {
    struct Case {
        int id;
        float fromEdge;  ///< the target's distance from the screen's left (+) or right (-) edge
        Game::UI::BubbleText::ArrowDir dir;
    } cases[] = {
        {20008, -60.f,
         Game::UI::BubbleText::ArrowDir::Right},            // ball 9 at the right edge: no room on the right
        {20020, 60.f, Game::UI::BubbleText::ArrowDir::Up},  // a pocket at the left edge: slid right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        GuideHelper::PlayGuide(c.id);
        BaseGuide* step = StepOf(c.id);
        ASSERT_NE(step, nullptr);
        const Engine::UI::Rect screen = uiRoot->screenRect();
        const float left = screen.min.x, right = screen.max.x;
        // The sign chooses the edge: 60 gives left + 60 and -60 gives right - 60.
        const glm::vec3 target(c.fromEdge > 0.f ? left + c.fromEdge : right + c.fromEdge, 0.f, 0.f);
        // Dividing by 100 undoes the fake's scale, so the target lands at the chosen screen x.
        // Ball and pocket are both set, so that each step finds its own kind of target. They are
        // set after the start, in time because the bubble is placed on the following frame.
        table->balls = {{9, {target.x / 100.f, 0.f, 0.f}}};
        table->awardHole = glm::vec3(target.x / 100.f, 0.f, 0.f);
        Step();
        Game::UI::BubbleText* bubble = step->bubble();
        EXPECT_EQ(bubble->arrowDirection(), c.dir);
        const float centre = bubble->background()->transform().position().x;
        // Half the background's width in world units, which is why the scale inherited from its
        // parents goes in.
        const float half =
            bubble->background()->width() * 0.5f * bubble->background()->transform().lossyScale().x;
        EXPECT_GE(centre - half, left - 0.5f);
        EXPECT_LE(centre + half, right + 0.5f);
        const glm::vec3 tip =
            bubble->arrow(c.dir)->sceneObject().FindChild("pos_point_to")->transform().position();
        // Moving the bubble back onto the screen must not drag the arrow along: its tip has to
        // stay within one unit of the target.
        EXPECT_NEAR(tip.x, target.x, 1.f);
        EXPECT_NEAR(tip.y, target.y, 1.f);
    }
}

// The spin lessons' bubbles point at their targets and stay clear of the hand's glow: the target steps
// at the ball's zone by the hand (bottom for draw, top for follow), the closing steps at the mask right of
// the ball, where their hand is, short of the power arm.
TEST_F(GuideStepsTest, TheSpinStepsBubblesPointAtTheirTargetsAndClearOfTheGlow) {
    Game::Screens::GamePlaySingleWindow* hud = ShowHud();
    Game::Screens::BallHitPoint* panel = hud->ballHitPoint();
    ASSERT_NE(panel, nullptr);
    // Opened before the steps start, because they point at parts of the panel.
    panel->Show();
    Engine::SceneObject* ball = panel->sceneObject().FindChild("ball_container/ball");
    ASSERT_NE(ball, nullptr);
    const glm::vec3 centre = ball->transform().position();
    const float radius = 0.5f * static_cast<float>(ball->GetComponent<Engine::UI::UIWidget>()->width());
    const float armLeft = uiRoot->screenRect().max.x - 220.f;  // the power arm's area at the right edge
    for (int id : {20012, 20017, 20013, 20018}) {
        SCOPED_TRACE(id);
        GuideHelper::PlayGuide(id);
        BaseGuide* step = StepOf(id);
        ASSERT_NE(step, nullptr);
        Step(2);
        Game::UI::BubbleText* bubble = step->bubble();
        const glm::vec3 tip = bubble->arrow(bubble->arrowDirection())
                                  ->sceneObject()
                                  .FindChild("pos_point_to")
                                  ->transform()
                                  .position();
        Engine::SceneObject* hand = nullptr;
        // The hand sits at either path depending on the step's template, and only one that is
        // visible counts.
        for (const char* path : {"hand", "Anchor_Right/hand"})
            if (Engine::SceneObject* h = step->gameObject()->FindChild(path); h && h->activeInHierarchy())
                hand = h;
        ASSERT_NE(hand, nullptr);
        if (id == 20012 || id == 20017) {
            // On the ball, on the side of its zone.
            EXPECT_LT(glm::distance(glm::vec2(tip), glm::vec2(centre)), radius);
            // One check for both lessons: the tip must be below the centre for 20012, and must not
            // be below it for 20017.
            EXPECT_EQ(tip.y < centre.y, id == 20012);
        } else {
            EXPECT_GT(tip.x, centre.x + radius) << "the arrow points into the ball";
            EXPECT_LT(tip.x, armLeft) << "the arrow points at the power arm";
        }
        // The glow lies outside the bubble: it would wash out the text.
        const auto corners = bubble->background()->worldCorners();
        const glm::vec3 glow = hand->FindChild("glow")->transform().position();
        const float glowRadius = 55.f * hand->transform().lossyScale().x;
        // Compares the square around the glow with the bubble's rectangle, from corner 0 (lowest x
        // and y) to corner 2 (highest). The square is larger than the circle, so the check is a
        // little stricter than the glow itself.
        const bool overlaps = glow.x + glowRadius > corners[0].x && glow.x - glowRadius < corners[2].x &&
                              glow.y + glowRadius > corners[0].y && glow.y - glowRadius < corners[2].y;
        EXPECT_FALSE(overlaps);
        // Stopped rather than finished: finishing 20012 would start 20013 and put it in the
        // record, and its own turn in this loop would then be refused.
        GuideHelper::StopGuide();
        Step();
    }
}

}  // namespace
