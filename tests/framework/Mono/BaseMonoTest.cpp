/*
 * Checks how a plain BaseMono object takes part in the life of a scene object. Binding adds a
 * MonoDispatcher relay to the scene object, and engine events, named calls and routines reach the
 * plain object by way of it. Either side may go first, so the tests end each of them in turn and
 * look for calls that come too late. HookRecorder notes the hooks in order, and the fixture's
 * Frame moves time on by 0.02 s a step.
 */
#include "framework/Mono/BaseMono.h"

#include <gtest/gtest.h>

#include "framework/CoreFixture.h"
#include "framework/Mono/MonoDispatcher.h"

namespace {

using FrameworkTest::CoreFixture;
using Game::BaseMono;
using Game::Mono::MonoDispatcher;
using Hooks = std::vector<std::string>;

// Only the hooks for changes of state go into the list. Frame hooks are merely counted, so the
// list stays the same however many frames a test runs.
class HookRecorder : public BaseMono {
public:
    void OnWakeUp() override { hooks.push_back("WakeUp"); }
    void OnFirstFrame() override { hooks.push_back("FirstFrame"); }
    void OnFrame() override { ++frames; }
    void OnLateFrame() override { ++lateFrames; }
    void OnActivated() override { hooks.push_back("Activated"); }
    void OnDeactivated() override { hooks.push_back("Deactivated"); }
    void OnDestroyed() override { hooks.push_back("Destroyed"); }

    void Tick() { ++ticks; }
    void Add(int amount) { ticks += amount; }
    // Adds one tick per frame and never finishes by itself. It uses the object's members after
    // each wait, so it must not be resumed once the object has gone.
    Engine::Routine Count() {
        while (true) {
            ++ticks;
            co_await Engine::NextFrame{};
        }
    }
    // Built once and shared by all instances, starting from the entries of the base class. The
    // strings given here are the names that SendMessage, Invoke and StartCoroutine use in the
    // tests.
    const Engine::MethodTable& Methods() const override {
        static const Engine::MethodTable table = Engine::MethodTableBuilder<HookRecorder>(BaseMono::Methods())
                                                     .Method("Tick", &HookRecorder::Tick)
                                                     .Method("Add", &HookRecorder::Add)
                                                     .Routine("Count", &HookRecorder::Count)
                                                     .Build();
        return table;
    }

    Hooks hooks;
    int frames = 0;
    int lateFrames = 0;
    int ticks = 0;
};

class BaseMonoTest : public CoreFixture {
protected:
    int NotBoundWarnings() const {
        // The count compares whole lines, so this text has to match the warning exactly, class
        // name included.
        return CountLog(Engine::LogType::Warning, "[HookRecorder] is not bind to gameObject!");
    }
    size_t Relays(Engine::SceneObject& go) const { return go.GetComponents<MonoDispatcher>().size(); }
};

struct BindCase {
    const char* name;
    bool activeAtBind;
    Hooks afterBind;
    Hooks afterActivationAndFrame;
};

class BindOrderTest : public BaseMonoTest, public ::testing::WithParamInterface<BindCase> {};

TEST_P(BindOrderTest, HooksRunInTheOrderOfBinding) {
    const BindCase& c = GetParam();
    Engine::SceneObject& go = engine().CreateObject("go");
    // Set before Bind, since binding decides by this state whether Activated runs at once.
    go.SetActive(c.activeAtBind);
    auto mono = std::make_shared<HookRecorder>();
    mono->Bind(go);
    // WakeUp runs at binding even on an inactive object. Activated needs an active one, and
    // FirstFrame waits for the next frame in both cases.
    EXPECT_EQ(mono->hooks, c.afterBind);
    if (!c.activeAtBind) {
        Frame();
        EXPECT_EQ(mono->hooks, c.afterBind) << "nothing more while the object stays inactive";
        go.SetActive(true);
    }
    Frame();
    EXPECT_EQ(mono->hooks, c.afterActivationAndFrame);
    // One frame in both cases: the extra step that the inactive case made must not have counted.
    EXPECT_EQ(mono->frames, 1);
    EXPECT_EQ(mono->lateFrames, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Binding, BindOrderTest,
    ::testing::Values(
        BindCase{"Active", true, {"WakeUp", "Activated"}, {"WakeUp", "Activated", "FirstFrame"}},
        BindCase{"Inactive", false, {"WakeUp"}, {"WakeUp", "Activated", "FirstFrame"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BaseMonoTest, BindingTheBoundObjectAgainAddsNoRelayAndRunsNoHook) {
    Engine::SceneObject& go = engine().CreateObject("go");
    auto mono = std::make_shared<HookRecorder>();
    mono->Bind(go);
    mono->Bind(go);
    // The second Bind recognises its own object; a second relay would deliver each hook twice.
    EXPECT_EQ(Relays(go), 1u);
    EXPECT_EQ(mono->hooks, (Hooks{"WakeUp", "Activated"}));
}

TEST_F(BaseMonoTest, BindingElsewhereRemovesTheOldRelaySilentlyAndWakesAgain) {
    Engine::SceneObject& a = engine().CreateObject("a");
    Engine::SceneObject& b = engine().CreateObject("b");
    auto mono = std::make_shared<HookRecorder>();
    mono->Bind(a);
    mono->Bind(b);
    Frame();
    // Leaving the first object runs neither Deactivated nor Destroyed. FirstFrame appears only
    // once because no frame passed between the two bindings.
    EXPECT_EQ(mono->hooks, (Hooks{"WakeUp", "Activated", "WakeUp", "Activated", "FirstFrame"}));
    EXPECT_EQ(Relays(a), 0u);
    EXPECT_EQ(Relays(b), 1u);
    EXPECT_EQ(mono->gameObject(), &b);
}

TEST_F(BaseMonoTest, DestroyingTheBoundObjectRunsDeactivatedThenDestroyedOnceAndOrphans) {
    Engine::SceneObject& go = engine().CreateObject("go");
    auto mono = std::make_shared<HookRecorder>();
    mono->Bind(go);
    Frame();
    mono->hooks.clear();
    engine().Destroy(&go);
    // The first frame carries out the destruction; the second shows that the hooks do not run
    // again.
    Frame(2);
    EXPECT_EQ(mono->hooks, (Hooks{"Deactivated", "Destroyed"}));
    EXPECT_EQ(mono->gameObject(), nullptr) << "a destroyed object reads as absent";
    EXPECT_EQ(mono->transform(), nullptr);
    EXPECT_FALSE(mono->StartCoroutine("Count"));
    // The one warning comes from StartCoroutine. Reading the object or the transform just gives
    // null, silently.
    EXPECT_EQ(NotBoundWarnings(), 1);
    mono->DeBind();  // orphaned: changes nothing
    EXPECT_EQ(mono->hooks, (Hooks{"Deactivated", "Destroyed"}));
}

TEST_F(BaseMonoTest, DeBindRunsNoHookAndLeavesTheObjectWithoutItsRelay) {
    Engine::SceneObject& go = engine().CreateObject("go");
    auto mono = std::make_shared<HookRecorder>();
    mono->Bind(go);
    mono->hooks.clear();
    mono->DeBind();
    // A frame passes after the release so that a hook merely postponed would still be noticed.
    Frame();
    EXPECT_TRUE(mono->hooks.empty());
    EXPECT_TRUE(go.IsAlive());
    EXPECT_EQ(Relays(go), 0u);
    EXPECT_EQ(mono->gameObject(), nullptr);
}

TEST_F(BaseMonoTest, UnboundAccessorsGiveNeutralResults) {
    HookRecorder mono;
    EXPECT_EQ(mono.tag(), "");
    EXPECT_EQ(mono.name(), "");
    EXPECT_EQ(mono.gameObject(), nullptr);
    EXPECT_EQ(NotBoundWarnings(), 0) << "tag, name and object accessors warn nothing";
    EXPECT_FALSE(mono.enabled());
    EXPECT_FALSE(mono.IsInvoking("Tick"));
    EXPECT_EQ(mono.GetComponent<MonoDispatcher>(), nullptr);
    // The vector starts with one element, so its size tells whether the call left the output alone
    // or cleared it.
    std::vector<MonoDispatcher*> untouched{nullptr};
    mono.GetComponents(untouched);
    EXPECT_EQ(untouched.size(), 1u);
    // One warning each from enabled, IsInvoking, GetComponent and GetComponents.
    EXPECT_EQ(NotBoundWarnings(), 4);
}

TEST_F(BaseMonoTest, ClearingTheEnabledFlagStopsFramesUntilSetAgain) {
    Engine::SceneObject& go = engine().CreateObject("go");
    auto mono = std::make_shared<HookRecorder>();
    mono->Bind(go);
    Frame();
    mono->SetEnabled(false);
    // Checked without a frame in between: the hook runs within SetEnabled itself.
    EXPECT_EQ(mono->hooks.back(), "Deactivated");
    const int frames = mono->frames;
    Frame(3);
    EXPECT_EQ(mono->frames, frames);
    mono->SetEnabled(true);
    EXPECT_EQ(mono->hooks.back(), "Activated");
    Frame();
    EXPECT_EQ(mono->frames, frames + 1);
}

TEST_F(BaseMonoTest, CallsByNameReachThePlainObjectsMethodTable) {
    Engine::SceneObject& go = engine().CreateObject("go");
    auto mono = std::make_shared<HookRecorder>();
    mono->Bind(go);
    go.SendMessage("Add", std::any(5));
    mono->Invoke("Tick", 0.1f);
    EXPECT_TRUE(mono->IsInvoking("Tick"));
    // Add has brought the ticks to 5 already. Six frames make 0.12 s, so the call due after 0.1 s
    // runs with a frame to spare and brings them to 6.
    Frame(6);
    EXPECT_EQ(mono->ticks, 6);
    EXPECT_FALSE(mono->IsInvoking());
}

TEST_F(BaseMonoTest, RoutineStoppedByNameStops) {
    Engine::SceneObject& go = engine().CreateObject("go");
    auto mono = std::make_shared<HookRecorder>();
    mono->Bind(go);
    EXPECT_TRUE(mono->StartCoroutine("Count"));
    Frame(2);
    const int ticks = mono->ticks;
    // A lower bound, as the test leaves open whether the routine's first step runs at the start or
    // in the next frame.
    EXPECT_GE(ticks, 2);
    mono->StopCoroutine("Count");
    Frame(3);
    EXPECT_EQ(mono->ticks, ticks);
}

// Routines and delayed calls capture the plain object: once it (or its scene object) is gone they must
// never run again. Run under the sanitizers, a call on freed memory fails here.
struct GoneCase {
    const char* name;
    bool releasePlainObject;  ///< else destroy the scene object
};

class GoneTest : public BaseMonoTest, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(GoneTest, RoutineAndDelayedCallNeverRunAgain) {
    Engine::SceneObject& go = engine().CreateObject("go");
    auto mono = std::make_shared<HookRecorder>();
    mono->Bind(go);
    mono->StartCoroutine("Count");
    // First due after 0.05 s, so it is still waiting after the single frame of 0.02 s below. The
    // ten frames at the end cover 0.2 s, enough for several calls if it were still alive.
    mono->InvokeRepeating("Tick", 0.05f, 0.05f);
    Frame();
    std::weak_ptr<HookRecorder> weak = mono;
    int before = 0;
    if (GetParam().releasePlainObject) {
        mono.reset();
        // Expired at once: neither the relay nor the waiting routine or call may own the plain
        // object, or dropping the last outside owner would not free it.
        EXPECT_TRUE(weak.expired());
    } else {
        engine().Destroy(&go);
        Frame();  // destruction happens at the end of this frame
        // Read after the frame that destroys the object, because the routine may still tick during
        // that frame.
        before = mono->ticks;
    }
    Frame(10);
    if (auto alive = weak.lock()) {
        EXPECT_EQ(alive->ticks, before);
        EXPECT_FALSE(alive->IsInvoking());
    }
    // The waiting call has to be dropped with its target. One that was still attempted and then
    // failed would leave this error in the log.
    EXPECT_EQ(
        CountLog(Engine::LogType::Error, "Trying to Invoke method: MonoDispatcher.Tick couldn't be called."),
        0);
}

INSTANTIATE_TEST_SUITE_P(Lifetime, GoneTest,
                         ::testing::Values(GoneCase{"PlainObjectReleased", true},
                                           GoneCase{"SceneObjectDestroyed", false}),
                         [](const auto& info) { return std::string(info.param.name); });

class DropsOwnerOnDestroyed : public BaseMono {
public:
    // Points at the test's own shared pointer, the last outside owner, so that the hook can
    // release it from within.
    std::shared_ptr<DropsOwnerOnDestroyed>* owner = nullptr;
    int afterDrop = 0;
    void OnDestroyed() override {
        owner->reset();  // the relay keeps this object alive until the hook returns
        // Writes to a member after the owner is gone. This is the point of the class: the memory
        // must remain valid until the hook returns.
        afterDrop = 1;
        seen = afterDrop;
    }
    // Static, because the object no longer exists when the test reads the value. The test sets it
    // to 0 first for the same reason.
    inline static int seen = 0;
};

TEST_F(BaseMonoTest, HookMayDropTheLastOwnerOfItsObject) {
    Engine::SceneObject& go = engine().CreateObject("go");
    auto mono = std::make_shared<DropsOwnerOnDestroyed>();
    mono->owner = &mono;
    mono->Bind(go);
    DropsOwnerOnDestroyed::seen = 0;
    engine().Destroy(&go);
    Frame();
    // The hook has cleared this pointer, so nothing may be read through it from here on.
    EXPECT_EQ(mono, nullptr);
    EXPECT_EQ(DropsOwnerOnDestroyed::seen, 1);
}

}  // namespace

namespace {

TEST_F(BaseMonoTest, InstantiatePlacesTheCloneAsAsked) {
    Engine::Template tmpl("art/eff/Ring", [](Engine::SceneObject& root) {
        root.transform().SetLocalPosition({1, 0, 0});
    });
    Engine::SceneObject& parent = engine().CreateObject("parent");
    parent.transform().SetPosition({0, 0, 10});
    // Without the flag the clone keeps its local position: (1, 0, 0) under a parent at (0, 0, 10)
    // gives (1, 0, 10) in the world.
    Engine::SceneObject& local = BaseMono::Instantiate(tmpl, &parent);
    // The name is the last part of the template's path with "(Clone)" added.
    EXPECT_EQ(local.name(), "Ring(Clone)");
    EXPECT_EQ(local.transform().position(), glm::vec3(1, 0, 10));
    // With the flag the world position is kept instead, so the clone stays at (1, 0, 0) although
    // it hangs under the parent.
    Engine::SceneObject& kept = BaseMono::Instantiate(tmpl, &parent, true);
    EXPECT_EQ(kept.parent(), &parent);
    EXPECT_EQ(kept.transform().position(), glm::vec3(1, 0, 0));
    Engine::SceneObject& placed =
        BaseMono::Instantiate(tmpl, glm::vec3(0, 2, 0), glm::quat(1, 0, 0, 0), &parent);
    // An explicit position counts in world space; taken as local it would have come out as (0, 2,
    // 10).
    EXPECT_EQ(placed.transform().position(), glm::vec3(0, 2, 0));
}

}  // namespace
