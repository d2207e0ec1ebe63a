#include "framework/ObjPool/PoolManager.h"

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/Resource/ResourceManager.h"

namespace Game::ObjPool {

void PoolManager::OnInit() {
    m_PoolsHolder = &sceneObject();
}

int PoolManager::GeneratePoolId(std::string_view prefabPath) {
    if (prefabPath.empty()) {
        Engine::Log::Error("PoolManager : GeneratePoolId() : prefabPath == null!");
        return 0;
    }
    return static_cast<int>(std::hash<std::string_view>{}(prefabPath));
}

Core::TemplatePtr PoolManager::LoadPrefab(std::string_view prefabPath) {
    return ResourceManager::Instance()->Load<Engine::Template>(prefabPath);
}

PoolManager::Pool* PoolManager::GetPool(int poolId) {
    auto it = m_PoolsDic.find(poolId);
    if (it == m_PoolsDic.end()) return nullptr;
    if (!it->second) {
        m_PoolsDic.erase(it);
        return nullptr;
    }
    return it->second.get();
}

PoolManager::Pool* PoolManager::CreateNewPool(int poolId, std::string_view prefabPath, bool preInit) {
    Core::TemplatePtr prefab = LoadPrefab(prefabPath);
    if (!prefab) {
        Engine::Log::Info(
            Engine::Format("PoolManager : CreateNewPool() : prefab is null! prefabPath = {0}", prefabPath));
        return nullptr;
    }
    // A template is a builder: its pool-aware component and counts are read from one probe instance.
    Engine::Engine& engine = sceneObject().engine();
    Engine::SceneObject& probe = Engine::Instantiate(*prefab, engine, nullptr);
    probe.SetActive(false);
    IPoolObject* sample = probe.GetComponent<IPoolObject>();
    if (!sample) {
        engine.DestroyImmediate(&probe);
        Engine::Log::Info(Engine::Format(
            "PoolManager : CreateNewPool() : IPoolObject script is null! prefabPath = {0}", prefabPath));
        return nullptr;
    }
    const int increase = sample->IncreaseCountInPool();
    const int max = sample->MaxCountInPool();
    const int preInitCount = sample->PreInitCountInPool();
    engine.DestroyImmediate(&probe);

    Engine::SceneObject& holder = engine.CreateObject("pool_" + prefab->name());
    holder.SetParent(m_PoolsHolder.Get(), true);
    auto pool = std::make_unique<Pool>(prefab, increase, &holder, max);
    if (preInit) pool->Alloc(preInitCount);
    Pool* raw = pool.get();
    m_PoolsDic[poolId] = std::move(pool);
    return raw;
}

void PoolManager::PreInitPool(std::string_view prefabPath) {
    const int id = GeneratePoolId(prefabPath);
    if (!GetPool(id)) CreateNewPool(id, prefabPath, true);
}

IPoolObject* PoolManager::TakeOut(std::string_view prefabPath) {
    const int id = GeneratePoolId(prefabPath);
    Pool* pool = GetPool(id);
    if (!pool) pool = CreateNewPool(id, prefabPath, false);
    if (!pool) return nullptr;
    IPoolObject* item = pool->Pop();
    if (!item) return nullptr;
    std::shared_ptr<PoolContext> context = item->poolContext();
    if (!context) {
        context = std::make_shared<PoolContext>();
        item->SetPoolContext(context);
    }
    context->poolId = id;
    Engine::Ref<PoolManager> self(this);
    context->putback = [self](IPoolObject* back) {
        PoolManager* mgr = self.Get();
        return mgr && mgr->PutBack(back);
    };
    return item;
}

bool PoolManager::PutBack(IPoolObject* item) {
    if (!item) return false;
    const std::shared_ptr<PoolContext>& context = item->poolContext();
    if (!context) return false;
    Pool* pool = GetPool(context->poolId);
    if (!pool || !pool->Push(item)) return false;
    context->putback = nullptr;
    return true;
}

void PoolManager::Clear() {
    for (auto& [id, pool] : m_PoolsDic)
        if (pool) pool->Clear(false);
    m_PoolsDic.clear();
}

}  // namespace Game::ObjPool
