/*
 * Checks when coroutines started on a component run, resume, stop and are freed. A routine runs
 * inside StartCoroutine up to its first wait, and the host's steps then carry it on. It ends by
 * returning, by being stopped by name or id, by throwing, or when its object is deactivated or
 * destroyed. Runner supplies bodies that count or log how far they got.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessHost.h"

using namespace Engine;

namespace {

class Runner : public Component {
public:
    const MethodTable& Methods() const override {
        // Gives Tick a name that StartCoroutine can look up. The other routines are started from
        // the object that calling them returns.
        static const MethodTable table =
            MethodTableBuilder<Runner>(Component::Methods()).Routine("Tick", &Runner::Tick).Build();
        return table;
    }
    Routine Tick() {
        // Has no end of its own, so a tick count that stands still shows that the routine was
        // stopped.
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    // The log is written after each wait, so the vector must outlive the routine.
    Routine Sequence(std::vector<std::string>* log) {
        log->push_back("start");
        co_await WaitForSeconds{1.f};
        log->push_back("after 1s");
        // Waiting on another routine holds this one until the child has run to its end.
        co_await Child(log);
        log->push_back("after child");
        co_await WaitForEndOfFrame{};
        log->push_back("end of frame");
    }
    Routine Child(std::vector<std::string>* log) {
        log->push_back("child");
        co_await NextFrame{};
        log->push_back("child done");
    }
    Routine Throws() {
        // Waits first, so the exception comes out of a later frame and not out of StartCoroutine.
        co_await NextFrame{};
        throw std::logic_error("bad routine");
    }
    int ticks = 0;
};

struct RoutineTest : ::testing::Test {
    HeadlessHost host{0.01f};
    // Made through host, which must therefore stay declared above it.
    Runner& runner = host.engine().CreateObject("r").AddComponent<Runner>();
};

TEST_F(RoutineTest, RunsAtOnceUntilFirstWaitThenByScaledTime) {
    std::vector<std::string> log;
    runner.StartCoroutine(runner.Sequence(&log));
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    host.Step(20, 0.04);  // 0.8 s
    EXPECT_EQ(log.size(), 1u);
    // 26 steps of 0.04 s make 1.04 s in all.
    host.Step(6, 0.04);  // past 1 s: resumes, child runs at once
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[1], "after 1s");
    EXPECT_EQ(log[2], "child");
    host.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "after 1s", "child", "child done", "after child",
                                             "end of frame"}));
}

TEST_F(RoutineTest, ScaledWaitDoesNotPassWhilePaused) {
    std::vector<std::string> log;
    host.engine().time().timeScale = 0.f;
    runner.StartCoroutine(runner.Sequence(&log));
    host.Step(90);  // 3 s of real time
    EXPECT_EQ(log.size(), 1u);
    host.engine().time().timeScale = 1.f;
    // 90 default steps made 3 s, so 30 make the 1 s waited for; one more leaves room for rounding.
    host.Step(31);
    EXPECT_GE(log.size(), 2u);
}

TEST_F(RoutineTest, StopByNameStopsOnlyThatRoutine) {
    runner.StartCoroutine("Tick");
    // The same body under another name, so stopping by name has to tell the two apart.
    RoutineId other = runner.StartCoroutine(runner.Tick(), "Other");
    host.Step(3);
    EXPECT_EQ(runner.ticks, 8);  // two routines: 2 at start + 2 per frame
    runner.StopCoroutine("Tick");
    host.Step(3);
    // One routine is left: 8 + 3 frames.
    EXPECT_EQ(runner.ticks, 11);
    EXPECT_TRUE(host.engine().IsRoutineRunning(other));
    runner.StopCoroutine(other);
    EXPECT_FALSE(host.engine().IsRoutineRunning(other));
}

TEST_F(RoutineTest, RoutineOfDestroyedOrDeactivatedObjectNeverRunsAgain) {
    runner.StartCoroutine("Tick");
    host.Step();
    runner.sceneObject().SetActive(false);
    int ticks = runner.ticks;
    // Switching the object back on must not revive a routine that deactivation ended.
    runner.sceneObject().SetActive(true);
    host.Step(3);
    EXPECT_EQ(runner.ticks, ticks);

    auto& other = host.engine().CreateObject("o").AddComponent<Runner>();
    RoutineId id = other.StartCoroutine("Tick");
    host.engine().Destroy(&other.sceneObject());
    host.Step(3);
    EXPECT_FALSE(host.engine().IsRoutineRunning(id));
}

TEST_F(RoutineTest, KillingARoutineSuspendedOnAPredicateFreesItOnce) {
    auto owner = std::make_shared<int>(7);
    std::weak_ptr<int> watch = owner;
    // The pointer is a parameter, so it is moved into the coroutine's own frame and released when
    // that frame is destroyed. A lambda capture would live in the lambda object instead.
    auto waiter = [](std::shared_ptr<int> held) -> Routine {
        // The value is 7 and stays so, which means the predicate never comes true. Its capture is
        // a second owner of the value.
        WaitUntil never{[held] { return *held == 0; }};
        co_await std::move(never);
    };
    auto& other = host.engine().CreateObject("o").AddComponent<Runner>();
    // Moving owner in leaves the routine as sole owner, so watch expires only when its frame and
    // predicate are both gone.
    other.StartCoroutine(waiter(std::move(owner)));
    host.Step();
    EXPECT_FALSE(watch.expired());
    host.engine().Destroy(&other.sceneObject());
    host.Step();
    EXPECT_TRUE(watch.expired());  // the frame and its captures are gone, freed exactly once
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    runner.sceneObject().SetActive(false);
    EXPECT_FALSE(runner.StartCoroutine("Tick"));
    EXPECT_FALSE(runner.StartCoroutine("NoSuchRoutine"));
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    RoutineId bad = runner.StartCoroutine(runner.Throws());
    runner.StartCoroutine("Tick");
    host.Step(3);
    EXPECT_FALSE(host.engine().IsRoutineRunning(bad));
    // One tick at the start and one in each of 3 frames.
    EXPECT_EQ(runner.ticks, 4);
}

TEST_F(RoutineTest, WaitUntilAndFixedUpdate) {
    bool flag = false;
    int fixed = 0;
    // The routine reaches flag and fixed through the lambda object, so it must be a named local
    // that outlives the routine, not a temporary.
    auto waiter = [&]() -> Routine {
        WaitUntil ready{[&] { return flag; }};
        co_await std::move(ready);
        for (int i = 0; i < 3; ++i) {
            co_await WaitForFixedUpdate{};
            ++fixed;
        }
    };
    runner.StartCoroutine(waiter());
    host.Step(2);
    EXPECT_EQ(fixed, 0);
    flag = true;
    host.Step(1, 0.05);  // 5 fixed steps follow the frame where the predicate came true
    host.Step(1, 0.05);
    // One count for each fixed step waited for; the loop ends at 3 although more steps ran.
    EXPECT_EQ(fixed, 3);
}

}  // namespace
