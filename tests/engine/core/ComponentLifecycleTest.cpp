/*
 * Runs an engine without a display and checks which component hooks run, in what order and how
 * often, as objects are made, switched on and off, moved, stepped and destroyed. The tests attach
 * a Recorder, act on the object or call host.Step(), then compare the shared Events() list or the
 * recorder's counters. That list outlives a single test, so the fixture empties it first. Small
 * local components add behaviour that Recorder lacks, such as spawning in a fixed step, destroying
 * their own object or throwing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Recorder.h"
#include "engine/core/HeadlessHost.h"
#include "engine/core/Ref.h"

using namespace Engine;
using EngineTest::Events;
using EngineTest::Recorder;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    // The list is a static shared by the whole test program; entries left by an earlier test would
    // break the exact comparisons.
    void SetUp() override { Events().clear(); }
    HeadlessHost host;
    // Bound from host, so it must stay declared after it: members are initialised in declaration
    // order.
    Engine::Engine& engine = host.engine();
};

TEST_F(LifecycleTest, AwakeAndEnableRunInsideAddOnActiveObject) {
    SceneObject& o = engine.CreateObject("o");
    o.AddComponent<Recorder>("a");
    // Both entries are there before the first step, so AddComponent itself ran the hooks. Start
    // has to wait for a frame.
    EXPECT_EQ(Events(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    host.Step();
    EXPECT_EQ(Events().back(), "a.Start");
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    SceneObject& o = engine.CreateObject("o");
    // Switched off before the component is added; the other way round, Awake and OnEnable would
    // run inside AddComponent.
    o.SetActive(false);
    auto& r = o.AddComponent<Recorder>("a");
    host.Step();
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(r.updates, 0);
    o.SetActive(true);
    // SetActive runs the held-back hooks itself, without waiting for a step.
    EXPECT_EQ(Events(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    host.Step();
    EXPECT_EQ(r.updates, 1);
}

TEST_F(LifecycleTest, ParentDeactivationDisablesChildrenAndStopsUpdates) {
    SceneObject& parent = engine.CreateObject("p");
    SceneObject& child = engine.CreateObject("c", &parent);
    auto& r = child.AddComponent<Recorder>("c");
    host.Step();
    parent.SetActive(false);
    EXPECT_EQ(Events().back(), "c.OnDisable");
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is untouched by the parent, which is why switching the parent back on
    // is enough to enable the component again.
    EXPECT_TRUE(child.activeSelf());
    int before = r.updates;
    host.Step(3);
    EXPECT_EQ(r.updates, before);
    parent.SetActive(true);
    EXPECT_EQ(Events().back(), "c.OnEnable");
}

// The active state is kept, not walked: every change of an ancestor's activity or of the parent
// chain must reach the whole subtree, and a subtree that already agrees must keep its own state.
TEST_F(LifecycleTest, ActiveInHierarchyFollowsActivationAndReparentingThroughTheSubtree) {
    SceneObject& a = engine.CreateObject("a");
    SceneObject& b = engine.CreateObject("b", &a);
    SceneObject& c = engine.CreateObject("c", &b);
    SceneObject& d = engine.CreateObject("d");
    SceneObject& off = engine.CreateObject("off", &c);  // inactive itself throughout
    off.SetActive(false);
    auto& r = c.AddComponent<Recorder>("c");
    // One change and the state expected after it. The fields b and c are the expected
    // activeInHierarchy of the objects with those names.
    struct Case {
        const char* what;
        std::function<void()> change;
        bool b, c;
    };
    // The rows build on each other, so their order matters. For example, moving the middle object
    // under d gives true, true only because the row before left a off, b itself on and d active.
    const Case cases[] = {
        {"root off", [&] { a.SetActive(false); }, false, false},
        {"middle off under an inactive root", [&] { b.SetActive(false); }, false, false},
        {"root on, middle still off", [&] { a.SetActive(true); }, false, false},
        {"middle on", [&] { b.SetActive(true); }, true, true},
        {"root off again", [&] { a.SetActive(false); }, false, false},
        {"middle moved to an active root", [&] { b.SetParent(&d); }, true, true},
        {"new root off", [&] { d.SetActive(false); }, false, false},
        {"middle moved to the top", [&] { b.SetParent(nullptr); }, true, true},
        {"leaf moved under the inactive root", [&] { c.SetParent(&a); }, true, false},
        {"inactive root on", [&] { a.SetActive(true); }, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.change();
        EXPECT_EQ(b.activeInHierarchy(), k.b);
        EXPECT_EQ(c.activeInHierarchy(), k.c);
        EXPECT_EQ(r.isActiveAndEnabled(), k.c);
        EXPECT_FALSE(off.activeInHierarchy());
        // Find is expected to miss an object that is inactive in the hierarchy, so its result has
        // to follow the same flag.
        EXPECT_EQ(engine.Find("c") != nullptr, k.c);
    }
    // Each switch of the leaf's state reached its component once.
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "c.OnEnable"), 5);
    // AddComponent enabled the leaf once, and rows 4, 6, 8 and 10 turned it on again, which makes
    // 5. Rows 1, 5, 7 and 9 turned it off, which makes 4. Rows 2 and 3 leave it off and must send
    // nothing.
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "c.OnDisable"), 4);
    // All its ancestors are active by now, so its own flag was the last thing holding it back.
    off.SetActive(true);
    EXPECT_TRUE(off.activeInHierarchy());
}

/// Adds a recorder on a new object during its first fixed step.
class FixedSpawner : public Component {
public:
    void FixedUpdate() override {
        // A frame can hold several fixed steps; without this check each of them would add another
        // object.
        if (spawned) return;
        // The new object is made while the engine is in the middle of a fixed step, which is the
        // case the test is after. The stored pointer is not owned and is good only while the
        // "late" object lives.
        spawned = &sceneObject().engine().CreateObject("late").AddComponent<Recorder>("late");
    }
    Recorder* spawned = nullptr;
};

// Start runs before a component's first Update wherever in the frame it was made, once, and waits
// while its object is inactive.
TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdateWhereverTheComponentWasMade) {
    auto& spawner = engine.CreateObject("s").AddComponent<FixedSpawner>();
    SceneObject& hidden = engine.CreateObject("hidden");
    hidden.SetActive(false);
    auto& waiting = hidden.AddComponent<Recorder>("w");
    host.Step(1, 0.05);  // holds fixed steps
    // Asserted, not just expected, because the pointer is dereferenced below.
    ASSERT_NE(spawner.spawned, nullptr);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "late.Start"), 1);
    EXPECT_EQ(spawner.spawned->updates, 1);  // started after the fixed steps, updated the same frame
    EXPECT_EQ(waiting.updates, 0);
    host.Step(2);
    // The waiting component has gone through three frames without Start. The next step must run
    // Start and the first Update together, while "late" must not get a second Start.
    hidden.SetActive(true);
    host.Step();
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "late.Start"), 1);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "w.Start"), 1);
    EXPECT_EQ(waiting.updates, 1);
}

/// Has a hook for one phase only; the frame stops asking it for the other two.
class LateOnly : public Component {
public:
    void LateUpdate() override { ++lateUpdates; }
    int lateUpdates = 0;
};

/// Inherits its Update from a class that has one.
class InheritedUpdate : public Recorder {
public:
    // This class overrides no hook itself, so a check that looked only at its own members would
    // miss the phases it gets from Recorder.
    InheritedUpdate() : Recorder("i") {}
};

// Components are asked each phase their class has a hook for, every frame, however many phases
// they have no hook for.
TEST_F(LifecycleTest, EachPhaseReachesTheComponentsWithAHookForIt) {
    auto& late = engine.CreateObject("late").AddComponent<LateOnly>();
    auto& inherited = engine.CreateObject("inherited").AddComponent<InheritedUpdate>();
    host.Step(3, 0.05);  // two or three fixed steps a frame
    EXPECT_EQ(late.lateUpdates, 3);
    EXPECT_EQ(inherited.updates, 3);
    EXPECT_EQ(inherited.lateUpdates, 3);
    // A lower bound, since the number of fixed steps varies: at least two in each of three frames
    // makes 6.
    EXPECT_GE(inherited.fixedUpdates, 6);
    // Switching off and on between frames must put the component back into its phase exactly once:
    // 3 calls so far plus 2 more frames makes 5.
    late.SetEnabled(false);
    late.SetEnabled(true);
    host.Step(2);
    EXPECT_EQ(late.lateUpdates, 5);
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndHandlesReportAbsent) {
    SceneObject& parent = engine.CreateObject("p");
    SceneObject& child = engine.CreateObject("c", &parent);
    auto& r = child.AddComponent<Recorder>("c");
    Ref<Recorder> handle(r);
    Ref<SceneObject> childHandle(child);
    // Only the parent is named, yet the child and its component must go with it.
    engine.Destroy(&parent);
    EXPECT_TRUE(handle);  // still there until the frame ends
    host.Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(handle.Get(), nullptr);
    // Start is in the list because the object still lives through the frame in which it was
    // marked. OnDisable comes before OnDestroy.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.OnDisable", "c.OnDestroy"}));
}

// Destroys its own object and creates another from inside Update, so the set of objects changes
// while the engine is running updates.
class SelfDestroyer : public Component {
public:
    void Update() override {
        ++updates;
        // The object stays until the frame ends, so sceneObject() can still be used on the next
        // line.
        sceneObject().engine().Destroy(&sceneObject());
        sceneObject().engine().CreateObject("spawned").AddComponent<Recorder>("s");
    }
    int updates = 0;
};

TEST_F(LifecycleTest, DestroyingAndCreatingDuringUpdateIsSafe) {
    auto& d = engine.CreateObject("d").AddComponent<SelfDestroyer>();
    // The plain reference d dangles once the step has destroyed the component; the handle can
    // still be asked.
    Ref<SelfDestroyer> h(d);
    host.Step();
    EXPECT_FALSE(h);
    EXPECT_NE(engine.Find("spawned"), nullptr);
    host.Step();
    // Updates are counted and not listed, so Start stays the last entry however many frames follow
    // it.
    EXPECT_EQ(Events().back(), "s.Start");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdatesButKeepsObjectActive) {
    auto& r = engine.CreateObject("o").AddComponent<Recorder>("a");
    host.Step();
    r.SetEnabled(false);
    EXPECT_EQ(Events().back(), "a.OnDisable");
    host.Step(2);
    // Still 1 from the first step; the two frames while disabled add nothing.
    EXPECT_EQ(r.updates, 1);
    r.SetEnabled(true);
    EXPECT_EQ(Events().back(), "a.OnEnable");
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTimeAndStopAtTimeScaleZero) {
    engine.time().fixedDeltaTime = 0.01f;
    auto& r = engine.CreateObject("o").AddComponent<Recorder>("a");
    host.Step(10, 0.1);  // 1 s of game time
    // 1 s in steps of 0.01 s makes 100. One either way is allowed because rounding can push a step
    // across the last frame's edge.
    EXPECT_NEAR(r.fixedUpdates, 100, 1);
    engine.time().timeScale = 0.f;
    int before = r.fixedUpdates;
    host.Step(10, 0.1);
    EXPECT_EQ(r.fixedUpdates, before);
    // Frames go on at time scale zero, so Update ran in all 10 + 10 of them while the fixed steps
    // stood still.
    EXPECT_EQ(r.updates, 20);
}

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, ExceptionInHookIsLoggedAndFrameContinues) {
    std::vector<std::string> lines;
    int hook = Log::AddThreadedHook([&](const std::string& text, const std::string& trace, LogType type) {
        // The marker lets one string hold both the message and whether a trace came with it.
        if (type == LogType::Exception) lines.push_back(text + (trace.empty() ? "" : "|trace"));
    });
    engine.CreateObject("t").AddComponent<Thrower>();
    auto& r = engine.CreateObject("o").AddComponent<Recorder>("a");
    host.Step();
    // The hook writes to a local vector through a reference, so it is removed before that vector
    // goes out of scope.
    Log::RemoveHook(hook);
    // The exception thrown by the other component must not cost this one its update.
    EXPECT_EQ(r.updates, 1);
    // Asserted because lines[0] is read next and would be out of bounds on an empty vector.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("boom"), std::string::npos);
    EXPECT_NE(lines[0].find("|trace"), std::string::npos);
}

TEST_F(LifecycleTest, ShutdownSendsQuitThenDestroysEverything) {
    auto& o = engine.CreateObject("o");
    o.AddComponent<Recorder>("a");
    // Being kept across scene loads must not spare an object from Shutdown.
    engine.KeepAcrossLoads(o);
    engine.Shutdown();
    // No frame was stepped, so there is no Start. Quit arrives while the component is still
    // enabled, ahead of OnDisable and OnDestroy.
    EXPECT_EQ(Events(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnApplicationQuit",
                                                  "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ShutdownDestroysTheMostRecentlyMadeRootFirst) {
    // What is made first (the run log at start-up) must outlive what is made after it.
    engine.CreateObject("first").AddComponent<Recorder>("first");
    auto& second = engine.CreateObject("second");
    second.AddComponent<Recorder>("second");
    engine.CreateObject("child", &second).AddComponent<Recorder>("child");
    engine.CreateObject("third").AddComponent<Recorder>("third");
    // Drops the entries made while the objects were set up.
    Events().clear();
    engine.Shutdown();
    std::vector<std::string> destroyed;
    for (const auto& e : Events())
        if (e.ends_with(".OnDestroy")) destroyed.push_back(e);
    // Roots go in reverse order of creation, but inside a tree the child goes before its parent:
    // "child" was made after "second" and is destroyed between "third" and "second".
    EXPECT_EQ(destroyed, (std::vector<std::string>{"third.OnDestroy", "child.OnDestroy", "second.OnDestroy",
                                                   "first.OnDestroy"}));
}

}  // namespace
