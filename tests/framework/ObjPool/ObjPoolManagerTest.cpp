/*
 * Exercises two pooling layers that build instances from registered templates. The first goes
 * through PoolHelper, which reaches a pool by the template's short name and creates it on first
 * use; the second goes through PoolManager, whose items carry a component with spawn hooks and a
 * context that can send them back. Each fixture registers its templates in the constructor; the
 * tests then take instances out, return them and compare counts, activity and identity.
 */
#include "framework/ObjPool/ObjPoolManager.h"

#include <gtest/gtest.h>

#include "engine/platform/Resources.h"
#include "engine/platform/TemplateRegistry.h"
#include "framework/CoreFixture.h"
#include "framework/ObjPool/PoolHelper.h"
#include "framework/ObjPool/PoolManager.h"

namespace {

using FrameworkTest::CoreFixture;
using Game::PoolHelper;
using Game::ObjPool::IPoolObject;
using Game::ObjPool::ObjPoolManager;
using Game::ObjPool::PoolContext;
using Game::ObjPool::PoolManager;

constexpr const char* kGlow = "art/eff/Glow";
constexpr const char* kMarker = "art/eff/Marker";

class ObjPoolManagerTest : public CoreFixture {
protected:
    ObjPoolManagerTest() {
        Engine::TemplateRegistry::Register(kGlow, [](Engine::SceneObject&) {});
        Engine::TemplateRegistry::Register(kMarker, [](Engine::SceneObject&) {});
    }
    // Looks up the pools' root without creating it, and gives null when either the root or the
    // named child is absent.
    Engine::SceneObject* PoolHolder(const std::string& name) {
        Engine::SceneObject* pools = engine().Find("[ObjPools]");
        return pools ? pools->FindChild(name) : nullptr;
    }
};

TEST_F(ObjPoolManagerTest, PopWithoutAPoolMakesOneInstanceAndGrowsOneAtATime) {
    Engine::SceneObject* a = PoolHelper::Pop(kGlow);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Glow(Clone)");
    EXPECT_TRUE(a->activeSelf());
    Engine::SceneObject* holder = PoolHolder("pool_Glow");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(a->parent(), holder);
    ObjPoolManager::Pool* pool = ObjPoolManager::Instance()->GetPool("Glow");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Count(), 1) << "no pre-fill";
    // a is still out, so the pool has nothing idle and must build a second instance. Count goes
    // from 1 to 2, as it covers instances that are out as well as idle ones.
    Engine::SceneObject* b = PoolHelper::Pop(kGlow);
    EXPECT_NE(b, a);
    EXPECT_EQ(pool->Count(), 2);
}

TEST_F(ObjPoolManagerTest, PushRoutesByTemplateNameAndRefusesWhatItDidNotHandOut) {
    Engine::SceneObject* glow = PoolHelper::Pop(kGlow);
    Engine::SceneObject* marker = PoolHelper::Pop(kMarker);
    EXPECT_TRUE(PoolHelper::Push(glow));
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_EQ(ObjPoolManager::Instance()->GetPool("Glow")->idleCount(), 1);
    EXPECT_EQ(ObjPoolManager::Instance()->GetPool("Marker")->idleCount(), 0);
    EXPECT_FALSE(PoolHelper::Push(glow)) << "pushed twice";

    // Stranger has the clone suffix but no pool of that name, so the push is refused and the
    // object is left active.
    Engine::SceneObject& stranger = engine().CreateObject("Stranger(Clone)");
    EXPECT_FALSE(PoolHelper::Push(&stranger));
    EXPECT_TRUE(stranger.activeSelf());
    EXPECT_TRUE(PoolHelper::Push(marker));
    EXPECT_EQ(PoolHelper::Pop(kGlow), glow) << "the idle instance is handed out again";
}

TEST_F(ObjPoolManagerTest, CappedPlainPoolMakesNoMoreThanItsCap) {
    auto prefab = Engine::Resources::Load<Engine::Template>(kGlow);
    ASSERT_NE(prefab, nullptr);
    Engine::SceneObject& holder = engine().CreateObject("holder");
    // The last argument is the cap. Alloc(5) stops at 3, three pops empty the idle list, and a
    // fourth finds Count already at 3 and returns null. Returning out[0] makes it the one idle
    // instance, so the next pop yields it.
    Game::ObjPool::Core::ObjectPool<> pool(prefab, 2, &holder, 3);
    pool.Alloc(5);
    EXPECT_EQ(pool.idleCount(), 3) << "the pre-fill is cut to the cap";
    std::vector<Engine::SceneObject*> out;
    for (int i = 0; i < 3; ++i) out.push_back(pool.Pop());
    for (Engine::SceneObject* o : out) ASSERT_NE(o, nullptr);
    EXPECT_EQ(pool.Pop(), nullptr) << "growth stops at the cap";
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_TRUE(pool.Push(out[0]));
    EXPECT_EQ(pool.Pop(), out[0]);
}

TEST_F(ObjPoolManagerTest, PushWithoutAManagerMakesNone) {
    Engine::SceneObject& go = engine().CreateObject("Glow(Clone)");
    EXPECT_FALSE(PoolHelper::Push(&go));
    // Asks without creating, since the check must not make the manager whose absence it tests.
    EXPECT_EQ(ObjPoolManager::InstanceNotAutoCreate(), nullptr);
    EXPECT_EQ(engine().Find("[ObjPools]"), nullptr);
}

TEST_F(ObjPoolManagerTest, PreLoadFillsOnceAndPoolsEndWithTheirScene) {
    PoolHelper::PreLoad(kGlow, 6);
    // The second call finds the pool already filled and adds nothing, so Count is 6 and not 12.
    PoolHelper::PreLoad(kGlow, 6);
    EXPECT_EQ(ObjPoolManager::Instance()->GetPool("Glow")->Count(), 6);
    PoolHelper::PreLoad("art/eff/None", 3);
    EXPECT_EQ(PoolHelper::Pop("art/eff/None"), nullptr);
    EXPECT_EQ(ObjPoolManager::Instance()->CreateNewPool(nullptr, true, 3), nullptr);
    EXPECT_EQ(CountLog(Engine::LogType::Log, "ObjPoolManager : CreateNewPool() : prefab is null!"), 1);

    engine().RegisterScene("Next", [](Engine::Engine&) {});
    // The pools go with the old scene, so a push in the new one finds no manager. The next Pop
    // starts over with a single instance rather than the earlier 6.
    engine().LoadSceneNow("Next");
    EXPECT_EQ(ObjPoolManager::InstanceNotAutoCreate(), nullptr);
    EXPECT_FALSE(PoolHelper::Push(&engine().CreateObject("Glow(Clone)")));
    ASSERT_NE(PoolHelper::Pop(kGlow), nullptr) << "the next scene makes its own";
    EXPECT_EQ(ObjPoolManager::Instance()->GetPool("Glow")->Count(), 1);
}

/// A pool-aware item.
class Star : public Engine::Component, public IPoolObject {
public:
    void OnSpawn() override { ++spawns; }
    void OnUnspawn() override { ++unspawns; }
    // These three numbers drive the capped test: 2 items at the start, 1 more when none is idle,
    // and no more than 3 in all.
    int PreInitCountInPool() const override { return 2; }
    int IncreaseCountInPool() const override { return 1; }
    int MaxCountInPool() const override { return 3; }
    Engine::SceneObject* AttachedGameObject() override { return &sceneObject(); }
    const std::shared_ptr<PoolContext>& poolContext() const override { return m_Context; }
    void SetPoolContext(std::shared_ptr<PoolContext> context) override { m_Context = std::move(context); }
    int spawns = 0;
    int unspawns = 0;

private:
    std::shared_ptr<PoolContext> m_Context;
};

class PoolManagerTest : public CoreFixture {
protected:
    PoolManagerTest() {
        Engine::TemplateRegistry::Register("UI/Item/Star", [](Engine::SceneObject& root) {
            root.AddComponent<Star>();
            // A scale other than 1 lets the reset test tell the template's scale from a plain
            // default.
            root.transform().SetLocalScale(glm::vec3(2.f));
        });
        Engine::TemplateRegistry::Register("UI/Item/Plain", [](Engine::SceneObject&) {});
    }
    PoolManager& pm = *PoolManager::Instance();
};

TEST_F(PoolManagerTest, CappedPoolHandsOutNothingOnceAllItemsAreOut) {
    pm.PreInitPool("UI/Item/Star");
    PoolManager::Pool* pool = pm.GetPool(PoolManager::GeneratePoolId("UI/Item/Star"));
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Count(), 2);
    std::vector<IPoolObject*> out;
    // The first two come from the pre-filled items, the third makes the pool grow to its cap of 3,
    // and the call after the loop gets null.
    for (int i = 0; i < 3; ++i) out.push_back(pm.TakeOut("UI/Item/Star"));
    for (IPoolObject* item : out) ASSERT_NE(item, nullptr);
    EXPECT_EQ(pm.TakeOut("UI/Item/Star"), nullptr);
    EXPECT_EQ(pool->Count(), 3);
    EXPECT_EQ(static_cast<Star*>(out[0])->spawns, 1);
}

TEST_F(PoolManagerTest, ContextReturnsTheItemWhichIsResetOnTheWayBack) {
    IPoolObject* item = pm.TakeOut("UI/Item/Star");
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->poolContext(), nullptr);
    EXPECT_EQ(item->poolContext()->poolId, PoolManager::GeneratePoolId("UI/Item/Star"));
    Engine::SceneObject* go = item->AttachedGameObject();
    go->transform().SetPosition(glm::vec3(5.f));
    go->transform().SetLocalScale(glm::vec3(7.f));
    // Tested before use because putback is emptied once a return succeeds. The second attempt
    // below therefore goes through the manager itself.
    ASSERT_TRUE(item->poolContext()->putback);
    EXPECT_TRUE(item->poolContext()->putback(item));
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(go->transform().localScale(), glm::vec3(2.f)) << "the template's scale";
    EXPECT_EQ(static_cast<Star*>(item)->unspawns, 1);
    EXPECT_FALSE(item->poolContext()->putback) << "cleared after a successful return";
    EXPECT_FALSE(pm.PutBack(item)) << "pushed twice";
}

TEST_F(PoolManagerTest, TemplateWithoutItsPoolAwareComponentIsReported) {
    EXPECT_EQ(pm.TakeOut("UI/Item/Plain"), nullptr);
    EXPECT_EQ(
        CountLog(Engine::LogType::Log,
                 "PoolManager : CreateNewPool() : IPoolObject script is null! prefabPath = UI/Item/Plain"),
        1);
    // The manager logs the missing component and returns null, while a pool built directly throws
    // from Alloc. The same template shows both.
    auto plain = Engine::Resources::LoadTemplate("UI/Item/Plain");
    Game::ObjPool::Core::ObjectPool<IPoolObject> pool(plain, 1, nullptr, 0);
    try {
        pool.Alloc(1);
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(
            e.what(),
            "ObjectPool<Game::ObjPool::IPoolObject> : Alloc() : T is null! T = Game::ObjPool::IPoolObject");
    }
}

}  // namespace
