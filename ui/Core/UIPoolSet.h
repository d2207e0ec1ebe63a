#pragma once
// UIPoolSet: the pools of item objects that belong to one window and die with it. One pool per template;
// idle items hang below the holder "[UIPoolSet]" under the window's object. An item's template carries a
// pool-aware component (IPoolObject) that sizes its pool; each item taken out carries a PoolContext
// through which it can return itself.
#include <map>
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/platform/Template.h"
#include "framework/ObjPool/Core/ObjectPool.h"
#include "framework/ObjPool/IPoolObject.h"

namespace Game::UI {
class BaseWindow;
}

namespace Game::UI::Core {

class UIPoolSet {
public:
    using Pool = ObjPool::Core::ObjectPool<ObjPool::IPoolObject>;
    using TemplatePtr = std::shared_ptr<Engine::Template>;

    explicit UIPoolSet(BaseWindow& window);
    ~UIPoolSet();

    void PreInitPool(std::string_view prefabPath);
    void PreInitPool(const TemplatePtr& prefab);
    /// An item of the template's pool, active; nullptr when none can be had.
    ObjPool::IPoolObject* TakeOut(std::string_view prefabPath);
    ObjPool::IPoolObject* TakeOut(const TemplatePtr& prefab);
    /// Returns an item this set handed out; false otherwise (also the second time).
    bool PutBack(ObjPool::IPoolObject* item);
    /// Destroys every item of every pool, idle and in use.
    void Clear();
    Pool* GetPool(int poolId);
    /// A template's pool id; a null template is a programming error.
    static int GeneratePoolId(const Engine::Template* obj);
    Pool* CreateNewPool(int poolId, const TemplatePtr& prefab, bool preInit);
    static TemplatePtr LoadPrefab(std::string_view prefabPath);
    Engine::SceneObject* holder() const { return m_PoolsHolder.Get(); }

private:
    Engine::Ref<Engine::SceneObject> m_PoolsHolder;
    std::map<int, std::unique_ptr<Pool>> m_PoolsDic;
};

}  // namespace Game::UI::Core
