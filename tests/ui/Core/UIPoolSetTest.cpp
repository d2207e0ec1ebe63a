/*
 * Checks the object pools that belong to a single window: items are taken by template path, share
 * one pool per template, and go back either through the set or through the context attached to the
 * item. The window owns the holder object of its pools, so destroying it also ends items that are
 * still in use.
 */
#include <gtest/gtest.h>

#include "engine/platform/TemplateRegistry.h"
#include "framework/ObjPool/IPoolObject.h"
#include "ui/Core/UIManager.h"
#include "ui/Core/UIPoolSet.h"
#include "ui/UIFixture.h"

using namespace Game::UI;

namespace {

class PooledItem final : public Engine::Component, public Game::ObjPool::IPoolObject {
public:
    void OnSpawn() override { ++spawns; }
    void OnUnspawn() override {}
    // The test takes two items, which fits this count and stays below the maximum of 3.
    int PreInitCountInPool() const override { return 2; }
    int IncreaseCountInPool() const override { return 1; }
    int MaxCountInPool() const override { return 3; }
    Engine::SceneObject* AttachedGameObject() override { return &sceneObject(); }
    // The pool attaches this context to the item. It carries the pool's id and a putback function,
    // so an item can be returned by code that does not know the pool set.
    const std::shared_ptr<Game::ObjPool::PoolContext>& poolContext() const override { return m_Context; }
    void SetPoolContext(std::shared_ptr<Game::ObjPool::PoolContext> c) override { m_Context = std::move(c); }
    int spawns = 0;

private:
    std::shared_ptr<Game::ObjPool::PoolContext> m_Context;
};

class PoolWindow : public BaseWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_PoolWindow";

protected:
    void OnInitProperty(UIWindowProperty&) override {}
};

class UIPoolSetTest : public UITest::UIFixture {
protected:
    UIPoolSetTest() {
        Engine::TemplateRegistry::Register(PoolWindow::kResPath, [](Engine::SceneObject&) {});
        Engine::TemplateRegistry::Register("UI/Prefabs/Props/Item",
                                           [](Engine::SceneObject& r) { r.AddComponent<PooledItem>(); });
        // Registered without a pool-aware component, so that taking it fails for that reason and
        // not for an unknown path.
        Engine::TemplateRegistry::Register("UI/Prefabs/Props/Plain", [](Engine::SceneObject&) {});
        window = UIManager::Instance()->ShowWindow<PoolWindow>();
    }
    PoolWindow* window = nullptr;
};

TEST_F(UIPoolSetTest, OneTemplateOnePoolItemsReturnOnceAndDieWithTheWindow) {
    Core::UIPoolSet& pools = window->PoolSet();
    EXPECT_EQ(pools.holder()->name(), "[UIPoolSet]");
    EXPECT_EQ(pools.holder()->parent(), window->gameObject());
    auto* a = pools.TakeOut("UI/Prefabs/Props/Item");
    auto* b = pools.TakeOut("UI/Prefabs/Props/Item");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->poolContext()->poolId, b->poolContext()->poolId);  // one pool
    auto* pool = pools.GetPool(a->poolContext()->poolId);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Count(), 2);
    EXPECT_TRUE(a->poolContext()->putback(a));  // an item returns itself
    EXPECT_FALSE(pools.PutBack(a));             // but only once
    EXPECT_FALSE(a->AttachedGameObject()->activeSelf());
    EXPECT_EQ(pools.TakeOut("UI/Prefabs/Props/Plain"), nullptr);  // no pool-aware component
    EXPECT_EQ(CountLog("IPoolObject script is null!"), 1);
    EXPECT_EQ(pools.TakeOut(""), nullptr);

    // This reference turns false when the object is destroyed, whereas the plain pointer b would
    // dangle. The item was never put back, so the check covers one still in use.
    Engine::Ref<Engine::SceneObject> item(b->AttachedGameObject());
    UIManager::Instance()->DestroyWindow(window);
    Step();
    EXPECT_FALSE(item);  // cleared with the window
}

}  // namespace
