/*
 * Tests delayed actions and wrapped routines, which advance as Frame steps the engine. A delayed
 * action runs in a later frame, and a wrapped routine can be started, paused, resumed and ended
 * together with its host object. Step counters and weak pointers show how far a routine got and
 * whether its frame was freed.
 */
#include "framework/Routine/CoroutineController.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "framework/CoreFixture.h"
#include "framework/Routine/CoroutineInfo.h"

namespace {

using FrameworkTest::CoreFixture;
using Game::CoroutineController;

using CoroutineControllerTest = CoreFixture;

TEST_F(CoroutineControllerTest, NegativeDelayRunsAtTheNextStepNotInsideTheCall) {
    int runs = 0;
    CoroutineController::Instance()->DelayDoAction(-1.f, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    Frame();
    EXPECT_EQ(runs, 1);
    Frame(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(CoroutineControllerTest, DelayWaitsScaledTimeAndSurvivesSceneSwitches) {
    engine().RegisterScene("Next", [](Engine::Engine&) {});
    int runs = 0;
    // The delay falls between the fourth and the sixth unpaused frame. The twenty paused frames
    // add nothing, and the scene switch neither drops the action nor runs it early.
    CoroutineController::Instance()->DelayDoAction(0.1f, [&] { ++runs; });
    Engine::Time::SetTimeScale(0.f);
    Frame(20);
    EXPECT_EQ(runs, 0) << "no scaled time passes while paused";
    Engine::Time::SetTimeScale(1.f);
    engine().LoadSceneNow("Next");
    Frame(4);
    EXPECT_EQ(runs, 0);
    Frame(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(CoroutineControllerTest, WrappedRoutinePausesAndReportsItsEnd) {
    int steps = 0;
    auto body = [](int& n) -> Engine::Routine {
        for (int i = 0; i < 3; ++i) {
            ++n;
            co_await Engine::NextFrame{};
        }
    };
    auto info = CoroutineController::CreateCoroutine(body(steps));
    ASSERT_NE(info, nullptr);
    int finished = 0;
    info->onFinished += Game::Event<>::Handler::FromLambda(this, "finished", [&] { ++finished; });
    info->Start();
    EXPECT_FALSE(info->Start()) << "already running";
    // Start runs the body up to its first wait before returning, so one step is counted with no
    // frame in between.
    EXPECT_EQ(steps, 1);
    info->Pause();
    Frame(3);
    EXPECT_EQ(steps, 1);
    info->Unpause();
    Frame(5);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(info->isRunning());
    EXPECT_EQ(CoroutineController::CreateCoroutine(Engine::Routine{}), nullptr);
}

// The wrapper re-poses each wait of the wrapped routine as its own (a predicate over the clock) and
// holds the wrapped frame itself: ending it while suspended must free both frames exactly once.
TEST_F(CoroutineControllerTest, WrappedRoutineKilledWhileWaitingIsFreedOnce) {
    // held moves into the routine's frame below, which then owns the one strong reference, so
    // watch expires when that frame is destroyed.
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    auto body = [](std::shared_ptr<int> value) -> Engine::Routine {
        ++*value;
        co_await Engine::WaitForSeconds{10.f};
        ++*value;
    };
    auto info = CoroutineController::CreateCoroutine(body(std::move(held)));
    std::weak_ptr<Game::CoroutineInfo> infoWatch = info;
    info->Start();
    // The test gives up its own reference; the running routine must stay alive without it.
    info.reset();
    Frame(3);
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(*watch.lock(), 1) << "still waiting";
    // Destroying the controller's object ends the routine while it waits, long before its 10
    // seconds are up.
    engine().DestroyImmediate(&CoroutineController::Instance()->sceneObject());
    Frame();
    EXPECT_TRUE(watch.expired()) << "the wrapped frame and what it captured are gone";
    EXPECT_TRUE(infoWatch.expired()) << "the wrapper let go of its wrapper object";
}

}  // namespace
