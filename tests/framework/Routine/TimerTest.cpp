/*
 * Steps a countdown timer frame by frame and checks when it reports, what it reports and when it
 * completes. The fixture's callbacks stamp each report and the completion with the current step
 * number, which turns timing rules into comparisons of integers. Further tests cover the remaining
 * time, a countdown that goes on while fixed steps are stopped, and whether the timer's object
 * survives completion and scene loads.
 */
#include "framework/Routine/Timer.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "framework/CoreFixture.h"

namespace {

using FrameworkTest::CoreFixture;
using Game::Timer;

/// Drives a timer one fixed step per frame (0.02 s) and records (step, value) of every report.
class TimerTest : public CoreFixture {
protected:
    Timer& timer = engine().CreateObject("timer").AddComponent<Timer>();
    std::vector<std::pair<int, float>> reports;
    // Stays -1 until the completion callback has run; real steps count from 1.
    int completedAt = -1;
    int step = 0;

    void Start(float target, bool destroyed) {
        timer.StartCountTime(
            target, [this](float s) { reports.emplace_back(step, s); }, [this] { completedAt = step; },
            destroyed);
    }
    void RunSteps(int n) {
        for (int i = 0; i < n; ++i) {
            // Raised before the frame runs, so callbacks fired inside Frame() see the number of
            // the step they belong to.
            ++step;
            Frame();
        }
    }
    std::vector<float> Values() const {
        std::vector<float> v;
        for (const auto& [s, value] : reports) v.push_back(value);
        return v;
    }
};

struct CountCase {
    const char* name;
    float target;
    std::vector<float> reports;
    int zeroAtStep;  ///< the step in which 0 is reported (steps of 0.02 s, the first one measures nothing)
};

class TimerCountTest : public TimerTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(TimerCountTest, ReportsWholeSecondsThenZeroThenCompletesOneStepLater) {
    const CountCase& c = GetParam();
    Start(c.target, false);
    // The extra steps leave room for the completion, which follows the zero, and for a zero that
    // lands one step late; they would also expose surplus reports.
    RunSteps(c.zeroAtStep + 5);
    EXPECT_EQ(Values(), c.reports);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front().first, 1) << "the first step reports at once";
    EXPECT_NEAR(reports.back().first, c.zeroAtStep, 1) << "float steps may land just short of the end";
    EXPECT_EQ(completedAt, reports.back().first + 1);
    EXPECT_FALSE(timer.IsRunning);
}

// For 3.5 s, 3.5 / 0.02 = 175 measured steps plus the first, unmeasured one give step 176. The
// first report is 4 because remaining seconds are rounded up. A target of 0 reports its zero in
// step 1.
INSTANTIATE_TEST_SUITE_P(Countdown, TimerCountTest,
                         ::testing::Values(CountCase{"ThreeAndAHalf", 3.5f, {4, 3, 2, 1, 0}, 176},
                                           CountCase{"Zero", 0.f, {0}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimerTest, RemainTimeIsMinusOneUnlessCounting) {
    EXPECT_EQ(timer.GetRemainTime(), -1.f);
    Start(1.f, false);
    RunSteps(11);  // 10 measured steps of 0.02 s
    EXPECT_NEAR(timer.GetRemainTime(), 0.8f, 1e-4f);
    // 60 steps are 1.2 s, more than the 0.8 s left, so the count is over by now.
    RunSteps(60);
    EXPECT_EQ(timer.GetRemainTime(), -1.f);
}

TEST_F(TimerTest, RealTimeWithoutFixedStepsIsTakenOffAtOnce) {
    Start(5.f, false);
    RunSteps(1);
    Engine::Time::SetTimeScale(0.f);  // no fixed steps run while paused
    RunSteps(100);                    // 2 s of real time
    EXPECT_EQ(Values(), (std::vector<float>{5}));
    Engine::Time::SetTimeScale(1.f);
    // About 2 s have gone from the 5, and the rest rounds up to 3. The value 4 is skipped, not
    // reported late.
    RunSteps(1);
    EXPECT_EQ(Values(), (std::vector<float>{5, 3}))
        << "the count jumped: the reports paused, the countdown did not";
}

TEST_F(TimerTest, DestroyedFlagDecidesWhetherTheObjectOutlivesCompletion) {
    // The handle turns false once the object is destroyed, so it can be tested after the removal,
    // when the plain reference to the timer must not be used.
    Engine::Ref<Engine::SceneObject> go = &timer.sceneObject();
    Start(0.f, false);
    RunSteps(3);
    EXPECT_TRUE(go);
    // The same timer is started again after completing. With target 0 it reports in the first step
    // and completes in the second, so completedAt equals step after two steps; the object goes in
    // the third.
    Start(0.f, true);
    RunSteps(2);
    EXPECT_EQ(completedAt, step);
    RunSteps(1);
    EXPECT_FALSE(go) << "removed right after its completion";
}

TEST_F(TimerTest, KeepsItsObjectAcrossSceneLoads) {
    engine().RegisterScene("Next", [](Engine::Engine&) {});
    Start(10.f, false);
    RunSteps(1);
    Engine::Ref<Timer> ref = &timer;
    engine().LoadSceneNow("Next");
    EXPECT_TRUE(ref);
}

}  // namespace
