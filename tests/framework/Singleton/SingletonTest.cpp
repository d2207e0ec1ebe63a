/*
 * Checks how the four kinds of singleton are created, initialised, destroyed and created again.
 * The small classes at the top count their own OnInit and wake-up calls. A new object starts its
 * counts at 0, so a count of 1 after a rebuild belongs to the new instance. The kinds differ after
 * destruction: mono and component singletons come back on the next Instance(), while a persistent
 * one stays null until the registry is reset.
 */
#include "framework/Singleton/Singleton.h"

#include <gtest/gtest.h>

#include "framework/CoreFixture.h"
#include "framework/Singleton/ComponentSingleton.h"
#include "framework/Singleton/MonoSingleton.h"
#include "framework/Singleton/PersistentSingleton.h"

namespace FrameworkTest {

class PlainManager : public Game::Singleton<PlainManager> {
public:
    PlainManager() { ++constructed; }
    PlainManager* seenInInit = nullptr;
    inline static int constructed = 0;

protected:
    // Asks for the instance from within its own initialisation. This works only if the pointer is
    // stored before OnInit runs; otherwise the call would find none and start another creation.
    void OnInit() override { seenInInit = Instance(); }
};

class WindowManagerLike : public Game::MonoSingleton<WindowManagerLike> {
public:
    int inits = 0;
    int wakeUps = 0;
    void OnWakeUp() override { ++wakeUps; }

protected:
    void OnInit() override { ++inits; }
};

class CacheLike : public Game::ComponentSingleton<CacheLike> {
public:
    int inits = 0;

protected:
    void OnInit() override { ++inits; }
};

// Adds nothing, so the tests see the base template's behaviour alone.
class SaveLike : public Game::PersistentSingleton<SaveLike> {};

}  // namespace FrameworkTest

namespace {

using namespace FrameworkTest;
using Engine::LogType;

using SingletonTest = CoreFixture;

TEST_F(SingletonTest, PlainSingletonIsStoredBeforeItsInitRuns) {
    EXPECT_EQ(PlainManager::InstanceNotAutoCreate(), nullptr);
    // The counter is static and keeps its value across tests in the same process, so only the
    // difference is checked.
    const int before = PlainManager::constructed;
    PlainManager* m = PlainManager::Instance();
    EXPECT_EQ(m->seenInInit, m);
    EXPECT_EQ(PlainManager::Instance(), m);
    EXPECT_EQ(PlainManager::constructed, before + 1);
}

TEST_F(SingletonTest, MonoSingletonBindsToItsBracketObjectAndIsRebuiltAfterDestroy) {
    EXPECT_EQ(WindowManagerLike::InstanceNotAutoCreate(), nullptr);
    EXPECT_EQ(engine().Find("[WindowManagerLike]"), nullptr) << "InstanceNotAutoCreate creates nothing";
    WindowManagerLike* m = WindowManagerLike::Instance();
    Engine::SceneObject* go = engine().Find("[WindowManagerLike]");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(m->gameObject(), go);
    EXPECT_EQ(m->wakeUps, 1);
    EXPECT_EQ(m->inits, 1);
    // Instance() has already initialised the object; another Init() must not run OnInit again.
    m->Init();
    EXPECT_EQ(m->inits, 1);

    // A manual Bind is refused with an error, and the manager keeps the object it was created
    // with.
    m->Bind(&engine().CreateObject("elsewhere"));
    EXPECT_EQ(
        CountLog(LogType::Error, "WindowManagerLike.Bind() : MonoSingleton can't Bind gameObject manually!"),
        1);
    EXPECT_EQ(m->gameObject(), go);

    engine().Destroy(go);
    Frame();
    EXPECT_EQ(WindowManagerLike::InstanceNotAutoCreate(), nullptr);
    WindowManagerLike* again = WindowManagerLike::Instance();
    // The new manager may land at the old address, so its count and its binding are checked
    // instead of comparing pointers.
    EXPECT_EQ(again->inits, 1);
    EXPECT_NE(again->gameObject(), nullptr);
}

TEST_F(SingletonTest, ComponentSingletonCreatesInitsOnceAndIsRecreatedAfterDestroy) {
    EXPECT_EQ(CacheLike::InstanceNotAutoCreate(), nullptr);
    CacheLike* first = CacheLike::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->sceneObject().name(), "[CacheLike]");
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(CacheLike::Instance(), first);
    EXPECT_EQ(first->inits, 1);

    // The destruction needs a frame to take effect; afterwards the lookup without creation gives
    // null rather than a dangling pointer.
    engine().Destroy(&first->sceneObject());
    Frame();
    EXPECT_EQ(CacheLike::InstanceNotAutoCreate(), nullptr);
    CacheLike* second = CacheLike::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->inits, 1) << "OnInit runs on the new component";
}

TEST_F(SingletonTest, SecondComponentStaysAsideButItsDestructionClearsTheRegistration) {
    CacheLike* first = CacheLike::Instance();
    Engine::SceneObject& other = engine().CreateObject("other");
    CacheLike& second = other.AddComponent<CacheLike>();
    // A component added by hand while another is registered is not initialised and does not take
    // its place.
    EXPECT_EQ(second.inits, 0);
    EXPECT_EQ(CacheLike::Instance(), first);

    engine().Destroy(&other);
    Frame();
    // Destroying the second component empties the registration although the first was the
    // registered one. The next Instance() searches the scene and finds the first again instead of
    // creating a new one.
    EXPECT_EQ(CacheLike::InstanceNotAutoCreate(), nullptr);
    EXPECT_EQ(CacheLike::Instance(), first) << "found again in the scene";
    EXPECT_EQ(first->inits, 1) << "its OnInit does not run a second time";
}

TEST_F(SingletonTest, PersistentSingletonIsCreatedUnderItsNameAndSurvivesSceneLoads) {
    engine().RegisterScene("Next", [](Engine::Engine&) {});
    SaveLike* s = SaveLike::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->sceneObject().name(), "(singleton)SaveLike");
    EXPECT_EQ(CountLog(LogType::Log, "SaveLike is instance"), 1);
    engine().LoadSceneNow("Next");
    EXPECT_EQ(SaveLike::Instance(), s);
    EXPECT_TRUE(s->IsAlive());
}

TEST_F(SingletonTest, TwoPersistentComponentsAreReportedAndOneIsUsed) {
    SaveLike& a = engine().CreateObject("a").AddComponent<SaveLike>();
    SaveLike& b = engine().CreateObject("b").AddComponent<SaveLike>();
    SaveLike* got = SaveLike::Instance();
    EXPECT_EQ(CountLog(LogType::Error, "there should never be more than one singleton!"), 1);
    // Which of the two is chosen is left open; the test only demands that it is an existing one.
    EXPECT_TRUE(got == &a || got == &b);
    EXPECT_EQ(engine().Find("(singleton)SaveLike"), nullptr) << "nothing created";
}

TEST_F(SingletonTest, PersistentSingletonIsNullForTheRestOfTheRunOnceDestroyed) {
    SaveLike* s = SaveLike::Instance();
    engine().Destroy(&s->sceneObject());
    Frame();
    // Asked twice on purpose: every request after the destruction warns, so two calls give the two
    // warnings counted below.
    EXPECT_EQ(SaveLike::Instance(), nullptr);
    EXPECT_EQ(SaveLike::Instance(), nullptr);
    EXPECT_EQ(CountLog(LogType::Warning, "SaveLike singleton already destroyed! returning null."), 2);
}

TEST_F(SingletonTest, ResetForTestsClearsEveryKind) {
    PlainManager* p = PlainManager::Instance();
    (void)p;
    SaveLike* s = SaveLike::Instance();
    // Destroying the component sets the mark that makes Instance() return null. The reset must
    // clear this mark as well as the stored pointers, or the last check would fail.
    engine().Destroy(&s->sceneObject());
    Frame();
    Game::SingletonRegistry::ResetAllForTests();
    EXPECT_EQ(PlainManager::InstanceNotAutoCreate(), nullptr);
    EXPECT_NE(SaveLike::Instance(), nullptr) << "the quitting mark is cleared";
}

}  // namespace
