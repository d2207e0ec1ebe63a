/*
 * Covers the easing curves and the tweens that move, scale, fade, shake or spring a scene object.
 * Each tween is started by a static Begin() and then adjusted through the reference it returns, so
 * the settings must take effect although they arrive after the start. The fixture steps a test
 * world by fixed times and gathers the results passed to onFinished. Several tests run on well
 * past the end to show that completion is reported once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "UITestWorld.h"
#include "engine/ui/SpringPosition.h"
#include "engine/ui/TweenPath.h"
#include "engine/ui/TweenShakeRotation.h"
#include "engine/ui/TweenTypes.h"

using namespace Engine::UI;

namespace {

// The two back curves mirror each other: at 0.5 OutBack gives 1.0876975 and InBack gives 1 minus
// that, -0.0876975. Values outside 0 to 1 are therefore correct for them.
TEST(EaseTest, ValuesAtSampleTimes) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.25f, 0.8174f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InSine, 0.5f, 0.2928932f},   {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::Linear, 1.7f, 1.f},  // progress is clamped
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease) << " at " << c.t;
    // Walks the enum by number up to OutBounce, so an ease declared after it would not be covered
    // here.
    for (int e = 0; e <= static_cast<int>(Ease::OutBounce); ++e) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0.f), 0.f, 1e-6f) << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1.f), 1.f, 1e-6f) << e;
    }
}

class TweenTest : public ::testing::Test {
protected:
    Engine::SceneObject& bg() { return world.Object("bg"); }
    std::vector<TweenResult> results;
    // Last, so that it goes first: tweens still playing at the end report into `results`.
    UITest::World world;
    // Every call appends, so comparing the whole list also catches a second report of the same
    // end.
    std::function<void(TweenResult)> Record() {
        return [this](TweenResult r) { results.push_back(r); };
    }
};

TEST_F(TweenTest, PopOnRealTimeRunsWhilePausedAndFinishesOnce) {
    Engine::SceneObject& o = bg();
    // The tween starts from the scale the object has when Begin() is called, so this has to come
    // first.
    o.transform().SetLocalScale(glm::vec3(0.f));
    TweenScale& t = TweenScale::Begin(o, 0.25f, glm::vec3(1.f));
    t.ease = Ease::OutBack;
    t.ignoreTimeScale = true;
    t.onFinished = Record();
    world.engine().time().timeScale = 0.f;
    // Two steps are 0.125 s, half of the 0.25 s. Steps of 0.0625 are exact in binary, so four of
    // them add up to the duration without rounding.
    world.Step(2, 0.0625);
    EXPECT_NEAR(o.transform().localScale().x, 1.0876975f, 1e-4f);  // overshoots halfway
    world.Step(2, 0.0625);
    EXPECT_EQ(o.transform().localScale(), glm::vec3(1.f));
    // Runs on after the end to show that onFinished is not called again.
    world.Step(10, 0.0625);
    EXPECT_EQ(results, std::vector<TweenResult>{TweenResult::Completed});
    EXPECT_FALSE(t.isPlaying());
}

TEST_F(TweenTest, ScaledTimeAndDelayStandStillAtTimeScaleZero) {
    Engine::SceneObject& o = bg();
    TweenPosition& t = TweenPosition::Begin(o, 1.f, {100, 0, 0});
    t.delay = 0.5f;
    // Restarts the play so that it begins with the delay just set.
    t.ResetToBeginning();
    world.engine().time().timeScale = 0.f;
    // Three seconds would outlast delay and movement together if either of them ran on real time.
    world.Step(30, 0.1);
    EXPECT_EQ(o.transform().localPosition().x, 0.f);
    world.engine().time().timeScale = 1.f;
    world.Step(5, 0.1);  // the delay
    EXPECT_NEAR(o.transform().localPosition().x, 0.f, 1e-4f);
    world.Step(5, 0.1);
    // The first half second went into the delay, so this one is half of the movement: 50 of 100.
    EXPECT_NEAR(o.transform().localPosition().x, 50.f, 1e-3f);
}

// A fade that starts after a wait: the delay is set on the tween Begin() returned, as callers do.
TEST_F(TweenTest, DelaySetAfterBeginIsWaitedOut) {
    std::vector<float> values;
    TweenFloat& f = TweenFloat::Begin(bg(), 0.5f, 1.f, 0.f, [&](float v) { values.push_back(v); });
    f.delay = 3.f;
    f.onFinished = Record();
    // 2.9 s, just short of the delay. The setter must not be called at all while waiting, not even
    // with the start value.
    world.Step(29, 0.1);
    EXPECT_TRUE(values.empty()) << "moved during the delay";
    world.Step(3, 0.1);  // 3.2 s: 0.2 s into the fade
    ASSERT_FALSE(values.empty());
    // 0.2 s of 0.5 s is 0.4 of the way from 1 down to 0, which leaves 0.6. The tolerance covers
    // the rounding of many 0.1 s steps.
    EXPECT_NEAR(values.back(), 0.6f, 0.05f);
    world.Step(10, 0.1);
    EXPECT_EQ(results, std::vector<TweenResult>{TweenResult::Completed});
}

TEST_F(TweenTest, StopDoesNotCompleteAndABeginReplacesThePreviousPlay) {
    Engine::SceneObject& o = bg();
    TweenAlpha& a = TweenAlpha::Begin(o, 1.f, 0.f);  // no widget: nothing to fade, still times
    a.onFinished = Record();
    world.Step(10, 0.05);
    a.Stop();
    world.Step(40, 0.05);
    EXPECT_TRUE(results.empty());

    TweenScale& s = TweenScale::Begin(o, 1.f, glm::vec3(2.f));
    s.onFinished = [this](TweenResult) {
        // Serves as a marker: had replacing the play reported to the old handler, this value would
        // show up in the results next to Completed.
        results.push_back(TweenResult::TargetDestroyed);
    };  // must never run
    world.Step(5, 0.05);
    TweenScale& again = TweenScale::Begin(o, 0.5f, glm::vec3(3.f));
    // A second Begin() on the same object reuses the component, so older references now control
    // the new play.
    EXPECT_EQ(&again, &s);
    again.onFinished = Record();
    world.Step(20, 0.05);
    EXPECT_EQ(results, std::vector<TweenResult>{TweenResult::Completed});
    EXPECT_NEAR(o.transform().localScale().x, 3.f, 1e-5f);
}

TEST_F(TweenTest, DestroyingTheTargetTellsTheWaiterOnceEvenWhenInactive) {
    for (bool deactivateFirst : {false, true}) {
        results.clear();
        Engine::SceneObject& o = bg();
        TweenScale& t = TweenScale::Begin(o, 1.f, glm::vec3(0.f));
        t.onFinished = Record();
        world.Step(3);
        // An inactive object gets no more updates, so the report has to come from the destruction
        // itself and not from the tween's next step.
        if (deactivateFirst) o.SetActive(false);
        world.engine().Destroy(&o);
        world.Step(3);
        EXPECT_EQ(results, std::vector<TweenResult>{TweenResult::TargetDestroyed}) << deactivateFirst;
    }
}

TEST_F(TweenTest, FloatTweensCallTheirSetterAndGoAwayWhenDone) {
    Engine::SceneObject& host = bg();
    std::vector<float> values;
    auto& f = TweenFloat::Begin(host, 0.5f, 10.f, 20.f, [&](float v) { values.push_back(v); });
    Engine::Ref<TweenFloat> handle(&f);
    f.onFinished = Record();
    world.Step(10, 0.1);
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.back(), 20.f);
    // The first call comes after one step has passed: 10 + 10 * 0.1 / 0.5 = 12. The start value
    // itself is not delivered.
    EXPECT_NEAR(values.front(), 12.f, 1e-4f);
    // The tween has removed itself, so the reference f must not be used from here on.
    EXPECT_FALSE(handle);
    EXPECT_EQ(results, std::vector<TweenResult>{TweenResult::Completed});
}

// The lock of a locked level shakes about z for 0.2 s (30 degrees, 30 swings a second, randomness 45)
// and a second tap shakes again while the first still runs.
TEST_F(TweenTest, RotationShakesSwingBothWaysFadeAndEndWhereTheyBegan) {
    Engine::SceneObject& lock = bg();
    auto& first = TweenShakeRotation::Begin(lock, 0.2f, {0, 0, 30}, 30, 45.f);
    first.onFinished = Record();
    float lowest = 0.f, highest = 0.f;
    for (float t = 0.f; t <= 1.f; t += 0.01f) {
        // Offset() takes progress from 0 to 1, not seconds, and can be sampled without stepping
        // the world.
        const glm::vec3 o = first.Offset(t);
        EXPECT_EQ(glm::vec2(o.x, o.y), glm::vec2(0.f)) << t;
        EXPECT_LE(std::abs(o.z), 30.f + 1e-4f) << t;
        lowest = std::min(lowest, o.z);
        highest = std::max(highest, o.z);
    }
    EXPECT_LT(lowest, -15.f);
    EXPECT_GT(highest, 15.f);
    EXPECT_LT(std::abs(first.Offset(0.9f).z), 6.f) << "the swing fades towards the end";
    // Asked for separately because the loop adds up 0.01 in floats and may not land on exactly 1.
    EXPECT_EQ(first.Offset(1.f), glm::vec3(0.f)) << "it ends where it began";

    world.Step(3, 0.02);
    auto& second = TweenShakeRotation::Begin(lock, 0.2f, {0, 0, 30}, 30, 45.f);
    // Unlike a scale tween, a second shake gets its own component. Both then run to their end,
    // report Completed and remove themselves.
    EXPECT_NE(&first, &second);
    second.onFinished = Record();
    world.Step(20, 0.02);
    EXPECT_EQ(results, (std::vector<TweenResult>{TweenResult::Completed, TweenResult::Completed}));
    EXPECT_TRUE(lock.GetComponents<TweenShakeRotation>().empty());
}

TEST_F(TweenTest, PathsPassThroughTheirPoints) {
    Engine::SceneObject& o = bg();
    TweenPath& p = TweenPath::Begin(o, 1.f, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    // The path is 10 + 10 = 20 long, so 0.5 is the corner at 10 and 0.75 is 15, halfway up the
    // second leg.
    EXPECT_EQ(p.Evaluate(0.5f), glm::vec3(10, 0, 0));  // even speed over the length
    EXPECT_EQ(p.Evaluate(0.75f), glm::vec3(10, 5, 0));
    // The curve changes what lies between the points, but it must still meet each of them.
    p.pathType = TweenPath::PathType::CatmullRom;
    EXPECT_EQ(p.Evaluate(0.f), glm::vec3(0, 0, 0));
    EXPECT_EQ(p.Evaluate(0.5f), glm::vec3(10, 0, 0));
    EXPECT_EQ(p.Evaluate(1.f), glm::vec3(10, 10, 0));
    p.ease = Ease::OutCubic;
    world.Step(100, 0.02);
    EXPECT_EQ(o.transform().localPosition(), glm::vec3(10, 10, 0));
}

TEST_F(TweenTest, SpringPositionArrivesAndTellsOnce) {
    Engine::SceneObject& o = bg();
    int finished = 0;
    SpringPosition& s = SpringPosition::Begin(o, {500, 0, 0}, 10.f);
    s.onFinished = [&](SpringPosition& sp) {
        // current is set while the handler runs, so a shared handler can tell which spring has
        // arrived.
        EXPECT_EQ(SpringPosition::current, &sp);
        ++finished;
    };
    world.Step(1, 0.1);
    // 100 steps of one millisecond each take 1 - 0.99^100 of the way.
    EXPECT_NEAR(o.transform().localPosition().x, 500.f * (1.f - std::pow(0.99f, 100.f)), 0.05f);
    world.Step(200, 0.02);
    // Compared exactly: the object must end on the target itself and not merely close to it.
    EXPECT_EQ(o.transform().localPosition().x, 500.f);
    EXPECT_EQ(finished, 1);
    // The component stays on the object but is switched off, so s can still be read here.
    EXPECT_FALSE(s.enabled());
}

}  // namespace
