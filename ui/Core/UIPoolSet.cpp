/*
 * Keeps one object pool per prefab for a window, with the pooled objects under a holder inside
 * that window's object. A pool is made on the first PreInitPool or TakeOut of its prefab. TakeOut
 * records the pool's id and a return callback in the item's context, and PutBack uses that id to
 * find the way home.
 */
#include "ui/Core/UIPoolSet.h"

#include <functional>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/Resource/ResourceManager.h"
#include "ui/Core/BaseWindow.h"
#include "ui/Core/UITools.h"

namespace Game::UI::Core {

UIPoolSet::UIPoolSet(BaseWindow& window) {
    Engine::SceneObject* owner = window.gameObject();
    Engine::SceneObject& holder = Engine::Engine::Current().CreateObject("[UIPoolSet]", owner);
    if (owner) holder.SetParent(owner, false);
    m_PoolsHolder = Engine::Ref<Engine::SceneObject>(&holder);
}

UIPoolSet::~UIPoolSet() = default;

UIPoolSet::TemplatePtr UIPoolSet::LoadPrefab(std::string_view prefabPath) {
    return ResourceManager::Instance()->Load<Engine::Template>(prefabPath);
}

// The id comes from the template's address, not its path, so repeated loads reach the same pool
// only while the loader returns the same template object.
int UIPoolSet::GeneratePoolId(const Engine::Template* obj) {
    if (!obj) throw std::invalid_argument("UIPoolSet : GeneratePoolId() : obj == null!");
    return static_cast<int>(std::hash<const void*>{}(obj));
}

void UIPoolSet::PreInitPool(std::string_view prefabPath) {
    PreInitPool(LoadPrefab(prefabPath));
}

// Filling happens only when the pool is created here. If TakeOut made the pool earlier, this call
// adds nothing.
void UIPoolSet::PreInitPool(const TemplatePtr& prefab) {
    if (!prefab) return;
    const int id = GeneratePoolId(prefab.get());
    if (!GetPool(id)) CreateNewPool(id, prefab, true);
}

UIPoolSet::Pool* UIPoolSet::GetPool(int poolId) {
    auto it = m_PoolsDic.find(poolId);
    if (it == m_PoolsDic.end()) return nullptr;
    if (!it->second) {
        m_PoolsDic.erase(it);
        return nullptr;
    }
    return it->second.get();
}

// Returns nullptr, and stores no pool, when the prefab is null or its root has no IPoolObject
// component.
UIPoolSet::Pool* UIPoolSet::CreateNewPool(int poolId, const TemplatePtr& prefab, bool preInit) {
    if (!prefab) {
        Engine::Log::Info("UIPoolSet : CreateNewPool() : prefab is null!");
        return nullptr;
    }
    // The template's counts come from its pool-aware component: build one instance to read them.
    Engine::SceneObject& probe = Engine::Instantiate(*prefab, m_PoolsHolder.Get());
    auto* item = probe.GetComponent<ObjPool::IPoolObject>();
    // The counts are copied out now because the component is destroyed with the probe below.
    const int pre = item ? item->PreInitCountInPool() : 0;
    const int increase = item ? item->IncreaseCountInPool() : 0;
    const int max = item ? item->MaxCountInPool() : 0;
    Engine::Engine::Current().DestroyImmediate(&probe);
    if (!item) {
        Engine::Log::Info(Engine::Format(
            "UIPoolSet : CreateNewPool() : IPoolObject script is null! prefab = {0}", prefab->path()));
        return nullptr;
    }
    Engine::SceneObject& parent =
        Engine::Engine::Current().CreateObject("pool_" + prefab->path(), m_PoolsHolder.Get());
    auto pool = std::make_unique<Pool>(prefab, increase, &parent, max);
    // Only a preloaded pool is filled up front; one made by TakeOut starts without this
    // allocation.
    if (preInit) pool->Alloc(pre);
    Pool* raw = pool.get();
    m_PoolsDic[poolId] = std::move(pool);
    return raw;
}

ObjPool::IPoolObject* UIPoolSet::TakeOut(std::string_view prefabPath) {
    return TakeOut(LoadPrefab(prefabPath));
}

ObjPool::IPoolObject* UIPoolSet::TakeOut(const TemplatePtr& prefab) {
    if (!prefab) return nullptr;
    const int id = GeneratePoolId(prefab.get());
    Pool* pool = GetPool(id);
    if (!pool) pool = CreateNewPool(id, prefab, false);
    if (!pool) return nullptr;
    ObjPool::IPoolObject* item = pool->Pop();
    if (!item) return nullptr;
    std::shared_ptr<ObjPool::PoolContext> context = item->poolContext();
    // An item that already has a context keeps it, and only the id and callback are refreshed.
    if (!context) {
        context = std::make_shared<ObjPool::PoolContext>();
        item->SetPoolContext(context);
    }
    context->poolId = id;
    context->putback = [this](ObjPool::IPoolObject* it) { return PutBack(it); };
    return item;
}

// Returns false for a null item, one without a context, one whose pool is gone, or one the pool
// refuses.
bool UIPoolSet::PutBack(ObjPool::IPoolObject* item) {
    if (!item || !item->poolContext()) return false;
    Pool* pool = GetPool(item->poolContext()->poolId);
    if (!pool || !pool->Push(item)) return false;
    // Cleared only after the pool has accepted the item, so a refused item keeps its callback.
    item->poolContext()->putback = nullptr;
    return true;
}

// Once the map is empty, the ids held by items still in use match no pool, so PutBack returns
// false for them until a pool with that id is created again.
void UIPoolSet::Clear() {
    for (auto& [id, pool] : m_PoolsDic)
        if (pool) pool->Clear(true);
    m_PoolsDic.clear();
}

}  // namespace Game::UI::Core
